/*
 * Pins down the exact numeric behaviour of the FMath helpers, rotators, transforms and colours,
 * with emphasis on edge input such as NaN, infinity, zero divisors and empty ranges. Scalar rules
 * are listed in tables whose rows carry a name for the failure message, and float rows go through
 * ExpectSameFloat. The remaining tests compare directly, using tolerances where several
 * trigonometric steps add rounding.
 */
#include "CoreMinimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
	const float NaN = std::numeric_limits<float>::quiet_NaN();
	const float Inf = std::numeric_limits<float>::infinity();

	struct FFloatCase
	{
		const char* Name;
		float Actual;
		float Expected;
	};

	void ExpectSameFloat(const FFloatCase& Case)
	{
		// NaN compares unequal even to itself, so an expected NaN needs its own check and an early
		// return.
		if (std::isnan(Case.Expected))
		{
			EXPECT_TRUE(std::isnan(Case.Actual)) << Case.Name << " gave " << Case.Actual;
			return;
		}
		EXPECT_FLOAT_EQ(Case.Actual, Case.Expected) << Case.Name;
		// The float comparison treats -0 and 0 as equal; checking the sign bit as well tells them
		// apart, as the Abs(-0) and Fmod(-360, 360) rows need.
		EXPECT_EQ(std::signbit(Case.Actual), std::signbit(Case.Expected)) << Case.Name << " sign";
	}
}

// The engine's comparison and remainder rules decide where NaN and edge values end up.
TEST(CoreMath, FloatRulesTable)
{
	// Argument order matters with NaN: a failed comparison selects the second argument of Max and
	// Min, so Max(NaN, 1) is 1 but Max(1, NaN) is NaN. Clamp tests the lower bound first, so 0.5
	// with bounds 1 and 0 gives 1, while NaN fails both tests and ends at the upper bound. Fmod
	// keeps the sign of the dividend, as in -5.5 by 2 giving -1.5, returns 0 for a zero or tiny
	// divisor, and gives the divisor 360 for a NaN or infinite dividend.
	const FFloatCase Cases[] = {
		{"Max(NaN, 1)", FMath::Max(NaN, 1.0f), 1.0f},
		{"Max(1, NaN)", FMath::Max(1.0f, NaN), NaN},
		{"Min(NaN, 1)", FMath::Min(NaN, 1.0f), 1.0f},
		{"Min(1, NaN)", FMath::Min(1.0f, NaN), NaN},
		{"Clamp(NaN, 0, 1)", FMath::Clamp(NaN, 0.0f, 1.0f), 1.0f},
		{"Clamp(-1, 0, 1)", FMath::Clamp(-1.0f, 0.0f, 1.0f), 0.0f},
		{"Clamp(2, 0, 1)", FMath::Clamp(2.0f, 0.0f, 1.0f), 1.0f},
		{"Clamp(0.5, 1, 0)", FMath::Clamp(0.5f, 1.0f, 0.0f), 1.0f},
		{"Fmod(5.5, 2)", FMath::Fmod(5.5f, 2.0f), 1.5f},
		{"Fmod(-5.5, 2)", FMath::Fmod(-5.5f, 2.0f), -1.5f},
		{"Fmod(5.5, -2)", FMath::Fmod(5.5f, -2.0f), 1.5f},
		{"Fmod(-5.5, -2)", FMath::Fmod(-5.5f, -2.0f), -1.5f},
		{"Fmod(-360, 360)", FMath::Fmod(-360.0f, 360.0f), 0.0f},
		{"Fmod(3, 1e-8)", FMath::Fmod(3.0f, 1.e-8f), 0.0f},
		{"Fmod(3, -1e-9)", FMath::Fmod(3.0f, -1.e-9f), 0.0f},
		{"Fmod(3, 0)", FMath::Fmod(3.0f, 0.0f), 0.0f},
		{"Fmod(NaN, 360)", FMath::Fmod(NaN, 360.0f), 360.0f},
		{"Fmod(Inf, 360)", FMath::Fmod(Inf, 360.0f), 360.0f},
		{"Frac(-1.25)", FMath::Frac(-1.25f), 0.75f},
		{"Abs(-0)", FMath::Abs(-0.0f), 0.0f},
		{"Sign(-3)", FMath::Sign(-3.0f), -1.0f},
		{"Sign(0)", FMath::Sign(0.0f), 0.0f},
	};
	for (const FFloatCase& Case : Cases)
	{
		ExpectSameFloat(Case);
	}
}

TEST(CoreMath, IntegerConversionTable)
{
	struct FIntCase
	{
		const char* Name;
		int32 Actual;
		int32 Expected;
	};
	// RoundToInt behaves as floor(x + 0.5), so halves go up: 2.5 gives 3, -1.5 gives -1 and -0.5
	// gives 0. The value 0.49999997 gives 1 because adding 0.5 in float precision already rounds
	// to 1. Results outside the int32 range saturate at its ends, infinities included, and NaN
	// becomes 0.
	const FIntCase Cases[] = {
		{"RoundToInt(0.5)", FMath::RoundToInt(0.5f), 1},
		{"RoundToInt(1.5)", FMath::RoundToInt(1.5f), 2},
		{"RoundToInt(2.5)", FMath::RoundToInt(2.5f), 3},
		{"RoundToInt(-0.5)", FMath::RoundToInt(-0.5f), 0},
		{"RoundToInt(-1.5)", FMath::RoundToInt(-1.5f), -1},
		{"RoundToInt(-1.6)", FMath::RoundToInt(-1.6f), -2},
		{"RoundToInt(0.49999997)", FMath::RoundToInt(0.49999997f), 1},
		{"FloorToInt(-0.1)", FMath::FloorToInt(-0.1f), -1},
		{"TruncToInt(-1.9)", FMath::TruncToInt(-1.9f), -1},
		{"CeilToInt(-0.9)", FMath::CeilToInt(-0.9f), 0},
		{"CeilToInt(1.1)", FMath::CeilToInt(1.1f), 2},
		{"CeilToInt(3e9)", FMath::CeilToInt(3.0e9f), MAX_int32},
		{"CeilToInt(-3e9)", FMath::CeilToInt(-3.0e9f), MIN_int32},
		{"CeilToInt(+Inf)", FMath::CeilToInt(Inf), MAX_int32},
		{"FloorToInt(-Inf)", FMath::FloorToInt(-Inf), MIN_int32},
		{"RoundToInt(1e20)", FMath::RoundToInt(1.0e20f), MAX_int32},
		{"RoundToInt(NaN)", FMath::RoundToInt(NaN), 0},
		{"FloorToInt(NaN)", FMath::FloorToInt(NaN), 0},
		{"CeilToInt(NaN)", FMath::CeilToInt(NaN), 0},
		{"Max(3, 7)", FMath::Max(3, 7), 7},
		{"Clamp(5, 0, 3)", FMath::Clamp(5, 0, 3), 3},
	};
	for (const FIntCase& Case : Cases)
	{
		EXPECT_EQ(Case.Actual, Case.Expected) << Case.Name;
	}
}

TEST(CoreMath, InterpolationRules)
{
	// FInterpTo: no speed jumps, tiny distances snap, the step is a clamped share of the distance.
	EXPECT_FLOAT_EQ(FMath::FInterpTo(0.0f, 10.0f, 0.1f, 0.0f), 10.0f);
	EXPECT_FLOAT_EQ(FMath::FInterpTo(0.0f, 10.0f, 0.1f, -1.0f), 10.0f);
	// The share is time times speed, 0.1 * 2 = 0.2, and 0.2 of the distance 10 is a step of 2.
	EXPECT_FLOAT_EQ(FMath::FInterpTo(0.0f, 10.0f, 0.1f, 2.0f), 2.0f);
	// A share of 5 is clamped to 1, so a long frame lands on the target instead of passing it.
	EXPECT_FLOAT_EQ(FMath::FInterpTo(0.0f, 10.0f, 1.0f, 5.0f), 10.0f);
	// A negative time step clamps the share to 0, and the value stays put.
	EXPECT_FLOAT_EQ(FMath::FInterpTo(0.0f, 10.0f, -1.0f, 5.0f), 0.0f);
	// The distance of 0.00005 is under the snap threshold; a proportional step would have covered
	// only a tenth of it.
	EXPECT_FLOAT_EQ(FMath::FInterpTo(1.0f, 1.00005f, 0.1f, 1.0f), 1.00005f);

	// Here the step is a fixed 4 * 0.5 = 2 in either direction, whatever the distance.
	EXPECT_FLOAT_EQ(FMath::FInterpConstantTo(0.0f, 10.0f, 0.5f, 4.0f), 2.0f);
	EXPECT_FLOAT_EQ(FMath::FInterpConstantTo(10.0f, 0.0f, 0.5f, 4.0f), 8.0f);
	// The step of 4 is larger than the remaining distance of 1, so it stops at the target.
	EXPECT_FLOAT_EQ(FMath::FInterpConstantTo(0.0f, 1.0f, 1.0f, 4.0f), 1.0f);
	EXPECT_FLOAT_EQ(FMath::FInterpConstantTo(0.0f, 10.0f, 0.5f, 0.0f), 10.0f);

	EXPECT_FLOAT_EQ(FMath::SmoothStep(0.0f, 1.0f, -1.0f), 0.0f);
	EXPECT_FLOAT_EQ(FMath::SmoothStep(0.0f, 1.0f, 0.5f), 0.5f);
	// The curve is 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625.
	EXPECT_FLOAT_EQ(FMath::SmoothStep(0.0f, 1.0f, 0.25f), 0.15625f);
	EXPECT_FLOAT_EQ(FMath::SmoothStep(0.0f, 1.0f, 1.0f), 1.0f);

	EXPECT_FLOAT_EQ(FMath::GetMappedRangeValueClamped(FVector2D(0.0f, 10.0f), FVector2D(100.0f, 200.0f), 5.0f), 150.0f);
	EXPECT_FLOAT_EQ(FMath::GetMappedRangeValueClamped(FVector2D(0.0f, 10.0f), FVector2D(100.0f, 200.0f), 20.0f), 200.0f);
	// A descending input range works too: (2.5 - 10) / (0 - 10) = 0.75.
	EXPECT_FLOAT_EQ(FMath::GetMappedRangeValueClamped(FVector2D(10.0f, 0.0f), FVector2D(0.0f, 1.0f), 2.5f), 0.75f);
	// An input range of zero width cannot be divided by, so it acts as a step: 5 reaches the upper
	// output and 4 stays at the lower one.
	EXPECT_FLOAT_EQ(FMath::GetMappedRangeValueClamped(FVector2D(5.0f, 5.0f), FVector2D(0.0f, 1.0f), 5.0f), 1.0f);
	EXPECT_FLOAT_EQ(FMath::GetMappedRangeValueClamped(FVector2D(5.0f, 5.0f), FVector2D(0.0f, 1.0f), 4.0f), 0.0f);
}

TEST(CoreMath, RotationsAndTransforms)
{
	// The rotator takes pitch, yaw, roll; a yaw of 90 turns +X into +Y, and the pitch of 90 below
	// points +X up along +Z.
	const FRotator Yaw90(0.0f, 90.0f, 0.0f);
	EXPECT_TRUE(Yaw90.RotateVector(FVector(1.0f, 0.0f, 0.0f)).Equals(FVector(0.0f, 1.0f, 0.0f)));
	EXPECT_TRUE(Yaw90.UnrotateVector(FVector(0.0f, 1.0f, 0.0f)).Equals(FVector(1.0f, 0.0f, 0.0f)));
	EXPECT_TRUE(FRotator(90.0f, 0.0f, 0.0f).Vector().Equals(FVector(0.0f, 0.0f, 1.0f)));

	// All three angles are non-zero, so a wrong order or sign of rotation in any one conversion
	// shows up as a mismatch between the paths.
	const FRotator Mixed(30.0f, -120.0f, 45.0f);
	const FVector Point(3.0f, -2.0f, 5.0f);
	EXPECT_TRUE(Mixed.RotateVector(Point).Equals(FQuat(Mixed).RotateVector(Point), 1.e-3f));
	EXPECT_TRUE(Mixed.UnrotateVector(Mixed.RotateVector(Point)).Equals(Point, 1.e-3f));
	EXPECT_TRUE(FQuat(Mixed).Rotator().Equals(Mixed, 1.e-2f));
	EXPECT_TRUE(FRotationMatrix(Mixed).GetUnitAxis(EAxis::X).Equals(Mixed.Vector(), 1.e-4f));
	// An axis of zero length has no direction and must give the zero vector, not NaN from dividing
	// by its length.
	EXPECT_EQ(FMatrix(FVector(0.0f, 0.0f, 0.0f), FVector(0.0f, 1.0f, 0.0f), FVector(0.0f, 0.0f, 1.0f), FVector(0.0f, 0.0f, 0.0f)).GetUnitAxis(EAxis::X), FVector::ZeroVector);

	const FTransform Transform(Yaw90, FVector(10.0f, 0.0f, 0.0f), FVector(2.0f, 2.0f, 2.0f));
	// Scale, then rotation, then translation: (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0), then
	// (10, 2, 0). TransformVector below leaves out the last step.
	EXPECT_TRUE(Transform.TransformPosition(FVector(1.0f, 0.0f, 0.0f)).Equals(FVector(10.0f, 2.0f, 0.0f)));
	EXPECT_TRUE(Transform.TransformVector(FVector(1.0f, 0.0f, 0.0f)).Equals(FVector(0.0f, 2.0f, 0.0f)));
	EXPECT_TRUE(Transform.InverseTransformPosition(FVector(10.0f, 2.0f, 0.0f)).Equals(FVector(1.0f, 0.0f, 0.0f)));
	// A zero scale cannot be inverted, so that component comes back as 0 instead of infinity.
	EXPECT_TRUE(FTransform(FQuat::Identity, FVector::ZeroVector, FVector(0.0f, 1.0f, 1.0f)).InverseTransformPosition(FVector(5.0f, 1.0f, 1.0f)).Equals(FVector(0.0f, 1.0f, 1.0f)));

	EXPECT_FLOAT_EQ(FRotator::NormalizeAxis(270.0f), -90.0f);
	// The normalised range includes 180 but not -180, so the lower edge maps to the upper one.
	EXPECT_FLOAT_EQ(FRotator::NormalizeAxis(-180.0f), 180.0f);
	EXPECT_FLOAT_EQ(FRotator::ClampAxis(-90.0f), 270.0f);
}

TEST(CoreMath, Colors)
{
	// Red to blue through HSV takes the short way round the hue circle (via magenta, hue 300).
	const FLinearColor Mid = FLinearColor::LerpUsingHSV(FLinearColor::Red, FLinearColor::Blue, 0.5f);
	// Hues 0 and 240 are more than 180 apart, so the blend runs from 360 down to 240 and its
	// midpoint is 300.
	EXPECT_TRUE(Mid.Equals(FLinearColor(1.0f, 0.0f, 1.0f, 1.0f))) << *Mid.ToString();
	const FLinearColor Hsv = FLinearColor(0.2f, 0.4f, 0.8f, 0.5f).LinearRGBToHSV();
	EXPECT_TRUE(Hsv.HSVToLinearRGB().Equals(FLinearColor(0.2f, 0.4f, 0.8f, 0.5f)));
	// A negative hue wraps: -30 is the same as 330, between magenta and red.
	EXPECT_TRUE(FLinearColor(-30.0f, 1.0f, 1.0f).HSVToLinearRGB().Equals(FLinearColor(1.0f, 0.0f, 0.5f)));
	// A NaN hue picks a colour sector safely (the float-to-index conversion must not overflow).
	const FLinearColor FromNaNHue = FLinearColor(NaN, 1.0f, 1.0f).HSVToLinearRGB();
	// Only alpha is checked, since the colour chosen for a NaN hue is left open.
	EXPECT_FLOAT_EQ(FromNaNHue.A, 1.0f);

	// Without sRGB conversion the channel is scaled and cut, not rounded: 0.5 * 255 = 127.5
	// becomes 127.
	EXPECT_EQ(FLinearColor(1.0f, 0.5f, 0.0f, 1.0f).ToFColor(false), FColor(255, 127, 0, 255));
	// Channels are clamped before scaling, and NaN ends at 255, matching the Clamp(NaN, 0, 1) row
	// above.
	EXPECT_EQ(FLinearColor(2.0f, -1.0f, NaN, 0.0f).ToFColor(false), FColor(255, 0, 255, 0));
	// With true, the sRGB curve is applied to the colour channels, so linear 0.5 becomes 188. The
	// next line checks that the way back is consistent.
	EXPECT_EQ(FLinearColor(0.5f, 0.0f, 1.0f, 1.0f).ToFColor(true), FColor(188, 0, 255, 255));
	EXPECT_EQ(FLinearColor(FColor(188, 0, 255, 255)).ToFColor(true), FColor(188, 0, 255, 255));
	EXPECT_EQ(FColor(80, 170, 255).ReinterpretAsLinear(), FLinearColor(80 / 255.0f, 170 / 255.0f, 1.0f, 1.0f));
	EXPECT_EQ(FColor::FromHex(TEXT("#50AAFF")), FColor(80, 170, 255, 255));
	EXPECT_EQ(FLinearColor::White.CopyWithNewOpacity(0.25f).A, 0.25f);

	const FColor Stored(1, 2, 3, 4);
	// Code that reads colours as raw bytes depends on this layout: blue comes first and red third.
	const uint8* Bytes = &Stored.B;
	EXPECT_EQ(Bytes[0], 3);
	EXPECT_EQ(Bytes[2], 1);
}
