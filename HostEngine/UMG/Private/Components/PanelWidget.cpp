/*
 * Keeps the ordered list of slots that link a panel to its children. AddChild links a child before
 * calling OnSlotAdded, and RemoveChildAt calls OnSlotRemoved before unlinking it, so derived
 * panels see a complete slot in both hooks.
 */
#include "Components/PanelWidget.h"
#include "Components/PanelSlot.h"

UPanelWidget::UPanelWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UWidget* UPanelWidget::GetChildAt(int32 Index) const
{
	return Slots.IsValidIndex(Index) && Slots[Index] ? Slots[Index]->Content : nullptr;
}

int32 UPanelWidget::GetChildIndex(const UWidget* Content) const
{
	for (int32 Index = 0; Index < Slots.Num(); ++Index)
	{
		if (Content && Slots[Index] && Slots[Index]->Content == Content)
		{
			return Index;
		}
	}
	return -1;
}

UPanelSlot* UPanelWidget::AddChild(UWidget* Content)
{
	if (!Content || (!bCanHaveMultipleChildren && Slots.Num() > 0))
	{
		return nullptr;
	}
	// A child has one slot at most, so it leaves its old panel first. Re-adding a child to a
	// multi-child panel it is already in therefore moves it to the end with fresh slot settings.
	Content->RemoveFromParent();
	UPanelSlot* const NewSlot = NewObject<UPanelSlot>(this, GetSlotClass(), NAME_None, RF_Transactional);
	NewSlot->Content = Content;
	NewSlot->Parent = this;
	Content->Slot = NewSlot;
	Slots.Add(NewSlot);
	OnSlotAdded(NewSlot);
	return NewSlot;
}

bool UPanelWidget::RemoveChildAt(int32 Index)
{
	if (!Slots.IsValidIndex(Index))
	{
		return false;
	}
	UPanelSlot* const OldSlot = Slots[Index];
	Slots.RemoveAt(Index);
	if (!OldSlot)
	{
		return true;
	}
	OnSlotRemoved(OldSlot);
	if (OldSlot->Content)
	{
		OldSlot->Content->Slot = nullptr;
	}
	// False leaves the child's own Slate resources alone; only the slot lets go.
	OldSlot->ReleaseSlateResources(false);
	OldSlot->Parent = nullptr;
	OldSlot->Content = nullptr;
	return true;
}

// A null child, or one not in this panel, gives index -1, which RemoveChildAt rejects with false.
bool UPanelWidget::RemoveChild(UWidget* Content)
{
	return RemoveChildAt(GetChildIndex(Content));
}

void UPanelWidget::ClearChildren()
{
	while (Slots.Num() > 0)
	{
		RemoveChildAt(Slots.Num() - 1);
	}
}

void UPanelWidget::ReleaseSlateResources(bool bReleaseChildren)
{
	Super::ReleaseSlateResources(bReleaseChildren);
	for (UPanelSlot* const PanelSlot : Slots)
	{
		if (!PanelSlot)
		{
			continue;
		}
		PanelSlot->ReleaseSlateResources(bReleaseChildren);
		if (bReleaseChildren && PanelSlot->Content)
		{
			PanelSlot->Content->ReleaseSlateResources(true);
		}
	}
}

UClass* UPanelWidget::GetSlotClass() const
{
	return UPanelSlot::StaticClass();
}

void UPanelWidget::OnSlotAdded(UPanelSlot*)
{
}

void UPanelWidget::OnSlotRemoved(UPanelSlot*)
{
}
