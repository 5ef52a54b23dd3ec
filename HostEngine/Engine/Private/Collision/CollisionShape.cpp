/*
 * Builds sphere, box and capsule shapes, setting just the fields each type uses.
 */
#include "CollisionShape.h"

FCollisionShape FCollisionShape::MakeSphere(float SphereRadius)
{
	FCollisionShape Shape;
	Shape.ShapeType = ECollisionShape::Sphere;
	Shape.Radius = SphereRadius;
	return Shape;
}

FCollisionShape FCollisionShape::MakeBox(const FVector& BoxHalfExtent)
{
	FCollisionShape Shape;
	Shape.ShapeType = ECollisionShape::Box;
	Shape.HalfExtent = BoxHalfExtent;
	return Shape;
}

FCollisionShape FCollisionShape::MakeCapsule(float CapsuleRadius, float CapsuleHalfHeight)
{
	FCollisionShape Shape;
	Shape.ShapeType = ECollisionShape::Capsule;
	Shape.Radius = CapsuleRadius;
	// The half height includes the round cap, so it cannot be below the radius: radius 50 with
	// half height 30 becomes 50, a sphere.
	Shape.HalfHeight = FMath::Max(CapsuleHalfHeight, CapsuleRadius);
	return Shape;
}
