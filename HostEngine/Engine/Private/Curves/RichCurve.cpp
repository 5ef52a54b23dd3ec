/*
 * Holds keys sorted by time and interpolates linearly between them; AddKey keeps the order that
 * Eval's search relies on.
 */
#include "Curves/RichCurve.h"

FRichCurveKey::FRichCurveKey(const float InTime, const float InValue)
	: Time(InTime)
	, Value(InValue)
{
}

void FRichCurve::AddKey(const float InTime, const float InValue)
{
	int32 Index = 0;
	// A key with an equal time goes after those already there.
	while (Index < Keys.Num() && Keys[Index].Time <= InTime)
	{
		++Index;
	}
	Keys.Insert(FRichCurveKey(InTime, InValue), Index);
}

float FRichCurve::Eval(const float InTime, const float InDefaultValue) const
{
	if (Keys.Num() == 0)
	{
		return InDefaultValue;
	}
	// Negated so that a NaN time also ends here.
	if (!(InTime > Keys[0].Time))
	{
		return Keys[0].Value;
	}
	const FRichCurveKey& Last = Keys.Last();
	if (InTime >= Last.Time)
	{
		return Last.Value;
	}

	int32 Next = 1;
	// Stops before the end because InTime is below Last.Time. Keys (0, 10) and (4, 30) at time 1
	// give alpha 0.25 and value 15.
	while (Keys[Next].Time <= InTime)
	{
		++Next;
	}
	const FRichCurveKey& Before = Keys[Next - 1];
	const FRichCurveKey& After = Keys[Next];
	const float Alpha = (InTime - Before.Time) / (After.Time - Before.Time);
	return FMath::Lerp(Before.Value, After.Value, Alpha);
}

int32 FRichCurve::GetNumKeys() const
{
	return Keys.Num();
}

void FRichCurve::Reset()
{
	Keys.Reset();
}
