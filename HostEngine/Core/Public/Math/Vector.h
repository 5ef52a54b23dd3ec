/*
 * Supplies the float 3D vector value type and the bodies of the FMath helpers that move a vector
 * towards a target or pick a random direction. Named products and distances are thin layers: cross
 * and dot forward to ^ and |, and the plain distances take the root of the squared ones. The
 * normalising methods sum the squares, then multiply by the inverse square root, differing in how
 * they treat very short input. The FVector2D constructor that takes an FVector is defined after
 * the struct because it reads members of the complete type.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/Axis.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector2D.h"
#include "Templates/TypeHash.h"

// A 3D vector of floats. Default construction gives zero (the engine leaves it uninitialised).
struct CORE_API FVector
{
	float X = 0.0f;
	float Y = 0.0f;
	float Z = 0.0f;

	static const FVector ZeroVector;
	static const FVector OneVector;
	static const FVector UpVector;
	static const FVector DownVector;
	static const FVector ForwardVector;
	static const FVector BackwardVector;
	static const FVector RightVector;
	static const FVector LeftVector;
	static const FVector XAxisVector;
	static const FVector YAxisVector;
	static const FVector ZAxisVector;

	constexpr FVector() = default;
	constexpr FVector(float InX, float InY, float InZ) : X(InX), Y(InY), Z(InZ) {}
	// Explicit, so a lone float never turns into a vector unnoticed; V + 2.0f picks the float
	// overload instead.
	explicit constexpr FVector(float InF) : X(InF), Y(InF), Z(InF) {}
	explicit constexpr FVector(const FVector2D V, float InZ) : X(V.X), Y(V.Y), Z(InZ) {}
	explicit constexpr FVector(FIntPoint A) : X((float)A.X), Y((float)A.Y), Z(0.0f) {}
	// The empty body leaves the member initialisers in force, so this also yields (0, 0, 0).
	explicit constexpr FVector(EForceInit) {}
	explicit FVector(const FLinearColor& InColor);

	// Cross product: (1,0,0) ^ (0,1,0) gives (0,0,1), and swapping the operands flips the sign.
	// The operator binds more loosely than + and ==, so wrap it in parentheses inside larger
	// expressions.
	FVector operator^(const FVector& V) const { return FVector(Y * V.Z - Z * V.Y, Z * V.X - X * V.Z, X * V.Y - Y * V.X); }
	// Dot product. Comparison binds tighter than |, so write (A | B) > 0.0f with the parentheses.
	float operator|(const FVector& V) const { return X * V.X + Y * V.Y + Z * V.Z; }
	FVector operator+(const FVector& V) const { return FVector(X + V.X, Y + V.Y, Z + V.Z); }
	FVector operator-(const FVector& V) const { return FVector(X - V.X, Y - V.Y, Z - V.Z); }
	FVector operator-(float Bias) const { return FVector(X - Bias, Y - Bias, Z - Bias); }
	FVector operator+(float Bias) const { return FVector(X + Bias, Y + Bias, Z + Bias); }
	FVector operator*(float Scale) const { return FVector(X * Scale, Y * Scale, Z * Scale); }
	// Trades three divisions for one plus three multiplications, so the last bit may differ from X
	// / Scale. Scale must not be zero.
	FVector operator/(float Scale) const { const float RScale = 1.0f / Scale; return FVector(X * RScale, Y * RScale, Z * RScale); }
	FVector operator*(const FVector& V) const { return FVector(X * V.X, Y * V.Y, Z * V.Z); }
	FVector operator/(const FVector& V) const { return FVector(X / V.X, Y / V.Y, Z / V.Z); }
	bool operator==(const FVector& V) const { return X == V.X && Y == V.Y && Z == V.Z; }
	bool operator!=(const FVector& V) const { return X != V.X || Y != V.Y || Z != V.Z; }
	FVector operator-() const { return FVector(-X, -Y, -Z); }
	FVector& operator+=(const FVector& V) { X += V.X; Y += V.Y; Z += V.Z; return *this; }
	FVector& operator-=(const FVector& V) { X -= V.X; Y -= V.Y; Z -= V.Z; return *this; }
	// Scale is a copy, so V *= V.X multiplies all three components by the old X.
	FVector& operator*=(float Scale) { X *= Scale; Y *= Scale; Z *= Scale; return *this; }
	FVector& operator/=(float V) { const float RV = 1.0f / V; X *= RV; Y *= RV; Z *= RV; return *this; }
	FVector& operator*=(const FVector& V) { X *= V.X; Y *= V.Y; Z *= V.Z; return *this; }
	FVector& operator/=(const FVector& V) { X /= V.X; Y /= V.Y; Z /= V.Z; return *this; }
	// Index is not range-checked: anything other than 0 or 1 selects Z.
	float& operator[](int32 Index) { return Index == 0 ? X : (Index == 1 ? Y : Z); }
	float operator[](int32 Index) const { return Index == 0 ? X : (Index == 1 ? Y : Z); }
	float& Component(int32 Index) { return (*this)[Index]; }
	float Component(int32 Index) const { return (*this)[Index]; }
	float GetComponentForAxis(EAxis::Type Axis) const { return Axis == EAxis::X ? X : Axis == EAxis::Y ? Y : Axis == EAxis::Z ? Z : 0.0f; }

	static FVector CrossProduct(const FVector& A, const FVector& B) { return A ^ B; }
	static float DotProduct(const FVector& A, const FVector& B) { return A | B; }
	static float Dist(const FVector& V1, const FVector& V2) { return FMath::Sqrt(DistSquared(V1, V2)); }
	static float Distance(const FVector& V1, const FVector& V2) { return Dist(V1, V2); }
	// Skips the square root, so prefer it for comparing distances. From (0,0,0) to (2,3,6) it
	// gives 4 + 9 + 36 = 49, where Dist gives 7.
	static float DistSquared(const FVector& V1, const FVector& V2) { return FMath::Square(V2.X - V1.X) + FMath::Square(V2.Y - V1.Y) + FMath::Square(V2.Z - V1.Z); }
	static float Dist2D(const FVector& V1, const FVector& V2) { return FMath::Sqrt(DistSquared2D(V1, V2)); }
	static float DistXY(const FVector& V1, const FVector& V2) { return Dist2D(V1, V2); }
	static float DistSquared2D(const FVector& V1, const FVector& V2) { return FMath::Square(V2.X - V1.X) + FMath::Square(V2.Y - V1.Y); }
	static float DistSquaredXY(const FVector& V1, const FVector& V2) { return DistSquared2D(V1, V2); }

	bool Equals(const FVector& V, float Tolerance = KINDA_SMALL_NUMBER) const
	{
		// Tests each axis separately, so the accepted region is a cube: with Tolerance 1, an
		// offset of (1,1,1) passes although its length is about 1.73.
		return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance && FMath::Abs(Z - V.Z) <= Tolerance;
	}
	bool AllComponentsEqual(float Tolerance = KINDA_SMALL_NUMBER) const
	{
		// All three pairs are needed because closeness does not carry over: with Tolerance 1,
		// (1,0,2) passes the first two tests but Y and Z are 2 apart.
		return FMath::Abs(X - Y) <= Tolerance && FMath::Abs(X - Z) <= Tolerance && FMath::Abs(Y - Z) <= Tolerance;
	}

	void Set(float InX, float InY, float InZ) { X = InX; Y = InY; Z = InZ; }
	float GetMax() const { return FMath::Max(FMath::Max(X, Y), Z); }
	float GetAbsMax() const { return FMath::Max(FMath::Max(FMath::Abs(X), FMath::Abs(Y)), FMath::Abs(Z)); }
	float GetMin() const { return FMath::Min(FMath::Min(X, Y), Z); }
	float GetAbsMin() const { return FMath::Min(FMath::Min(FMath::Abs(X), FMath::Abs(Y)), FMath::Abs(Z)); }
	FVector ComponentMin(const FVector& Other) const { return FVector(FMath::Min(X, Other.X), FMath::Min(Y, Other.Y), FMath::Min(Z, Other.Z)); }
	FVector ComponentMax(const FVector& Other) const { return FVector(FMath::Max(X, Other.X), FMath::Max(Y, Other.Y), FMath::Max(Z, Other.Z)); }
	FVector GetAbs() const { return FVector(FMath::Abs(X), FMath::Abs(Y), FMath::Abs(Z)); }
	// Zero counts as positive, so no component of the result is ever 0.
	FVector GetSignVector() const { return FVector(X >= 0.0f ? 1.0f : -1.0f, Y >= 0.0f ? 1.0f : -1.0f, Z >= 0.0f ? 1.0f : -1.0f); }
	float Size() const { return FMath::Sqrt(X * X + Y * Y + Z * Z); }
	float SizeSquared() const { return X * X + Y * Y + Z * Z; }
	float Size2D() const { return FMath::Sqrt(X * X + Y * Y); }
	float SizeSquared2D() const { return X * X + Y * Y; }
	bool IsNearlyZero(float Tolerance = KINDA_SMALL_NUMBER) const { return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance && FMath::Abs(Z) <= Tolerance; }
	bool IsZero() const { return X == 0.0f && Y == 0.0f && Z == 0.0f; }
	// Compares the squared length with 1, so for small errors the length itself may be off by
	// about half the tolerance.
	bool IsUnit(float LengthSquaredTolerance = KINDA_SMALL_NUMBER) const { return FMath::Abs(1.0f - SizeSquared()) < LengthSquaredTolerance; }
	bool IsNormalized() const { return FMath::Abs(1.0f - SizeSquared()) < THRESH_VECTOR_NORMALIZED; }
	bool ContainsNaN() const { return !FMath::IsFinite(X) || !FMath::IsFinite(Y) || !FMath::IsFinite(Z); }

	// Scales in place: (3,0,4) has SquareSum 25, Scale 0.2 and becomes (0.6,0,0.8). When it
	// returns false the vector keeps its old value, whereas GetSafeNormal gives zero. Tolerance
	// applies to the squared length, so 0.01 rejects vectors up to 0.1 long.
	bool Normalize(float Tolerance = SMALL_NUMBER)
	{
		const float SquareSum = X * X + Y * Y + Z * Z;
		if (SquareSum > Tolerance)
		{
			const float Scale = FMath::InvSqrt(SquareSum);
			X *= Scale;
			Y *= Scale;
			Z *= Scale;
			return true;
		}
		return false;
	}

	// Unit vector in the same direction, or zero when the squared length is below Tolerance.
	FVector GetSafeNormal(float Tolerance = SMALL_NUMBER) const
	{
		const float SquareSum = X * X + Y * Y + Z * Z;
		// Input that is already exactly unit length comes back bit for bit, with no rounding from
		// a needless rescale.
		if (SquareSum == 1.0f)
		{
			return *this;
		}
		if (SquareSum < Tolerance)
		{
			return FVector(0.0f, 0.0f, 0.0f);
		}
		const float Scale = FMath::InvSqrt(SquareSum);
		return FVector(X * Scale, Y * Scale, Z * Scale);
	}

	// Only X and Y count towards the length and Z is always dropped: (3,4,9) gives (0.6,0.8,0).
	FVector GetSafeNormal2D(float Tolerance = SMALL_NUMBER) const
	{
		const float SquareSum = X * X + Y * Y;
		if (SquareSum == 1.0f)
		{
			return Z == 0.0f ? *this : FVector(X, Y, 0.0f);
		}
		if (SquareSum < Tolerance)
		{
			return FVector(0.0f, 0.0f, 0.0f);
		}
		const float Scale = FMath::InvSqrt(SquareSum);
		return FVector(X * Scale, Y * Scale, 0.0f);
	}

	// Has no length test, so the caller must know the vector is not zero.
	FVector GetUnsafeNormal() const { const float Scale = FMath::InvSqrt(X * X + Y * Y + Z * Z); return FVector(X * Scale, Y * Scale, Z * Scale); }

	void ToDirectionAndLength(FVector& OutDir, float& OutLength) const
	{
		OutLength = Size();
		// The threshold applies to the length here, not its square. A shorter vector gets a zero
		// direction while OutLength still reports its real size.
		OutDir = OutLength > SMALL_NUMBER ? FVector(X / OutLength, Y / OutLength, Z / OutLength) : ZeroVector;
	}

	FVector GetClampedToMaxSize(float MaxSize) const
	{
		// Also catches negative limits, which would otherwise turn into positive ones when squared
		// below.
		if (MaxSize < KINDA_SMALL_NUMBER)
		{
			return FVector(0.0f, 0.0f, 0.0f);
		}
		const float VSq = SizeSquared();
		if (VSq > FMath::Square(MaxSize))
		{
			// For (6,8,0) and MaxSize 5, VSq is 100 against 25, so Scale is 0.5 and the result is
			// (3,4,0).
			const float Scale = MaxSize * FMath::InvSqrt(VSq);
			return FVector(X * Scale, Y * Scale, Z * Scale);
		}
		return *this;
	}

	FVector GetClampedToSize(float Min, float Max) const
	{
		float VecSize = Size();
		// A vector too short to have a direction stays zero even if Min is positive. Otherwise
		// (3,0,4) with Min 10 and Max 20 grows from length 5 to 10, giving (6,0,8).
		const FVector VecDir = (VecSize > SMALL_NUMBER) ? (*this / VecSize) : FVector(0.0f, 0.0f, 0.0f);
		VecSize = FMath::Clamp(VecSize, Min, Max);
		return VecDir * VecSize;
	}

	FVector GetClampedToMaxSize2D(float MaxSize) const
	{
		if (MaxSize < KINDA_SMALL_NUMBER)
		{
			// Z passes through untouched on every path; only the horizontal part is limited.
			return FVector(0.0f, 0.0f, Z);
		}
		const float VSq2D = SizeSquared2D();
		if (VSq2D > FMath::Square(MaxSize))
		{
			const float Scale = MaxSize * FMath::InvSqrt(VSq2D);
			return FVector(X * Scale, Y * Scale, Z);
		}
		return *this;
	}

	FVector BoundToCube(float Radius) const
	{
		// Clamps the axes independently, so the direction can change: (10,2,0) with Radius 5
		// becomes (5,2,0).
		return FVector(FMath::Clamp(X, -Radius, Radius), FMath::Clamp(Y, -Radius, Radius), FMath::Clamp(Z, -Radius, Radius));
	}

	// Multiplies by the axis-angle rotation matrix, which is a pure rotation only if Axis has unit
	// length. Turning (1,0,0) by 90 degrees about (0,0,1) gives S = 1, C = 0 and the result
	// (0,1,0).
	FVector RotateAngleAxis(const float AngleDeg, const FVector& Axis) const
	{
		float S;
		float C;
		FMath::SinCos(&S, &C, FMath::DegreesToRadians(AngleDeg));
		const float XX = Axis.X * Axis.X;
		const float YY = Axis.Y * Axis.Y;
		const float ZZ = Axis.Z * Axis.Z;
		const float XY = Axis.X * Axis.Y;
		const float YZ = Axis.Y * Axis.Z;
		const float ZX = Axis.Z * Axis.X;
		const float XS = Axis.X * S;
		const float YS = Axis.Y * S;
		const float ZS = Axis.Z * S;
		const float OMC = 1.0f - C;
		return FVector(
			(OMC * XX + C) * X + (OMC * XY - ZS) * Y + (OMC * ZX + YS) * Z,
			(OMC * XY + ZS) * X + (OMC * YY + C) * Y + (OMC * YZ - XS) * Z,
			(OMC * ZX - YS) * X + (OMC * YZ + XS) * Y + (OMC * ZZ + C) * Z);
	}

	// Dividing by A | A lets A have any length except zero: (3,4,0) onto (2,0,0) is 6 / 4 = 1.5
	// times A, or (3,0,0).
	FVector ProjectOnTo(const FVector& A) const { return A * ((*this | A) / (A | A)); }
	// Omits that division, so Normal must already be unit length.
	FVector ProjectOnToNormal(const FVector& Normal) const { return Normal * (*this | Normal); }
	FVector Reciprocal() const
	{
		// A zero component maps to BIG_NUMBER, which avoids a division by zero.
		return FVector(X != 0.0f ? 1.0f / X : BIG_NUMBER, Y != 0.0f ? 1.0f / Y : BIG_NUMBER, Z != 0.0f ? 1.0f / Z : BIG_NUMBER);
	}

	// Pitch and yaw of this direction (roll 0).
	FRotator Rotation() const;
	FRotator ToOrientationRotator() const;
	FQuat ToOrientationQuat() const;

	FString ToString() const { return FString::Printf(TEXT("X=%3.3f Y=%3.3f Z=%3.3f"), X, Y, Z); }

	// Built from the exact component values, so it pairs with operator== and not with the tolerant
	// Equals.
	friend uint32 GetTypeHash(const FVector& Vector) { return HashCombine(HashCombine(GetTypeHash(Vector.X), GetTypeHash(Vector.Y)), GetTypeHash(Vector.Z)); }
};

inline FVector operator*(float Scale, const FVector& V) { return V.operator*(Scale); }

inline FVector2D::FVector2D(const FVector& V) : X(V.X), Y(V.Y) {}

// Covers a fraction of the remaining distance per call, so movement slows near the target. From X
// = 0 to 10 with DeltaTime 0.1 and InterpSpeed 5, the fraction is 0.5: X becomes 5, then 7.5. A
// speed of zero or less jumps straight to Target.
inline FVector FMath::VInterpTo(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed)
{
	if (InterpSpeed <= 0.0f)
	{
		return Target;
	}
	const FVector Dist = Target - Current;
	// Ends the approach, since ever smaller fractional steps would otherwise linger just short of
	// Target.
	if (Dist.SizeSquared() < KINDA_SMALL_NUMBER)
	{
		return Target;
	}
	// The upper clamp stops a long frame from overshooting Target.
	const FVector DeltaMove = Dist * Clamp<float>(DeltaTime * InterpSpeed, 0.0f, 1.0f);
	return Current + DeltaMove;
}

inline FVector FMath::VInterpConstantTo(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed)
{
	const FVector Delta = Target - Current;
	const float DeltaM = Delta.Size();
	const float MaxStep = InterpSpeed * DeltaTime;
	// MaxStep > 0 together with DeltaM > MaxStep means the divisor is never zero. A step of 2 over
	// a distance of 10 moves a fifth of the way; a zero or negative step stays at Current, unlike
	// VInterpTo.
	if (DeltaM > MaxStep)
	{
		return MaxStep > 0.0f ? Current + (Delta / DeltaM) * MaxStep : Current;
	}
	return Target;
}

// Draws points in a cube until one falls inside the unit sphere, then scales it to length 1.
// Keeping the corner points would favour diagonal directions. About half the draws are accepted,
// so the number of FRand calls varies.
inline FVector FMath::VRand()
{
	FVector Result;
	float LengthSquared;
	do
	{
		Result.X = FRand() * 2.0f - 1.0f;
		Result.Y = FRand() * 2.0f - 1.0f;
		Result.Z = FRand() * 2.0f - 1.0f;
		LengthSquared = Result.SizeSquared();
	} while (LengthSquared > 1.0f || LengthSquared < KINDA_SMALL_NUMBER);
	return Result * (1.0f / Sqrt(LengthSquared));
}
