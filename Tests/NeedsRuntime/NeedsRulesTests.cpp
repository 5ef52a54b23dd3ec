/*
 * Checks the range rules on needs that have nothing set but a minimum, a maximum and a value. The
 * tables concentrate on inputs that break plain float arithmetic: NaN, infinities, an empty range
 * and one spanning every float. The last test ties the widened maximum and the test for being at
 * the minimum to one shared tolerance.
 */
#include "PellmoorNeedsRules.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <limits>

// The range rules every part of the component calls: one table, so that no caller can drift from another.

namespace
{
	constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
	constexpr float Infinity = std::numeric_limits<float>::infinity();

	FPellmoorNeedsDefinition NeedOver(float MinValue, float MaxValue, float Value)
	{
		FPellmoorNeedsDefinition Need;
		Need.MinValue = MinValue;
		Need.MaxValue = MaxValue;
		Need.Value = Value;
		return Need;
	}
}

TEST(NeedsRules, ClampValueKeepsTheOldValueForANumberThatIsNotOne)
{
	struct FCase
	{
		const char* What;
		float MinValue;
		float MaxValue;
		float Current;
		float Offered;
		float Expected;
	};
	const FCase Cases[] = {
		{"a value inside the range lands as it is", 0.f, 100.f, 50.f, 30.f, 30.f},
		{"below the minimum gives the minimum", 0.f, 100.f, 50.f, -5.f, 0.f},
		{"above the maximum gives the maximum", 0.f, 100.f, 50.f, 500.f, 100.f},
		{"minus infinity gives the minimum", 0.f, 100.f, 50.f, -Infinity, 0.f},
		{"infinity gives the maximum", 0.f, 100.f, 50.f, Infinity, 100.f},
		{"not a number keeps the old value", 0.f, 100.f, 50.f, NaN, 50.f},
		{"not a number keeps the old value, brought into the range", 0.f, 100.f, 150.f, NaN, 100.f},
		{"not a number over a value that is not one either gives the minimum", 0.f, 100.f, NaN, NaN, 0.f},
		{"a range spanning every float holds its extremes", -FLT_MAX, FLT_MAX, 0.f, FLT_MAX, FLT_MAX},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		// NaN is unequal to everything, itself included, so a NaN result fails in every row.
		EXPECT_EQ(PellmoorNeedsRules::ClampValue(NeedOver(Case.MinValue, Case.MaxValue, Case.Current), Case.Offered), Case.Expected);
	}
}

TEST(NeedsRules, WidthsAndFractionsStayFiniteForEveryRange)
{
	struct FCase
	{
		const char* What;
		float MinValue;
		float MaxValue;
		float Value;
		float Fraction;
	};
	// For the range from -FLT_MAX to FLT_MAX, maximum minus minimum overflows a float to infinity.
	// The width must still come out finite, and the value 0 must still give the fraction 0.5.
	const FCase Cases[] = {
		{"an ordinary range", 0.f, 100.f, 25.f, 0.25f},
		{"a range narrower than the tolerance is measured over the tolerance", 10.f, 10.f, 10.f, 0.f},
		{"a range spanning every float, at its middle", -FLT_MAX, FLT_MAX, 0.f, 0.5f},
		{"a range spanning every float, at its top", -FLT_MAX, FLT_MAX, FLT_MAX, 1.f},
		{"a value that is not a number counts as full, never as not a number", 0.f, 100.f, NaN, 1.f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		const FPellmoorNeedsDefinition Need = NeedOver(Case.MinValue, Case.MaxValue, Case.Value);
		EXPECT_TRUE(FMath::IsFinite(PellmoorNeedsRules::RangeWidthFloat(Need)));
		EXPECT_GE(PellmoorNeedsRules::RangeWidthFloat(Need), PellmoorNeedsRules::Tolerance);
		EXPECT_EQ(PellmoorNeedsRules::FillFraction(Need), Case.Fraction);
		const float Back = PellmoorNeedsRules::ValueAtFraction(Need, Case.Fraction);
		EXPECT_TRUE(FMath::IsFinite(Back));
		EXPECT_GE(Back, Need.MinValue);
		// The upper bound is the widened maximum, not MaxValue: for the range 10 to 10, a result
		// may lie up to one tolerance above 10.
		EXPECT_LE(Back, PellmoorNeedsRules::WidenedMax(Need.MinValue, Need.MaxValue));
	}
}

TEST(NeedsRules, WideningAndTheMinimumTestShareTheTolerance)
{
	EXPECT_EQ(PellmoorNeedsRules::WidenedMax(0.f, 100.f), 100.f);
	EXPECT_EQ(PellmoorNeedsRules::WidenedMax(5.f, 5.f), 5.f + PellmoorNeedsRules::Tolerance);
	// A maximum that is NaN is handled like one that equals the minimum: the range becomes one
	// tolerance wide.
	EXPECT_EQ(PellmoorNeedsRules::WidenedMax(5.f, NaN), 5.f + PellmoorNeedsRules::Tolerance);

	const FPellmoorNeedsDefinition Need = NeedOver(0.f, 100.f, 0.f);
	EXPECT_TRUE(PellmoorNeedsRules::IsAtMinimum(Need, PellmoorNeedsRules::Tolerance));
	// Lowest has to be the exact boundary: the value itself no longer counts as being at the
	// minimum, while the next float towards zero still does. A result only roughly above the
	// tolerance would fail one of the two checks.
	const float Lowest = PellmoorNeedsRules::LowestAboveMinimum(Need);
	EXPECT_FALSE(PellmoorNeedsRules::IsAtMinimum(Need, Lowest));
	EXPECT_TRUE(PellmoorNeedsRules::IsAtMinimum(Need, std::nextafter(Lowest, 0.f)));
}
