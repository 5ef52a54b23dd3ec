#pragma once

#include "CoreMinimal.h"
#include "Layout/Children.h"
#include "SlotBase.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SPanel.h"

// A panel that places each child at a position and size of its own, in the panel's local units. Later children paint
// above earlier ones. It asks for no size itself.
class SLATE_API SCanvas : public SPanel
{
public:
	class SLATE_API FSlot : public TSlotBase<FSlot>
	{
	public:
		FSlot& Position(const TAttribute<FVector2D>& InPosition)
		{
			PositionAttr = InPosition;
			return *this;
		}

		FSlot& Size(const TAttribute<FVector2D>& InSize)
		{
			SizeAttr = InSize;
			return *this;
		}

		// Which point of the child the position names: Left/Top (and Fill) its top-left corner, Center its middle.
		FSlot& HAlign(EHorizontalAlignment InHAlignment)
		{
			HAlignment = InHAlignment;
			return *this;
		}

		FSlot& VAlign(EVerticalAlignment InVAlignment)
		{
			VAlignment = InVAlignment;
			return *this;
		}

		TAttribute<FVector2D> PositionAttr = FVector2D::ZeroVector;
		TAttribute<FVector2D> SizeAttr = FVector2D(1.0f, 1.0f);
		EHorizontalAlignment HAlignment = HAlign_Left;
		EVerticalAlignment VAlignment = VAlign_Top;
	};

	SLATE_BEGIN_ARGS(SCanvas) {}
		SLATE_SUPPORTS_SLOT(SCanvas::FSlot)
	SLATE_END_ARGS()

	static FSlot& Slot() { return *(new FSlot()); }

	void Construct(const FArguments& InArgs);

	FSlot& AddSlot();
	void ClearChildren() { Children.Empty(); }

	FChildren* GetChildren() override { return &Children; }

protected:
	int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;
	FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;

private:
	TPanelChildren<FSlot> Children;
};
