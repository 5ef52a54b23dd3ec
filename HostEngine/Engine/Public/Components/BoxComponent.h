/*
 * Declares a box-shaped component that stores its size as an unscaled half-extent and reports it
 * raw, scaled or as a collision shape.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/ShapeComponent.h"
#include "BoxComponent.generated.h"

UCLASS(BlueprintType)
class ENGINE_API UBoxComponent : public UShapeComponent
{
	GENERATED_BODY()

public:
	UBoxComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	virtual FCollisionShape GetCollisionShape(float Inflation = 0.f) const override;

	void InitBoxExtent(const FVector& InBoxExtent);
	void SetBoxExtent(FVector InBoxExtent, bool bUpdateOverlaps = true);
	// The half-extent times the component's world scale.
	FVector GetScaledBoxExtent() const;
	FVector GetUnscaledBoxExtent() const { return BoxExtent; }

protected:
	// Measured from the centre to each face, so the default 32 gives a box 64 units wide on each
	// axis before scaling.
	UPROPERTY()
	FVector BoxExtent = FVector(32.f, 32.f, 32.f);
};
