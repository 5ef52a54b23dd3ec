/*
 * Builds the geometry of a widget tree from the root down. Each geometry carries two accumulated
 * transforms: the layout one, held as Scale and AbsolutePosition, and the render one. MakeRoot
 * starts both and MakeChild extends them, while painting and the bounding rectangle use the render
 * transform alone.
 */
#include "Layout/Geometry.h"

FGeometry FGeometry::MakeRoot(const FVector2D& InLocalSize, const FSlateLayoutTransform& InLayoutTransform)
{
	return MakeRoot(InLocalSize, InLayoutTransform, InLayoutTransform);
}

FGeometry FGeometry::MakeRoot(const FVector2D& InLocalSize, const FSlateLayoutTransform& InLayoutTransform, const FSlateRenderTransform& InRenderTransform)
{
	FGeometry Root;
	Root.Size = InLocalSize;
	Root.Scale = InLayoutTransform.GetScale();
	Root.AbsolutePosition = InLayoutTransform.GetTranslation();
	Root.Position = InLayoutTransform.GetTranslation();
	Root.AccumulatedRenderTransform = InRenderTransform;
	return Root;
}

FGeometry FGeometry::MakeChild(const FVector2D& ChildOffset, const FVector2D& InLocalSize, float ChildScale) const
{
	return MakeChild(InLocalSize, FSlateLayoutTransform(ChildScale, ChildOffset));
}

FGeometry FGeometry::MakeChild(const FVector2D& InLocalSize, const FSlateLayoutTransform& LayoutTransform) const
{
	FGeometry Child;
	Child.Size = InLocalSize;
	Child.Position = LayoutTransform.GetTranslation();
	// The child's own transform applies first, then the parent's. An offset of (10, 5) in a parent
	// at (100, 50) with scale 2 lands at (120, 60).
	const FSlateLayoutTransform ChildLayout = LayoutTransform.Concatenate(GetAccumulatedLayoutTransform());
	Child.Scale = ChildLayout.GetScale();
	Child.AbsolutePosition = ChildLayout.GetTranslation();
	Child.AccumulatedRenderTransform = LayoutTransform.Concatenate(AccumulatedRenderTransform);
	return Child;
}

FGeometry FGeometry::MakeChild(const FSlateRenderTransform& RenderTransform) const
{
	// Size and layout stay as they are, so a render transform moves what is drawn without
	// affecting arrangement.
	FGeometry Child = *this;
	Child.AccumulatedRenderTransform = RenderTransform.Concatenate(AccumulatedRenderTransform);
	return Child;
}

FPaintGeometry FGeometry::ToPaintGeometry(const FVector2D& LocalOffset, const FVector2D& LocalSize, float LocalScale) const
{
	const FSlateRenderTransform Local(LocalScale, LocalOffset);
	// LocalSize is passed unscaled because the transform already carries the scale.
	return FPaintGeometry(Local.Concatenate(AccumulatedRenderTransform), LocalSize);
}

FSlateRect FGeometry::GetRenderBoundingRect() const
{
	const FVector2D TopLeft = AccumulatedRenderTransform.TransformPoint(FVector2D::ZeroVector);
	// The size is transformed as a vector, so the translation is not added a second time.
	return FSlateRect::FromPointAndExtent(TopLeft, AccumulatedRenderTransform.TransformVector(Size));
}

bool FGeometry::operator==(const FGeometry& Other) const
{
	// Position is not compared: geometries that differ only in their offset within the parent are
	// equal.
	return Size == Other.Size && Scale == Other.Scale && AbsolutePosition == Other.AbsolutePosition && AccumulatedRenderTransform == Other.AccumulatedRenderTransform;
}
