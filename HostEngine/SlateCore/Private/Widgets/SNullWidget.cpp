/*
 * Supplies the one shared widget that fills empty slots: it has no size and draws nothing.
 */
#include "Widgets/SNullWidget.h"
#include "Layout/Children.h"
#include "Widgets/SLeafWidget.h"

namespace
{
	class SNullWidgetContent final : public SLeafWidget
	{
	public:
		// Spares the paint pass a pointless Tick.
		SNullWidgetContent() { SetCanTick(false); }

	protected:
		// Returning the layer unchanged tells the parent that no layer was used.
		int32 OnPaint(const FPaintArgs&, const FGeometry&, const FSlateRect&, FSlateWindowElementList&, int32 LayerId, const FWidgetStyle&, bool) const override { return LayerId; }
		FVector2D ComputeDesiredSize(float) const override { return FVector2D::ZeroVector; }
	};
}

TSharedRef<SWidget> SNullWidget::NullWidget = TSharedRef<SWidget>(new SNullWidgetContent());
