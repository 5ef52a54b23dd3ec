/*
 * Gives childless widgets the shared empty child list and arranges nothing.
 */
#include "Widgets/SLeafWidget.h"
#include "Layout/Children.h"

FChildren* SLeafWidget::GetChildren()
{
	return &FNoChildren::NoChildrenInstance;
}

void SLeafWidget::OnArrangeChildren(const FGeometry&, FArrangedChildren&) const
{
}
