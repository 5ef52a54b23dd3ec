/*
 * Holds four independent side widths, used here both as padding around slot content and as brush
 * slices. Arithmetic and comparison work side by side, while the sums turn the sides into an
 * offset or the total space taken along an axis.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "Types/SlateEnums.h"
#include "Margin.generated.h"

// Space around the four sides of a box, in Slate units.
USTRUCT(BlueprintType)
struct SLATECORE_API FMargin
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Left = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Top = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Right = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Bottom = 0.0f;

	FMargin() = default;
	// Not explicit, so a plain float converts to a margin with that value on all four sides.
	FMargin(float UniformMargin) : Left(UniformMargin), Top(UniformMargin), Right(UniformMargin), Bottom(UniformMargin) {}
	FMargin(float Horizontal, float Vertical) : Left(Horizontal), Top(Vertical), Right(Horizontal), Bottom(Vertical) {}
	FMargin(float InLeft, float InTop, float InRight, float InBottom) : Left(InLeft), Top(InTop), Right(InRight), Bottom(InBottom) {}

	FMargin operator*(float Scale) const { return FMargin(Left * Scale, Top * Scale, Right * Scale, Bottom * Scale); }
	FMargin operator+(const FMargin& Other) const { return FMargin(Left + Other.Left, Top + Other.Top, Right + Other.Right, Bottom + Other.Bottom); }
	// Exact float comparison with no tolerance, so values that differ only by rounding count as
	// different.
	bool operator==(const FMargin& Other) const { return Left == Other.Left && Top == Other.Top && Right == Other.Right && Bottom == Other.Bottom; }
	bool operator!=(const FMargin& Other) const { return !(*this == Other); }

	FVector2D GetTopLeft() const { return FVector2D(Left, Top); }
	// Both sides of each axis added up: FMargin(4, 2) has 4 left and right and 2 top and bottom,
	// which gives (8, 4).
	FVector2D GetDesiredSize() const { return FVector2D(Left + Right, Top + Bottom); }
	float GetTotalSpaceAlong(EOrientation Orientation) const { return Orientation == Orient_Horizontal ? Left + Right : Top + Bottom; }
};
