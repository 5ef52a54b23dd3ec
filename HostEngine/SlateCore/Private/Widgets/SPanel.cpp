/*
 * Paints a panel's children from a freshly arranged list. The children either share one layer or
 * are stacked on rising layers; both ways return the highest layer reached, so that the caller can
 * draw above it, or the incoming layer when there are no children.
 */
#include "Widgets/SPanel.h"

int32 SPanel::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	FArrangedChildren& Arranged = GetArrangedScratch();
	ArrangeChildren(AllottedGeometry, Arranged);
	return PaintArrangedChildren(Args, Arranged, MyCullingRect, OutDrawElements, LayerId, InWidgetStyle, bParentEnabled);
}

int32 SPanel::PaintArrangedChildren(const FPaintArgs& Args, const FArrangedChildren& ArrangedChildren, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	const FPaintArgs ChildArgs = Args.WithNewParent(this);
	const bool bEnabled = bParentEnabled && IsEnabled();
	int32 MaxLayerId = LayerId;
	for (int32 Index = 0; Index < ArrangedChildren.Num(); ++Index)
	{
		const FArrangedWidget& Child = ArrangedChildren[Index];
		// Every child starts at the same LayerId, so siblings may share layers. Starting at 5,
		// children that return 5 and 7 give 7.
		MaxLayerId = FMath::Max(MaxLayerId, Child.Widget->Paint(ChildArgs, Child.Geometry, MyCullingRect, OutDrawElements, LayerId, InWidgetStyle, bEnabled));
	}
	return MaxLayerId;
}

int32 SPanel::PaintArrangedChildrenStacked(const FPaintArgs& Args, const FArrangedChildren& ArrangedChildren, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	const FPaintArgs ChildArgs = Args.WithNewParent(this);
	const bool bEnabled = bParentEnabled && IsEnabled();
	int32 MaxLayerId = LayerId;
	for (int32 Index = 0; Index < ArrangedChildren.Num(); ++Index)
	{
		const FArrangedWidget& Child = ArrangedChildren[Index];
		// Each child starts above everything the previous ones drew: from 5, the first paints at
		// 6, and if it returns 8 the next paints at 9. A child that is not visible returns the
		// layer it was given, so it still uses one up.
		MaxLayerId = FMath::Max(MaxLayerId, Child.Widget->Paint(ChildArgs, Child.Geometry, MyCullingRect, OutDrawElements, MaxLayerId + 1, InWidgetStyle, bEnabled));
	}
	return MaxLayerId;
}

FArrangedChildren& SPanel::GetArrangedScratch() const
{
	// Emptied on each call, so a list obtained earlier from the same panel loses its contents.
	ArrangedScratch.Reset();
	return ArrangedScratch;
}
