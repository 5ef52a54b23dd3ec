#include "Curves/CurveFloat.h"

#include <gtest/gtest.h>

#include <limits>

// The day/night model samples designer curves; these are the evaluation rules it relies on.
TEST(FloatCurve, InterpolatesLinearlyBetweenKeysAndHoldsTheEndValues)
{
	UCurveFloat* const Curve = NewObject<UCurveFloat>();
	EXPECT_EQ(Curve->GetFloatValue(5.f), 0.f);

	// Added out of order on purpose: the curve keeps its keys sorted by time.
	Curve->FloatCurve.AddKey(12.f, 30.f);
	Curve->FloatCurve.AddKey(0.f, 10.f);
	Curve->FloatCurve.AddKey(24.f, 10.f);

	struct FCase
	{
		float Time;
		float Expected;
	};
	const FCase Cases[] = {
		{-5.f, 10.f},
		{0.f, 10.f},
		{6.f, 20.f},
		{12.f, 30.f},
		{18.f, 20.f},
		{24.f, 10.f},
		{100.f, 10.f},
		{std::numeric_limits<float>::quiet_NaN(), 10.f},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_FLOAT_EQ(Curve->GetFloatValue(Case.Time), Case.Expected) << "time " << Case.Time;
	}
}
