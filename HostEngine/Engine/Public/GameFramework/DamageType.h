#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "DamageType.generated.h"

// Describes a kind of damage; its class default object travels with each damage event.
UCLASS(BlueprintType, Blueprintable)
class ENGINE_API UDamageType : public UObject
{
	GENERATED_BODY()

public:
	UDamageType(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	bool bCausedByWorld = false;

	UPROPERTY()
	bool bScaleMomentumByMass = true;

	UPROPERTY()
	float DamageImpulse = 800.f;
};
