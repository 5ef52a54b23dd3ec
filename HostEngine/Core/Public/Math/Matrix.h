/*
 * Builds 4x4 transform matrices, applies them to vectors and converts between matrices and
 * rotators. FRotationMatrix fills the axis rows of its FMatrix base from FRotator::GetAxes, and
 * FMatrix::Rotator goes the other way by building such a matrix for comparison, so both depend on
 * the same axis convention. The vector transforms read the three axis rows and the origin row but
 * not the fourth column, so no perspective divide takes place.
 */
#pragma once

#include "CoreTypes.h"
#include "Math/Axis.h"
#include "Math/Rotator.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

// 4x4 matrix acting on row vectors (V' = V * M), as in the engine; rows 0..2 are the axes, row 3 the origin.
struct CORE_API FMatrix
{
	// A default matrix is the identity; FRotationMatrix relies on this for row 3 and column 3,
	// which it does not write.
	float M[4][4] = {{1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f}};

	static const FMatrix Identity;

	FMatrix() = default;
	FMatrix(const FVector& InX, const FVector& InY, const FVector& InZ, const FVector& InW)
	{
		SetAxis(0, InX);
		SetAxis(1, InY);
		SetAxis(2, InZ);
		SetAxis(3, InW);
		M[0][3] = 0.0f;
		M[1][3] = 0.0f;
		M[2][3] = 0.0f;
		M[3][3] = 1.0f;
	}

	// With row vectors, A * B applies A first and then B.
	FMatrix operator*(const FMatrix& Other) const
	{
		FMatrix Result;
		for (int32 Row = 0; Row < 4; ++Row)
		{
			for (int32 Col = 0; Col < 4; ++Col)
			{
				Result.M[Row][Col] = M[Row][0] * Other.M[0][Col] + M[Row][1] * Other.M[1][Col] + M[Row][2] * Other.M[2][Col] + M[Row][3] * Other.M[3][Col];
			}
		}
		return Result;
	}

	// Exact compare without tolerance, so a matrix holding a NaN differs from itself.
	bool operator==(const FMatrix& Other) const
	{
		for (int32 Row = 0; Row < 4; ++Row)
		{
			for (int32 Col = 0; Col < 4; ++Col)
			{
				if (M[Row][Col] != Other.M[Row][Col])
				{
					return false;
				}
			}
		}
		return true;
	}

	bool operator!=(const FMatrix& Other) const { return !(*this == Other); }

	FVector TransformPosition(const FVector& V) const { return TransformVector(V) + GetOrigin(); }
	FVector TransformVector(const FVector& V) const
	{
		return FVector(
			V.X * M[0][0] + V.Y * M[1][0] + V.Z * M[2][0],
			V.X * M[0][1] + V.Y * M[1][1] + V.Z * M[2][1],
			V.X * M[0][2] + V.Y * M[1][2] + V.Z * M[2][2]);
	}

	// For a pure rotation the transpose is also the inverse.
	FMatrix GetTransposed() const
	{
		FMatrix Result;
		for (int32 Row = 0; Row < 4; ++Row)
		{
			for (int32 Col = 0; Col < 4; ++Col)
			{
				Result.M[Row][Col] = M[Col][Row];
			}
		}
		return Result;
	}

	FVector GetOrigin() const { return FVector(M[3][0], M[3][1], M[3][2]); }

	FVector GetScaledAxis(EAxis::Type Axis) const
	{
		// A value other than X, Y or Z becomes -1 and yields a zero vector, which avoids indexing
		// outside the matrix.
		const int32 Row = Axis == EAxis::X ? 0 : Axis == EAxis::Y ? 1 : Axis == EAxis::Z ? 2 : -1;
		return Row < 0 ? FVector::ZeroVector : FVector(M[Row][0], M[Row][1], M[Row][2]);
	}

	// The axis as a safe normal: zero when its squared length is below SMALL_NUMBER.
	FVector GetUnitAxis(EAxis::Type Axis) const { return GetScaledAxis(Axis).GetSafeNormal(); }

	void GetScaledAxes(FVector& X, FVector& Y, FVector& Z) const
	{
		X = GetScaledAxis(EAxis::X);
		Y = GetScaledAxis(EAxis::Y);
		Z = GetScaledAxis(EAxis::Z);
	}

	void GetUnitAxes(FVector& X, FVector& Y, FVector& Z) const
	{
		X = GetUnitAxis(EAxis::X);
		Y = GetUnitAxis(EAxis::Y);
		Z = GetUnitAxis(EAxis::Z);
	}

	// Row must be 0 to 3. Column 3 is left as it was, which is why the four-vector constructor
	// sets it separately.
	void SetAxis(int32 Row, const FVector& Axis)
	{
		M[Row][0] = Axis.X;
		M[Row][1] = Axis.Y;
		M[Row][2] = Axis.Z;
	}

	FRotator Rotator() const;
};

// Pure rotation matrix of a rotator.
struct FRotationMatrix : public FMatrix
{
	explicit FRotationMatrix(const FRotator& Rot)
	{
		FVector AxisX;
		FVector AxisY;
		FVector AxisZ;
		Rot.GetAxes(AxisX, AxisY, AxisZ);
		SetAxis(0, AxisX);
		SetAxis(1, AxisY);
		SetAxis(2, AxisZ);
	}

	static FMatrix Make(const FRotator& Rot) { return FRotationMatrix(Rot); }

	// Rotation whose X axis points along XAxis; the Z axis stays as close to world up as possible.
	static FMatrix MakeFromX(const FVector& XAxis)
	{
		const FVector NewX = XAxis.GetSafeNormal();
		// The cross product with world up vanishes when NewX is almost vertical, so from |Z| =
		// 0.9999 on world X stands in. For (1, 0, 0) the result is the identity.
		const FVector UpVector = (FMath::Abs(NewX.Z) < (1.0f - KINDA_SMALL_NUMBER)) ? FVector(0.0f, 0.0f, 1.0f) : FVector(1.0f, 0.0f, 0.0f);
		const FVector NewY = (UpVector ^ NewX).GetSafeNormal();
		const FVector NewZ = NewX ^ NewY;
		return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
	}

	// Same scheme as MakeFromX, built around Z. For (0, 0, 1) the fallback up vector is used,
	// giving X = (0, -1, 0) and Y = (1, 0, 0), so straight up does not return the identity.
	static FMatrix MakeFromZ(const FVector& ZAxis)
	{
		const FVector NewZ = ZAxis.GetSafeNormal();
		const FVector UpVector = (FMath::Abs(NewZ.Z) < (1.0f - KINDA_SMALL_NUMBER)) ? FVector(0.0f, 0.0f, 1.0f) : FVector(1.0f, 0.0f, 0.0f);
		const FVector NewX = (UpVector ^ NewZ).GetSafeNormal();
		const FVector NewY = NewZ ^ NewX;
		return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
	}
};

// Defined after FRotationMatrix because it builds one. Pitch and yaw come from the X axis alone,
// and atan2 takes ratios, so a positive uniform scale does not alter the angles.
inline FRotator FMatrix::Rotator() const
{
	const FVector XAxis = GetScaledAxis(EAxis::X);
	const FVector YAxis = GetScaledAxis(EAxis::Y);
	const FVector ZAxis = GetScaledAxis(EAxis::Z);
	FRotator Result(
		FMath::Atan2(XAxis.Z, FMath::Sqrt(FMath::Square(XAxis.X) + FMath::Square(XAxis.Y))) * 180.0f / PI,
		FMath::Atan2(XAxis.Y, XAxis.X) * 180.0f / PI,
		0.0f);
	const FVector SYAxis = FRotationMatrix(Result).GetScaledAxis(EAxis::Y);
	// SYAxis is where Y would point with no roll. The dot products of the real Z and Y axes with
	// it are the sine and cosine of the roll, so this step needs pitch and yaw to be final.
	Result.Roll = FMath::Atan2(ZAxis | SYAxis, YAxis | SYAxis) * 180.0f / PI;
	return Result;
}
