/*
 * Supplies the float 2D vector value type and the bodies of the FMath helpers that use it, either
 * as a position to move or as a pair of range ends. Products and distances reduce to the operators
 * and the squared distance, as in the 3D type. The range helpers form a chain: a value becomes a
 * fraction of the input range, is optionally clamped, and is then blended across the output range.
 * Short vectors and relational operators have rules of their own here, so code cannot be carried
 * over from FVector unchecked.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/IntPoint.h"
#include "Math/UnrealMathUtility.h"
#include "Templates/TypeHash.h"

// A 2D vector of floats. Default construction gives zero (the engine leaves it uninitialised).
struct CORE_API FVector2D
{
	float X = 0.0f;
	float Y = 0.0f;

	static const FVector2D ZeroVector;
	static const FVector2D UnitVector;
	static const FVector2D Unit45Deg;

	constexpr FVector2D() = default;
	constexpr FVector2D(float InX, float InY) : X(InX), Y(InY) {}
	explicit constexpr FVector2D(float InF) : X(InF), Y(InF) {}
	// Not explicit, so an FIntPoint can be passed wherever an FVector2D is expected.
	constexpr FVector2D(FIntPoint InPos) : X((float)InPos.X), Y((float)InPos.Y) {}
	explicit constexpr FVector2D(EForceInit) {}
	// Only declared here, because FVector's members are not yet known; Vector.h holds the body, so
	// callers must include it.
	explicit FVector2D(const FVector& V);

	FVector2D operator+(const FVector2D& V) const { return FVector2D(X + V.X, Y + V.Y); }
	FVector2D operator-(const FVector2D& V) const { return FVector2D(X - V.X, Y - V.Y); }
	FVector2D operator*(float Scale) const { return FVector2D(X * Scale, Y * Scale); }
	FVector2D operator/(float Scale) const { const float RScale = 1.0f / Scale; return FVector2D(X * RScale, Y * RScale); }
	FVector2D operator+(float A) const { return FVector2D(X + A, Y + A); }
	FVector2D operator-(float A) const { return FVector2D(X - A, Y - A); }
	FVector2D operator*(const FVector2D& V) const { return FVector2D(X * V.X, Y * V.Y); }
	FVector2D operator/(const FVector2D& V) const { return FVector2D(X / V.X, Y / V.Y); }
	float operator|(const FVector2D& V) const { return X * V.X + Y * V.Y; }
	// Yields a scalar, the Z of the 3D cross product: (1,0) ^ (0,1) is 1, and the reverse order is
	// -1.
	float operator^(const FVector2D& V) const { return X * V.Y - Y * V.X; }
	FVector2D operator-() const { return FVector2D(-X, -Y); }
	FVector2D& operator+=(const FVector2D& V) { X += V.X; Y += V.Y; return *this; }
	FVector2D& operator-=(const FVector2D& V) { X -= V.X; Y -= V.Y; return *this; }
	FVector2D& operator*=(float Scale) { X *= Scale; Y *= Scale; return *this; }
	FVector2D& operator/=(float V) { const float RV = 1.0f / V; X *= RV; Y *= RV; return *this; }
	FVector2D& operator*=(const FVector2D& V) { X *= V.X; Y *= V.Y; return *this; }
	FVector2D& operator/=(const FVector2D& V) { X /= V.X; Y /= V.Y; return *this; }
	bool operator==(const FVector2D& V) const { return X == V.X && Y == V.Y; }
	bool operator!=(const FVector2D& V) const { return X != V.X || Y != V.Y; }
	// Both axes must satisfy the relation, so this is no total order: (1,5) and (2,3) are neither
	// <, >, <= nor >= each other. Do not sort by it, and do not replace !(A < B) with A >= B.
	bool operator<(const FVector2D& Other) const { return X < Other.X && Y < Other.Y; }
	bool operator>(const FVector2D& Other) const { return X > Other.X && Y > Other.Y; }
	bool operator<=(const FVector2D& Other) const { return X <= Other.X && Y <= Other.Y; }
	bool operator>=(const FVector2D& Other) const { return X >= Other.X && Y >= Other.Y; }
	// Every index except 0 selects Y; there is no range check.
	float& operator[](int32 Index) { return Index == 0 ? X : Y; }
	float operator[](int32 Index) const { return Index == 0 ? X : Y; }
	float& Component(int32 Index) { return (*this)[Index]; }
	float Component(int32 Index) const { return (*this)[Index]; }

	static float DotProduct(const FVector2D& A, const FVector2D& B) { return A | B; }
	static float CrossProduct(const FVector2D& A, const FVector2D& B) { return A ^ B; }
	static float DistSquared(const FVector2D& V1, const FVector2D& V2) { return FMath::Square(V2.X - V1.X) + FMath::Square(V2.Y - V1.Y); }
	static float Distance(const FVector2D& V1, const FVector2D& V2) { return FMath::Sqrt(DistSquared(V1, V2)); }
	// Works per axis, so the result may equal neither input: (1,5) and (2,3) give (2,5).
	static FVector2D Max(const FVector2D& A, const FVector2D& B) { return FVector2D(FMath::Max(A.X, B.X), FMath::Max(A.Y, B.Y)); }
	static FVector2D Min(const FVector2D& A, const FVector2D& B) { return FVector2D(FMath::Min(A.X, B.X), FMath::Min(A.Y, B.Y)); }

	bool Equals(const FVector2D& V, float Tolerance = KINDA_SMALL_NUMBER) const { return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance; }
	void Set(float InX, float InY) { X = InX; Y = InY; }
	float GetMax() const { return FMath::Max(X, Y); }
	float GetAbsMax() const { return FMath::Max(FMath::Abs(X), FMath::Abs(Y)); }
	float GetMin() const { return FMath::Min(X, Y); }
	float Size() const { return FMath::Sqrt(X * X + Y * Y); }
	float SizeSquared() const { return X * X + Y * Y; }
	bool IsNearlyZero(float Tolerance = KINDA_SMALL_NUMBER) const { return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance; }
	bool IsZero() const { return X == 0.0f && Y == 0.0f; }
	bool ContainsNaN() const { return !FMath::IsFinite(X) || !FMath::IsFinite(Y); }
	FVector2D GetAbs() const { return FVector2D(FMath::Abs(X), FMath::Abs(Y)); }
	FVector2D GetSignVector() const { return FVector2D(X >= 0.0f ? 1.0f : -1.0f, Y >= 0.0f ? 1.0f : -1.0f); }
	FVector2D ClampAxes(float MinAxisVal, float MaxAxisVal) const { return FVector2D(FMath::Clamp(X, MinAxisVal, MaxAxisVal), FMath::Clamp(Y, MinAxisVal, MaxAxisVal)); }
	// Rounds to the nearest integer, so 2.7 becomes 3 where a plain cast would give 2.
	FIntPoint IntPoint() const { return FIntPoint(FMath::RoundToInt(X), FMath::RoundToInt(Y)); }
	FVector2D RoundToVector() const { return FVector2D(FMath::RoundToFloat(X), FMath::RoundToFloat(Y)); }

	FVector2D GetSafeNormal(float Tolerance = SMALL_NUMBER) const
	{
		const float SquareSum = X * X + Y * Y;
		// Length is judged by its square, and a sum equal to Tolerance already counts as too short
		// and gives zero.
		if (SquareSum > Tolerance)
		{
			const float Scale = FMath::InvSqrt(SquareSum);
			return FVector2D(X * Scale, Y * Scale);
		}
		return FVector2D(0.0f, 0.0f);
	}

	// Reports nothing and sets a too-short vector to zero, whereas FVector::Normalize leaves it
	// unchanged and returns false.
	void Normalize(float Tolerance = SMALL_NUMBER)
	{
		const float SquareSum = X * X + Y * Y;
		if (SquareSum > Tolerance)
		{
			const float Scale = FMath::InvSqrt(SquareSum);
			X *= Scale;
			Y *= Scale;
			return;
		}
		X = 0.0f;
		Y = 0.0f;
	}

	// Turns X towards Y for positive angles: (1,0) by 90 degrees has C = 0 and S = 1, giving
	// (0,1). This matches FVector::RotateAngleAxis about +Z.
	FVector2D GetRotated(float AngleDeg) const
	{
		float S;
		float C;
		FMath::SinCos(&S, &C, FMath::DegreesToRadians(AngleDeg));
		return FVector2D(C * X - S * Y, S * X + C * Y);
	}

	void ToDirectionAndLength(FVector2D& OutDir, float& OutLength) const
	{
		OutLength = Size();
		// Tiny vectors get a zero direction but keep their measured length in OutLength.
		OutDir = OutLength > SMALL_NUMBER ? FVector2D(X / OutLength, Y / OutLength) : ZeroVector;
	}

	FString ToString() const { return FString::Printf(TEXT("X=%3.3f Y=%3.3f"), X, Y); }

	friend uint32 GetTypeHash(const FVector2D& Vector) { return HashCombine(GetTypeHash(Vector.X), GetTypeHash(Vector.Y)); }
};

inline FVector2D operator*(float Scale, const FVector2D& V) { return V * Scale; }

// In a range, X is the start and Y the end.
inline float FMath::GetRangePct(const FVector2D& Range, float Value) { return GetRangePct(Range.X, Range.Y, Value); }
// Pct is not limited to 0..1: range (10,20) with 1.5 gives 25.
inline float FMath::GetRangeValue(const FVector2D& Range, float Pct) { return Lerp<float>(Range.X, Range.Y, Pct); }

inline float FMath::GetMappedRangeValueClamped(const FVector2D& InputRange, const FVector2D& OutputRange, const float Value)
{
	// Clamping the fraction, not the result, also works for descending output ranges. Mapping 15
	// from (0,10) to (100,200) gives 1.5, clamped to 1, hence 200.
	const float ClampedPct = Clamp<float>(GetRangePct(InputRange, Value), 0.0f, 1.0f);
	return GetRangeValue(OutputRange, ClampedPct);
}

inline float FMath::GetMappedRangeValueUnclamped(const FVector2D& InputRange, const FVector2D& OutputRange, const float Value)
{
	// Extrapolates beyond the ends: the same 15 maps to 250.
	return GetRangeValue(OutputRange, GetRangePct(InputRange, Value));
}

// Eases like VInterpTo: each call covers DeltaTime * InterpSpeed of what remains, and a speed of
// zero or less jumps to Target.
inline FVector2D FMath::Vector2DInterpTo(const FVector2D& Current, const FVector2D& Target, float DeltaTime, float InterpSpeed)
{
	if (InterpSpeed <= 0.0f)
	{
		return Target;
	}
	const FVector2D Dist = Target - Current;
	if (Dist.SizeSquared() < KINDA_SMALL_NUMBER)
	{
		return Target;
	}
	// A fraction capped at 1 lands on Target at most, however long the frame.
	const FVector2D DeltaMove = Dist * Clamp<float>(DeltaTime * InterpSpeed, 0.0f, 1.0f);
	return Current + DeltaMove;
}

// Moves at a fixed speed: with InterpSpeed 20 and DeltaTime 0.1 the step is 2, whatever distance
// remains.
inline FVector2D FMath::Vector2DInterpConstantTo(const FVector2D& Current, const FVector2D& Target, float DeltaTime, float InterpSpeed)
{
	const FVector2D Delta = Target - Current;
	const float DeltaM = Delta.Size();
	const float MaxStep = InterpSpeed * DeltaTime;
	if (DeltaM > MaxStep)
	{
		// Here a zero or negative step holds Current, the opposite of Vector2DInterpTo. Delta /
		// DeltaM is the unit direction, and DeltaM is above zero whenever it is evaluated.
		return MaxStep > 0.0f ? Current + (Delta / DeltaM) * MaxStep : Current;
	}
	// Returning Target itself, once it is within one step, avoids overshoot and rounding drift.
	return Target;
}
