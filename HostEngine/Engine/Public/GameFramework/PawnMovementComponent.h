/*
 * Links a movement component to the pawn whose input drives it, so movement subclasses can add,
 * read and consume that input through the component.
 */
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/MovementComponent.h"
#include "PawnMovementComponent.generated.h"

class APawn;

// Movement of a pawn, driven by the pawn's movement input.
UCLASS(Abstract)
class ENGINE_API UPawnMovementComponent : public UMovementComponent
{
	GENERATED_BODY()

public:
	UPawnMovementComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	virtual void SetUpdatedComponent(USceneComponent* NewUpdatedComponent) override;

	APawn* GetPawnOwner() const { return PawnOwner; }
	virtual void AddInputVector(FVector WorldVector, bool bForce = false);
	FVector GetPendingInputVector() const;
	FVector GetLastInputVector() const;
	virtual FVector ConsumeInputVector();
	virtual bool IsMoveInputIgnored() const;

protected:
	// Null until assigned, so callers of GetPawnOwner must allow for that; UPROPERTY makes the
	// reference visible to the garbage collector.
	UPROPERTY()
	APawn* PawnOwner = nullptr;
};
