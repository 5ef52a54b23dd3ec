#pragma once

#include "CoreMinimal.h"
#include "Layout/ArrangedChildren.h"
#include "Layout/Children.h"
#include "Widgets/SWidget.h"

// A widget with any number of children that it arranges itself. By default every child paints from the same layer
// id and the panel returns the highest layer any of them used.
class SLATECORE_API SPanel : public SWidget
{
protected:
	int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;

	// Paints the arranged children in order, each from LayerId.
	int32 PaintArrangedChildren(const FPaintArgs& Args, const FArrangedChildren& ArrangedChildren, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const;

	// Paints the arranged children in order, each from one layer above the highest its predecessors used, so later
	// children draw over earlier ones.
	int32 PaintArrangedChildrenStacked(const FPaintArgs& Args, const FArrangedChildren& ArrangedChildren, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const;

	// A list the panel reuses for its own paint, so painting allocates nothing once it has grown.
	FArrangedChildren& GetArrangedScratch() const;

private:
	mutable FArrangedChildren ArrangedScratch;
};
