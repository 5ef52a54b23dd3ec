#pragma once

#include "CoreMinimal.h"
#include "Layout/Children.h"
#include "SlotBase.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SPanel.h"

// How much of a box panel's length a slot takes: its child's desired size (Auto), or a share of what the auto slots
// leave (Fill, weighted by its value).
namespace ESizeRule
{
	enum Type
	{
		SizeRule_Auto,
		SizeRule_Stretch,
	};
}

// A panel that lines its children up along one axis, each in a slot with padding, alignment and a size rule.
// Collapsed children take no space; hidden ones keep theirs.
class SLATE_API SBoxPanel : public SPanel
{
public:
	class SLATE_API FSlot
		: public TSlotBase<FSlot>
		, public TSupportsContentAlignmentMixin<FSlot>
		, public TSupportsContentPaddingMixin<FSlot>
	{
	public:
		FSlot() : TSupportsContentAlignmentMixin<FSlot>(HAlign_Fill, VAlign_Fill) {}

		FSlot& AutoWidth() { SizeRule = ESizeRule::SizeRule_Auto; return *this; }
		FSlot& AutoHeight() { SizeRule = ESizeRule::SizeRule_Auto; return *this; }
		FSlot& FillWidth(float StretchCoefficient) { SizeRule = ESizeRule::SizeRule_Stretch; SizeValue = StretchCoefficient; return *this; }
		FSlot& FillHeight(float StretchCoefficient) { SizeRule = ESizeRule::SizeRule_Stretch; SizeValue = StretchCoefficient; return *this; }

		ESizeRule::Type SizeRule = ESizeRule::SizeRule_Stretch;
		float SizeValue = 1.0f;
	};

	FChildren* GetChildren() override { return &Children; }

	int32 NumSlots() const { return Children.Num(); }
	FSlot& GetSlot(int32 SlotIndex) { return Children[SlotIndex]; }

	// Removes the slot holding SlotWidget; returns its index, or -1 when no slot holds it.
	int32 RemoveSlot(const TSharedRef<SWidget>& SlotWidget);
	void ClearChildren() { Children.Empty(); }

protected:
	explicit SBoxPanel(EOrientation InOrientation) : Orientation(InOrientation) {}

	FSlot& AddSlotInternal();

	FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;

	TPanelChildren<FSlot> Children;
	EOrientation Orientation;
};

// Children side by side, left to right.
class SLATE_API SHorizontalBox : public SBoxPanel
{
public:
	SLATE_BEGIN_ARGS(SHorizontalBox) {}
		SLATE_SUPPORTS_SLOT(SBoxPanel::FSlot)
	SLATE_END_ARGS()

	SHorizontalBox() : SBoxPanel(Orient_Horizontal) {}

	static SBoxPanel::FSlot& Slot() { return *(new SBoxPanel::FSlot()); }
	SBoxPanel::FSlot& AddSlot() { return AddSlotInternal(); }

	void Construct(const FArguments& InArgs);
};

// Children one above the other, top to bottom.
class SLATE_API SVerticalBox : public SBoxPanel
{
public:
	SLATE_BEGIN_ARGS(SVerticalBox) {}
		SLATE_SUPPORTS_SLOT(SBoxPanel::FSlot)
	SLATE_END_ARGS()

	SVerticalBox() : SBoxPanel(Orient_Vertical) {}

	static SBoxPanel::FSlot& Slot() { return *(new SBoxPanel::FSlot()); }
	SBoxPanel::FSlot& AddSlot() { return AddSlotInternal(); }

	void Construct(const FArguments& InArgs);
};
