/*
 * Describes each generated picture as a function of a point. Icons are signed distances, negative
 * inside and positive outside, built by joining and cutting simple pieces in a space with Y up and
 * the drawing within about -1 to 1. IconCoverage turns such a distance into pixel coverage after
 * ShapeSignedDistance has picked the shape, while the disc edge, glow and vignette compute
 * coverage from the radius alone.
 */
#include "Widgets/PellmoorNeedsIcons.h"

namespace
{
	float Disc(const FVector2D& P, const FVector2D& Centre, const float Radius)
	{
		return (P - Centre).Size() - Radius;
	}

	float Capsule(const FVector2D& P, const FVector2D& A, const FVector2D& B, const float Radius)
	{
		const FVector2D Segment = B - A;
		// T is the place along the segment nearest to P, held to its two ends. The floor under the
		// divisor keeps a segment of zero length from dividing by zero; it then acts as a disc.
		const float T = FMath::Clamp(FVector2D::DotProduct(P - A, Segment) / FMath::Max(Segment.SizeSquared(), 0.000001f), 0.f, 1.f);
		return (P - A - Segment * T).Size() - Radius;
	}

	// A box of half size HalfSize around Centre, grown by Rounding with corners of that radius.
	float RoundedBox(const FVector2D& P, const FVector2D& Centre, const FVector2D& HalfSize, const float Rounding)
	{
		// Q is how far P lies beyond the unrounded box on each axis. For half size (0.13, 0.68),
		// rounding 0.08 and P (0.3, 0), Q is (0.17, -0.68) and the result is 0.17 - 0.08 = 0.09.
		const FVector2D Q(FMath::Abs(P.X - Centre.X) - HalfSize.X, FMath::Abs(P.Y - Centre.Y) - HalfSize.Y);
		const FVector2D Outside(FMath::Max(Q.X, 0.f), FMath::Max(Q.Y, 0.f));
		return Outside.Size() + FMath::Min(FMath::Max(Q.X, Q.Y), 0.f) - Rounding;
	}

	float Union(const float A, const float B)
	{
		return FMath::Min(A, B);
	}

	// Negative only where P is inside A and outside B, so B is cut out of A.
	float Minus(const float A, const float B)
	{
		return FMath::Max(A, -B);
	}

	// Count is deduced from the array, so it cannot disagree with the corner table.
	template <int32 Count>
	float Polygon(const FVector2D& P, const FVector2D (&Corners)[Count])
	{
		return PolygonSignedDistance(P, Corners, Count);
	}

	float HeartDistance(const FVector2D& P)
	{
		// Mirrors the right half and works in a space scaled by 1 / 1.45, shifted so the bottom
		// tip at (0, -0.8) becomes the origin. Results are multiplied by 1.45 to return to P's
		// units.
		const FVector2D Q(FMath::Abs(P.X) * 0.6896551f, P.Y * 0.6896551f + 0.55172414f);
		// Above this diagonal the nearest outline is the round lobe. Below it, it is either the
		// notch at (0, 1) or the straight side along Q.X = Q.Y, compared as squared distances. At
		// P (0, 0) the side wins with 0.39, giving about -0.566.
		if (Q.X + Q.Y > 1.f)
		{
			return ((Q - FVector2D(0.25f, 0.75f)).Size() - 0.35355338f) * 1.45f;
		}
		const float ToTop = P.X * P.X * 0.4756242f + FMath::Square(Q.Y - 1.f);
		const float M = 0.5f * FMath::Max(Q.X + Q.Y, 0.f);
		const float ToDiagonal = FMath::Square(Q.X - M) + FMath::Square(Q.Y - M);
		const float Sign = Q.X - Q.Y >= 0.f ? 1.f : -1.f;
		return FMath::Sqrt(FMath::Min(ToTop, ToDiagonal)) * Sign * 1.45f;
	}

	float BoltDistance(const FVector2D& P)
	{
		static const FVector2D Corners[] = {{0.18f, 0.95f}, {-0.52f, -0.08f}, {-0.04f, -0.08f}, {-0.2f, -0.95f}, {0.55f, 0.14f}, {0.06f, 0.14f}};
		return Polygon(P, Corners);
	}

	float DrumstickDistance(const FVector2D& P)
	{
		float D = Disc(P, {0.22f, 0.26f}, 0.52f);
		D = Union(D, Capsule(P, {0.22f, 0.26f}, {-0.16f, -0.12f}, 0.3f));
		D = Union(D, Capsule(P, {-0.1f, -0.06f}, {-0.5f, -0.46f}, 0.11f));
		D = Union(D, Disc(P, {-0.64f, -0.4f}, 0.15f));
		return Union(D, Disc(P, {-0.44f, -0.64f}, 0.15f));
	}

	float DropletDistance(const FVector2D& P)
	{
		// The two lower corners lie on the disc's circle and the sides are tangent to it there, so
		// the tip runs into the round part without a kink. Moving the disc or a corner means
		// recomputing the others.
		static const FVector2D Corners[] = {{0.f, 0.95f}, {-0.4985f, -0.025f}, {0.4985f, -0.025f}};
		return Union(Polygon(P, Corners), Disc(P, {0.f, -0.28f}, 0.56f));
	}

	float ThermometerDistance(const FVector2D& P)
	{
		const FVector2D Top(0.f, 0.78f);
		const FVector2D StemBottom(0.f, -0.3f);
		const FVector2D Bulb(0.f, -0.56f);
		const float Outer = Union(Capsule(P, Top, StemBottom, 0.25f), Disc(P, Bulb, 0.39f));
		const float Inner = Union(Capsule(P, Top, StemBottom, 0.11f), Disc(P, Bulb, 0.24f));
		const float Mercury = Union(Capsule(P, {0.f, 0.25f}, Bulb, 0.06f), Disc(P, Bulb, 0.17f));
		// The glass is hollowed before the mercury is added; the other way round the cut would
		// remove the mercury too. In the bulb this leaves a gap of 0.24 - 0.17 = 0.07.
		return Union(Mercury, Minus(Outer, Inner));
	}

	float FlameDistance(const FVector2D& P)
	{
		static const FVector2D OuterCorners[] = {{0.1f, 0.98f}, {-0.5f, -0.12f}, {0.52f, -0.12f}};
		static const FVector2D InnerCorners[] = {{0.03f, 0.08f}, {-0.2f, -0.4f}, {0.2f, -0.4f}};
		const float Outer = Union(Polygon(P, OuterCorners), Disc(P, {0.f, -0.34f}, 0.55f));
		const float Inner = Union(Polygon(P, InnerCorners), Disc(P, {0.f, -0.48f}, 0.21f));
		return Minus(Outer, Inner);
	}

	float BubblesDistance(const FVector2D& P)
	{
		float D = Union(Disc(P, {-0.26f, -0.3f}, 0.44f), Union(Disc(P, {0.4f, 0.12f}, 0.3f), Disc(P, {-0.04f, 0.64f}, 0.2f)));
		// Small holes in the two larger bubbles; they are cut after the union so that no other
		// disc fills them again.
		D = Minus(D, Disc(P, {-0.4f, -0.14f}, 0.1f));
		return Minus(D, Disc(P, {0.31f, 0.22f}, 0.07f));
	}

	float PlusDistance(const FVector2D& P)
	{
		return Union(RoundedBox(P, {0.f, 0.f}, {0.13f, 0.68f}, 0.08f), RoundedBox(P, {0.f, 0.f}, {0.68f, 0.13f}, 0.08f));
	}

	float ArrowDownDistance(const FVector2D& P)
	{
		static const FVector2D Head[] = {{-0.66f, -0.06f}, {0.f, -0.84f}, {0.66f, -0.06f}};
		// The shaft reaches down to 0.32 - 0.44 - 0.06 = -0.18, below the head's top edge at
		// -0.06, so the two overlap without a seam.
		return Union(Polygon(P, Head), RoundedBox(P, {0.f, 0.32f}, {0.14f, 0.44f}, 0.06f));
	}
}

// A ramp one PixelSize wide centred on the unit circle: 0.5 on the edge, 1 half a pixel inside, 0
// half a pixel outside. The value is not clamped here and runs past 0 and 1 further away.
// PixelSize must be above 0.
float DiscEdgeCoverage(const FVector2D& P, const float PixelSize)
{
	return 0.5f - (P.Size() - 1.f) / PixelSize;
}

float GlowCoverage(const FVector2D& P, const float PixelSize)
{
	(void)PixelSize;
	// Full at the centre and 0 from radius 1 outward; at radius 0.5, S is 0.5 and the result 0.25.
	const float S = FMath::SmoothStep(0.f, 1.f, P.Size());
	return FMath::Square(1.f - S);
}

float VignetteCoverage(const FVector2D& P, const float PixelSize)
{
	(void)PixelSize;
	const float Radius = P.Size();
	if (Radius < 0.5f)
	{
		return 0.f;
	}
	if (Radius >= 1.34f)
	{
		return 1.f;
	}
	const float U = Radius - 0.5f;
	// A smoothstep from radius 0.5 to 1.34 with its division folded into the two constants, so
	// they depend on both limits above. S reaches 1 at U = 0.84. Raising it to the power 1.5 keeps
	// the inner part fainter: halfway, at radius 0.92, 0.5 becomes about 0.354.
	const float S = U * U * (4.251701f - 3.3743656f * U);
	return S * FMath::Sqrt(S);
}

float IconCoverage(const EPellmoorNeedsIconShape Shape, const FVector2D& P, const float PixelSize)
{
	return 0.5f - ShapeSignedDistance(Shape, P) / PixelSize;
}

EPellmoorNeedsIconShape ToDrawnIconShape(const EPellmoorNeedsIconShape Shape)
{
	// Values above ArrowDown are drawn as the circle, so a shape numbered after it needs this
	// bound raised as well as a case in ShapeSignedDistance.
	if (Shape == EPellmoorNeedsIconShape::Auto || static_cast<uint8>(Shape) > static_cast<uint8>(EPellmoorNeedsIconShape::ArrowDown))
	{
		return EPellmoorNeedsIconShape::Circle;
	}
	return Shape;
}

float ShapeSignedDistance(const EPellmoorNeedsIconShape Shape, const FVector2D& P)
{
	switch (ToDrawnIconShape(Shape))
	{
	case EPellmoorNeedsIconShape::Heart:
		return HeartDistance(P);
	case EPellmoorNeedsIconShape::Bolt:
		return BoltDistance(P);
	case EPellmoorNeedsIconShape::Drumstick:
		return DrumstickDistance(P);
	case EPellmoorNeedsIconShape::Droplet:
		return DropletDistance(P);
	case EPellmoorNeedsIconShape::Thermometer:
		return ThermometerDistance(P);
	case EPellmoorNeedsIconShape::Flame:
		return FlameDistance(P);
	case EPellmoorNeedsIconShape::Snowflake:
		return SnowflakeSignedDistance(P);
	case EPellmoorNeedsIconShape::Bubbles:
		return BubblesDistance(P);
	case EPellmoorNeedsIconShape::Plus:
		return PlusDistance(P);
	case EPellmoorNeedsIconShape::ArrowDown:
		return ArrowDownDistance(P);
	default:
		return Disc(P, {0.f, 0.f}, 0.72f);
	}
}

float SnowflakeSignedDistance(const FVector2D& P)
{
	float D = 1000000.f;
	for (int32 Arm = 0; Arm < 6; ++Arm)
	{
		// Arms are 60 degrees apart and the first points straight up. Each carries two branches
		// 0.28 long, starting 0.5 from the centre and turned 45 degrees to either side.
		const float Angle = Arm * 1.0471976f + 1.5707964f;
		const FVector2D Direction(FMath::Cos(Angle), FMath::Sin(Angle));
		D = FMath::Min(D, Capsule(P, {0.f, 0.f}, Direction * 0.86f, 0.085f));
		const FVector2D BranchStart = Direction * 0.5f;
		for (const float Side : {-1.f, 1.f})
		{
			const float BranchAngle = Angle + Side * 0.7853982f;
			const FVector2D Branch = FVector2D(FMath::Cos(BranchAngle), FMath::Sin(BranchAngle)) * 0.28f;
			D = FMath::Min(D, Capsule(P, BranchStart, BranchStart + Branch, 0.07f));
		}
	}
	return D;
}

float PolygonSignedDistance(const FVector2D& P, const FVector2D* Corners, const int32 Count)
{
	if (Corners == nullptr || Count <= 0)
	{
		// With no corners, every point counts as far outside.
		return TNumericLimits<float>::Max();
	}
	float DistanceSquared = (P - Corners[0]).SizeSquared();
	float Sign = 1.f;
	for (int32 I = 0, J = Count - 1; I < Count; J = I, ++I)
	{
		const FVector2D Edge = Corners[J] - Corners[I];
		const FVector2D ToPoint = P - Corners[I];
		const float T = FMath::Clamp(FVector2D::DotProduct(ToPoint, Edge) / FMath::Max(FVector2D::DotProduct(Edge, Edge), 0.000001f), 0.f, 1.f);
		const FVector2D Offset = ToPoint - Edge * T;
		DistanceSquared = FMath::Min(DistanceSquared, FVector2D::DotProduct(Offset, Offset));
		const bool bAbove = P.Y >= Corners[I].Y;
		const bool bBelowNext = P.Y < Corners[J].Y;
		const bool bLeft = Edge.X * ToPoint.Y > Edge.Y * ToPoint.X;
		// Flips the sign for each edge crossed by a ray from P toward +X, so an odd number of
		// crossings means inside. Winding order does not matter and concave outlines work. Pairing
		// >= with < counts a corner exactly at P's height for one of its edges rather than both.
		if ((bAbove && bBelowNext && bLeft) || (!bAbove && !bBelowNext && !bLeft))
		{
			Sign = -Sign;
		}
	}
	return Sign * FMath::Sqrt(DistanceSquared);
}
