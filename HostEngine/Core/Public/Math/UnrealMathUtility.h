/*
 * Supplies the scalar maths used by the vector, rotator, quaternion and matrix types: constants,
 * comparisons, rounding, angle wrapping, interpolation and random numbers. The functions are
 * static; the random ones share the state of the C runtime generator, while the rest keep none.
 * Integer rounding passes through SaturateToInt32, and Asin, Acos and Fmod pass through Clamp, so
 * a change in either helper reaches far. Functions on vectors and rotators are only declared here
 * because those types are still incomplete at this point.
 */
#pragma once

#include "CoreTypes.h"
#include "Math/MathFwd.h"
#include "Math/NumericLimits.h"

#include <cmath>
#include <cstdlib>

#undef PI
// The #undef above drops a PI defined by another header, so this float value wins.
#define PI (3.1415926535897932f)
#define SMALL_NUMBER (1.e-8f)
#define KINDA_SMALL_NUMBER (1.e-4f)
#define BIG_NUMBER (3.4e+38f)
#define EULERS_NUMBER (2.71828182845904523536f)
#define UE_GOLDEN_RATIO (1.6180339887498948482045868343656381f)
// This is 2^23. A float this large has no bits left for a fraction, which Fmod uses to skip
// truncation.
#define FLOAT_NON_FRACTIONAL (8388608.f)
#define DOUBLE_NON_FRACTIONAL (4503599627370496.0)
#define DOUBLE_PI (3.141592653589793238462643383279502884197169399)
#define DOUBLE_SMALL_NUMBER (1.e-8)
#define DOUBLE_KINDA_SMALL_NUMBER (1.e-4)
#define INV_PI (0.31830988618f)
#define HALF_PI (1.57079632679f)
#define DELTA (0.00001f)
#define FLOAT_NORMAL_THRESH (0.0001f)
#define THRESH_POINT_ON_PLANE (0.10f)
#define THRESH_POINTS_ARE_SAME (0.00002f)
#define THRESH_NORMALS_ARE_PARALLEL (0.999845f)
#define THRESH_NORMALS_ARE_ORTHOGONAL (0.017455f)
#define THRESH_VECTOR_NORMALIZED (0.01f)
#define THRESH_QUAT_NORMALIZED (0.01f)

// Engine maths. Max, Min and Clamp use the engine's comparisons, which decide how NaN flows through:
// Max(NaN, B) is B, Max(A, NaN) is NaN, Clamp(NaN, Lo, Hi) is Hi.
struct FMath
{
	template <class T> static constexpr T Max(const T A, const T B) { return (A >= B) ? A : B; }
	template <class T> static constexpr T Min(const T A, const T B) { return (A <= B) ? A : B; }
	template <class T> static constexpr T Max3(const T A, const T B, const T C) { return Max(Max(A, B), C); }
	template <class T> static constexpr T Min3(const T A, const T B, const T C) { return Min(Min(A, B), C); }
	// The lower bound is tested first, so if the bounds are swapped an X below MinValue still
	// returns MinValue.
	template <class T> static constexpr T Clamp(const T X, const T MinValue, const T MaxValue) { return X < MinValue ? MinValue : X < MaxValue ? X : MaxValue; }
	// Serves types other than float and double, which have exact overloads below. The lowest value
	// of a signed integer type has no positive counterpart and must not be passed.
	template <class T> static constexpr T Abs(const T A) { return (A >= (T)0) ? A : -A; }
	static float Abs(const float A) { return std::fabs(A); }
	static double Abs(const double A) { return std::fabs(A); }
	// Zero returns 0, and so does a NaN, since both comparisons fail.
	template <class T> static constexpr T Sign(const T A) { return (A > (T)0) ? (T)1 : ((A < (T)0) ? (T)-1 : (T)0); }
	template <class T> static constexpr T Square(const T A) { return A * A; }
	template <class T> static constexpr T Cube(const T A) { return A * A * A; }

	// Half open: MinValue is inside, MaxValue is not. IsWithinInclusive accepts both.
	template <class T> static constexpr bool IsWithin(const T& TestValue, const T& MinValue, const T& MaxValue) { return TestValue >= MinValue && TestValue < MaxValue; }
	template <class T> static constexpr bool IsWithinInclusive(const T& TestValue, const T& MinValue, const T& MaxValue) { return TestValue >= MinValue && TestValue <= MaxValue; }
	// Clearing the lowest set bit leaves nothing when there was just one: 8 & 7 is 0, 6 & 5 is 4.
	// Zero also passes.
	template <class T> static constexpr bool IsPowerOfTwo(T Value) { return (Value & (Value - 1)) == (T)0; }
	// Meant for a non-negative dividend and a positive divisor, with room for the addition: 7 over
	// 4 gives 10 / 4 = 2.
	template <class T> static constexpr T DivideAndRoundUp(T Dividend, T Divisor) { return (Dividend + Divisor - 1) / Divisor; }
	template <class T> static constexpr T DivideAndRoundDown(T Dividend, T Divisor) { return Dividend / Divisor; }

	// Wraps X into [Min, Max] (both ends included), as the engine's Wrap does.
	template <class T>
	static T Wrap(const T X, const T MinValue, const T MaxValue)
	{
		const T Size = MaxValue - MinValue;
		// An empty range would make the loops below run without end, as each step would add 0.
		if (Size == (T)0)
		{
			return MaxValue;
		}
		T EndVal = X;
		// Steps one span at a time, so the cost grows with the distance. MaxValue must not be
		// below MinValue. For 0 to 360, -10 gives 350 and 360 stays 360. The period is Max - Min
		// even for integers, so 4 in the range 0 to 3 gives 1.
		while (EndVal < MinValue)
		{
			EndVal += Size;
		}
		while (EndVal > MaxValue)
		{
			EndVal -= Size;
		}
		return EndVal;
	}

	// Conversions to int32 saturate at the int32 range; NaN converts to 0 (the engine leaves both undefined).
	static int32 SaturateToInt32(double Value)
	{
		// NaN is the one value unequal to itself. It must be caught first because it fails both
		// range tests and would reach the cast.
		if (!(Value == Value))
		{
			return 0;
		}
		// The limits are tested before the cast, since casting an out-of-range value is undefined
		// in C++. A double holds both limits exactly; a float can't hold 2147483647, which is why
		// callers widen first.
		if (Value >= 2147483647.0)
		{
			return MAX_int32;
		}
		if (Value <= -2147483648.0)
		{
			return MIN_int32;
		}
		return (int32)Value;
	}

	static int32 TruncToInt(float F) { return SaturateToInt32(std::trunc((double)F)); }
	static float TruncToFloat(float F) { return std::trunc(F); }
	static double TruncToDouble(double F) { return std::trunc(F); }
	static int32 FloorToInt(float F) { return SaturateToInt32(std::floor((double)F)); }
	static float FloorToFloat(float F) { return std::floor(F); }
	static double FloorToDouble(double F) { return std::floor(F); }
	// floor(F + 0.5) in float arithmetic, as the engine rounds: 0.5 -> 1, -0.5 -> 0, -1.5 -> -1.
	static int32 RoundToInt(float F) { return FloorToInt(F + 0.5f); }
	static float RoundToFloat(float F) { return FloorToFloat(F + 0.5f); }
	static double RoundToDouble(double F) { return FloorToDouble(F + 0.5); }
	static int32 CeilToInt(float F) { return SaturateToInt32(std::ceil((double)F)); }
	static float CeilToFloat(float F) { return std::ceil(F); }
	static double CeilToDouble(double F) { return std::ceil(F); }

	// Follows the current floating-point rounding mode; in the default one 2.5 gives 2 and 3.5
	// gives 4.
	static float RoundHalfToEven(float F) { return std::nearbyint(F); }
	static double RoundHalfToEven(double F) { return std::nearbyint(F); }
	// Ties move outwards: 2.5 gives 3 and -2.5 gives -3.
	static float RoundHalfFromZero(float F) { return std::round(F); }
	static double RoundHalfFromZero(double F) { return std::round(F); }
	static float RoundHalfToZero(float F)
	{
		const float Magnitude = std::fabs(F);
		// Rounds the magnitude and restores the sign afterwards, so ties move inwards on both
		// sides: 2.5 gives 2, -2.5 gives -2 and 2.6 gives 3.
		const float Rounded = (Magnitude - std::floor(Magnitude) > 0.5f) ? std::ceil(Magnitude) : std::floor(Magnitude);
		return F < 0.0f ? -Rounded : Rounded;
	}
	static double RoundHalfToZero(double F)
	{
		const double Magnitude = std::fabs(F);
		const double Rounded = (Magnitude - std::floor(Magnitude) > 0.5) ? std::ceil(Magnitude) : std::floor(Magnitude);
		return F < 0.0 ? -Rounded : Rounded;
	}
	// Any fraction moves outwards: 1.1 gives 2 and -1.1 gives -2.
	static float RoundFromZero(float F) { return F < 0.0f ? std::floor(F) : std::ceil(F); }
	static double RoundFromZero(double F) { return F < 0.0 ? std::floor(F) : std::ceil(F); }
	static float RoundToZero(float F) { return std::trunc(F); }
	static double RoundToZero(double F) { return std::trunc(F); }
	static float RoundToNegativeInfinity(float F) { return std::floor(F); }
	static double RoundToNegativeInfinity(double F) { return std::floor(F); }
	static float RoundToPositiveInfinity(float F) { return std::ceil(F); }
	static double RoundToPositiveInfinity(double F) { return std::ceil(F); }

	// Measured from the floor, so it is not negative: -1.25 gives 0.75. Fractional keeps the sign
	// and gives -0.25.
	static float Frac(float Value) { return Value - FloorToFloat(Value); }
	static float Fractional(float Value) { return Value - TruncToFloat(Value); }

	// Remainder with the sign of X; 0 when |Y| <= 1e-8. Follows the engine's formula, including its clamp of the
	// result to [-|Y|, |Y|] (so a NaN or infinite X gives |Y|).
	static float Fmod(float X, float Y)
	{
		const float AbsY = std::fabs(Y);
		if (AbsY <= 1.e-8f)
		{
			return 0.0f;
		}
		const float Div = X / Y;
		// Beyond 2^23 the quotient is already whole. Example: -450 by 360 gives -1.25, truncated
		// to -1, an IntPortion of -360 and a remainder of -90.
		const float Quotient = std::fabs(Div) < FLOAT_NON_FRACTIONAL ? TruncToFloat(Div) : Div;
		float IntPortion = Y * Quotient;
		// Rounding can push the product just past X, which would flip the remainder's sign; using
		// X itself makes the remainder 0.
		if (std::fabs(IntPortion) > std::fabs(X))
		{
			IntPortion = X;
		}
		const float Result = X - IntPortion;
		return Clamp(Result, -AbsY, AbsY);
	}

	static float Sqrt(float Value) { return std::sqrt(Value); }
	static double Sqrt(double Value) { return std::sqrt(Value); }
	// Zero gives infinity, so callers test the length first, as FQuat::Normalize does.
	static float InvSqrt(float F) { return 1.0f / std::sqrt(F); }
	static double InvSqrt(double F) { return 1.0 / std::sqrt(F); }
	// Same result as InvSqrt; there is no faster approximate path.
	static float InvSqrtEst(float F) { return InvSqrt(F); }
	static float Sin(float Value) { return std::sin(Value); }
	static double Sin(double Value) { return std::sin(Value); }
	static float Cos(float Value) { return std::cos(Value); }
	static double Cos(double Value) { return std::cos(Value); }
	static float Tan(float Value) { return std::tan(Value); }
	static double Tan(double Value) { return std::tan(Value); }
	// Clamping absorbs rounding such as 1.0000001, which would give NaN. Because Clamp turns a NaN
	// into the upper bound, a NaN input returns PI / 2 here and 0 from Acos.
	static float Asin(float Value) { return std::asin(Clamp(Value, -1.0f, 1.0f)); }
	static double Asin(double Value) { return std::asin(Clamp(Value, -1.0, 1.0)); }
	static float Acos(float Value) { return std::acos(Clamp(Value, -1.0f, 1.0f)); }
	static double Acos(double Value) { return std::acos(Clamp(Value, -1.0, 1.0)); }
	static float Atan(float Value) { return std::atan(Value); }
	static double Atan(double Value) { return std::atan(Value); }
	static float Atan2(float Y, float X) { return std::atan2(Y, X); }
	static double Atan2(double Y, double X) { return std::atan2(Y, X); }
	static float Exp(float Value) { return std::exp(Value); }
	static double Exp(double Value) { return std::exp(Value); }
	static float Exp2(float Value) { return std::exp2(Value); }
	static float Loge(float Value) { return std::log(Value); }
	static double Loge(double Value) { return std::log(Value); }
	// Change of base: LogX(2, 8) is 3. A base of 1 has logarithm 0 and can't be used.
	static float LogX(float Base, float Value) { return Loge(Value) / Loge(Base); }
	static float Log2(float Value) { return std::log2(Value); }
	static float Pow(float A, float B) { return std::pow(A, B); }
	static double Pow(double A, double B) { return std::pow(A, B); }

	// Sine goes to the first pointer and cosine to the second; both are written and must be valid.
	static void SinCos(float* ScalarSin, float* ScalarCos, float Value)
	{
		*ScalarSin = std::sin(Value);
		*ScalarCos = std::cos(Value);
	}

	static bool IsNaN(float A) { return std::isnan(A); }
	static bool IsNaN(double A) { return std::isnan(A); }
	static bool IsFinite(float A) { return std::isfinite(A); }
	static bool IsFinite(double A) { return std::isfinite(A); }
	// Reads the sign bit, so -0.0 counts as negative although it is not below 0.
	static bool IsNegativeFloat(float A) { return std::signbit(A); }
	static bool IsNegativeDouble(double A) { return std::signbit(A); }

	// The tolerance is absolute. Floats of 0.125 and above lie further apart than the default
	// 1e-8, so there it amounts to exact equality; pass a larger tolerance for such values. A NaN
	// is not near anything.
	static bool IsNearlyEqual(float A, float B, float ErrorTolerance = SMALL_NUMBER) { return Abs(A - B) <= ErrorTolerance; }
	static bool IsNearlyEqual(double A, double B, double ErrorTolerance = SMALL_NUMBER) { return Abs(A - B) <= ErrorTolerance; }
	static bool IsNearlyZero(float Value, float ErrorTolerance = SMALL_NUMBER) { return Abs(Value) <= ErrorTolerance; }
	static bool IsNearlyZero(double Value, double ErrorTolerance = SMALL_NUMBER) { return Abs(Value) <= ErrorTolerance; }

	// The return type follows the multiplication, so a double stays double, though the factor has
	// float precision, and an int yields a float.
	template <class T>
	static auto DegreesToRadians(T const& DegVal) -> decltype(DegVal * (PI / 180.f)) { return DegVal * (PI / 180.f); }
	template <class T>
	static auto RadiansToDegrees(T const& RadVal) -> decltype(RadVal * (180.f / PI)) { return RadVal * (180.f / PI); }

	// Angle in (-180, 180].
	static float UnwindDegrees(float A)
	{
		// The remainder keeps its sign and stays within one turn, so a single correction is
		// enough: 270 gives -90 and -270 gives 90. Exactly 180 and -180 are left as they are.
		A = std::fmod(A, 360.0f);
		if (A > 180.0f)
		{
			A -= 360.0f;
		}
		else if (A < -180.0f)
		{
			A += 360.0f;
		}
		return A;
	}

	static float UnwindRadians(float A)
	{
		// Same steps as UnwindDegrees, with a full turn of 2 * PI.
		A = std::fmod(A, 2.0f * PI);
		if (A > PI)
		{
			A -= 2.0f * PI;
		}
		else if (A < -PI)
		{
			A += 2.0f * PI;
		}
		return A;
	}

	static float FindDeltaAngleDegrees(float A1, float A2)
	{
		// From 170 to -170 the raw -340 becomes 20, the short way round. Only one turn is
		// corrected, so the inputs should already be unwound.
		float Delta = A2 - A1;
		if (Delta > 180.0f)
		{
			Delta -= 360.0f;
		}
		else if (Delta < -180.0f)
		{
			Delta += 360.0f;
		}
		return Delta;
	}

	static float FindDeltaAngleRadians(float A1, float A2)
	{
		// Expects unwound inputs, like the version in degrees.
		float Delta = A2 - A1;
		if (Delta > PI)
		{
			Delta -= 2.0f * PI;
		}
		else if (Delta < -PI)
		{
			Delta += 2.0f * PI;
		}
		return Delta;
	}

	// Defined in Rotator.h because it uses the wrapping helpers of FRotator.
	static float ClampAngle(float AngleDegrees, float MinAngleDegrees, float MaxAngleDegrees);

	// Alpha is not clamped. With floats, rounding can make the result miss B slightly at Alpha 1;
	// for an integer T the cast drops the fraction.
	template <class T, class U>
	static T Lerp(const T& A, const T& B, const U& Alpha) { return (T)(A + Alpha * (B - A)); }

	// Weighting both ends separately returns exactly A at 0 and B at 1 for finite floats, at the
	// price of one more multiplication.
	template <class T, class U>
	static T LerpStable(const T& A, const T& B, const U& Alpha) { return (T)((A * (1.0f - Alpha)) + (B * Alpha)); }

	// Starts slowly for Exp above 1: Alpha 0.5 with Exp 2 covers 0.25 of the way, while
	// InterpEaseOut covers 0.75. Alpha is expected in 0 to 1.
	template <class T>
	static T InterpEaseIn(const T& A, const T& B, float Alpha, float Exp) { return Lerp<T>(A, B, Pow(Alpha, Exp)); }

	template <class T>
	static T InterpEaseOut(const T& A, const T& B, float Alpha, float Exp) { return Lerp<T>(A, B, 1.0f - Pow(1.0f - Alpha, Exp)); }

	template <class T>
	static T InterpEaseInOut(const T& A, const T& B, float Alpha, float Exp)
	{
		// Each half of Alpha is stretched to 0 to 1 and its result squeezed into half the output,
		// so the two meet at 0.5. With Exp 2, Alpha 0.25 gives 0.125 and 0.75 gives 0.875.
		return Lerp<T>(A, B, (Alpha < 0.5f) ? InterpEaseIn(0.0f, 1.0f, Alpha * 2.0f, Exp) * 0.5f : InterpEaseOut(0.0f, 1.0f, Alpha * 2.0f - 1.0f, Exp) * 0.5f + 0.5f);
	}

	// Moves Current towards Target by a DeltaTime * InterpSpeed share of the distance; snaps when close.
	static float FInterpTo(float Current, float Target, float DeltaTime, float InterpSpeed)
	{
		// A speed of zero or less means no smoothing, so the target is returned at once.
		if (InterpSpeed <= 0.0f)
		{
			return Target;
		}
		const float Dist = Target - Current;
		// Compares the squared distance, so snapping starts below 0.0001. Without it the shrinking
		// steps would approach the target for a long time.
		if (Square(Dist) < SMALL_NUMBER)
		{
			return Target;
		}
		// From 0 to 100 at speed 5 and DeltaTime 0.1 the share is 0.5, so it moves to 50, then 75.
		// The cap at 1 stops a long frame from overshooting.
		const float DeltaMove = Dist * Clamp<float>(DeltaTime * InterpSpeed, 0.0f, 1.0f);
		return Current + DeltaMove;
	}

	// Moves Current towards Target by at most InterpSpeed * DeltaTime.
	static float FInterpConstantTo(float Current, float Target, float DeltaTime, float InterpSpeed)
	{
		if (InterpSpeed <= 0.0f)
		{
			return Target;
		}
		const float Dist = Target - Current;
		if (Square(Dist) < SMALL_NUMBER)
		{
			return Target;
		}
		const float Step = InterpSpeed * DeltaTime;
		// Limits the move in both directions, and a remaining distance smaller than Step is taken
		// whole. At speed 50 and DeltaTime 0.1 it moves 5 units per call.
		return Current + Clamp<float>(Dist, -Step, Step);
	}

	// Forward-declared vector types are enough for these signatures; a body would need the
	// complete types.
	static FVector VInterpTo(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed);
	static FVector VInterpConstantTo(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed);
	static FVector2D Vector2DInterpTo(const FVector2D& Current, const FVector2D& Target, float DeltaTime, float InterpSpeed);
	static FVector2D Vector2DInterpConstantTo(const FVector2D& Current, const FVector2D& Target, float DeltaTime, float InterpSpeed);
	// Both rotator versions are defined in Rotator.h, where FRotator is complete.
	static FRotator RInterpTo(const FRotator& Current, const FRotator& Target, float DeltaTime, float InterpSpeed);
	static FRotator RInterpConstantTo(const FRotator& Current, const FRotator& Target, float DeltaTime, float InterpSpeed);
	static FLinearColor CInterpTo(const FLinearColor& Current, const FLinearColor& Target, float DeltaTime, float InterpSpeed);

	// Hermite 0..1 between A and B: 0 below A, 1 at or above B.
	static float SmoothStep(float A, float B, float X)
	{
		if (X < A)
		{
			return 0.0f;
		}
		if (X >= B)
		{
			return 1.0f;
		}
		// The two tests above leave A <= X < B, so the divisor is positive even when callers pass
		// equal bounds. A quarter of the way gives 0.15625.
		const float InterpFraction = (X - A) / (B - A);
		return InterpFraction * InterpFraction * (3.0f - 2.0f * InterpFraction);
	}

	static float GetRangePct(float MinValue, float MaxValue, float Value)
	{
		const float Divisor = MaxValue - MinValue;
		// An empty range can't be divided by, so it acts as a step: 1 from MaxValue upwards, 0
		// below.
		if (IsNearlyZero(Divisor))
		{
			return (Value >= MaxValue) ? 1.0f : 0.0f;
		}
		// Not clamped: 25 in the range 10 to 20 gives 1.5. A descending range works too, as both
		// signs cancel.
		return (Value - MinValue) / Divisor;
	}

	static float GetRangePct(const FVector2D& Range, float Value);
	static float GetRangeValue(const FVector2D& Range, float Pct);
	static float GetMappedRangeValueClamped(const FVector2D& InputRange, const FVector2D& OutputRange, const float Value);
	static float GetMappedRangeValueUnclamped(const FVector2D& InputRange, const FVector2D& OutputRange, const float Value);

	static float GridSnap(float Location, float Grid)
	{
		// Adding half a cell before flooring picks the nearest line, with ties going up: on a grid
		// of 5, 17 gives 15 and 18 gives 20. A grid of 0 means no snapping and must not reach the
		// division.
		return Grid == 0.0f ? Location : FloorToFloat((Location + 0.5f * Grid) / Grid) * Grid;
	}

	// C runtime random numbers, as the engine uses.
	static void RandInit(int32 Seed) { std::srand((unsigned)Seed); }
	// Draws from the one generator seeded by RandInit, so each call also advances the sequence
	// other callers see.
	static int32 Rand() { return std::rand(); }
	static float FRand()
	{
		// At most 24 bits are kept, because a float holds whole numbers of that size exactly. Both
		// 0 and 1 can be returned.
		constexpr int32 RandMax = 0x00ffffff < RAND_MAX ? 0x00ffffff : RAND_MAX;
		return (float)(Rand() & RandMax) / (float)RandMax;
	}
	// Returns 0 to A - 1. FRand can return exactly 1, which would give A, so Min pulls that case
	// back. For A of zero or less it returns 0 without drawing a number.
	static int32 RandHelper(int32 A) { return A > 0 ? Min(TruncToInt(FRand() * (float)A), A - 1) : 0; }
	static int32 RandRange(int32 InMin, int32 InMax)
	{
		// Both ends are included: 1 to 6 gives a range of 6 and results from 1 to 1 + 5. The
		// difference plus 1 has to fit in an int32. If InMax is below InMin, the result is InMin.
		const int32 Range = (InMax - InMin) + 1;
		return InMin + RandHelper(Range);
	}
	static float RandRange(float InMin, float InMax) { return FRandRange(InMin, InMax); }
	static float FRandRange(float InMin, float InMax) { return InMin + (InMax - InMin) * FRand(); }
	static bool RandBool() { return RandRange(0, 1) == 1; }
	static FVector VRand();
};

// Lets code that names FPlatformMath reach the same functions.
typedef FMath FPlatformMath;
