#pragma once

#include "CoreMinimal.h"
#include "Layout/Children.h"
#include "Layout/Margin.h"
#include "SlotBase.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/Layout/Anchors.h"
#include "Widgets/SPanel.h"

// A panel that places each child relative to anchors in its own area. Along an axis with one anchor point the
// offset's left (top) is the position from that point and its right (bottom) the size, the child's alignment naming
// which point of it sits there; along a stretched axis the offsets are the distances from the two anchors. Auto-sized
// children take their desired size instead of the offset's. Children paint in Z-order, equal ones in slot order.
class SLATE_API SConstraintCanvas : public SPanel
{
public:
	class SLATE_API FSlot : public TSlotBase<FSlot>
	{
	public:
		FSlot& Offset(const TAttribute<FMargin>& InOffset)
		{
			OffsetAttr = InOffset;
			return *this;
		}

		FSlot& Anchors(const TAttribute<FAnchors>& InAnchors)
		{
			AnchorsAttr = InAnchors;
			return *this;
		}

		FSlot& Alignment(const TAttribute<FVector2D>& InAlignment)
		{
			AlignmentAttr = InAlignment;
			return *this;
		}

		FSlot& AutoSize(const TAttribute<bool>& InAutoSize)
		{
			AutoSizeAttr = InAutoSize;
			return *this;
		}

		FSlot& ZOrder(float InZOrder)
		{
			ZOrderAttr = InZOrder;
			return *this;
		}

		TAttribute<FMargin> OffsetAttr = FMargin(0.0f, 0.0f, 1.0f, 1.0f);
		TAttribute<FAnchors> AnchorsAttr = FAnchors(0.0f);
		TAttribute<FVector2D> AlignmentAttr = FVector2D(0.5f, 0.5f);
		TAttribute<bool> AutoSizeAttr = false;
		float ZOrderAttr = 0.0f;
	};

	SLATE_BEGIN_ARGS(SConstraintCanvas) {}
		SLATE_SUPPORTS_SLOT(SConstraintCanvas::FSlot)
	SLATE_END_ARGS()

	static FSlot& Slot() { return *(new FSlot()); }

	void Construct(const FArguments& InArgs);

	FSlot& AddSlot();
	// Removes the slot holding Widget; false when no slot holds it.
	bool RemoveSlot(const TSharedRef<SWidget>& Widget);
	void ClearChildren() { Children.Empty(); }

	FChildren* GetChildren() override { return &Children; }

protected:
	int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;
	// The extent the children ask for along each axis they are not stretched on.
	FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;

private:
	TPanelChildren<FSlot> Children;
	// Slot indices in paint order, kept so that arranging allocates nothing once it has grown.
	mutable TArray<int32> PaintOrder;
};
