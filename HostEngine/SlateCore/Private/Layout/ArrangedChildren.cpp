/*
 * Collects arranged widgets that pass a visibility filter; both ways of adding go through the same
 * test.
 */
#include "Layout/ArrangedChildren.h"
#include "Widgets/SWidget.h"

bool FArrangedChildren::Accepts(EVisibility InVisibility) const
{
	if (VisibilityFilter == EVisibility::All)
	{
		return true;
	}
	// Asks IsVisible() instead of comparing, so every visibility that counts as visible passes.
	if (VisibilityFilter == EVisibility::Visible)
	{
		return InVisibility.IsVisible();
	}
	return InVisibility == VisibilityFilter;
}

void FArrangedChildren::AddWidget(EVisibility VisibilityOverride, const FArrangedWidget& InWidgetGeometry)
{
	// The override is tested, not the widget's own visibility.
	if (Accepts(VisibilityOverride))
	{
		Array.Add(InWidgetGeometry);
	}
}

void FArrangedChildren::AddWidget(const FArrangedWidget& InWidgetGeometry)
{
	AddWidget(InWidgetGeometry.Widget->GetVisibility(), InWidgetGeometry);
}
