#pragma once

#include "CoreMinimal.h"
#include "Layout/ArrangedWidget.h"
#include "Layout/Visibility.h"

// The children of a panel as it arranged them, filtered by visibility: by default only the ones that are painted.
class SLATECORE_API FArrangedChildren
{
public:
	explicit FArrangedChildren(EVisibility InVisibilityFilter = EVisibility::Visible) : VisibilityFilter(InVisibilityFilter) {}

	// Whether a child of this visibility belongs in the list.
	bool Accepts(EVisibility InVisibility) const;

	// Adds the child when its visibility passes the filter.
	void AddWidget(EVisibility VisibilityOverride, const FArrangedWidget& InWidgetGeometry);
	void AddWidget(const FArrangedWidget& InWidgetGeometry);

	// Empties the list and keeps its storage.
	void Reset() { Array.Reset(); }

	int32 Num() const { return Array.Num(); }
	const FArrangedWidget& operator[](int32 Index) const { return Array[Index]; }
	const TArray<FArrangedWidget>& GetInternalArray() const { return Array; }

private:
	EVisibility VisibilityFilter;
	TArray<FArrangedWidget> Array;
};
