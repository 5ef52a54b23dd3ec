/*
 * Checks the mathematics behind the icons without generating a texture: which shape a need's name
 * selects, the signed distances to shapes and polygons, and the coverage at given points. Icon
 * space runs from -1 to 1 on both axes. Distances are negative inside an outline, zero on it and
 * positive outside, and coverage runs from 0 for clear to 1 for opaque.
 */
#include "IconTestSupport.h"

#include <vector>

namespace
{
	// Auto is left out, as it is drawn as the circle. A new shape has to be added here to be
	// included in the centre test.
	const EPellmoorNeedsIconShape AllDrawnShapes[] = {
		EPellmoorNeedsIconShape::Circle, EPellmoorNeedsIconShape::Heart, EPellmoorNeedsIconShape::Bolt,
		EPellmoorNeedsIconShape::Drumstick, EPellmoorNeedsIconShape::Droplet, EPellmoorNeedsIconShape::Thermometer,
		EPellmoorNeedsIconShape::Flame, EPellmoorNeedsIconShape::Snowflake, EPellmoorNeedsIconShape::Bubbles,
		EPellmoorNeedsIconShape::Plus, EPellmoorNeedsIconShape::ArrowDown,
	};
}

TEST_F(FIconTest, KeywordsInTheNamePickTheShape)
{
	struct FCase
	{
		EPellmoorNeedsIconShape Shape;
		const TCHAR* Name;
		EPellmoorNeedsIconShape Default;
		EPellmoorNeedsIconShape Expected;
	};
	using E = EPellmoorNeedsIconShape;
	// An explicit shape beats the name, and the name beats the default, which applies only when no
	// keyword fits, as with "Rested". Case does not matter. "BurningThirst" must give the droplet,
	// so a change to the keywords or their order has to keep that result. The text "None" makes
	// the same FName as NAME_None and counts as no name.
	const FCase Cases[] = {
		{E::Auto, TEXT("Health"), E::Circle, E::Heart},
		{E::Auto, TEXT("WellFed"), E::Circle, E::Drumstick},
		{E::Auto, TEXT("Bleeding"), E::Circle, E::Droplet},
		{E::Auto, TEXT("Overheated"), E::Circle, E::Thermometer},
		{E::Auto, TEXT("Energized"), E::Circle, E::Circle},
		{E::Auto, TEXT("Heatstroke"), E::Circle, E::Thermometer},
		{E::Auto, TEXT("HEALTH"), E::Circle, E::Heart},
		{E::Auto, TEXT("Stamina"), E::Circle, E::Bolt},
		{E::Auto, TEXT("Freezing"), E::Circle, E::Snowflake},
		{E::Auto, TEXT("Warmth"), E::Circle, E::Flame},
		{E::Auto, TEXT("Poisoned"), E::Circle, E::Bubbles},
		{E::Auto, TEXT("BurningThirst"), E::Circle, E::Droplet},
		{E::Auto, TEXT("Rested"), E::Plus, E::Plus},
		{E::Auto, TEXT("Rested"), E::ArrowDown, E::ArrowDown},
		{E::Bolt, TEXT("Health"), E::Circle, E::Bolt},
		{E::Auto, TEXT("None"), E::Plus, E::Plus},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(ResolveIconShape(Case.Shape, FName(Case.Name), Case.Default), Case.Expected) << Case.Name;
	}
	EXPECT_EQ(ResolveIconShape(EPellmoorNeedsIconShape::Auto, NAME_None, EPellmoorNeedsIconShape::Droplet), EPellmoorNeedsIconShape::Droplet);
}

TEST_F(FIconTest, SignedDistanceAtTheCentre)
{
	for (const EPellmoorNeedsIconShape Shape : AllDrawnShapes)
	{
		const float Distance = ShapeSignedDistance(Shape, FVector2D(0.f, 0.f));
		if (Shape == EPellmoorNeedsIconShape::Flame)
		{
			EXPECT_GT(Distance, 0.f) << "the flame's cut-out covers the centre";
		}
		else
		{
			EXPECT_LT(Distance, 0.f) << static_cast<int32>(Shape);
		}
	}
	// The centre of a circle is one radius inside its outline, hence -0.72.
	EXPECT_NEAR(ShapeSignedDistance(EPellmoorNeedsIconShape::Circle, FVector2D(0.f, 0.f)), -0.72f, 1e-6f);
	EXPECT_NEAR(ShapeSignedDistance(EPellmoorNeedsIconShape::Plus, FVector2D(0.f, 0.f)), -0.21f, 1e-6f);
	EXPECT_NEAR(ShapeSignedDistance(EPellmoorNeedsIconShape::Thermometer, FVector2D(0.f, 0.f)), -0.06f, 1e-6f);
}

TEST_F(FIconTest, AutoAndShapesPastTheLastAreTheCircle)
{
	// The centre, a point inside the circle, one outside near a corner and one on the outline.
	const std::vector<FVector2D> Points = {{0.f, 0.f}, {0.5f, -0.3f}, {-0.9f, 0.9f}, {0.72f, 0.f}};
	for (const int32 Value : {0, 12, 100, 200, 255})
	{
		for (const FVector2D& P : Points)
		{
			// Exact equality is intended: these values must take the circle's own path, not one
			// that merely comes close.
			EXPECT_EQ(ShapeSignedDistance(ShapeOf(Value), P), ShapeSignedDistance(EPellmoorNeedsIconShape::Circle, P)) << Value;
		}
		EXPECT_EQ(ToDrawnIconShape(ShapeOf(Value)), EPellmoorNeedsIconShape::Circle);
	}
	EXPECT_EQ(ToDrawnIconShape(EPellmoorNeedsIconShape::ArrowDown), EPellmoorNeedsIconShape::ArrowDown);
}

TEST_F(FIconTest, PolygonDistanceIsNegativeInsideAndExactOutside)
{
	const FVector2D Square[] = {{-1.f, -1.f}, {1.f, -1.f}, {1.f, 1.f}, {-1.f, 1.f}};
	EXPECT_NEAR(PolygonSignedDistance(FVector2D(0.f, 0.f), Square, 4), -1.f, 1e-6f);
	EXPECT_NEAR(PolygonSignedDistance(FVector2D(0.5f, 0.f), Square, 4), -0.5f, 1e-6f);
	EXPECT_NEAR(PolygonSignedDistance(FVector2D(3.f, 0.f), Square, 4), 2.f, 1e-6f);
	// The nearest point is the corner (1, 1), 3 and 4 away along the axes, so the distance is 5.
	// Taking the larger axis offset would give 4.
	EXPECT_NEAR(PolygonSignedDistance(FVector2D(4.f, 5.f), Square, 4), 5.f, 1e-5f);
	// Without any points nothing is inside, so the result is a huge positive distance and the null
	// array is not read.
	EXPECT_GT(PolygonSignedDistance(FVector2D(0.f, 0.f), nullptr, 0), 1e30f);
}

TEST_F(FIconTest, RadialCoveragesAtTheirLandmarks)
{
	// The range from -1 to 1 is 2 wide, spread over 128 texels.
	const float PixelSize = 2.f / 128.f;
	EXPECT_FLOAT_EQ(DiscEdgeCoverage(FVector2D(1.f, 0.f), PixelSize), 0.5f);
	EXPECT_FLOAT_EQ(GlowCoverage(FVector2D(0.f, 0.f), PixelSize), 1.f);
	EXPECT_FLOAT_EQ(GlowCoverage(FVector2D(0.f, 1.f), PixelSize), 0.f);
	// Agrees with a falloff of (1 - radius) squared: half the radius leaves a quarter, not a half.
	EXPECT_FLOAT_EQ(GlowCoverage(FVector2D(0.5f, 0.f), PixelSize), 0.25f);
	// The vignette starts at radius 0.5, so 0.49 is still clear. The corner, at about 1.41, lies
	// past the end at 1.34 and is fully covered.
	EXPECT_FLOAT_EQ(VignetteCoverage(FVector2D(0.49f, 0.f), PixelSize), 0.f);
	EXPECT_FLOAT_EQ(VignetteCoverage(FVector2D(1.f, 1.f), PixelSize), 1.f);
	// Halfway between 0.5 and 1.34 the smoothstep is 0.5, and the coverage 0.5^1.5.
	EXPECT_NEAR(VignetteCoverage(FVector2D(0.92f, 0.f), PixelSize), 0.35355339f, 1e-5f);
	// On the outline the distance is zero and the coverage one half, which puts the middle of the
	// soft edge on the shape's true border.
	EXPECT_FLOAT_EQ(IconCoverage(EPellmoorNeedsIconShape::Circle, FVector2D(0.72f, 0.f), PixelSize), 0.5f);
}
