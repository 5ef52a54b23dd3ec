#pragma once

#include "CoreMinimal.h"
#include "Layout/Children.h"
#include "SlotBase.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SPanel.h"

// A panel whose children all take its whole area, each placed in it by its slot's padding and alignment. Later
// children paint above earlier ones; its desired size is the largest child's with padding.
class SLATE_API SOverlay : public SPanel
{
public:
	class SLATE_API FOverlaySlot
		: public TSlotBase<FOverlaySlot>
		, public TSupportsContentAlignmentMixin<FOverlaySlot>
		, public TSupportsContentPaddingMixin<FOverlaySlot>
	{
	public:
		FOverlaySlot() : TSupportsContentAlignmentMixin<FOverlaySlot>(HAlign_Fill, VAlign_Fill) {}
	};

	SLATE_BEGIN_ARGS(SOverlay) {}
		SLATE_SUPPORTS_SLOT(SOverlay::FOverlaySlot)
	SLATE_END_ARGS()

	static FOverlaySlot& Slot() { return *(new FOverlaySlot()); }

	void Construct(const FArguments& InArgs);

	FOverlaySlot& AddSlot();
	// Removes the slot holding Widget; false when no slot holds it.
	bool RemoveSlot(const TSharedRef<SWidget>& Widget);
	void ClearChildren() { Children.Empty(); }
	int32 GetNumWidgets() const { return Children.Num(); }

	FChildren* GetChildren() override { return &Children; }

protected:
	// Each child from one layer above the highest its predecessors used.
	int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;
	FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;

private:
	TPanelChildren<FOverlaySlot> Children;
};
