/*
 * Places a child in an SBox and sets padding and alignment on the box itself. The box is held
 * weakly, so the slot neither keeps it alive nor writes to one that is gone.
 */
#include "Components/SizeBoxSlot.h"
#include "Components/Widget.h"
#include "Widgets/Layout/SBox.h"

USizeBoxSlot::USizeBoxSlot(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void USizeBoxSlot::SetPadding(FMargin InPadding)
{
	Padding = InPadding;
	SynchronizeProperties();
}

void USizeBoxSlot::SetHorizontalAlignment(EHorizontalAlignment InHorizontalAlignment)
{
	HorizontalAlignment = InHorizontalAlignment;
	SynchronizeProperties();
}

void USizeBoxSlot::SetVerticalAlignment(EVerticalAlignment InVerticalAlignment)
{
	VerticalAlignment = InVerticalAlignment;
	SynchronizeProperties();
}

void USizeBoxSlot::BuildSlot(TSharedRef<SBox> InSizeBox)
{
	// Must come before SynchronizeProperties, which reaches the box through this pointer.
	SizeBox = InSizeBox;
	InSizeBox->SetContent(Content ? Content->TakeWidget() : SNullWidget::NullWidget);
	SynchronizeProperties();
}

void USizeBoxSlot::SynchronizeProperties()
{
	if (const TSharedPtr<SBox> Box = SizeBox.Pin())
	{
		Box->SetPadding(Padding);
		Box->SetHAlign(HorizontalAlignment);
		Box->SetVAlign(VerticalAlignment);
	}
}

void USizeBoxSlot::ReleaseSlateResources(bool bReleaseChildren)
{
	Super::ReleaseSlateResources(bReleaseChildren);
	// After removal from the panel, setters no longer change the old box.
	SizeBox.Reset();
}
