#pragma once

#include "CoreMinimal.h"

// Where a ray from Origin along the unit Direction first meets a shape: the distance (0 when the origin is inside)
// and the outward normal there. False when it misses or the shape lies behind the origin.
namespace HostRayShapes
{
	bool Sphere(const FVector& Origin, const FVector& Direction, const FVector& Center, float Radius, float& OutDistance, FVector& OutNormal);
	bool Box(const FVector& Origin, const FVector& Direction, const FVector& Center, const FQuat& Rotation, const FVector& Extent, float& OutDistance, FVector& OutNormal);
	// A capsule along its local Z axis: HalfHeight includes the end caps.
	bool Capsule(const FVector& Origin, const FVector& Direction, const FVector& Center, const FQuat& Rotation, float Radius, float HalfHeight, float& OutDistance, FVector& OutNormal);
}
