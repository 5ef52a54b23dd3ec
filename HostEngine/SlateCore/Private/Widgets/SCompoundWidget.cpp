/*
 * Lays out and paints a widget with a single child slot. The desired size is the child's plus
 * padding; arranging aligns the child within the allotted space using the size cached by the
 * prepass; painting arranges again and passes the child a tinted style.
 */
#include "Widgets/SCompoundWidget.h"
#include "Layout/ArrangedChildren.h"
#include "Layout/LayoutUtils.h"

SCompoundWidget::SCompoundWidget() = default;

int32 SCompoundWidget::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	// Arranging appends to the list, so the previous child has to go first.
	ArrangedScratch.Reset();
	ArrangeChildren(AllottedGeometry, ArrangedScratch);
	if (ArrangedScratch.Num() == 0)
	{
		return LayerId;
	}
	FWidgetStyle ContentStyle = InWidgetStyle;
	ContentStyle.BlendColorAndOpacityTint(ColorAndOpacity.Get());
	// The foreground is resolved against the incoming style, so a color set to use the foreground
	// inherits the parent's.
	ContentStyle.SetForegroundColor(ForegroundColor.Get().GetColor(InWidgetStyle));
	// Refers into ArrangedScratch, which therefore must stay untouched until the child's Paint
	// returns.
	const FArrangedWidget& Child = ArrangedScratch[0];
	return Child.Widget->Paint(Args.WithNewParent(this), Child.Geometry, MyCullingRect, OutDrawElements, LayerId, ContentStyle, bParentEnabled && IsEnabled());
}

FVector2D SCompoundWidget::ComputeDesiredSize(float) const
{
	const TSharedRef<SWidget>& Child = ChildSlot.GetWidget();
	// A collapsed child takes its padding with it, while a hidden one still takes up room. A 50 by
	// 20 child with 5 of padding on each side asks for 60 by 30.
	if (Child->GetVisibility() == EVisibility::Collapsed)
	{
		return FVector2D::ZeroVector;
	}
	return Child->GetDesiredSize() + ChildSlot.SlotPadding.Get().GetDesiredSize();
}

void SCompoundWidget::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	const TSharedRef<SWidget>& Child = ChildSlot.GetWidget();
	const EVisibility ChildVisibility = Child->GetVisibility();
	if (!ArrangedChildren.Accepts(ChildVisibility))
	{
		return;
	}
	const FVector2D Allotted = AllottedGeometry.GetLocalSize();
	const FVector2D Desired = Child->GetDesiredSize();
	const FMargin Padding = ChildSlot.SlotPadding.Get();
	const AlignmentArrangeResult X = AlignChild(Orient_Horizontal, Allotted.X, Desired.X, Padding, ChildSlot.HAlignment);
	const AlignmentArrangeResult Y = AlignChild(Orient_Vertical, Allotted.Y, Desired.Y, Padding, ChildSlot.VAlignment);
	// Passes on the visibility read above, so the filter decides on the same value both times.
	ArrangedChildren.AddWidget(ChildVisibility, FArrangedWidget(Child, AllottedGeometry.MakeChild(FVector2D(X.Offset, Y.Offset), FVector2D(X.Size, Y.Size))));
}
