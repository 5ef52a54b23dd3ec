#pragma once

#include "CoreMinimal.h"

class AActor;
class APlayerController;

// Where a world is seen from: a location, a rotation and the horizontal field of view in degrees.
struct HOSTWORLDRENDERER_API FHostWorldView
{
	FVector Location = FVector::ZeroVector;
	FRotator Rotation = FRotator::ZeroRotator;
	float FieldOfView = 90.f;
	// The actor the view belongs to (the player's pawn); its own shapes are not drawn, as a camera inside them.
	const AActor* ViewActor = nullptr;

	// The player's view: the controller's view point and the field of view of its pawn's camera. False for a null
	// controller.
	static bool FromPlayer(const APlayerController* Controller, FHostWorldView& OutView);
};
