/*
 * Stores a fill fraction and colour and passes them to an SProgressBar. Setters update a live bar
 * at once; SynchronizeProperties sends both values to a newly built one.
 */
#include "Components/ProgressBar.h"
#include "Widgets/Notifications/SProgressBar.h"

UProgressBar::UProgressBar(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UProgressBar::SetPercent(float InPercent)
{
	Percent = InPercent;
	if (MyProgressBar)
	{
		// The value goes on unclamped. A set optional, even 0, is a definite fraction, whereas an
		// unset one makes SProgressBar show its marquee animation.
		MyProgressBar->SetPercent(TOptional<float>(InPercent));
	}
}

void UProgressBar::SetFillColorAndOpacity(FLinearColor InColor)
{
	FillColorAndOpacity = InColor;
	if (MyProgressBar)
	{
		MyProgressBar->SetFillColorAndOpacity(FSlateColor(InColor));
	}
}

void UProgressBar::SynchronizeProperties()
{
	Super::SynchronizeProperties();
	if (MyProgressBar)
	{
		MyProgressBar->SetPercent(TOptional<float>(Percent));
		MyProgressBar->SetFillColorAndOpacity(FSlateColor(FillColorAndOpacity));
	}
}

void UProgressBar::ReleaseSlateResources(bool bReleaseChildren)
{
	Super::ReleaseSlateResources(bReleaseChildren);
	MyProgressBar.Reset();
}

TSharedRef<SWidget> UProgressBar::RebuildWidget()
{
	MyProgressBar = SNew(SProgressBar);
	return MyProgressBar.ToSharedRef();
}
