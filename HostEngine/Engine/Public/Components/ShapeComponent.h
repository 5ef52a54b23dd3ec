#pragma once

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "ShapeComponent.generated.h"

// A primitive whose collision is a simple shape. Hidden in game and overlapping dynamic objects by default.
UCLASS(Abstract)
class ENGINE_API UShapeComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	UShapeComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Colour the editor draws the shape with.
	UPROPERTY()
	FColor ShapeColor;

	bool bDrawOnlyIfSelected = false;
	float LineThickness = 0.f;

	// The smallest axis scale of the world transform; spheres and capsules scale by it.
	float GetShapeScale() const;
};
