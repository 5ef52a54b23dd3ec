/*
 * Finds where a ray first meets a sphere, a rotated box or a capsule, and the surface normal
 * there. Box and capsule turn the ray into the shape's own frame, solve there and rotate the
 * normal back. Direction must have unit length, since the sphere's quadratic has no factor for it
 * and the root is returned as a distance. An origin inside a sphere or box gives distance 0 and a
 * normal facing back along the ray.
 */
#include "HostRayShapes.h"

namespace
{
	// The nearer root of t² + 2·B·t + C = 0 that is not behind the origin; 0 when the origin is inside (C < 0).
	bool NearestRoot(float B, float C, float& OutT)
	{
		if (C < 0.f)
		{
			OutT = 0.f;
			return true;
		}
		const float Discriminant = B * B - C;
		// From outside, a positive B means the ray heads away and both roots lie behind. Starting
		// 5 from the centre of a sphere of radius 2 and aiming at it, B = -5 and C = 21, so the
		// distance is 5 - 2 = 3.
		if (Discriminant < 0.f || B > 0.f)
		{
			return false;
		}
		OutT = -B - FMath::Sqrt(Discriminant);
		return true;
	}
}

bool HostRayShapes::Sphere(const FVector& Origin, const FVector& Direction, const FVector& Center, float Radius, float& OutDistance, FVector& OutNormal)
{
	const FVector ToOrigin = Origin - Center;
	float T = 0.f;
	// The negated comparison refuses a NaN radius along with zero and negative ones.
	if (!(Radius > 0.f) || !NearestRoot(ToOrigin | Direction, (ToOrigin | ToOrigin) - Radius * Radius, T))
	{
		return false;
	}
	OutDistance = T;
	OutNormal = T > 0.f ? (ToOrigin + Direction * T) / Radius : -Direction;
	return true;
}

bool HostRayShapes::Box(const FVector& Origin, const FVector& Direction, const FVector& Center, const FQuat& Rotation, const FVector& Extent, float& OutDistance, FVector& OutNormal)
{
	const FVector LocalOrigin = Rotation.UnrotateVector(Origin - Center);
	const FVector LocalDirection = Rotation.UnrotateVector(Direction);
	float Near = -BIG_NUMBER;
	float Far = BIG_NUMBER;
	int32 NearAxis = INDEX_NONE;
	float NearSign = 0.f;
	for (int32 Axis = 0; Axis < 3; ++Axis)
	{
		const float O = LocalOrigin[Axis];
		const float D = LocalDirection[Axis];
		const float E = Extent[Axis];
		// A ray parallel to a pair of faces misses if it starts outside them; otherwise this axis
		// sets no limit, and the division by D is avoided.
		if (FMath::Abs(D) < 1e-8f)
		{
			if (O < -E || O > E)
			{
				return false;
			}
			continue;
		}
		float T0 = (-E - O) / D;
		float T1 = (E - O) / D;
		const float Sign = D > 0.f ? -1.f : 1.f;
		if (T0 > T1)
		{
			Swap(T0, T1);
		}
		if (T0 > Near)
		{
			Near = T0;
			NearAxis = Axis;
			NearSign = Sign;
		}
		Far = FMath::Min(Far, T1);
		// Entering one pair of faces at 3 after leaving another at 2 is a miss; a negative Far
		// puts the box behind the origin.
		if (Near > Far || Far < 0.f)
		{
			return false;
		}
	}
	if (Near <= 0.f || NearAxis == INDEX_NONE)
	{
		OutDistance = 0.f;
		OutNormal = -Direction;
		return true;
	}
	FVector LocalNormal = FVector::ZeroVector;
	LocalNormal[NearAxis] = NearSign;
	OutDistance = Near;
	OutNormal = Rotation.RotateVector(LocalNormal);
	return true;
}

bool HostRayShapes::Capsule(const FVector& Origin, const FVector& Direction, const FVector& Center, const FQuat& Rotation, float Radius, float HalfHeight, float& OutDistance, FVector& OutNormal)
{
	// Half the straight part: half height 90 and radius 30 leave 60. A half height below the
	// radius leaves a plain sphere.
	const float Segment = FMath::Max(HalfHeight - Radius, 0.f);
	const FVector LocalOrigin = Rotation.UnrotateVector(Origin - Center);
	const FVector LocalDirection = Rotation.UnrotateVector(Direction);
	bool bHit = false;
	float Best = BIG_NUMBER;
	FVector BestNormal = FVector::ZeroVector;
	// The side: the infinite cylinder, kept where it lies between the caps.
	const float A = LocalDirection.X * LocalDirection.X + LocalDirection.Y * LocalDirection.Y;
	if (A > 1e-8f)
	{
		// Dividing by A brings the equation to the form NearestRoot solves, with T still measured
		// along the full ray.
		const float B = (LocalOrigin.X * LocalDirection.X + LocalOrigin.Y * LocalDirection.Y) / A;
		const float C = (LocalOrigin.X * LocalOrigin.X + LocalOrigin.Y * LocalOrigin.Y - Radius * Radius) / A;
		float T = 0.f;
		if (NearestRoot(B, C, T))
		{
			const FVector Point = LocalOrigin + LocalDirection * T;
			if (FMath::Abs(Point.Z) <= Segment)
			{
				bHit = true;
				Best = T;
				BestNormal = T > 0.f ? FVector(Point.X, Point.Y, 0.f) / Radius : -LocalDirection;
			}
		}
	}
	for (const float CapZ : {Segment, -Segment})
	{
		float T = 0.f;
		FVector Normal;
		if (Sphere(LocalOrigin, LocalDirection, FVector(0.f, 0.f, CapZ), Radius, T, Normal) && T < Best)
		{
			bHit = true;
			Best = T;
			BestNormal = Normal;
		}
	}
	if (!bHit)
	{
		return false;
	}
	OutDistance = Best;
	OutNormal = Rotation.RotateVector(BestNormal);
	return true;
}
