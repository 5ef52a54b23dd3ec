/*
 * Keeps a canvas child's layout data, auto-size flag and Z order, and copies them to the child's
 * slot in the Slate canvas. Setters store first and then synchronise, so values set before the
 * canvas exists wait until BuildSlot applies them. The Slate slot belongs to the canvas; this
 * object borrows a raw pointer, which ReleaseSlateResources clears.
 */
#include "Components/CanvasPanelSlot.h"
#include "Components/Widget.h"

UCanvasPanelSlot::UCanvasPanelSlot(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Right and Bottom are the fields SetSize writes, so a new slot starts at position (0, 0) with
	// size 100 by 30.
	LayoutData.Offsets = FMargin(0.0f, 0.0f, 100.0f, 30.0f);
}

void UCanvasPanelSlot::SetLayout(const FAnchorData& InLayoutData)
{
	LayoutData = InLayoutData;
	SynchronizeProperties();
}

void UCanvasPanelSlot::SetPosition(FVector2D InPosition)
{
	LayoutData.Offsets.Left = InPosition.X;
	LayoutData.Offsets.Top = InPosition.Y;
	SynchronizeProperties();
}

void UCanvasPanelSlot::SetSize(FVector2D InSize)
{
	LayoutData.Offsets.Right = InSize.X;
	LayoutData.Offsets.Bottom = InSize.Y;
	SynchronizeProperties();
}

void UCanvasPanelSlot::SetOffsets(FMargin InOffset)
{
	LayoutData.Offsets = InOffset;
	SynchronizeProperties();
}

void UCanvasPanelSlot::SetAnchors(FAnchors InAnchors)
{
	LayoutData.Anchors = InAnchors;
	SynchronizeProperties();
}

void UCanvasPanelSlot::SetAlignment(FVector2D InAlignment)
{
	LayoutData.Alignment = InAlignment;
	SynchronizeProperties();
}

void UCanvasPanelSlot::SetAutoSize(bool InbAutoSize)
{
	bAutoSize = InbAutoSize;
	SynchronizeProperties();
}

void UCanvasPanelSlot::SetZOrder(int32 InZOrder)
{
	ZOrder = InZOrder;
	SynchronizeProperties();
}

void UCanvasPanelSlot::BuildSlot(TSharedRef<SConstraintCanvas> Canvas)
{
	SlateSlot = &Canvas->AddSlot();
	if (Content)
	{
		(*SlateSlot)[Content->TakeWidget()];
	}
	// Applied directly: during the parent's RebuildWidget its new widget is not cached yet, so
	// SynchronizeProperties could skip the work.
	ApplyToSlateSlot();
}

void UCanvasPanelSlot::SynchronizeProperties()
{
	if (SlateSlot && IsParentWidgetLive())
	{
		ApplyToSlateSlot();
	}
}

void UCanvasPanelSlot::ApplyToSlateSlot()
{
	SlateSlot->Offset(LayoutData.Offsets);
	SlateSlot->Anchors(LayoutData.Anchors);
	SlateSlot->Alignment(LayoutData.Alignment);
	SlateSlot->AutoSize(bAutoSize);
	// A float is exact only up to 16777216, so a Z order of 16777217 would tie with 16777216.
	SlateSlot->ZOrder(static_cast<float>(ZOrder));
}

void UCanvasPanelSlot::ReleaseSlateResources(bool bReleaseChildren)
{
	Super::ReleaseSlateResources(bReleaseChildren);
	SlateSlot = nullptr;
}
