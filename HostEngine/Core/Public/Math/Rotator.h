/*
 * Stores a rotation as three angles in degrees and turns it into axes, directions and
 * interpolation steps. The arithmetic operators treat the angles separately and do not wrap them;
 * ClampAxis and NormalizeAxis bring an angle back into one turn, and the tolerant comparisons and
 * the interpolation rely on them. GetAxes holds the rotation convention that RotateVector,
 * UnrotateVector and FRotationMatrix share. The FVector and FMath functions at the end are defined
 * here because they need FRotator to be complete.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

// Rotation as pitch (around Y), yaw (around Z) and roll (around X), in degrees.
struct CORE_API FRotator
{
	float Pitch = 0.0f;
	float Yaw = 0.0f;
	float Roll = 0.0f;

	static const FRotator ZeroRotator;

	constexpr FRotator() = default;
	explicit constexpr FRotator(float InF) : Pitch(InF), Yaw(InF), Roll(InF) {}
	constexpr FRotator(float InPitch, float InYaw, float InRoll) : Pitch(InPitch), Yaw(InYaw), Roll(InRoll) {}
	// The argument is ignored; the member initialisers give zero for whichever enum value is
	// passed.
	explicit constexpr FRotator(EForceInit) {}
	explicit FRotator(const FQuat& Quat);

	// Adds the angles, which is not the same as applying one rotation after another; multiply
	// quaternions for that.
	FRotator operator+(const FRotator& R) const { return FRotator(Pitch + R.Pitch, Yaw + R.Yaw, Roll + R.Roll); }
	FRotator operator-(const FRotator& R) const { return FRotator(Pitch - R.Pitch, Yaw - R.Yaw, Roll - R.Roll); }
	FRotator operator*(float Scale) const { return FRotator(Pitch * Scale, Yaw * Scale, Roll * Scale); }
	FRotator& operator*=(float Scale) { Pitch *= Scale; Yaw *= Scale; Roll *= Scale; return *this; }
	FRotator& operator+=(const FRotator& R) { Pitch += R.Pitch; Yaw += R.Yaw; Roll += R.Roll; return *this; }
	FRotator& operator-=(const FRotator& R) { Pitch -= R.Pitch; Yaw -= R.Yaw; Roll -= R.Roll; return *this; }
	FRotator operator-() const { return FRotator(-Pitch, -Yaw, -Roll); }
	// Compares raw angles, so yaw 0 and yaw 360 differ here while Equals accepts them as the same.
	bool operator==(const FRotator& R) const { return Pitch == R.Pitch && Yaw == R.Yaw && Roll == R.Roll; }
	bool operator!=(const FRotator& V) const { return !(*this == V); }

	bool IsNearlyZero(float Tolerance = KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(NormalizeAxis(Pitch)) <= Tolerance && FMath::Abs(NormalizeAxis(Yaw)) <= Tolerance && FMath::Abs(NormalizeAxis(Roll)) <= Tolerance;
	}
	bool IsZero() const { return ClampAxis(Pitch) == 0.0f && ClampAxis(Yaw) == 0.0f && ClampAxis(Roll) == 0.0f; }
	bool Equals(const FRotator& R, float Tolerance = KINDA_SMALL_NUMBER) const
	{
		// Wrapping the difference, not the inputs, makes 179.99999 and -179.99999 close to each
		// other.
		return FMath::Abs(NormalizeAxis(Pitch - R.Pitch)) <= Tolerance && FMath::Abs(NormalizeAxis(Yaw - R.Yaw)) <= Tolerance && FMath::Abs(NormalizeAxis(Roll - R.Roll)) <= Tolerance;
	}
	// Test the raw angles before wrapping them: Fmod turns a NaN into 360, which NormalizeAxis
	// then makes 0.
	bool ContainsNaN() const { return !FMath::IsFinite(Pitch) || !FMath::IsFinite(Yaw) || !FMath::IsFinite(Roll); }

	// Changes this rotator and returns a copy of the result, not a reference.
	FRotator Add(float DeltaPitch, float DeltaYaw, float DeltaRoll) { Yaw += DeltaYaw; Pitch += DeltaPitch; Roll += DeltaRoll; return *this; }
	FRotator GetInverse() const;
	// A grid of 0 leaves that angle unsnapped.
	FRotator GridSnap(const FRotator& RotGrid) const
	{
		return FRotator(FMath::GridSnap(Pitch, RotGrid.Pitch), FMath::GridSnap(Yaw, RotGrid.Yaw), FMath::GridSnap(Roll, RotGrid.Roll));
	}

	// Unit direction of the rotation's forward (X) axis.
	FVector Vector() const;
	FQuat Quaternion() const;
	// Order is X = roll, Y = pitch, Z = yaw, the axis each one turns around; MakeFromEuler
	// reverses it.
	FVector Euler() const { return FVector(Roll, Pitch, Yaw); }
	FVector RotateVector(const FVector& V) const;
	FVector UnrotateVector(const FVector& V) const;

	FRotator Clamp() const { return FRotator(ClampAxis(Pitch), ClampAxis(Yaw), ClampAxis(Roll)); }
	FRotator GetNormalized() const { FRotator Rot = *this; Rot.Normalize(); return Rot; }
	FRotator GetDenormalized() const { return Clamp(); }
	float GetComponentForAxis(EAxis::Type Axis) const { return Axis == EAxis::X ? Roll : Axis == EAxis::Y ? Pitch : Axis == EAxis::Z ? Yaw : 0.0f; }
	void Normalize() { Pitch = NormalizeAxis(Pitch); Yaw = NormalizeAxis(Yaw); Roll = NormalizeAxis(Roll); }
	// Angles are not wrapped, so yaw 179 against -179 counts as 358.
	float GetManhattanDistance(const FRotator& Rotator) const
	{
		return FMath::Abs(Yaw - Rotator.Yaw) + FMath::Abs(Pitch - Rotator.Pitch) + FMath::Abs(Roll - Rotator.Roll);
	}

	// Angle in [0, 360).
	static float ClampAxis(float Angle)
	{
		// Fmod keeps the sign of the input, so -90 stays negative and the step below lifts it to
		// 270.
		Angle = FMath::Fmod(Angle, 360.0f);
		if (Angle < 0.0f)
		{
			Angle += 360.0f;
		}
		return Angle;
	}

	// Angle in (-180, 180].
	static float NormalizeAxis(float Angle)
	{
		Angle = ClampAxis(Angle);
		// 270 becomes -90. An input of -180 arrives here as 180 and stays that way.
		if (Angle > 180.0f)
		{
			Angle -= 360.0f;
		}
		return Angle;
	}

	// Maps a full turn onto 256 steps of about 1.4 degrees. The mask wraps both ends: 360 gives
	// 256 and then 0, and -90 gives -64 and then 192, which decompresses to 270.
	static uint8 CompressAxisToByte(float Angle) { return (uint8)(FMath::RoundToInt(Angle * 256.0f / 360.0f) & 0xFF); }
	static float DecompressAxisFromByte(uint8 Angle) { return (float)Angle * 360.0f / 256.0f; }
	// Same mapping with 65536 steps, about 0.0055 degrees each; 90 gives 16384.
	static uint16 CompressAxisToShort(float Angle) { return (uint16)(FMath::RoundToInt(Angle * 65536.0f / 360.0f) & 0xFFFF); }
	static float DecompressAxisFromShort(uint16 Angle) { return (float)Angle * 360.0f / 65536.0f; }

	static FRotator MakeFromEuler(const FVector& Euler) { return FRotator(Euler.Y, Euler.Z, Euler.X); }

	// Rows of the rotation matrix: the rotated X, Y and Z axes.
	void GetAxes(FVector& OutX, FVector& OutY, FVector& OutZ) const;

	FString ToString() const { return FString::Printf(TEXT("P=%f Y=%f R=%f"), Pitch, Yaw, Roll); }
};

inline FRotator operator*(float Scale, const FRotator& R) { return R * Scale; }

inline FVector FRotator::Vector() const
{
	const float PitchNoWinding = FMath::Fmod(Pitch, 360.0f);
	const float YawNoWinding = FMath::Fmod(Yaw, 360.0f);
	float CP;
	float SP;
	float CY;
	float SY;
	FMath::SinCos(&SP, &CP, FMath::DegreesToRadians(PitchNoWinding));
	FMath::SinCos(&SY, &CY, FMath::DegreesToRadians(YawNoWinding));
	// Roll does not matter, since it turns around this very direction. Pitch 90 gives (0, 0, 1).
	return FVector(CP * CY, CP * SY, SP);
}

inline void FRotator::GetAxes(FVector& OutX, FVector& OutY, FVector& OutZ) const
{
	float SP;
	float CP;
	float SY;
	float CY;
	float SR;
	float CR;
	FMath::SinCos(&SP, &CP, FMath::DegreesToRadians(Pitch));
	FMath::SinCos(&SY, &CY, FMath::DegreesToRadians(Yaw));
	FMath::SinCos(&SR, &CR, FMath::DegreesToRadians(Roll));
	// Applies roll, then pitch, then yaw. Yaw 90 alone gives X = (0, 1, 0) and Y = (-1, 0, 0);
	// roll 90 alone gives Y = (0, 0, -1).
	OutX = FVector(CP * CY, CP * SY, SP);
	OutY = FVector(SR * SP * CY - CR * SY, SR * SP * SY + CR * CY, -SR * CP);
	OutZ = FVector(-(CR * SP * CY + SR * SY), CY * SR - CR * SP * SY, CR * CP);
}

inline FVector FRotator::RotateVector(const FVector& V) const
{
	FVector AxisX;
	FVector AxisY;
	FVector AxisZ;
	GetAxes(AxisX, AxisY, AxisZ);
	return AxisX * V.X + AxisY * V.Y + AxisZ * V.Z;
}

inline FVector FRotator::UnrotateVector(const FVector& V) const
{
	FVector AxisX;
	FVector AxisY;
	FVector AxisZ;
	GetAxes(AxisX, AxisY, AxisZ);
	// The axes are orthonormal, so dot products with them undo RotateVector without computing an
	// inverse.
	return FVector(AxisX | V, AxisY | V, AxisZ | V);
}

inline FRotator FVector::Rotation() const
{
	FRotator R;
	// A direction carries no roll, so that is set to 0. (1, 1, 0) gives yaw 45 and pitch 0, and a
	// zero vector gives zero angles because atan2(0, 0) is 0.
	R.Yaw = FMath::Atan2(Y, X) * (180.0f / PI);
	R.Pitch = FMath::Atan2(Z, FMath::Sqrt(X * X + Y * Y)) * (180.0f / PI);
	R.Roll = 0.0f;
	return R;
}

inline FRotator FVector::ToOrientationRotator() const { return Rotation(); }

inline float FMath::ClampAngle(float AngleDegrees, float MinAngleDegrees, float MaxAngleDegrees)
{
	// Half the arc running upwards from Min to Max, so a range may cross 180: 170 to -170 spans 20
	// and gives 10. Keep the span under 360, as a full turn wraps to 0 and leaves a single angle.
	const float MaxDelta = FRotator::ClampAxis(MaxAngleDegrees - MinAngleDegrees) * 0.5f;
	const float RangeCenter = FRotator::ClampAxis(MinAngleDegrees + MaxDelta);
	// Signed distance from the middle of the arc. For the range 170 to -170 the centre is 180; an
	// angle of 175 gives -5 and is kept, while 0 gives 180 and ends at -170.
	const float DeltaFromCenter = FRotator::NormalizeAxis(AngleDegrees - RangeCenter);
	if (DeltaFromCenter > MaxDelta)
	{
		return FRotator::NormalizeAxis(RangeCenter + MaxDelta);
	}
	if (DeltaFromCenter < -MaxDelta)
	{
		return FRotator::NormalizeAxis(RangeCenter - MaxDelta);
	}
	return FRotator::NormalizeAxis(AngleDegrees);
}

inline FRotator FMath::RInterpTo(const FRotator& Current, const FRotator& Target, float DeltaTime, float InterpSpeed)
{
	// Checked before the speed, so a frame with no elapsed time holds still even where a speed of
	// 0 would jump to the target.
	if (DeltaTime == 0.0f || Current == Target)
	{
		return Current;
	}
	if (InterpSpeed <= 0.0f)
	{
		return Target;
	}
	const float DeltaInterpSpeed = InterpSpeed * DeltaTime;
	// Normalising picks the shorter way: from yaw 170 to -170 the raw -340 becomes 20, so a half
	// step lands on 180.
	const FRotator Delta = (Target - Current).GetNormalized();
	if (Delta.IsNearlyZero())
	{
		return Target;
	}
	// The share is capped at 1, so a long frame reaches the target but does not overshoot.
	const FRotator DeltaMove = Delta * Clamp<float>(DeltaInterpSpeed, 0.0f, 1.0f);
	return (Current + DeltaMove).GetNormalized();
}

inline FRotator FMath::RInterpConstantTo(const FRotator& Current, const FRotator& Target, float DeltaTime, float InterpSpeed)
{
	if (DeltaTime == 0.0f || Current == Target)
	{
		return Current;
	}
	if (InterpSpeed <= 0.0f)
	{
		return Target;
	}
	const float DeltaInterpSpeed = InterpSpeed * DeltaTime;
	const FRotator DeltaMove = (Target - Current).GetNormalized();
	FRotator Result = Current;
	// Each angle has its own limit, so they may arrive at different times. At speed 90 and
	// DeltaTime 0.1 the limit is 9 degrees, and yaw 170 heading for -170 moves to 179.
	Result.Pitch += Clamp(DeltaMove.Pitch, -DeltaInterpSpeed, DeltaInterpSpeed);
	Result.Yaw += Clamp(DeltaMove.Yaw, -DeltaInterpSpeed, DeltaInterpSpeed);
	Result.Roll += Clamp(DeltaMove.Roll, -DeltaInterpSpeed, DeltaInterpSpeed);
	return Result.GetNormalized();
}
