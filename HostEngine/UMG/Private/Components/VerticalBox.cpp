/*
 * Shows the panel's children in an SVerticalBox, top to bottom in Slots order. If the box exists,
 * adding a child builds its slot immediately; if not, the child waits in Slots for RebuildWidget.
 */
#include "Components/VerticalBox.h"
#include "Components/VerticalBoxSlot.h"
#include "Widgets/SBoxPanel.h"

UVerticalBox::UVerticalBox(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Visibility = ESlateVisibility::SelfHitTestInvisible;
}

UVerticalBoxSlot* UVerticalBox::AddChildToVerticalBox(UWidget* Content)
{
	return Cast<UVerticalBoxSlot>(AddChild(Content));
}

void UVerticalBox::ReleaseSlateResources(bool bReleaseChildren)
{
	Super::ReleaseSlateResources(bReleaseChildren);
	MyVerticalBox.Reset();
}

UClass* UVerticalBox::GetSlotClass() const
{
	return UVerticalBoxSlot::StaticClass();
}

void UVerticalBox::OnSlotAdded(UPanelSlot* InSlot)
{
	if (MyVerticalBox)
	{
		// The cast holds because GetSlotClass makes AddChild create slots of this class.
		CastChecked<UVerticalBoxSlot>(InSlot)->BuildSlot(MyVerticalBox.ToSharedRef());
	}
}

void UVerticalBox::OnSlotRemoved(UPanelSlot* InSlot)
{
	const TSharedPtr<SWidget> ChildWidget = InSlot->Content ? InSlot->Content->GetCachedWidget() : nullptr;
	// Without a cached child widget there is nothing to look the slot up by.
	if (MyVerticalBox && ChildWidget)
	{
		MyVerticalBox->RemoveSlot(ChildWidget.ToSharedRef());
	}
}

TSharedRef<SWidget> UVerticalBox::RebuildWidget()
{
	MyVerticalBox = SNew(SVerticalBox);
	for (UPanelSlot* const PanelSlot : Slots)
	{
		if (UVerticalBoxSlot* const BoxSlot = Cast<UVerticalBoxSlot>(PanelSlot))
		{
			BoxSlot->BuildSlot(MyVerticalBox.ToSharedRef());
		}
	}
	return MyVerticalBox.ToSharedRef();
}
