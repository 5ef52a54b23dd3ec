/*
 * Wraps one child in an SBox that can force or bound its size. Each limit pairs a number with a
 * flag, and SynchronizeProperties turns each pair into an optional size for the box. The setters
 * raise the flag, store the number and resend everything. Adding or removing the child goes
 * through the slot hooks, and RebuildWidget handles a child that was added before the box existed.
 */
#include "Components/SizeBox.h"
#include "Components/SizeBoxSlot.h"
#include "Widgets/Layout/SBox.h"

namespace SizeBox
{
	// The flag, not the number, decides: Optional(true, 0) asks for a size of 0, while
	// Optional(false, 50) leaves the size unset and the 50 unused.
	FOptionalSize Optional(bool bOverride, float Size)
	{
		return bOverride ? FOptionalSize(Size) : FOptionalSize();
	}
}

USizeBox::USizeBox(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, bOverride_WidthOverride(false)
	, bOverride_HeightOverride(false)
	, bOverride_MinDesiredWidth(false)
	, bOverride_MinDesiredHeight(false)
	, bOverride_MaxDesiredWidth(false)
	, bOverride_MaxDesiredHeight(false)
{
	Visibility = ESlateVisibility::SelfHitTestInvisible;
}

void USizeBox::SetWidthOverride(float InWidthOverride)
{
	// Without the flag the stored number would be ignored when sent.
	bOverride_WidthOverride = true;
	WidthOverride = InWidthOverride;
	SynchronizeProperties();
}

void USizeBox::SetHeightOverride(float InHeightOverride)
{
	bOverride_HeightOverride = true;
	HeightOverride = InHeightOverride;
	SynchronizeProperties();
}

void USizeBox::SetMinDesiredWidth(float InMinDesiredWidth)
{
	bOverride_MinDesiredWidth = true;
	MinDesiredWidth = InMinDesiredWidth;
	SynchronizeProperties();
}

void USizeBox::SetMinDesiredHeight(float InMinDesiredHeight)
{
	bOverride_MinDesiredHeight = true;
	MinDesiredHeight = InMinDesiredHeight;
	SynchronizeProperties();
}

void USizeBox::SetMaxDesiredWidth(float InMaxDesiredWidth)
{
	bOverride_MaxDesiredWidth = true;
	MaxDesiredWidth = InMaxDesiredWidth;
	SynchronizeProperties();
}

void USizeBox::SetMaxDesiredHeight(float InMaxDesiredHeight)
{
	bOverride_MaxDesiredHeight = true;
	MaxDesiredHeight = InMaxDesiredHeight;
	SynchronizeProperties();
}

void USizeBox::SynchronizeProperties()
{
	Super::SynchronizeProperties();
	// Before RebuildWidget there is no box; TakeWidget calls this method again once there is.
	if (!MySizeBox)
	{
		return;
	}
	MySizeBox->SetWidthOverride(SizeBox::Optional(bOverride_WidthOverride, WidthOverride));
	MySizeBox->SetHeightOverride(SizeBox::Optional(bOverride_HeightOverride, HeightOverride));
	MySizeBox->SetMinDesiredWidth(SizeBox::Optional(bOverride_MinDesiredWidth, MinDesiredWidth));
	MySizeBox->SetMinDesiredHeight(SizeBox::Optional(bOverride_MinDesiredHeight, MinDesiredHeight));
	MySizeBox->SetMaxDesiredWidth(SizeBox::Optional(bOverride_MaxDesiredWidth, MaxDesiredWidth));
	MySizeBox->SetMaxDesiredHeight(SizeBox::Optional(bOverride_MaxDesiredHeight, MaxDesiredHeight));
}

void USizeBox::ReleaseSlateResources(bool bReleaseChildren)
{
	Super::ReleaseSlateResources(bReleaseChildren);
	MySizeBox.Reset();
}

UClass* USizeBox::GetSlotClass() const
{
	return USizeBoxSlot::StaticClass();
}

void USizeBox::OnSlotAdded(UPanelSlot* InSlot)
{
	if (MySizeBox)
	{
		CastChecked<USizeBoxSlot>(InSlot)->BuildSlot(MySizeBox.ToSharedRef());
	}
}

void USizeBox::OnSlotRemoved(UPanelSlot*)
{
	if (MySizeBox)
	{
		// An SBox has a single content place rather than a list of slots, so removal puts the null
		// widget there.
		MySizeBox->SetContent(SNullWidget::NullWidget);
	}
}

TSharedRef<SWidget> USizeBox::RebuildWidget()
{
	MySizeBox = SNew(SBox);
	if (USizeBoxSlot* const ContentSlot = Cast<USizeBoxSlot>(GetContentSlot()))
	{
		ContentSlot->BuildSlot(MySizeBox.ToSharedRef());
	}
	return MySizeBox.ToSharedRef();
}
