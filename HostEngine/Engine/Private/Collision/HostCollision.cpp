/*
 * Tests placed spheres, capsules and boxes against each other and against rays, and computes world
 * bounds for them. FHostPlacedShape::Make turns a shape and a transform into one form in which a
 * sphere is a capsule with a zero-length segment, so round shapes share the same segment code.
 * Overlap picks a test by shape pair, while Raycast picks one by type and reports the entry time
 * as a fraction of Start to End. GetOverlapBounds gives a box meant to contain whatever Overlap
 * could touch, widening to infinity when it cannot be tight. A separate counter records shape
 * changes.
 */
#include "Collision/HostCollision.h"

#include "Components/PrimitiveComponent.h"

namespace
{
	// Where this is compared with a squared length it stands for a length of 0.001; RaycastBox
	// compares it with a plain component of the ray direction.
	constexpr float Epsilon = 1.e-6f;
	// Past this, sums and squares in the exact tests may overflow, so a shape reaching farther is bounded by
	// everything.
	constexpr float MaxBoundedCoordinate = 1.e18f;
	uint64 ShapeChangeCount = 0;

	// Ends of the capsule's core segment, which lies along the shape's local Z axis. For a sphere
	// both ends equal the center.
	void GetSegment(const FHostPlacedShape& Shape, FVector& OutA, FVector& OutB)
	{
		const FVector Axis = Shape.Rotation.RotateVector(FVector(0.f, 0.f, Shape.SegmentHalfLength));
		OutA = Shape.Center - Axis;
		OutB = Shape.Center + Axis;
	}

	FVector ClosestPointOnSegment(const FVector& Point, const FVector& A, const FVector& B)
	{
		const FVector AB = B - A;
		const float LengthSquared = FVector::DotProduct(AB, AB);
		// A segment this short is treated as a point, which also avoids dividing by zero.
		if (LengthSquared < Epsilon)
		{
			return A;
		}
		const float T = FMath::Clamp(FVector::DotProduct(Point - A, AB) / LengthSquared, 0.f, 1.f);
		return A + AB * T;
	}

	// Squared distance between segments P1-Q1 and P2-Q2.
	float SegmentSegmentDistanceSquared(const FVector& P1, const FVector& Q1, const FVector& P2, const FVector& Q2)
	{
		// S and T are the positions of the closest points along the two segments, from 0 to 1. The
		// closest points of the infinite lines are found first, then clamped to the segments.
		const FVector D1 = Q1 - P1;
		const FVector D2 = Q2 - P2;
		const FVector R = P1 - P2;
		const float A = FVector::DotProduct(D1, D1);
		const float E = FVector::DotProduct(D2, D2);
		const float F = FVector::DotProduct(D2, R);
		float S = 0.f;
		float T = 0.f;
		if (A < Epsilon && E < Epsilon)
		{
			return FVector::DotProduct(R, R);
		}
		if (A < Epsilon)
		{
			T = FMath::Clamp(F / E, 0.f, 1.f);
		}
		else
		{
			const float C = FVector::DotProduct(D1, R);
			if (E < Epsilon)
			{
				S = FMath::Clamp(-C / A, 0.f, 1.f);
			}
			else
			{
				const float B = FVector::DotProduct(D1, D2);
				const float Denominator = A * E - B * B;
				// The denominator approaches zero for parallel segments, where many pairs are
				// equally close. S = 0 is then as good a start as another, and the T clamping
				// below corrects it if needed.
				S = Denominator > Epsilon ? FMath::Clamp((B * F - C * E) / Denominator, 0.f, 1.f) : 0.f;
				T = (B * S + F) / E;
				// Clamping T moves the closest point on the second segment to one of its ends, so
				// S must be computed again for that end.
				if (T < 0.f)
				{
					T = 0.f;
					S = FMath::Clamp(-C / A, 0.f, 1.f);
				}
				else if (T > 1.f)
				{
					T = 1.f;
					S = FMath::Clamp((B - C) / A, 0.f, 1.f);
				}
			}
		}
		const FVector Delta = (P1 + D1 * S) - (P2 + D2 * T);
		return FVector::DotProduct(Delta, Delta);
	}

	// The point must be in the box's local space. Each axis contributes how far the point lies
	// outside, and nothing when it is within: for half extents of 50, the point (70, 0, 0) gives
	// 20 * 20 = 400, and a point inside gives 0.
	float PointBoxDistanceSquared(const FVector& LocalPoint, const FVector& HalfExtent)
	{
		const float DX = FMath::Max(FMath::Abs(LocalPoint.X) - HalfExtent.X, 0.f);
		const float DY = FMath::Max(FMath::Abs(LocalPoint.Y) - HalfExtent.Y, 0.f);
		const float DZ = FMath::Max(FMath::Abs(LocalPoint.Z) - HalfExtent.Z, 0.f);
		return DX * DX + DY * DY + DZ * DZ;
	}

	// The distance from a point moving along a segment to a box is convex in the segment parameter.
	float SegmentBoxDistanceSquared(const FVector& A, const FVector& B, const FHostPlacedShape& Box)
	{
		const FVector LocalA = Box.Rotation.UnrotateVector(A - Box.Center);
		const FVector LocalB = Box.Rotation.UnrotateVector(B - Box.Center);
		float Low = 0.f;
		float High = 1.f;
		// Ternary search: convexity means the third beyond the worse probe cannot hold a smaller
		// value than what remains. Each pass keeps two thirds of the range, so 64 passes shrink it
		// below float precision.
		for (int32 Iteration = 0; Iteration < 64; ++Iteration)
		{
			const float Left = Low + (High - Low) / 3.f;
			const float Right = High - (High - Low) / 3.f;
			const float LeftDistance = PointBoxDistanceSquared(LocalA + (LocalB - LocalA) * Left, Box.HalfExtent);
			const float RightDistance = PointBoxDistanceSquared(LocalA + (LocalB - LocalA) * Right, Box.HalfExtent);
			if (LeftDistance <= RightDistance)
			{
				High = Right;
			}
			else
			{
				Low = Left;
			}
		}
		// The search approaches the ends of the segment without necessarily landing on them, so
		// both are measured exactly as well.
		const float Best = FMath::Min(PointBoxDistanceSquared(LocalA, Box.HalfExtent), PointBoxDistanceSquared(LocalB, Box.HalfExtent));
		return FMath::Min(Best, PointBoxDistanceSquared(LocalA + (LocalB - LocalA) * ((Low + High) * 0.5f), Box.HalfExtent));
	}

	void GetBoxAxes(const FHostPlacedShape& Box, FVector OutAxes[3])
	{
		OutAxes[0] = Box.Rotation.RotateVector(FVector(1.f, 0.f, 0.f));
		OutAxes[1] = Box.Rotation.RotateVector(FVector(0.f, 1.f, 0.f));
		OutAxes[2] = Box.Rotation.RotateVector(FVector(0.f, 0.f, 1.f));
	}

	// Half the length of the box's shadow on Axis, which must be a unit vector for the result to
	// be a distance.
	float ProjectBox(const FHostPlacedShape& Box, const FVector Axes[3], const FVector& Axis)
	{
		return Box.HalfExtent.X * FMath::Abs(FVector::DotProduct(Axes[0], Axis)) + Box.HalfExtent.Y * FMath::Abs(FVector::DotProduct(Axes[1], Axis))
			+ Box.HalfExtent.Z * FMath::Abs(FVector::DotProduct(Axes[2], Axis));
	}

	// Separating axis test: two boxes are apart exactly when their projections are disjoint on one
	// of 15 axes, namely the three face normals of each box and the nine cross products of their
	// edges. Boxes that just touch count as overlapping.
	bool BoxesOverlap(const FHostPlacedShape& A, const FHostPlacedShape& B)
	{
		FVector AxesA[3];
		FVector AxesB[3];
		GetBoxAxes(A, AxesA);
		GetBoxAxes(B, AxesB);
		TArray<FVector> Candidates;
		for (int32 I = 0; I < 3; ++I)
		{
			Candidates.Add(AxesA[I]);
			Candidates.Add(AxesB[I]);
			for (int32 J = 0; J < 3; ++J)
			{
				Candidates.Add(FVector::CrossProduct(AxesA[I], AxesB[J]));
			}
		}
		const FVector Offset = B.Center - A.Center;
		for (const FVector& Candidate : Candidates)
		{
			// Parallel edges give a near-zero cross product, which has no usable direction. The
			// face normals already cover that case.
			if (FVector::DotProduct(Candidate, Candidate) < Epsilon)
			{
				continue;
			}
			const FVector Axis = Candidate.GetSafeNormal();
			const float Distance = FMath::Abs(FVector::DotProduct(Offset, Axis));
			if (Distance > ProjectBox(A, AxesA, Axis) + ProjectBox(B, AxesB, Axis))
			{
				return false;
			}
		}
		return true;
	}

	// Reports the first crossing of the sphere's surface within the ray. A start inside has its
	// first crossing behind it and gives no hit, so RaycastCapsule deals with that case
	// beforehand.
	bool RaySphere(const FVector& Start, const FVector& Direction, const FVector& Center, float Radius, float& OutTime)
	{
		const FVector M = Start - Center;
		const float A = FVector::DotProduct(Direction, Direction);
		const float B = FVector::DotProduct(M, Direction);
		const float C = FVector::DotProduct(M, M) - Radius * Radius;
		const float Discriminant = B * B - A * C;
		if (A < Epsilon || Discriminant < 0.f)
		{
			return false;
		}
		OutTime = (-B - FMath::Sqrt(Discriminant)) / A;
		return OutTime >= 0.f && OutTime <= 1.f;
	}

	// Tests the side of the cylinder without its flat ends. RaycastCapsule covers the ends with a
	// sphere at P and another at Q.
	bool RayCylinder(const FVector& Start, const FVector& Direction, const FVector& P, const FVector& Q, float Radius, float& OutTime)
	{
		const FVector D = Q - P;
		const FVector M = Start - P;
		const float DD = FVector::DotProduct(D, D);
		if (DD < Epsilon)
		{
			return false;
		}
		const float MD = FVector::DotProduct(M, D);
		const float ND = FVector::DotProduct(Direction, D);
		const float NN = FVector::DotProduct(Direction, Direction);
		const float MN = FVector::DotProduct(M, Direction);
		const float A = DD * NN - ND * ND;
		const float K = FVector::DotProduct(M, M) - Radius * Radius;
		const float C = DD * K - MD * MD;
		// The ray runs along the axis and cannot enter through the side.
		if (FMath::Abs(A) < Epsilon)
		{
			return false;
		}
		const float B = DD * MN - ND * MD;
		const float Discriminant = B * B - A * C;
		if (Discriminant < 0.f)
		{
			return false;
		}
		OutTime = (-B - FMath::Sqrt(Discriminant)) / A;
		// Position along the axis scaled by the squared length, so 0 is at P and DD is at Q. Hits
		// outside that range lie on the infinite cylinder but beyond the capsule's side.
		const float AxisPosition = MD + OutTime * ND;
		return OutTime >= 0.f && OutTime <= 1.f && AxisPosition >= 0.f && AxisPosition <= DD;
	}

	bool RaycastCapsule(const FHostPlacedShape& Shape, const FVector& Start, const FVector& End, FHostRayHit& OutHit)
	{
		FVector A;
		FVector B;
		GetSegment(Shape, A, B);
		const FVector Direction = End - Start;
		// Must come before the surface tests, which look for an entry point and would miss a ray
		// that starts inside.
		if (FVector::DistSquared(Start, ClosestPointOnSegment(Start, A, B)) <= Shape.Radius * Shape.Radius)
		{
			OutHit.Time = 0.f;
			OutHit.bStartInside = true;
			OutHit.Normal = -Direction.GetSafeNormal();
			return true;
		}
		bool bHit = false;
		// Above the largest valid time of 1, so the first hit found is accepted.
		float BestTime = 2.f;
		float Time = 0.f;
		if (RaySphere(Start, Direction, A, Shape.Radius, Time) && Time < BestTime)
		{
			BestTime = Time;
			bHit = true;
		}
		if (RaySphere(Start, Direction, B, Shape.Radius, Time) && Time < BestTime)
		{
			BestTime = Time;
			bHit = true;
		}
		if (RayCylinder(Start, Direction, A, B, Shape.Radius, Time) && Time < BestTime)
		{
			BestTime = Time;
			bHit = true;
		}
		if (!bHit)
		{
			return false;
		}
		const FVector Point = Start + Direction * BestTime;
		OutHit.Time = BestTime;
		OutHit.bStartInside = false;
		OutHit.Normal = (Point - ClosestPointOnSegment(Point, A, B)).GetSafeNormal();
		return true;
	}

	// Slab test in the box's local space: the ray is inside the box while it is between both faces
	// on all three axes, so the latest entry and the earliest exit decide. With half extent 50 and
	// a ray from X = -100 to X = 100, entry is at 0.25, exit at 0.75 and the normal is -X.
	bool RaycastBox(const FHostPlacedShape& Box, const FVector& Start, const FVector& End, FHostRayHit& OutHit)
	{
		const FVector Origin = Box.Rotation.UnrotateVector(Start - Box.Center);
		const FVector Direction = Box.Rotation.UnrotateVector(End - Start);
		const float OriginAxes[3] = {Origin.X, Origin.Y, Origin.Z};
		const float DirectionAxes[3] = {Direction.X, Direction.Y, Direction.Z};
		const float Extents[3] = {Box.HalfExtent.X, Box.HalfExtent.Y, Box.HalfExtent.Z};
		float Enter = 0.f;
		float Exit = 1.f;
		int32 EnterAxis = INDEX_NONE;
		float EnterSign = 0.f;
		for (int32 Axis = 0; Axis < 3; ++Axis)
		{
			// The ray is parallel to this pair of faces, so dividing would be meaningless: it is
			// either between them all along or misses the box.
			if (FMath::Abs(DirectionAxes[Axis]) < Epsilon)
			{
				if (FMath::Abs(OriginAxes[Axis]) > Extents[Axis])
				{
					return false;
				}
				continue;
			}
			float Near = (-Extents[Axis] - OriginAxes[Axis]) / DirectionAxes[Axis];
			float Far = (Extents[Axis] - OriginAxes[Axis]) / DirectionAxes[Axis];
			float Sign = -1.f;
			// A ray moving in the negative direction meets the positive face first, so the times
			// swap and the normal points the other way.
			if (Near > Far)
			{
				Swap(Near, Far);
				Sign = 1.f;
			}
			if (Near > Enter)
			{
				Enter = Near;
				EnterAxis = Axis;
				EnterSign = Sign;
			}
			Exit = FMath::Min(Exit, Far);
			if (Enter > Exit)
			{
				return false;
			}
		}
		OutHit.Time = Enter;
		// Enter was never raised above 0, so the ray was already between all faces at its start.
		OutHit.bStartInside = EnterAxis == INDEX_NONE;
		if (OutHit.bStartInside)
		{
			OutHit.Normal = -(End - Start).GetSafeNormal();
			return true;
		}
		FVector LocalNormal = FVector::ZeroVector;
		(EnterAxis == 0 ? LocalNormal.X : (EnterAxis == 1 ? LocalNormal.Y : LocalNormal.Z)) = EnterSign;
		OutHit.Normal = Box.Rotation.RotateVector(LocalNormal);
		return true;
	}

	// A shape with a tight box: finite throughout and turned by a unit rotation, so that the box tests see an
	// orthogonal box. The exact tests of any other shape may say it touches anything.
	bool IsBoundable(const FHostPlacedShape& Shape)
	{
		// Fields the shape type does not use are checked too, so a sphere with a NaN half extent
		// is also left unbounded.
		const FQuat& Rotation = Shape.Rotation;
		const bool bFinite = FMath::IsFinite(Shape.Center.X) && FMath::IsFinite(Shape.Center.Y) && FMath::IsFinite(Shape.Center.Z)
			&& FMath::IsFinite(Shape.HalfExtent.X) && FMath::IsFinite(Shape.HalfExtent.Y) && FMath::IsFinite(Shape.HalfExtent.Z)
			&& FMath::IsFinite(Shape.Radius) && FMath::IsFinite(Shape.SegmentHalfLength) && FMath::IsFinite(Rotation.X)
			&& FMath::IsFinite(Rotation.Y) && FMath::IsFinite(Rotation.Z) && FMath::IsFinite(Rotation.W);
		return bFinite && FMath::Abs(Rotation.SizeSquared() - 1.f) <= 1.e-4f;
	}
}

// Takes location and rotation from the transform but not its scale; sizes come from Shape
// unchanged. A capsule of half height 88 and radius 34 gets a segment half length of 54.
FHostPlacedShape FHostPlacedShape::Make(const FCollisionShape& Shape, const FTransform& Transform)
{
	FHostPlacedShape Placed;
	Placed.Type = Shape.ShapeType;
	Placed.Center = Transform.GetLocation();
	Placed.Rotation = Transform.GetRotation();
	Placed.HalfExtent = Shape.HalfExtent;
	Placed.Radius = Shape.Radius;
	Placed.SegmentHalfLength = Shape.IsCapsule() ? FMath::Max(Shape.HalfHeight - Shape.Radius, 0.f) : 0.f;
	return Placed;
}

bool HostCollision::Overlap(const FHostPlacedShape& A, const FHostPlacedShape& B)
{
	if (!A.HasVolume() || !B.HasVolume())
	{
		return false;
	}
	if (A.Type == ECollisionShape::Box && B.Type == ECollisionShape::Box)
	{
		return BoxesOverlap(A, B);
	}
	if (A.Type == ECollisionShape::Box || B.Type == ECollisionShape::Box)
	{
		const FHostPlacedShape& Box = A.Type == ECollisionShape::Box ? A : B;
		const FHostPlacedShape& Round = A.Type == ECollisionShape::Box ? B : A;
		FVector P;
		FVector Q;
		GetSegment(Round, P, Q);
		// The round shape touches the box when its core segment comes within its radius, with
		// exact contact included.
		return SegmentBoxDistanceSquared(P, Q, Box) <= Round.Radius * Round.Radius;
	}
	FVector P1;
	FVector Q1;
	FVector P2;
	FVector Q2;
	GetSegment(A, P1, Q1);
	GetSegment(B, P2, Q2);
	const float Reach = A.Radius + B.Radius;
	return SegmentSegmentDistanceSquared(P1, Q1, P2, Q2) <= Reach * Reach;
}

bool HostCollision::Raycast(const FHostPlacedShape& Shape, const FVector& Start, const FVector& End, FHostRayHit& OutHit)
{
	switch (Shape.Type)
	{
	case ECollisionShape::Box: return RaycastBox(Shape, Start, End, OutHit);
	// With a sphere the two cap tests coincide and the cylinder test rejects the zero-length
	// segment.
	case ECollisionShape::Sphere:
	case ECollisionShape::Capsule: return RaycastCapsule(Shape, Start, End, OutHit);
	case ECollisionShape::Line: return false;
	}
	return false;
}

FHostPlacedShape HostCollision::MakeComponentShape(const UPrimitiveComponent& Component)
{
	return FHostPlacedShape::Make(Component.GetCollisionShape(), Component.GetComponentTransform());
}

bool HostCollision::ComponentsOverlap(const UPrimitiveComponent& A, const UPrimitiveComponent& B)
{
	return Overlap(MakeComponentShape(A), MakeComponentShape(B));
}

// Returns false, with the outputs untouched, for a shape without volume, since Overlap rejects it
// anyway. On true the bounds may be infinite, so callers must not assume finite values.
bool HostCollision::GetOverlapBounds(const FHostPlacedShape& Shape, FVector& OutMin, FVector& OutMax)
{
	if (!Shape.HasVolume())
	{
		return false;
	}
	// Set first so that each early return below leaves bounds that exclude nothing.
	OutMin = FVector(-INFINITY, -INFINITY, -INFINITY);
	OutMax = FVector(INFINITY, INFINITY, INFINITY);
	if (!IsBoundable(Shape))
	{
		return true;
	}
	FVector Low;
	FVector High;
	if (Shape.Type == ECollisionShape::Box)
	{
		FHostPlacedShape Unsigned = Shape;
		// Negative half extents would shrink the projection or turn it inside out, so their size
		// is used to keep the bounds wide enough.
		Unsigned.HalfExtent = Shape.HalfExtent.GetAbs();
		FVector Axes[3];
		GetBoxAxes(Unsigned, Axes);
		const FVector Reach(ProjectBox(Unsigned, Axes, FVector(1.f, 0.f, 0.f)), ProjectBox(Unsigned, Axes, FVector(0.f, 1.f, 0.f)), ProjectBox(Unsigned, Axes, FVector(0.f, 0.f, 1.f)));
		Low = Shape.Center - Reach;
		High = Shape.Center + Reach;
	}
	else
	{
		FVector P;
		FVector Q;
		GetSegment(Shape, P, Q);
		const float Radius = FMath::Abs(Shape.Radius);
		Low = P.ComponentMin(Q) - FVector(Radius, Radius, Radius);
		High = P.ComponentMax(Q) + FVector(Radius, Radius, Radius);
	}
	FVector Min;
	FVector Max;
	for (int32 Axis = 0; Axis < 3; ++Axis)
	{
		// Far above the rounding of the exact tests at these magnitudes.
		const float Margin = 0.01f + 1.e-3f * FMath::Max(FMath::Abs(Low[Axis]), FMath::Abs(High[Axis]));
		// Low = -50 and High = 150 give a margin of 0.16 and a range of -50.16 to 150.16.
		Min[Axis] = Low[Axis] - Margin;
		Max[Axis] = High[Axis] + Margin;
		// Written as a negated comparison so that NaN also ends here. One bad axis leaves all
		// three unbounded, because the outputs are not assigned until the loop has finished.
		if (!(FMath::Abs(Min[Axis]) <= MaxBoundedCoordinate && FMath::Abs(Max[Axis]) <= MaxBoundedCoordinate))
		{
			return true;
		}
	}
	OutMin = Min;
	OutMax = Max;
	return true;
}

// Callers can keep a reading of the counter and compare it later to see whether a change was noted
// in between. The count is shared by all shapes and does not tell which one changed.
void HostCollision::NoteShapeChanged()
{
	++ShapeChangeCount;
}

uint64 HostCollision::GetShapeChangeCount()
{
	return ShapeChangeCount;
}
