/*
 * Combines a quaternion, a translation and a per-axis scale into one transform, with mappings in
 * both directions. Forward mappings scale, rotate and translate; inverse mappings undo those steps
 * in reverse order. The setters do not normalise, so callers must supply unit quaternions. Because
 * the scale is kept as one vector applied before rotation, composition and Inverse can't express
 * the shear that arises when uneven scale meets rotation.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"

// Rotation, translation and 3D scale. A position is scaled, then rotated, then translated.
struct CORE_API FTransform
{
	static const FTransform Identity;

	FTransform() = default;
	explicit FTransform(const FVector& InTranslation) : Translation(InTranslation) {}
	explicit FTransform(const FQuat& InRotation) : Rotation(InRotation) {}
	explicit FTransform(const FRotator& InRotation) : Rotation(InRotation) {}
	FTransform(const FQuat& InRotation, const FVector& InTranslation, const FVector& InScale3D = FVector(1.0f, 1.0f, 1.0f))
		: Rotation(InRotation), Translation(InTranslation), Scale3D(InScale3D)
	{
	}
	FTransform(const FRotator& InRotation, const FVector& InTranslation, const FVector& InScale3D = FVector(1.0f, 1.0f, 1.0f))
		: Rotation(InRotation), Translation(InTranslation), Scale3D(InScale3D)
	{
	}

	FVector GetLocation() const { return Translation; }
	FVector GetTranslation() const { return Translation; }
	FQuat GetRotation() const { return Rotation; }
	FRotator Rotator() const { return Rotation.Rotator(); }
	FVector GetScale3D() const { return Scale3D; }
	void SetLocation(const FVector& Origin) { Translation = Origin; }
	void SetTranslation(const FVector& NewTranslation) { Translation = NewTranslation; }
	void AddToTranslation(const FVector& DeltaTranslation) { Translation += DeltaTranslation; }
	void SetRotation(const FQuat& NewRotation) { Rotation = NewRotation; }
	void SetScale3D(const FVector& NewScale3D) { Scale3D = NewScale3D; }
	// Relies on the member initialisers, which give no rotation, no offset and a scale of 1.
	void SetIdentity() { *this = FTransform(); }
	void SetComponents(const FQuat& InRotation, const FVector& InTranslation, const FVector& InScale3D)
	{
		Rotation = InRotation;
		Translation = InTranslation;
		Scale3D = InScale3D;
	}

	FVector TransformPosition(const FVector& V) const { return Rotation.RotateVector(Scale3D * V) + Translation; }
	FVector TransformPositionNoScale(const FVector& V) const { return Rotation.RotateVector(V) + Translation; }
	// Directions ignore the translation; only positions add it.
	FVector TransformVector(const FVector& V) const { return Rotation.RotateVector(Scale3D * V); }
	FVector TransformVectorNoScale(const FVector& V) const { return Rotation.RotateVector(V); }
	// The quaternion product applies its right side first, so Q is turned by this transform's
	// rotation.
	FQuat TransformRotation(const FQuat& Q) const { return Rotation * Q; }

	// Inverse mappings; a scale component of (nearly) zero maps to zero.
	FVector InverseTransformPosition(const FVector& V) const { return Rotation.UnrotateVector(V - Translation) * GetSafeScaleReciprocal(Scale3D); }
	FVector InverseTransformPositionNoScale(const FVector& V) const { return Rotation.UnrotateVector(V - Translation); }
	FVector InverseTransformVector(const FVector& V) const { return Rotation.UnrotateVector(V) * GetSafeScaleReciprocal(Scale3D); }
	FVector InverseTransformVectorNoScale(const FVector& V) const { return Rotation.UnrotateVector(V); }
	FQuat InverseTransformRotation(const FQuat& Q) const { return Rotation.Inverse() * Q; }

	FTransform Inverse() const
	{
		const FQuat InvRotation = Rotation.Inverse();
		const FVector InvScale = GetSafeScaleReciprocal(Scale3D);
		// The inverse transform also scales before it rotates, so the negated offset must pass
		// through both. With scale 2, offset (10, 0, 0) and no rotation, it gets scale 0.5 and
		// offset (-5, 0, 0): 3 maps to 16 and back to 3. With rotation this is exact for uniform
		// scale.
		const FVector InvTranslation = InvRotation.RotateVector(InvScale * -Translation);
		return FTransform(InvRotation, InvTranslation, InvScale);
	}

	// A * B applies A first, then B.
	FTransform operator*(const FTransform& Other) const
	{
		FTransform Result;
		// Operands are swapped because a quaternion product applies its right side first, while
		// this operator applies its left side first.
		Result.Rotation = Other.Rotation * Rotation;
		Result.Scale3D = Scale3D * Other.Scale3D;
		// Our origin is an ordinary point to Other, so it takes Other's scale, rotation and
		// offset.
		Result.Translation = Other.Rotation.RotateVector(Other.Scale3D * Translation) + Other.Translation;
		return Result;
	}

	FVector GetUnitAxis(EAxis::Type InAxis) const
	{
		// A value other than X or Y selects Z, whereas FMatrix::GetScaledAxis returns zero for an
		// unknown axis. Scale is left out, so the length stays 1.
		const FVector Axis = InAxis == EAxis::X ? FVector(1.0f, 0.0f, 0.0f) : InAxis == EAxis::Y ? FVector(0.0f, 1.0f, 0.0f) : FVector(0.0f, 0.0f, 1.0f);
		return Rotation.RotateVector(Axis);
	}

	bool Equals(const FTransform& Other, float Tolerance = KINDA_SMALL_NUMBER) const
	{
		// Rotations match under either quaternion sign, since FQuat::Equals accepts both.
		return Rotation.Equals(Other.Rotation, Tolerance) && Translation.Equals(Other.Translation, Tolerance) && Scale3D.Equals(Other.Scale3D, Tolerance);
	}

	bool ContainsNaN() const { return Rotation.ContainsNaN() || Translation.ContainsNaN() || Scale3D.ContainsNaN(); }

	static FVector GetSafeScaleReciprocal(const FVector& InScale, float Tolerance = SMALL_NUMBER)
	{
		// A flattened axis can't be recovered, so it gets 0 in place of an infinite factor that
		// would spread through later results. (2, 0, -4) gives (0.5, 0, -0.25).
		return FVector(
			FMath::Abs(InScale.X) <= Tolerance ? 0.0f : 1.0f / InScale.X,
			FMath::Abs(InScale.Y) <= Tolerance ? 0.0f : 1.0f / InScale.Y,
			FMath::Abs(InScale.Z) <= Tolerance ? 0.0f : 1.0f / InScale.Z);
	}

	FString ToString() const
	{
		// The rotation is printed as pitch, yaw and roll, so the text doesn't keep the
		// quaternion's sign.
		const FRotator R(Rotator());
		return FString::Printf(TEXT("%f,%f,%f|%f,%f,%f|%f,%f,%f"), Translation.X, Translation.Y, Translation.Z, R.Pitch, R.Yaw, R.Roll, Scale3D.X, Scale3D.Y, Scale3D.Z);
	}

	// Public so that the reflection layer can describe the members; engine-style code uses the accessors.
	FQuat Rotation = FQuat(0.0f, 0.0f, 0.0f, 1.0f);
	FVector Translation = FVector(0.0f, 0.0f, 0.0f);
	FVector Scale3D = FVector(1.0f, 1.0f, 1.0f);
};
