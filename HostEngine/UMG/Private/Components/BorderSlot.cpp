/*
 * Links a border's content to its Slate border. The setters store a value, copy it to the parent
 * border and then push it, while BuildSlot remembers the Slate border weakly and fills it.
 */
#include "Components/BorderSlot.h"
#include "Components/Border.h"
#include "Widgets/Layout/SBorder.h"

UBorderSlot::UBorderSlot(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UBorderSlot::SetPadding(FMargin InPadding)
{
	Padding = InPadding;
	// Padding is kept in both objects. The field is written directly because UBorder::SetPadding
	// would write back into this slot.
	if (UBorder* const ParentBorder = Cast<UBorder>(Parent))
	{
		ParentBorder->Padding = InPadding;
	}
	SynchronizeProperties();
}

void UBorderSlot::SetHorizontalAlignment(EHorizontalAlignment InHorizontalAlignment)
{
	HorizontalAlignment = InHorizontalAlignment;
	if (UBorder* const ParentBorder = Cast<UBorder>(Parent))
	{
		ParentBorder->HorizontalAlignment = InHorizontalAlignment;
	}
	SynchronizeProperties();
}

void UBorderSlot::SetVerticalAlignment(EVerticalAlignment InVerticalAlignment)
{
	VerticalAlignment = InVerticalAlignment;
	if (UBorder* const ParentBorder = Cast<UBorder>(Parent))
	{
		ParentBorder->VerticalAlignment = InVerticalAlignment;
	}
	SynchronizeProperties();
}

void UBorderSlot::BuildSlot(TSharedRef<SBorder> InBorder)
{
	Border = InBorder;
	// A slot without content still replaces what the border showed before, using the null widget.
	InBorder->SetContent(Content ? Content->TakeWidget() : SNullWidget::NullWidget);
	SynchronizeProperties();
}

void UBorderSlot::SynchronizeProperties()
{
	if (const TSharedPtr<SBorder> SafeBorder = Border.Pin())
	{
		SafeBorder->SetPadding(Padding);
		SafeBorder->SetHAlign(HorizontalAlignment);
		SafeBorder->SetVAlign(VerticalAlignment);
	}
}

void UBorderSlot::ReleaseSlateResources(bool bReleaseChildren)
{
	Super::ReleaseSlateResources(bReleaseChildren);
	Border.Reset();
}
