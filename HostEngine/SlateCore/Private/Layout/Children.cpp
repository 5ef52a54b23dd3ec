/*
 * Provides the shared empty child list. Asking it for a child is a caller's error; the null widget
 * only satisfies the return type.
 */
#include "Layout/Children.h"
#include "Widgets/SNullWidget.h"

FNoChildren FNoChildren::NoChildrenInstance;

TSharedRef<SWidget> FNoChildren::GetChildAt(int32)
{
	checkf(false, TEXT("A widget without children has no child to give"));
	return SNullWidget::NullWidget;
}

TSharedRef<const SWidget> FNoChildren::GetChildAt(int32) const
{
	checkf(false, TEXT("A widget without children has no child to give"));
	return SNullWidget::NullWidget;
}
