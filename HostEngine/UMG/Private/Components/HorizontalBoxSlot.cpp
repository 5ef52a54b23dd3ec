/*
 * Stores a child's padding, size and alignments and hands them to its slot in an SHorizontalBox.
 * Each setter saves the value and calls SynchronizeProperties, which does nothing until BuildSlot
 * has obtained a Slate slot.
 */
#include "Components/HorizontalBoxSlot.h"
#include "Components/BoxSlotSettings.h"
#include "Components/Widget.h"

UHorizontalBoxSlot::UHorizontalBoxSlot(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UHorizontalBoxSlot::SetPadding(FMargin InPadding)
{
	Padding = InPadding;
	SynchronizeProperties();
}

void UHorizontalBoxSlot::SetSize(FSlateChildSize InSize)
{
	Size = InSize;
	SynchronizeProperties();
}

void UHorizontalBoxSlot::SetHorizontalAlignment(EHorizontalAlignment InHorizontalAlignment)
{
	HorizontalAlignment = InHorizontalAlignment;
	SynchronizeProperties();
}

void UHorizontalBoxSlot::SetVerticalAlignment(EVerticalAlignment InVerticalAlignment)
{
	VerticalAlignment = InVerticalAlignment;
	SynchronizeProperties();
}

void UHorizontalBoxSlot::BuildSlot(TSharedRef<SHorizontalBox> InBox)
{
	SlateSlot = &InBox->AddSlot();
	if (Content)
	{
		(*SlateSlot)[Content->TakeWidget()];
	}
	ApplyBoxSlotSettings(*SlateSlot, Padding, Size, HorizontalAlignment, VerticalAlignment);
}

void UHorizontalBoxSlot::SynchronizeProperties()
{
	// The pointer alone cannot show that the box still exists, so the parent's cached widget is
	// checked before writing through it.
	if (SlateSlot && IsParentWidgetLive())
	{
		ApplyBoxSlotSettings(*SlateSlot, Padding, Size, HorizontalAlignment, VerticalAlignment);
	}
}

void UHorizontalBoxSlot::ReleaseSlateResources(bool bReleaseChildren)
{
	Super::ReleaseSlateResources(bReleaseChildren);
	SlateSlot = nullptr;
}
