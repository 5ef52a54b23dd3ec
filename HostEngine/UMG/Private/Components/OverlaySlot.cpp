/*
 * Holds a child's padding and alignments within an overlay and writes them to a borrowed Slate
 * slot. BuildSlot obtains that slot, fills it and applies the stored values; later setter calls go
 * through SynchronizeProperties.
 */
#include "Components/OverlaySlot.h"
#include "Components/Widget.h"

UOverlaySlot::UOverlaySlot(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UOverlaySlot::SetPadding(FMargin InPadding)
{
	Padding = InPadding;
	SynchronizeProperties();
}

void UOverlaySlot::SetHorizontalAlignment(EHorizontalAlignment InHorizontalAlignment)
{
	HorizontalAlignment = InHorizontalAlignment;
	SynchronizeProperties();
}

void UOverlaySlot::SetVerticalAlignment(EVerticalAlignment InVerticalAlignment)
{
	VerticalAlignment = InVerticalAlignment;
	SynchronizeProperties();
}

void UOverlaySlot::BuildSlot(TSharedRef<SOverlay> InOverlay)
{
	SlateSlot = &InOverlay->AddSlot();
	if (Content)
	{
		(*SlateSlot)[Content->TakeWidget()];
	}
	ApplyToSlateSlot();
}

void UOverlaySlot::SynchronizeProperties()
{
	if (SlateSlot && IsParentWidgetLive())
	{
		ApplyToSlateSlot();
	}
}

void UOverlaySlot::ApplyToSlateSlot()
{
	SlateSlot->Padding(Padding);
	SlateSlot->HAlign(HorizontalAlignment);
	SlateSlot->VAlign(VerticalAlignment);
}

void UOverlaySlot::ReleaseSlateResources(bool bReleaseChildren)
{
	Super::ReleaseSlateResources(bReleaseChildren);
	// A later setter then only stores its value, until BuildSlot supplies a new slot.
	SlateSlot = nullptr;
}
