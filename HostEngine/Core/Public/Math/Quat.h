/*
 * Represents rotations as quaternions and converts them to and from the angles of FRotator.
 * Rotating vectors, inverting and extracting angles assume unit length without checking it;
 * Normalize restores it after sums or scaling. Both conversions share one sign convention, in
 * which a positive pitch alone gives a negative Y and a positive roll alone a negative X, so they
 * have to change together. The FRotator and FVector members at the end are defined here because
 * they need FQuat to be complete.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/Rotator.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

// Rotation quaternion. Default construction gives the identity (the engine leaves it uninitialised).
struct CORE_API FQuat
{
	float X = 0.0f;
	float Y = 0.0f;
	float Z = 0.0f;
	float W = 1.0f;

	static const FQuat Identity;

	constexpr FQuat() = default;
	// ForceInitToZero gives four zeros, which is no rotation but a starting value for sums;
	// another value gives the identity.
	explicit constexpr FQuat(EForceInit ZeroOrNot) : W(ZeroOrNot == ForceInitToZero ? 0.0f : 1.0f) {}
	constexpr FQuat(float InX, float InY, float InZ, float InW) : X(InX), Y(InY), Z(InZ), W(InW) {}
	explicit FQuat(const FRotator& R);

	// Rotation of AngleRad radians around the (unit) Axis.
	FQuat(FVector Axis, float AngleRad)
	{
		// A quaternion stores half the angle: 90 degrees around Z becomes Z = W = 0.7071. An axis
		// that is not unit length makes the result non-unit too.
		const float HalfA = 0.5f * AngleRad;
		float S;
		float C;
		FMath::SinCos(&S, &C, HalfA);
		X = S * Axis.X;
		Y = S * Axis.Y;
		Z = S * Axis.Z;
		W = C;
	}

	FQuat operator+(const FQuat& Q) const { return FQuat(X + Q.X, Y + Q.Y, Z + Q.Z, W + Q.W); }
	FQuat operator-(const FQuat& Q) const { return FQuat(X - Q.X, Y - Q.Y, Z - Q.Z, W - Q.W); }
	FQuat operator-() const { return FQuat(-X, -Y, -Z, -W); }
	FQuat operator*(float Scale) const { return FQuat(X * Scale, Y * Scale, Z * Scale, W * Scale); }
	// Scale must not be zero, as its reciprocal is taken first.
	FQuat operator/(float Scale) const { const float Recip = 1.0f / Scale; return FQuat(X * Recip, Y * Recip, Z * Recip, W * Recip); }

	// Composition: (A * B) applies B first, then A.
	FQuat operator*(const FQuat& Q) const
	{
		return FQuat(
			W * Q.X + X * Q.W + Y * Q.Z - Z * Q.Y,
			W * Q.Y - X * Q.Z + Y * Q.W + Z * Q.X,
			W * Q.Z + X * Q.Y - Y * Q.X + Z * Q.W,
			W * Q.W - X * Q.X - Y * Q.Y - Z * Q.Z);
	}
	FQuat& operator*=(const FQuat& Q) { *this = *this * Q; return *this; }
	FVector operator*(const FVector& V) const { return RotateVector(V); }
	float operator|(const FQuat& Q) const { return X * Q.X + Y * Q.Y + Z * Q.Z + W * Q.W; }
	bool operator==(const FQuat& Q) const { return X == Q.X && Y == Q.Y && Z == Q.Z && W == Q.W; }
	bool operator!=(const FQuat& Q) const { return !(*this == Q); }

	// Q and -Q describe the same rotation, so a match with either sign counts; operator== tells
	// them apart.
	bool Equals(const FQuat& Q, float Tolerance = KINDA_SMALL_NUMBER) const
	{
		return (FMath::Abs(X - Q.X) <= Tolerance && FMath::Abs(Y - Q.Y) <= Tolerance && FMath::Abs(Z - Q.Z) <= Tolerance && FMath::Abs(W - Q.W) <= Tolerance)
			|| (FMath::Abs(X + Q.X) <= Tolerance && FMath::Abs(Y + Q.Y) <= Tolerance && FMath::Abs(Z + Q.Z) <= Tolerance && FMath::Abs(W + Q.W) <= Tolerance);
	}
	bool IsIdentity(float Tolerance = SMALL_NUMBER) const { return Equals(Identity, Tolerance); }

	float Size() const { return FMath::Sqrt(X * X + Y * Y + Z * Z + W * W); }
	float SizeSquared() const { return X * X + Y * Y + Z * Z + W * W; }
	// Tests the squared length, which avoids a square root.
	bool IsNormalized() const { return FMath::Abs(1.0f - SizeSquared()) < THRESH_QUAT_NORMALIZED; }
	bool ContainsNaN() const { return !FMath::IsFinite(X) || !FMath::IsFinite(Y) || !FMath::IsFinite(Z) || !FMath::IsFinite(W); }

	// Tolerance applies to the squared length, so the default 1e-8 means a length of 0.0001. A
	// shorter quaternion, or one with a NaN, becomes the identity because the test fails.
	void Normalize(float Tolerance = SMALL_NUMBER)
	{
		const float SquareSum = SizeSquared();
		if (SquareSum >= Tolerance)
		{
			const float Scale = FMath::InvSqrt(SquareSum);
			X *= Scale;
			Y *= Scale;
			Z *= Scale;
			W *= Scale;
			return;
		}
		*this = Identity;
	}

	FQuat GetNormalized(float Tolerance = SMALL_NUMBER) const { FQuat Result(*this); Result.Normalize(Tolerance); return Result; }
	// Negating the vector part inverts only a unit quaternion; the length is not divided out.
	FQuat Inverse() const { return FQuat(-X, -Y, -Z, W); }
	// Ranges from 0 to 2 * PI, so a negative W reports the long way round, more than PI.
	float GetAngle() const { return 2.0f * FMath::Acos(W); }

	void ToAxisAndAngle(FVector& Axis, float& Angle) const
	{
		Angle = GetAngle();
		Axis = GetRotationAxis();
	}

	FVector GetRotationAxis() const
	{
		// This is the sine of the half angle. Max keeps rounding in W from sending a negative
		// number to Sqrt, and for almost no rotation, where the axis is undefined, the X axis is
		// returned.
		const float S = FMath::Sqrt(FMath::Max(1.0f - (W * W), 0.0f));
		return S >= 0.0001f ? FVector(X / S, Y / S, Z / S) : FVector(1.0f, 0.0f, 0.0f);
	}

	FVector RotateVector(FVector V) const
	{
		const FVector Q(X, Y, Z);
		// Expands Q * V * Q^-1 into two cross products. For 90 degrees of yaw and V = (1, 0, 0), T
		// is (0, 1.414, 0), T * W adds (0, 1, 0) and Q x T adds (-1, 0, 0), giving (0, 1, 0).
		const FVector T = FVector::CrossProduct(Q, V) * 2.0f;
		return V + (T * W) + FVector::CrossProduct(Q, T);
	}

	FVector UnrotateVector(FVector V) const
	{
		// Negating the vector part gives the inverse rotation, under the same unit length
		// condition as Inverse.
		const FVector Q(-X, -Y, -Z);
		const FVector T = FVector::CrossProduct(Q, V) * 2.0f;
		return V + (T * W) + FVector::CrossProduct(Q, T);
	}

	FVector GetAxisX() const { return RotateVector(FVector(1.0f, 0.0f, 0.0f)); }
	FVector GetAxisY() const { return RotateVector(FVector(0.0f, 1.0f, 0.0f)); }
	FVector GetAxisZ() const { return RotateVector(FVector(0.0f, 0.0f, 1.0f)); }
	FVector GetForwardVector() const { return GetAxisX(); }
	FVector GetRightVector() const { return GetAxisY(); }
	FVector GetUpVector() const { return GetAxisZ(); }
	FVector Vector() const { return GetAxisX(); }

	FRotator Rotator() const;
	FVector Euler() const { return Rotator().Euler(); }
	static FQuat MakeFromEuler(const FVector& Euler) { return FQuat(FRotator::MakeFromEuler(Euler)); }

	// Shortest-path spherical interpolation, normalised.
	static FQuat Slerp(const FQuat& Quat1, const FQuat& Quat2, float Slerp);

	FString ToString() const { return FString::Printf(TEXT("X=%.9f Y=%.9f Z=%.9f W=%.9f"), X, Y, Z, W); }
};

inline FQuat::FQuat(const FRotator& R)
{
	const float RadsDividedBy2 = (PI / 180.0f) / 2.0f;
	// Whole turns must go before halving: a yaw of 360 would otherwise give a half angle of 180
	// and W = -1 instead of the identity's W = 1.
	const float PitchNoWinding = FMath::Fmod(R.Pitch, 360.0f);
	const float YawNoWinding = FMath::Fmod(R.Yaw, 360.0f);
	const float RollNoWinding = FMath::Fmod(R.Roll, 360.0f);
	float SP;
	float SY;
	float SR;
	float CP;
	float CY;
	float CR;
	FMath::SinCos(&SP, &CP, PitchNoWinding * RadsDividedBy2);
	FMath::SinCos(&SY, &CY, YawNoWinding * RadsDividedBy2);
	FMath::SinCos(&SR, &CR, RollNoWinding * RadsDividedBy2);
	X = CR * SP * SY - SR * CP * CY;
	Y = -CR * SP * CY - SR * CP * SY;
	Z = CR * CP * SY - SR * SP * CY;
	W = CR * CP * CY + SR * SP * SY;
}

inline FRotator FQuat::Rotator() const
{
	// Equals half the sine of the pitch, so it lies between -0.5 and 0.5 for a unit quaternion.
	const float SingularityTest = Z * X - W * Y;
	const float YawY = 2.0f * (W * Z + X * Y);
	const float YawX = (1.0f - 2.0f * (FMath::Square(Y) + FMath::Square(Z)));
	// Reached within about 0.08 degrees of straight up or down. There yaw and roll turn around the
	// same line, so they can't be separated reliably.
	const float SingularityThreshold = 0.4999995f;
	const float RadToDeg = (180.0f) / PI;
	FRotator Result;
	if (SingularityTest < -SingularityThreshold)
	{
		Result.Pitch = -90.0f;
		Result.Yaw = FMath::Atan2(YawY, YawX) * RadToDeg;
		// Facing straight down, 2 * atan2(X, W) is minus the sum of yaw and roll. Deriving roll
		// from the yaw just chosen keeps that sum, and with it the whole rotation, intact.
		Result.Roll = FRotator::NormalizeAxis(-Result.Yaw - (2.0f * FMath::Atan2(X, W) * RadToDeg));
	}
	else if (SingularityTest > SingularityThreshold)
	{
		Result.Pitch = 90.0f;
		Result.Yaw = FMath::Atan2(YawY, YawX) * RadToDeg;
		// Facing straight up, the same term is yaw minus roll, hence the opposite sign of Yaw.
		Result.Roll = FRotator::NormalizeAxis(Result.Yaw - (2.0f * FMath::Atan2(X, W) * RadToDeg));
	}
	else
	{
		Result.Pitch = FMath::Asin(2.0f * SingularityTest) * RadToDeg;
		Result.Yaw = FMath::Atan2(YawY, YawX) * RadToDeg;
		// The leading minus matches the constructor, where positive roll produces negative X.
		Result.Roll = FMath::Atan2(-2.0f * (W * X + Y * Z), (1.0f - 2.0f * (FMath::Square(X) + FMath::Square(Y)))) * RadToDeg;
	}
	return Result;
}

inline FQuat FQuat::Slerp(const FQuat& Quat1, const FQuat& Quat2, float Alpha)
{
	const float RawCosom = Quat1 | Quat2;
	// A negative dot product means the two lie on opposite signs of the double cover; the absolute
	// value measures the shorter arc.
	const float Cosom = RawCosom >= 0.0f ? RawCosom : -RawCosom;
	float Scale0;
	float Scale1;
	// Close to 1 the sine of Omega nears zero and the division would blow up, so plain linear
	// weights are used.
	if (Cosom < 0.9999f)
	{
		const float Omega = FMath::Acos(Cosom);
		const float InvSin = 1.0f / FMath::Sin(Omega);
		Scale0 = FMath::Sin((1.0f - Alpha) * Omega) * InvSin;
		// From the identity to 90 degrees of yaw at Alpha 0.5, both weights are 0.541, giving Z =
		// 0.383 and W = 0.924, which is 45 degrees. Alpha is not clamped.
		Scale1 = FMath::Sin(Alpha * Omega) * InvSin;
	}
	else
	{
		Scale0 = 1.0f - Alpha;
		Scale1 = Alpha;
	}
	// Flipping the second weight makes the blend follow the shorter arc chosen above.
	Scale1 = RawCosom >= 0.0f ? Scale1 : -Scale1;
	return FQuat(Scale0 * Quat1.X + Scale1 * Quat2.X, Scale0 * Quat1.Y + Scale1 * Quat2.Y, Scale0 * Quat1.Z + Scale1 * Quat2.Z, Scale0 * Quat1.W + Scale1 * Quat2.W).GetNormalized();
}

inline FRotator::FRotator(const FQuat& Quat) { *this = Quat.Rotator(); }
inline FQuat FRotator::Quaternion() const { return FQuat(*this); }
// Goes through a quaternion because negating the three angles does not undo a rotation that
// combines them.
inline FRotator FRotator::GetInverse() const { return Quaternion().Inverse().Rotator(); }
inline FQuat FVector::ToOrientationQuat() const { return FQuat(Rotation()); }
