/*
 * Places children by anchors, offsets and alignment relative to the canvas's own size. Arranging
 * sorts the children by Z-order, computes each axis separately and adds the results in paint
 * order; painting then stacks them in that order. The meaning of a slot's offset depends on its
 * anchors: margins on a stretched axis, position and size on an axis with a single anchor point.
 */
#include "Widgets/Layout/SConstraintCanvas.h"
#include "Layout/ArrangedChildren.h"

namespace ConstraintCanvas
{
	struct FAxisPlacement
	{
		float Position = 0.0f;
		float Size = 0.0f;
	};

	// One axis of a child's place: from Anchor Min to Max of Extent, with the offset's near and far values.
	FAxisPlacement PlaceAlong(float Extent, float AnchorMin, float AnchorMax, float Near, float Far, float ChildSize, float Alignment)
	{
		FAxisPlacement Placement;
		if (AnchorMin != AnchorMax)
		{
			// With the anchors apart, Near and Far are margins and neither ChildSize nor Alignment
			// counts. Over an extent of 1000 with anchors 0 and 1, Near 10 and Far 20, the child
			// starts at 10 and is 970 long.
			Placement.Position = AnchorMin * Extent + Near;
			Placement.Size = AnchorMax * Extent - Placement.Position - Far;
			return Placement;
		}
		// With a single anchor point, Alignment says which part of the child sits on it, and Far
		// is not used here. Extent 1000, anchor 0.5, Near 0, size 200 and alignment 0.5 give
		// position 400.
		Placement.Position = AnchorMin * Extent + Near - ChildSize * Alignment;
		Placement.Size = ChildSize;
		return Placement;
	}

	// Without auto-size, the offset's Right and Bottom are read as width and height. On a
	// stretched axis PlaceAlong ignores this result.
	FVector2D ChildSizeOf(const SConstraintCanvas::FSlot& Slot)
	{
		const FMargin Offset = Slot.OffsetAttr.Get();
		return Slot.AutoSizeAttr.Get() ? Slot.GetWidget()->GetDesiredSize() : FVector2D(Offset.Right, Offset.Bottom);
	}
}

void SConstraintCanvas::Construct(const FArguments& InArgs)
{
	for (FSlot* Slot : InArgs.Slots)
	{
		Children.Add(Slot);
	}
}

SConstraintCanvas::FSlot& SConstraintCanvas::AddSlot()
{
	FSlot* const Slot = new FSlot();
	Children.Add(Slot);
	// The slot is already in the canvas when the caller receives the reference to fill it in.
	return *Slot;
}

// Removes the first slot that holds the widget and returns false if there is none.
bool SConstraintCanvas::RemoveSlot(const TSharedRef<SWidget>& Widget)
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

FVector2D SConstraintCanvas::ComputeDesiredSize(float) const
{
	FVector2D Desired = FVector2D::ZeroVector;
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		const FSlot& Slot = Children[Index];
		if (Slot.GetWidget()->GetVisibility() == EVisibility::Collapsed)
		{
			continue;
		}
		const FMargin Offset = Slot.OffsetAttr.Get();
		const FAnchors Anchors = Slot.AnchorsAttr.Get();
		const FVector2D Size = ConstraintCanvas::ChildSizeOf(Slot);
		// A stretched axis takes its length from the canvas, so it adds nothing to the desired
		// size.
		if (!Anchors.IsStretchedHorizontal())
		{
			// The offset counts by its distance in either direction: a width of 100 at Left -30
			// asks for 130. The anchor's position is not considered.
			Desired.X = FMath::Max(Desired.X, Size.X + FMath::Abs(Offset.Left));
		}
		if (!Anchors.IsStretchedVertical())
		{
			Desired.Y = FMath::Max(Desired.Y, Size.Y + FMath::Abs(Offset.Top));
		}
	}
	return Desired;
}

void SConstraintCanvas::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	// Paint order: by Z-order, slots of equal Z-order in the order they were added (an insertion sort keeps it).
	PaintOrder.Reset();
	// PaintOrder holds indices into Children and is rebuilt on each call. Z-orders 2, 0, 2 give
	// the indices 1, 0, 2.
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		int32 Place = PaintOrder.Num();
		while (Place > 0 && Children[PaintOrder[Place - 1]].ZOrderAttr > Children[Index].ZOrderAttr)
		{
			--Place;
		}
		PaintOrder.Insert(Index, Place);
	}

	const FVector2D Allotted = AllottedGeometry.GetLocalSize();
	for (const int32 Index : PaintOrder)
	{
		const FSlot& Slot = Children[Index];
		const EVisibility ChildVisibility = Slot.GetWidget()->GetVisibility();
		if (!ArrangedChildren.Accepts(ChildVisibility))
		{
			continue;
		}
		const FMargin Offset = Slot.OffsetAttr.Get();
		const FAnchors Anchors = Slot.AnchorsAttr.Get();
		const FVector2D Alignment = Slot.AlignmentAttr.Get();
		const FVector2D Size = ConstraintCanvas::ChildSizeOf(Slot);
		const ConstraintCanvas::FAxisPlacement X = ConstraintCanvas::PlaceAlong(Allotted.X, Anchors.Minimum.X, Anchors.Maximum.X, Offset.Left, Offset.Right, Size.X, Alignment.X);
		const ConstraintCanvas::FAxisPlacement Y = ConstraintCanvas::PlaceAlong(Allotted.Y, Anchors.Minimum.Y, Anchors.Maximum.Y, Offset.Top, Offset.Bottom, Size.Y, Alignment.Y);
		ArrangedChildren.AddWidget(ChildVisibility, FArrangedWidget(Slot.GetWidget(), AllottedGeometry.MakeChild(FVector2D(X.Position, Y.Position), FVector2D(X.Size, Y.Size))));
	}
}

int32 SConstraintCanvas::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	FArrangedChildren& Arranged = GetArrangedScratch();
	// Fills the scratch list in paint order; the stacked painting below relies on that order.
	ArrangeChildren(AllottedGeometry, Arranged);
	return PaintArrangedChildrenStacked(Args, Arranged, MyCullingRect, OutDrawElements, LayerId, InWidgetStyle, bParentEnabled);
}
