/*
 * A plain data record that starts out as a miss: no blocking hit, Time at 1, zero vectors and no
 * actor or component.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "HitResult.generated.h"

class AActor;
class UPrimitiveComponent;

// The result of a trace or a sweep.
USTRUCT(BlueprintType)
struct ENGINE_API FHitResult
{
	GENERATED_BODY()

	FHitResult() = default;
	// Records only the segment; the other fields keep their defaults, so Distance stays 0 here and
	// is not the length from Start to End.
	FHitResult(const FVector& Start, const FVector& End) : TraceStart(Start), TraceEnd(End) {}

	UPROPERTY()
	bool bBlockingHit = false;

	UPROPERTY()
	bool bStartPenetrating = false;

	// Fraction of the trace from start to end at which the hit happened.
	UPROPERTY()
	float Time = 1.f;

	UPROPERTY()
	float Distance = 0.f;

	UPROPERTY()
	FVector Location = FVector::ZeroVector;

	UPROPERTY()
	FVector ImpactPoint = FVector::ZeroVector;

	UPROPERTY()
	FVector Normal = FVector::ZeroVector;

	UPROPERTY()
	FVector ImpactNormal = FVector::ZeroVector;

	UPROPERTY()
	FVector TraceStart = FVector::ZeroVector;

	UPROPERTY()
	FVector TraceEnd = FVector::ZeroVector;

	UPROPERTY()
	float PenetrationDepth = 0.f;

	UPROPERTY()
	int32 Item = -1;

	UPROPERTY()
	int32 FaceIndex = -1;

	UPROPERTY()
	FName BoneName;

	UPROPERTY()
	FName MyBoneName;

	// Weak, so a stored result does not keep the actor alive and the pointer can go stale.
	UPROPERTY()
	TWeakObjectPtr<AActor> Actor;

	UPROPERTY()
	TWeakObjectPtr<UPrimitiveComponent> Component;

	AActor* GetActor() const;
	UPrimitiveComponent* GetComponent() const;
	// A blocking hit that started in penetration fails this test, so true implies bBlockingHit but
	// not the reverse.
	bool IsValidBlockingHit() const { return bBlockingHit && !bStartPenetrating; }
};
