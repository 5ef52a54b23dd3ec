/*
 * Base of the slots that tie a child to its panel; IsParentWidgetLive tells derived slots whether
 * the panel has a Slate widget.
 */
#include "Components/PanelSlot.h"
#include "Components/PanelWidget.h"

UPanelSlot::UPanelSlot(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UPanelSlot::SynchronizeProperties()
{
}

bool UPanelSlot::IsParentWidgetLive() const
{
	return Parent && Parent->GetCachedWidget().IsValid();
}
