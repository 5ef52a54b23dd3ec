#pragma once

#include "CoreMinimal.h"

// Where a camera looks from, where it looks and how wide.
struct FMinimalViewInfo
{
	FVector Location = FVector::ZeroVector;
	FRotator Rotation = FRotator::ZeroRotator;
	// Horizontal field of view in degrees.
	float FOV = 90.f;
};
