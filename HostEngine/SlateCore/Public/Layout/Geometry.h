#pragma once

#include "CoreMinimal.h"
#include "Layout/PaintGeometry.h"
#include "Layout/SlateRect.h"
#include "Rendering/SlateLayoutTransform.h"
#include "Rendering/SlateRenderTransform.h"

// The space a widget was given: its local size and the transforms from its local space to the window, one for
// layout (offsets and scale) and one for painting (layout plus every render transform on the way down).
struct SLATECORE_API FGeometry
{
	FGeometry() = default;

	// The geometry of a window or root of the given size.
	static FGeometry MakeRoot(const FVector2D& InLocalSize, const FSlateLayoutTransform& InLayoutTransform);
	static FGeometry MakeRoot(const FVector2D& InLocalSize, const FSlateLayoutTransform& InLayoutTransform, const FSlateRenderTransform& InRenderTransform);

	// A child placed at ChildOffset (local units of this geometry) with its own size and scale.
	FGeometry MakeChild(const FVector2D& ChildOffset, const FVector2D& InLocalSize, float ChildScale = 1.0f) const;
	FGeometry MakeChild(const FVector2D& InLocalSize, const FSlateLayoutTransform& LayoutTransform) const;

	// The same box painted through an extra render transform, applied in local space (the host ignores the pivot).
	FGeometry MakeChild(const FSlateRenderTransform& RenderTransform) const;

	FPaintGeometry ToPaintGeometry() const { return ToPaintGeometry(FVector2D::ZeroVector, Size, 1.0f); }
	FPaintGeometry ToPaintGeometry(const FVector2D& LocalOffset, const FVector2D& LocalSize, float LocalScale = 1.0f) const;

	const FVector2D& GetLocalSize() const { return Size; }
	const FVector2D& GetAbsolutePosition() const { return AbsolutePosition; }
	FVector2D GetAbsoluteSize() const { return Size * Scale; }
	FVector2D LocalToAbsolute(const FVector2D& LocalCoordinate) const { return GetAccumulatedLayoutTransform().TransformPoint(LocalCoordinate); }
	FVector2D AbsoluteToLocal(const FVector2D& AbsoluteCoordinate) const { return GetAccumulatedLayoutTransform().Inverse().TransformPoint(AbsoluteCoordinate); }
	FSlateLayoutTransform GetAccumulatedLayoutTransform() const { return FSlateLayoutTransform(Scale, AbsolutePosition); }
	const FSlateRenderTransform& GetAccumulatedRenderTransform() const { return AccumulatedRenderTransform; }
	FSlateRect GetLayoutBoundingRect() const { return FSlateRect::FromPointAndExtent(AbsolutePosition, GetAbsoluteSize()); }
	FSlateRect GetRenderBoundingRect() const;
	bool IsUnderLocation(const FVector2D& AbsoluteCoordinate) const { return GetRenderBoundingRect().ContainsPoint(AbsoluteCoordinate); }

	bool operator==(const FGeometry& Other) const;
	bool operator!=(const FGeometry& Other) const { return !(*this == Other); }

	// Local size in units of this geometry.
	FVector2D Size = FVector2D::ZeroVector;

	// Accumulated layout scale (the DPI scale times every child scale).
	float Scale = 1.0f;

	// Window-space layout position of the top-left corner.
	FVector2D AbsolutePosition = FVector2D::ZeroVector;

	// Layout position relative to the parent geometry, in the parent's units.
	FVector2D Position = FVector2D::ZeroVector;

private:
	FSlateRenderTransform AccumulatedRenderTransform;
};
