/*
 * Returns FloatCurve's value at a given time, leaving interpolation to Eval.
 */
#include "Curves/CurveFloat.h"

float UCurveFloat::GetFloatValue(const float InTime) const
{
	return FloatCurve.Eval(InTime);
}
