/*
 * Limits a panel to one child; SetContent removes the old child first, because AddChild refuses a
 * full panel.
 */
#include "Components/ContentWidget.h"

UContentWidget::UContentWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bCanHaveMultipleChildren = false;
}

UPanelSlot* UContentWidget::SetContent(UWidget* Content)
{
	if (UWidget* const Previous = GetContent())
	{
		RemoveChild(Previous);
	}
	return Content ? AddChild(Content) : nullptr;
}
