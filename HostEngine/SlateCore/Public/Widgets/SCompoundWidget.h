#pragma once

#include "CoreMinimal.h"
#include "Layout/ArrangedChildren.h"
#include "Layout/Children.h"
#include "SlotBase.h"
#include "Widgets/SWidget.h"

// The slot of a compound widget's one child: padding and alignment.
class SLATECORE_API FSimpleSlot
	: public TSlotBase<FSimpleSlot>
	, public TSupportsContentAlignmentMixin<FSimpleSlot>
	, public TSupportsContentPaddingMixin<FSimpleSlot>
{
public:
	FSimpleSlot() : TSupportsContentAlignmentMixin<FSimpleSlot>(HAlign_Fill, VAlign_Fill) {}
};

// A widget made of one child widget in ChildSlot. It tints its content with ColorAndOpacity and hands its
// foreground colour down; its desired size is the child's plus the slot padding.
class SLATECORE_API SCompoundWidget : public SWidget
{
public:
	FChildren* GetChildren() override { return &ChildSlot; }

	void SetColorAndOpacity(const TAttribute<FLinearColor>& InColorAndOpacity) { ColorAndOpacity = InColorAndOpacity; }
	void SetForegroundColor(const TAttribute<FSlateColor>& InForegroundColor) { ForegroundColor = InForegroundColor; }
	FLinearColor GetColorAndOpacity() const { return ColorAndOpacity.Get(); }

protected:
	SCompoundWidget();

	int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;
	FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;

	TSupportsOneChildMixin<FSimpleSlot> ChildSlot;
	TAttribute<FLinearColor> ColorAndOpacity = FLinearColor::White;
	TAttribute<FSlateColor> ForegroundColor = FSlateColor::UseForeground();

private:
	mutable FArrangedChildren ArrangedScratch;
};
