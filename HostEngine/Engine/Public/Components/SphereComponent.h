/*
 * Gives overlaps and traces a sphere whose radius is stored unscaled and scaled when read.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/ShapeComponent.h"
#include "SphereComponent.generated.h"

UCLASS(BlueprintType)
class ENGINE_API USphereComponent : public UShapeComponent
{
	GENERATED_BODY()

public:
	USphereComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	virtual FCollisionShape GetCollisionShape(float Inflation = 0.f) const override;

	void InitSphereRadius(float InSphereRadius);
	void SetSphereRadius(float InSphereRadius, bool bUpdateOverlaps = true);
	/* With the default radius 32 and a world scale of (2, 3, 4), the smallest axis gives 32 * 2 =
	   64. */
	float GetScaledSphereRadius() const { return SphereRadius * GetShapeScale(); }
	float GetUnscaledSphereRadius() const { return SphereRadius; }

protected:
	UPROPERTY()
	float SphereRadius = 32.f;
};
