/*
 * Carries points and sizes between nested coordinate spaces, with transforms that can be chained
 * from child to window and inverted to go back.
 */
#pragma once

#include "CoreMinimal.h"

// A uniform scale followed by a translation: maps a widget's local space to its parent's (or the window's).
class SLATECORE_API FSlateLayoutTransform
{
public:
	FSlateLayoutTransform() = default;
	explicit FSlateLayoutTransform(float InScale) : Scale(InScale) {}
	explicit FSlateLayoutTransform(const FVector2D& InTranslation) : Translation(InTranslation) {}
	FSlateLayoutTransform(float InScale, const FVector2D& InTranslation) : Scale(InScale), Translation(InTranslation) {}

	float GetScale() const { return Scale; }
	const FVector2D& GetTranslation() const { return Translation; }

	FVector2D TransformPoint(const FVector2D& Point) const { return Point * Scale + Translation; }
	// For sizes and distances, which scale but must not pick up the translation.
	FVector2D TransformVector(const FVector2D& Vector) const { return Vector * Scale; }
	// Needs a non-zero scale. Scale 2 with translation (10, 20) inverts to scale 0.5 with (-5,
	// -10): (3, 4) maps to (16, 28) and back to (3, 4).
	FSlateLayoutTransform Inverse() const { return FSlateLayoutTransform(1.0f / Scale, -Translation / Scale); }

	// This transform applied first, then Other.
	FSlateLayoutTransform Concatenate(const FSlateLayoutTransform& Other) const
	{
		// This translation is expressed in Other's input space, so Other has to transform it.
		// Scale 2, offset 10, followed by scale 3, offset 1, gives scale 6, offset 31; swapping
		// the order gives offset 12.
		return FSlateLayoutTransform(Scale * Other.Scale, Other.TransformPoint(Translation));
	}

	bool operator==(const FSlateLayoutTransform& Other) const { return Scale == Other.Scale && Translation == Other.Translation; }
	bool operator!=(const FSlateLayoutTransform& Other) const { return !(*this == Other); }

private:
	float Scale = 1.0f;
	FVector2D Translation = FVector2D::ZeroVector;
};

inline FSlateLayoutTransform Concatenate(const FSlateLayoutTransform& First, const FSlateLayoutTransform& Second) { return First.Concatenate(Second); }
