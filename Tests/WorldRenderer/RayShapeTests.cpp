/*
 * Casts rays at a sphere, a turned box and a capsule and compares hit, distance and surface normal
 * with values worked out by hand. A table describes the rays, and one function picks the shape
 * routine for each row, with all shapes centred on the same point.
 */
#include <gtest/gtest.h>

#include "CoreMinimal.h"
#include "HostRayShapes.h"

namespace
{
	enum class EShape
	{
		Sphere,
		Box,
		Capsule
	};

	struct FRayCase
	{
		const char* What;
		EShape Shape;
		FVector Origin;
		FVector Direction;
		// When false, Distance and Normal are not compared and serve only as fillers.
		bool bHit;
		float Distance;
		FVector Normal;
	};

	// A sphere of radius 50, a box of half extents (50, 20, 10) turned 90 degrees about Z, and an upright capsule of
	// radius 20 and half height 60, all at (100, 0, 0).
	bool Cast(const FRayCase& Case, float& OutDistance, FVector& OutNormal)
	{
		const FVector Center(100.f, 0.f, 0.f);
		// The 90 degrees are yaw, so the half extent of 50 ends up along world Y and that of 20
		// along world X.
		const FQuat Turned = FRotator(0.f, 90.f, 0.f).Quaternion();
		switch (Case.Shape)
		{
		case EShape::Sphere:
			return HostRayShapes::Sphere(Case.Origin, Case.Direction, Center, 50.f, OutDistance, OutNormal);
		case EShape::Box:
			return HostRayShapes::Box(Case.Origin, Case.Direction, Center, Turned, FVector(50.f, 20.f, 10.f), OutDistance, OutNormal);
		case EShape::Capsule:
			return HostRayShapes::Capsule(Case.Origin, Case.Direction, Center, FQuat::Identity, 20.f, 60.f, OutDistance, OutNormal);
		}
		return false;
	}
}

TEST(RayShapes, NearestHitDistanceAndNormal)
{
	const FVector X(1.f, 0.f, 0.f);
	const FVector Down(0.f, 0.f, -1.f);
	// Box front: 100 - 20 = 80. Box top: 100 - 10 = 90. The capsule's straight part reaches 60 -
	// 20 = 40, so a ray at height 30 meets the side at 100 - 20 = 80; from above, the cap is hit
	// at 200 - 60 = 140. A ray starting inside hits at distance 0 with its normal facing back
	// along the ray.
	const FRayCase Cases[] = {
		{"sphere ahead", EShape::Sphere, FVector::ZeroVector, X, true, 50.f, -X},
		{"sphere behind", EShape::Sphere, FVector(200.f, 0.f, 0.f), X, false, 0.f, FVector::ZeroVector},
		{"sphere passed by", EShape::Sphere, FVector(0.f, 60.f, 0.f), X, false, 0.f, FVector::ZeroVector},
		{"inside the sphere", EShape::Sphere, FVector(100.f, 0.f, 0.f), X, true, 0.f, -X},
		// Turned, the box is 20 deep along X and 50 wide along Y.
		{"box front face", EShape::Box, FVector::ZeroVector, X, true, 80.f, -X},
		{"box top face", EShape::Box, FVector(100.f, 40.f, 100.f), Down, true, 90.f, FVector(0.f, 0.f, 1.f)},
		{"box missed beside", EShape::Box, FVector(100.f, 60.f, 100.f), Down, false, 0.f, FVector::ZeroVector},
		{"ray along a box face plane", EShape::Box, FVector(0.f, 0.f, 20.f), X, false, 0.f, FVector::ZeroVector},
		{"capsule side", EShape::Capsule, FVector(0.f, 0.f, 30.f), X, true, 80.f, -X},
		{"capsule top cap", EShape::Capsule, FVector(100.f, 0.f, 200.f), Down, true, 140.f, FVector(0.f, 0.f, 1.f)},
		{"capsule above its top", EShape::Capsule, FVector(0.f, 0.f, 61.f), X, false, 0.f, FVector::ZeroVector},
	};
	for (const FRayCase& Case : Cases)
	{
		float Distance = -1.f;
		FVector Normal;
		const bool bHit = Cast(Case, Distance, Normal);
		// Fatal, because distance and normal mean nothing once the hit itself is wrong; later rows
		// are then not run.
		ASSERT_EQ(bHit, Case.bHit) << Case.What;
		if (bHit)
		{
			EXPECT_NEAR(Distance, Case.Distance, 1e-2f) << Case.What;
			EXPECT_TRUE(Normal.Equals(Case.Normal, 1e-3f)) << Case.What;
		}
	}
}
