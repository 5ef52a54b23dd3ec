#pragma once

#include "CoreMinimal.h"
#include "CollisionShape.h"

// A collision shape placed in the world. Spheres and capsules are segments with a radius; boxes are oriented.
struct FHostPlacedShape
{
	ECollisionShape::Type Type = ECollisionShape::Line;
	FVector Center = FVector::ZeroVector;
	FQuat Rotation = FQuat::Identity;
	FVector HalfExtent = FVector::ZeroVector;
	float Radius = 0.f;
	// Half the length of the inner segment of a capsule; 0 for a sphere.
	float SegmentHalfLength = 0.f;

	static FHostPlacedShape Make(const FCollisionShape& Shape, const FTransform& Transform);
	bool HasVolume() const { return Type != ECollisionShape::Line; }
};

// Where a line first meets a shape, as a fraction of the line.
struct FHostRayHit
{
	float Time = 0.f;
	FVector Normal = FVector::ZeroVector;
	bool bStartInside = false;
};

class UPrimitiveComponent;

namespace HostCollision
{
	FHostPlacedShape MakeComponentShape(const UPrimitiveComponent& Component);
	bool ComponentsOverlap(const UPrimitiveComponent& A, const UPrimitiveComponent& B);
	// Shapes that touch count as overlapping.
	bool Overlap(const FHostPlacedShape& A, const FHostPlacedShape& B);
	bool Raycast(const FHostPlacedShape& Shape, const FVector& Start, const FVector& End, FHostRayHit& OutHit);
	// The axis-aligned box around a shape with volume, grown a little so that shapes that Overlap always have
	// boxes that touch. A shape that is not finite, not turned by a unit rotation or very far out gets a box that
	// spans everything. False for a shape without volume.
	bool GetOverlapBounds(const FHostPlacedShape& Shape, FVector& OutMin, FVector& OutMax);

	// Counts the moves and resizes of collision shapes, so that a caller can tell whether any shape changed
	// while it was not looking (a component's transform, a sphere's radius, a box's extent, a capsule's size).
	void NoteShapeChanged();
	uint64 GetShapeChangeCount();
}
