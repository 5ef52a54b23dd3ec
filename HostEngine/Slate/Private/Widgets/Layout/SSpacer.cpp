/*
 * Asks for a set size and paints nothing, so the layer is returned unchanged.
 */
#include "Widgets/Layout/SSpacer.h"

int32 SSpacer::OnPaint(const FPaintArgs&, const FGeometry&, const FSlateRect&, FSlateWindowElementList&, int32 LayerId, const FWidgetStyle&, bool) const
{
	return LayerId;
}

FVector2D SSpacer::ComputeDesiredSize(float) const
{
	return SpacerSize.Get();
}
