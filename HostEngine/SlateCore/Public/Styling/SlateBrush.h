#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "Layout/Margin.h"
#include "Styling/SlateColor.h"
#include "SlateBrush.generated.h"

class UObject;

namespace ESlateBrushDrawType
{
	// How a box element draws its brush.
	enum Type
	{
		// Nothing is drawn.
		NoDrawType,
		// Nine-sliced: the corners keep Margin × ImageSize, the edges and the middle stretch.
		Box,
		// The edges and corners of the nine slices only (the host draws it like Box).
		Border,
		// The image stretched over the whole box.
		Image,
	};
}

namespace ESlateBrushTileType
{
	enum Type
	{
		NoTile,
		Horizontal,
		Vertical,
		Both,
	};
}

// What a box element draws: a resource (a texture; none draws white), the part of it to use and how it is sliced.
USTRUCT(BlueprintType)
struct SLATECORE_API FSlateBrush
{
	GENERATED_BODY()

	FSlateBrush() = default;

	// Size of the image in Slate units; with DrawAs Box the corners are Margin × ImageSize.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FVector2D ImageSize = FVector2D(32.0f, 32.0f);

	// Slices of a Box brush as fractions of the image (0 to 1 on each side).
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FMargin Margin;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FSlateColor TintColor = FSlateColor(FLinearColor::White);

	TEnumAsByte<ESlateBrushDrawType::Type> DrawAs = ESlateBrushDrawType::Image;
	TEnumAsByte<ESlateBrushTileType::Type> Tiling = ESlateBrushTileType::NoTile;

	UObject* GetResourceObject() const { return ResourceObject; }
	void SetResourceObject(UObject* InResourceObject) { ResourceObject = InResourceObject; }
	bool HasUObject() const { return ResourceObject != nullptr; }
	FName GetResourceName() const { return ResourceName; }

	// The part of the resource to draw, in 0..1 texture coordinates. An invalid region means the whole resource.
	const FBox2D& GetUVRegion() const { return UVRegion; }
	void SetUVRegion(const FBox2D& InUVRegion) { UVRegion = InUVRegion; }

	const FVector2D& GetImageSize() const { return ImageSize; }
	const FMargin& GetMargin() const { return Margin; }
	ESlateBrushDrawType::Type GetDrawType() const { return DrawAs; }
	FLinearColor GetTint(const FWidgetStyle& InWidgetStyle) const { return TintColor.GetColor(InWidgetStyle); }

	bool operator==(const FSlateBrush& Other) const;
	bool operator!=(const FSlateBrush& Other) const { return !(*this == Other); }

protected:
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	UObject* ResourceObject = nullptr;

	UPROPERTY()
	FName ResourceName;

	UPROPERTY()
	FBox2D UVRegion;
};
