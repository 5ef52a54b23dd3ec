/*
 * Declares a capsule-shaped component that stores an unscaled radius and half height. The
 * single-dimension setters pass the other, current value to SetCapsuleSize, so size changes share
 * one path, and the scaled getters multiply by one uniform factor from GetShapeScale.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/ShapeComponent.h"
#include "CapsuleComponent.generated.h"

// A capsule standing along the component's Z axis.
UCLASS(BlueprintType)
class ENGINE_API UCapsuleComponent : public UShapeComponent
{
	GENERATED_BODY()

public:
	UCapsuleComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	virtual FCollisionShape GetCollisionShape(float Inflation = 0.f) const override;

	// The half height never drops below the radius.
	void InitCapsuleSize(float InRadius, float InHalfHeight);
	void SetCapsuleSize(float InRadius, float InHalfHeight, bool bUpdateOverlaps = true);
	void SetCapsuleRadius(float Radius, bool bUpdateOverlaps = true) { SetCapsuleSize(Radius, CapsuleHalfHeight, bUpdateOverlaps); }
	void SetCapsuleHalfHeight(float HalfHeight, bool bUpdateOverlaps = true) { SetCapsuleSize(CapsuleRadius, HalfHeight, bUpdateOverlaps); }

	float GetScaledCapsuleRadius() const { return CapsuleRadius * GetShapeScale(); }
	float GetScaledCapsuleHalfHeight() const { return CapsuleHalfHeight * GetShapeScale(); }
	// Half the length of the straight middle part: with the defaults at scale 2 it is (44 - 22) *
	// 2 = 44.
	float GetScaledCapsuleHalfHeight_WithoutHemisphere() const { return (CapsuleHalfHeight - CapsuleRadius) * GetShapeScale(); }
	float GetUnscaledCapsuleRadius() const { return CapsuleRadius; }
	float GetUnscaledCapsuleHalfHeight() const { return CapsuleHalfHeight; }

protected:
	// Reaches from the centre to the tip, hemisphere included, so the default capsule is 88 units
	// tall.
	UPROPERTY()
	float CapsuleHalfHeight = 44.f;

	UPROPERTY()
	float CapsuleRadius = 22.f;
};
