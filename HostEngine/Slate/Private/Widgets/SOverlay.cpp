/*
 * Stacks children on top of one another in the same area, in the order of their slots. Each child
 * is aligned in the full area independently of the others, and the size asked for is the largest
 * that any child needs on each axis. Painting arranges into a scratch list and then paints that
 * list stacked.
 */
#include "Widgets/SOverlay.h"
#include "Layout/ArrangedChildren.h"
#include "Layout/LayoutUtils.h"

void SOverlay::Construct(const FArguments& InArgs)
{
	for (FOverlaySlot* Slot : InArgs.Slots)
	{
		Children.Add(Slot);
	}
}

SOverlay::FOverlaySlot& SOverlay::AddSlot()
{
	FOverlaySlot* const Slot = new FOverlaySlot();
	Children.Add(Slot);
	// The slot has already been added when its reference is returned, so the caller sets its
	// alignment and padding in place.
	return *Slot;
}

// Removes the first slot that holds the widget; false means that none did.
bool SOverlay::RemoveSlot(const TSharedRef<SWidget>& Widget)
{
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		if (Children[Index].GetWidget() == Widget)
		{
			Children.RemoveAt(Index);
			return true;
		}
	}
	return false;
}

FVector2D SOverlay::ComputeDesiredSize(float) const
{
	FVector2D MaxSize = FVector2D::ZeroVector;
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		const FOverlaySlot& Slot = Children[Index];
		// A collapsed child asks for nothing, and its padding is dropped with it.
		if (Slot.GetWidget()->GetVisibility() == EVisibility::Collapsed)
		{
			continue;
		}
		const FVector2D Size = Slot.GetWidget()->GetDesiredSize() + Slot.SlotPadding.Get().GetDesiredSize();
		// Width and height may come from different children: 100 × 20 and 40 × 60 give 100 × 60.
		MaxSize = FVector2D(FMath::Max(MaxSize.X, Size.X), FMath::Max(MaxSize.Y, Size.Y));
	}
	return MaxSize;
}

void SOverlay::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	const FVector2D Allotted = AllottedGeometry.GetLocalSize();
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		const FOverlaySlot& Slot = Children[Index];
		const EVisibility ChildVisibility = Slot.GetWidget()->GetVisibility();
		// The list decides by visibility which children it takes; skipping the others early saves
		// their layout.
		if (!ArrangedChildren.Accepts(ChildVisibility))
		{
			continue;
		}
		const FVector2D Desired = Slot.GetWidget()->GetDesiredSize();
		const FMargin Padding = Slot.SlotPadding.Get();
		// Both axes start from the full allotted size, so one child's size or padding never shifts
		// another.
		const AlignmentArrangeResult X = AlignChild(Orient_Horizontal, Allotted.X, Desired.X, Padding, Slot.HAlignment);
		const AlignmentArrangeResult Y = AlignChild(Orient_Vertical, Allotted.Y, Desired.Y, Padding, Slot.VAlignment);
		ArrangedChildren.AddWidget(ChildVisibility, FArrangedWidget(Slot.GetWidget(), AllottedGeometry.MakeChild(FVector2D(X.Offset, Y.Offset), FVector2D(X.Size, Y.Size))));
	}
}

int32 SOverlay::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	FArrangedChildren& Arranged = GetArrangedScratch();
	ArrangeChildren(AllottedGeometry, Arranged);
	return PaintArrangedChildrenStacked(Args, Arranged, MyCullingRect, OutDrawElements, LayerId, InWidgetStyle, bParentEnabled);
}
