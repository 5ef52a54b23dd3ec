/*
 * Declares a container that adjusts the size its single child asks for. Six optional sizes are
 * held as attributes of the box, while content, alignment and padding live in the inherited
 * ChildSlot, so the setters fall into two groups. ComputeDesiredSize measures, with SizeAlong
 * handling one axis at a time.
 */
#pragma once

#include "CoreMinimal.h"
#include "Types/SlateStructs.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SCompoundWidget.h"

// One child in a box of a given size: the width and height overrides replace the child's desired size, the minimum
// and maximum desired sizes bound it; unset values leave the child's size (plus padding) as it is.
class SLATE_API SBox : public SCompoundWidget
{
public:
	// None of the six sizes gets a default here, so a box built without them does not constrain
	// its child.
	SLATE_BEGIN_ARGS(SBox)
		: _HAlign(HAlign_Fill)
		, _VAlign(VAlign_Fill)
		, _Padding(FMargin(0.0f))
	{
	}
		SLATE_DEFAULT_SLOT(FArguments, Content)
		SLATE_ARGUMENT(EHorizontalAlignment, HAlign)
		SLATE_ARGUMENT(EVerticalAlignment, VAlign)
		SLATE_ATTRIBUTE(FMargin, Padding)
		SLATE_ATTRIBUTE(FOptionalSize, WidthOverride)
		SLATE_ATTRIBUTE(FOptionalSize, HeightOverride)
		SLATE_ATTRIBUTE(FOptionalSize, MinDesiredWidth)
		SLATE_ATTRIBUTE(FOptionalSize, MinDesiredHeight)
		SLATE_ATTRIBUTE(FOptionalSize, MaxDesiredWidth)
		SLATE_ATTRIBUTE(FOptionalSize, MaxDesiredHeight)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);

	// Fills the existing slot, so alignment and padding set earlier stay in force.
	void SetContent(const TSharedRef<SWidget>& InContent) { ChildSlot[InContent]; }
	void SetHAlign(EHorizontalAlignment HAlign) { ChildSlot.HAlignment = HAlign; }
	void SetVAlign(EVerticalAlignment VAlign) { ChildSlot.VAlignment = VAlign; }
	void SetPadding(const TAttribute<FMargin>& InPadding) { ChildSlot.SlotPadding = InPadding; }
	// Keeps the attribute rather than its current value, so a bound size goes on following its
	// delegate.
	void SetWidthOverride(const TAttribute<FOptionalSize>& InWidthOverride) { WidthOverride = InWidthOverride; }
	void SetHeightOverride(const TAttribute<FOptionalSize>& InHeightOverride) { HeightOverride = InHeightOverride; }
	void SetMinDesiredWidth(const TAttribute<FOptionalSize>& InMinDesiredWidth) { MinDesiredWidth = InMinDesiredWidth; }
	void SetMinDesiredHeight(const TAttribute<FOptionalSize>& InMinDesiredHeight) { MinDesiredHeight = InMinDesiredHeight; }
	void SetMaxDesiredWidth(const TAttribute<FOptionalSize>& InMaxDesiredWidth) { MaxDesiredWidth = InMaxDesiredWidth; }
	void SetMaxDesiredHeight(const TAttribute<FOptionalSize>& InMaxDesiredHeight) { MaxDesiredHeight = InMaxDesiredHeight; }

protected:
	FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;

private:
	// Takes sizes already read from their attributes, for width or height alone. With Min 60 and
	// neither Override nor Max set, a child size of 40 becomes 60.
	float SizeAlong(float ChildSize, const FOptionalSize& Override, const FOptionalSize& Min, const FOptionalSize& Max) const;

	TAttribute<FOptionalSize> WidthOverride;
	TAttribute<FOptionalSize> HeightOverride;
	TAttribute<FOptionalSize> MinDesiredWidth;
	TAttribute<FOptionalSize> MinDesiredHeight;
	TAttribute<FOptionalSize> MaxDesiredWidth;
	TAttribute<FOptionalSize> MaxDesiredHeight;
};
