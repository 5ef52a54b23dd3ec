/*
 * Carries a child's padding, size and alignments to its slot in an SVerticalBox. The stored fields
 * are the source of truth: BuildSlot applies them to each new Slate slot, and
 * SynchronizeProperties repeats that after a setter changes one.
 */
#include "Components/VerticalBoxSlot.h"
#include "Components/BoxSlotSettings.h"
#include "Components/Widget.h"

UVerticalBoxSlot::UVerticalBoxSlot(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UVerticalBoxSlot::SetPadding(FMargin InPadding)
{
	Padding = InPadding;
	SynchronizeProperties();
}

void UVerticalBoxSlot::SetSize(FSlateChildSize InSize)
{
	Size = InSize;
	SynchronizeProperties();
}

void UVerticalBoxSlot::SetHorizontalAlignment(EHorizontalAlignment InHorizontalAlignment)
{
	HorizontalAlignment = InHorizontalAlignment;
	SynchronizeProperties();
}

void UVerticalBoxSlot::SetVerticalAlignment(EVerticalAlignment InVerticalAlignment)
{
	VerticalAlignment = InVerticalAlignment;
	SynchronizeProperties();
}

void UVerticalBoxSlot::BuildSlot(TSharedRef<SVerticalBox> InBox)
{
	// The box keeps ownership of the slot; the pointer is valid only while the box holds it.
	SlateSlot = &InBox->AddSlot();
	if (Content)
	{
		(*SlateSlot)[Content->TakeWidget()];
	}
	ApplyBoxSlotSettings(*SlateSlot, Padding, Size, HorizontalAlignment, VerticalAlignment);
}

void UVerticalBoxSlot::SynchronizeProperties()
{
	if (SlateSlot && IsParentWidgetLive())
	{
		ApplyBoxSlotSettings(*SlateSlot, Padding, Size, HorizontalAlignment, VerticalAlignment);
	}
}

void UVerticalBoxSlot::ReleaseSlateResources(bool bReleaseChildren)
{
	Super::ReleaseSlateResources(bReleaseChildren);
	SlateSlot = nullptr;
}
