/*
 * Keeps an SOverlay in step with the panel's child slots. A rebuild adds them in Slots order,
 * which in an SOverlay also stacks later children above earlier ones. Once built, additions and
 * removals are applied one at a time instead of rebuilding.
 */
#include "Components/Overlay.h"
#include "Components/OverlaySlot.h"
#include "Widgets/SOverlay.h"

UOverlay::UOverlay(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The overlay itself takes no pointer hits, but its children still can.
	Visibility = ESlateVisibility::SelfHitTestInvisible;
}

UOverlaySlot* UOverlay::AddChildToOverlay(UWidget* Content)
{
	return Cast<UOverlaySlot>(AddChild(Content));
}

void UOverlay::ReleaseSlateResources(bool bReleaseChildren)
{
	Super::ReleaseSlateResources(bReleaseChildren);
	MyOverlay.Reset();
}

UClass* UOverlay::GetSlotClass() const
{
	return UOverlaySlot::StaticClass();
}

void UOverlay::OnSlotAdded(UPanelSlot* InSlot)
{
	if (MyOverlay)
	{
		CastChecked<UOverlaySlot>(InSlot)->BuildSlot(MyOverlay.ToSharedRef());
	}
}

void UOverlay::OnSlotRemoved(UPanelSlot* InSlot)
{
	const TSharedPtr<SWidget> ChildWidget = InSlot->Content ? InSlot->Content->GetCachedWidget() : nullptr;
	if (MyOverlay && ChildWidget)
	{
		MyOverlay->RemoveSlot(ChildWidget.ToSharedRef());
	}
}

TSharedRef<SWidget> UOverlay::RebuildWidget()
{
	MyOverlay = SNew(SOverlay);
	for (UPanelSlot* const PanelSlot : Slots)
	{
		if (UOverlaySlot* const OverlaySlot = Cast<UOverlaySlot>(PanelSlot))
		{
			OverlaySlot->BuildSlot(MyOverlay.ToSharedRef());
		}
	}
	return MyOverlay.ToSharedRef();
}
