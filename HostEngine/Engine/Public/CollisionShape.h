/*
 * Describes a collision shape as a type tag plus the dimensions for that type, with factories for
 * sphere, box and capsule.
 */
#pragma once

#include "CoreMinimal.h"

namespace ECollisionShape
{
	enum Type
	{
		Line,
		Box,
		Sphere,
		Capsule,
	};
}

// A simple collision shape centred on a transform; a line has no volume.
struct ENGINE_API FCollisionShape
{
	// Tells which dimensions count: HalfExtent for a box, Radius for a sphere, Radius and
	// HalfHeight for a capsule.
	ECollisionShape::Type ShapeType = ECollisionShape::Line;
	FVector HalfExtent = FVector::ZeroVector;
	float Radius = 0.f;
	float HalfHeight = 0.f;

	bool IsLine() const { return ShapeType == ECollisionShape::Line; }
	bool IsBox() const { return ShapeType == ECollisionShape::Box; }
	bool IsSphere() const { return ShapeType == ECollisionShape::Sphere; }
	bool IsCapsule() const { return ShapeType == ECollisionShape::Capsule; }

	// These getters don't check ShapeType; a default shape, a line, gives zero from each.
	float GetSphereRadius() const { return Radius; }
	float GetCapsuleRadius() const { return Radius; }
	float GetCapsuleHalfHeight() const { return HalfHeight; }
	FVector GetBox() const { return HalfExtent; }

	static FCollisionShape MakeSphere(float SphereRadius);
	static FCollisionShape MakeBox(const FVector& BoxHalfExtent);
	static FCollisionShape MakeCapsule(float CapsuleRadius, float CapsuleHalfHeight);
};
