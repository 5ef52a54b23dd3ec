/*
 * Places each child at an explicit position with an explicit size, whatever size the child itself
 * would like. A slot's alignment decides which point of the child lies on that position. Painting
 * arranges the children first and then stacks them in slot order.
 */
#include "Widgets/SCanvas.h"
#include "Layout/ArrangedChildren.h"

namespace Canvas
{
	// How far the child's top-left corner lies before its named point along one axis.
	float AlignmentShift(bool bCenter, bool bEnd, float Extent)
	{
		// For an extent of 80 the shift is 40 when centred, 80 at the end and 0 for any other
		// alignment, fill included.
		return bCenter ? Extent * 0.5f : (bEnd ? Extent : 0.0f);
	}
}

void SCanvas::Construct(const FArguments& InArgs)
{
	for (FSlot* Slot : InArgs.Slots)
	{
		Children.Add(Slot);
	}
}

SCanvas::FSlot& SCanvas::AddSlot()
{
	FSlot* Slot = new FSlot();
	Children.Add(Slot);
	return *Slot;
}

FVector2D SCanvas::ComputeDesiredSize(float) const
{
	// Children do not affect the size asked for, so the parent has to give the canvas its room.
	return FVector2D::ZeroVector;
}

void SCanvas::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		const FSlot& Slot = Children[Index];
		const EVisibility ChildVisibility = Slot.GetWidget()->GetVisibility();
		if (!ArrangedChildren.Accepts(ChildVisibility))
		{
			continue;
		}
		const FVector2D Size = Slot.SizeAttr.Get();
		// A child 80 wide at X 100 starts at 20 when aligned right and at 60 when centred.
		const FVector2D Offset = Slot.PositionAttr.Get() - FVector2D(
			Canvas::AlignmentShift(Slot.HAlignment == HAlign_Center, Slot.HAlignment == HAlign_Right, Size.X),
			Canvas::AlignmentShift(Slot.VAlignment == VAlign_Center, Slot.VAlignment == VAlign_Bottom, Size.Y));
		ArrangedChildren.AddWidget(ChildVisibility, FArrangedWidget(Slot.GetWidget(), AllottedGeometry.MakeChild(Offset, Size)));
	}
}

int32 SCanvas::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	FArrangedChildren& Arranged = GetArrangedScratch();
	// The scratch list must be filled before it is painted from.
	ArrangeChildren(AllottedGeometry, Arranged);
	return PaintArrangedChildrenStacked(Args, Arranged, MyCullingRect, OutDrawElements, LayerId, InWidgetStyle, bParentEnabled);
}
