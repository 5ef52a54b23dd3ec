/*
 * Holds the look of a border with one child and passes it to the Slate border while that exists.
 * Setters store the value first, so changes made before the Slate border is built are kept for
 * SynchronizeProperties to apply. Padding and alignment take another way: they go to the content
 * slot, which sets them on the Slate border.
 */
#include "Components/Border.h"
#include "Components/BorderSlot.h"
#include "Widgets/Layout/SBorder.h"

UBorder::UBorder(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UBorder::SetContentColorAndOpacity(FLinearColor InContentColorAndOpacity)
{
	ContentColorAndOpacity = InContentColorAndOpacity;
	if (MyBorder)
	{
		MyBorder->SetColorAndOpacity(InContentColorAndOpacity);
	}
}

void UBorder::SetPadding(FMargin InPadding)
{
	Padding = InPadding;
	ApplyToContentSlot();
}

void UBorder::SetHorizontalAlignment(EHorizontalAlignment InHorizontalAlignment)
{
	HorizontalAlignment = InHorizontalAlignment;
	ApplyToContentSlot();
}

void UBorder::SetVerticalAlignment(EVerticalAlignment InVerticalAlignment)
{
	VerticalAlignment = InVerticalAlignment;
	ApplyToContentSlot();
}

void UBorder::SetBrush(const FSlateBrush& InBrush)
{
	Background = InBrush;
	if (MyBorder)
	{
		MyBorder->SetBorderImage(Background);
	}
}

void UBorder::SetBrushColor(FLinearColor InBrushColor)
{
	BrushColor = InBrushColor;
	if (MyBorder)
	{
		MyBorder->SetBorderBackgroundColor(FSlateColor(InBrushColor));
	}
}

void UBorder::SynchronizeProperties()
{
	Super::SynchronizeProperties();
	if (!MyBorder)
	{
		return;
	}
	MyBorder->SetBorderImage(Background);
	MyBorder->SetBorderBackgroundColor(FSlateColor(BrushColor));
	MyBorder->SetColorAndOpacity(ContentColorAndOpacity);
}

void UBorder::ReleaseSlateResources(bool bReleaseChildren)
{
	Super::ReleaseSlateResources(bReleaseChildren);
	// From here on the setters store values without a Slate border to update.
	MyBorder.Reset();
}

UClass* UBorder::GetSlotClass() const
{
	return UBorderSlot::StaticClass();
}

// The border's own padding and alignment replace whatever the new slot held. This must come before
// BuildSlot, which pushes the slot's values to the Slate border.
void UBorder::OnSlotAdded(UPanelSlot* InSlot)
{
	UBorderSlot* const BorderSlot = CastChecked<UBorderSlot>(InSlot);
	BorderSlot->Padding = Padding;
	BorderSlot->HorizontalAlignment = HorizontalAlignment;
	BorderSlot->VerticalAlignment = VerticalAlignment;
	if (MyBorder)
	{
		BorderSlot->BuildSlot(MyBorder.ToSharedRef());
	}
}

void UBorder::OnSlotRemoved(UPanelSlot*)
{
	if (MyBorder)
	{
		MyBorder->SetContent(SNullWidget::NullWidget);
	}
}

// Attaches the content again but leaves brush and colours to SynchronizeProperties.
TSharedRef<SWidget> UBorder::RebuildWidget()
{
	MyBorder = SNew(SBorder);
	if (UBorderSlot* const ContentSlot = Cast<UBorderSlot>(GetContentSlot()))
	{
		ContentSlot->BuildSlot(MyBorder.ToSharedRef());
	}
	return MyBorder.ToSharedRef();
}

// Without content this does nothing; the stored values reach the next child through OnSlotAdded.
void UBorder::ApplyToContentSlot()
{
	if (UBorderSlot* const ContentSlot = Cast<UBorderSlot>(GetContentSlot()))
	{
		ContentSlot->Padding = Padding;
		ContentSlot->HorizontalAlignment = HorizontalAlignment;
		ContentSlot->VerticalAlignment = VerticalAlignment;
		ContentSlot->SynchronizeProperties();
	}
}
