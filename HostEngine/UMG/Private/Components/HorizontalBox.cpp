/*
 * Mirrors the panel's slots into an SHorizontalBox. RebuildWidget creates the box and builds the
 * slots already present; after that, OnSlotAdded and OnSlotRemoved, called by UPanelWidget, keep
 * the live box in step. Before the box exists both leave Slate alone, since the next rebuild reads
 * Slots.
 */
#include "Components/HorizontalBox.h"
#include "Components/HorizontalBoxSlot.h"
#include "Widgets/SBoxPanel.h"

UHorizontalBox::UHorizontalBox(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Visibility = ESlateVisibility::SelfHitTestInvisible;
}

UHorizontalBoxSlot* UHorizontalBox::AddChildToHorizontalBox(UWidget* Content)
{
	return Cast<UHorizontalBoxSlot>(AddChild(Content));
}

void UHorizontalBox::ReleaseSlateResources(bool bReleaseChildren)
{
	Super::ReleaseSlateResources(bReleaseChildren);
	MyHorizontalBox.Reset();
}

UClass* UHorizontalBox::GetSlotClass() const
{
	return UHorizontalBoxSlot::StaticClass();
}

void UHorizontalBox::OnSlotAdded(UPanelSlot* InSlot)
{
	if (MyHorizontalBox)
	{
		CastChecked<UHorizontalBoxSlot>(InSlot)->BuildSlot(MyHorizontalBox.ToSharedRef());
	}
}

void UHorizontalBox::OnSlotRemoved(UPanelSlot* InSlot)
{
	// The box finds its slot by the child's Slate widget, so this relies on RemoveChildAt still
	// having Content set here.
	const TSharedPtr<SWidget> ChildWidget = InSlot->Content ? InSlot->Content->GetCachedWidget() : nullptr;
	if (MyHorizontalBox && ChildWidget)
	{
		MyHorizontalBox->RemoveSlot(ChildWidget.ToSharedRef());
	}
}

TSharedRef<SWidget> UHorizontalBox::RebuildWidget()
{
	MyHorizontalBox = SNew(SHorizontalBox);
	for (UPanelSlot* const PanelSlot : Slots)
	{
		if (UHorizontalBoxSlot* const BoxSlot = Cast<UHorizontalBoxSlot>(PanelSlot))
		{
			BoxSlot->BuildSlot(MyHorizontalBox.ToSharedRef());
		}
	}
	return MyHorizontalBox.ToSharedRef();
}
