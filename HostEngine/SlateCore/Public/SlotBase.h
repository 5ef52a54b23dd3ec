/*
 * Gives parent widgets a slot that holds one child, plus mixins that add alignment and padding to
 * it. The setters return the concrete slot type, so a slot can be configured in one chained
 * expression before or after its child is attached.
 */
#pragma once

#include "CoreMinimal.h"
#include "Misc/Attribute.h"
#include "Layout/Margin.h"
#include "Types/SlateEnums.h"
#include "Widgets/SNullWidget.h"

class SWidget;

// One place for a child widget in a parent; empty slots hold the null widget.
class SLATECORE_API FSlotBase
{
public:
	FSlotBase();
	virtual ~FSlotBase();

	void AttachWidget(const TSharedRef<SWidget>& InWidget) { Widget = InWidget; }
	TSharedPtr<SWidget> DetachWidget();
	// Refers to the slot's own member, so a later AttachWidget changes what a held reference sees;
	// copy it to keep the child.
	const TSharedRef<SWidget>& GetWidget() const { return Widget; }

private:
	// A TSharedRef can't be null, which is why an empty slot needs a placeholder widget.
	TSharedRef<SWidget> Widget;
};

// SlotType must be the class deriving from this template, or the static_casts below are invalid.
template <typename SlotType>
class TSlotBase : public FSlotBase
{
public:
	SlotType& operator[](const TSharedRef<SWidget>& InChildWidget)
	{
		AttachWidget(InChildWidget);
		return static_cast<SlotType&>(*this);
	}

	// Hands out a non-owning pointer in the middle of a chain; it is valid only while the slot
	// lives.
	SlotType& Expose(SlotType*& OutVarToInit)
	{
		OutVarToInit = static_cast<SlotType*>(this);
		return static_cast<SlotType&>(*this);
	}
};

// Slot setters for the alignment of the child inside the slot.
template <typename MixedIntoType>
class TSupportsContentAlignmentMixin
{
public:
	TSupportsContentAlignmentMixin(const EHorizontalAlignment InHAlign, const EVerticalAlignment InVAlign) : HAlignment(InHAlign), VAlignment(InVAlign) {}

	MixedIntoType& HAlign(EHorizontalAlignment InHAlignment)
	{
		HAlignment = InHAlignment;
		return *static_cast<MixedIntoType*>(this);
	}

	MixedIntoType& VAlign(EVerticalAlignment InVAlignment)
	{
		VAlignment = InVAlignment;
		return *static_cast<MixedIntoType*>(this);
	}

	EHorizontalAlignment HAlignment;
	EVerticalAlignment VAlignment;
};

// Slot setters for the padding around the child.
template <typename MixedIntoType>
class TSupportsContentPaddingMixin
{
public:
	MixedIntoType& Padding(const TAttribute<FMargin>& InPadding)
	{
		SlotPadding = InPadding;
		return *static_cast<MixedIntoType*>(this);
	}

	MixedIntoType& Padding(float Uniform) { return Padding(TAttribute<FMargin>(FMargin(Uniform))); }
	MixedIntoType& Padding(float Horizontal, float Vertical) { return Padding(TAttribute<FMargin>(FMargin(Horizontal, Vertical))); }
	MixedIntoType& Padding(float Left, float Top, float Right, float Bottom) { return Padding(TAttribute<FMargin>(FMargin(Left, Top, Right, Bottom))); }

	// An attribute, so the padding can be a fixed value or bound to a getter; the float overloads
	// above store fixed values.
	TAttribute<FMargin> SlotPadding = FMargin(0.0f);
};
