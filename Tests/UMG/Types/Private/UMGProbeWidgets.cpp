/*
 * Supplies widgets that record what UMG and Slate do to them, for tests to read back. A user
 * widget can plant a leaf at the root of its tree; the leaf builds a Slate box, which notes its
 * opacity whenever it paints.
 */
#include "UMGProbeWidgets.h"
#include "Blueprint/WidgetTree.h"
#include "Rendering/DrawElements.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SLeafWidget.h"

namespace
{
	class SProbeBox : public SLeafWidget
	{
	public:
		SLATE_BEGIN_ARGS(SProbeBox) {}
		SLATE_END_ARGS()

		void Construct(const FArguments&) {}

		// Mutable because OnPaint is const; -1 is no real opacity, so it means not painted yet.
		mutable float LastOpacity = -1.0f;

	protected:
		int32 OnPaint(const FPaintArgs&, const FGeometry& AllottedGeometry, const FSlateRect&, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool) const override
		{
			LastOpacity = InWidgetStyle.GetColorAndOpacityTint().A;
			FSlateBrush Brush;
			FSlateDrawElement::MakeBox(OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry(), &Brush, ESlateDrawEffect::None, InWidgetStyle.GetColorAndOpacityTint());
			return LayerId;
		}

		FVector2D ComputeDesiredSize(float) const override { return FVector2D(20.0f, 10.0f); }
	};
}

float UUMGProbeLeaf::LastPaintOpacity() const
{
	const TSharedPtr<SWidget> Widget = GetCachedWidget();
	// The cast relies on RebuildWidget creating an SProbeBox. Without a live Slate widget the
	// answer is also -1.
	return Widget ? static_cast<const SProbeBox&>(*Widget).LastOpacity : -1.0f;
}

TSharedRef<SWidget> UUMGProbeLeaf::RebuildWidget()
{
	++RebuildCount;
	return SNew(SProbeBox);
}

void UUMGProbeUserWidget::NativeTick(const FGeometry&, float InDeltaTime)
{
	++TickCount;
	LastTickDelta = InDeltaTime;
}

TSharedRef<SWidget> UUMGProbeUserWidget::RebuildWidget()
{
	// Must run before Super builds from the tree. An existing root is kept, so later rebuilds
	// reuse the same leaf.
	if (bBuildLeaf && WidgetTree && !WidgetTree->RootWidget)
	{
		WidgetTree->RootWidget = WidgetTree->ConstructWidget<UUMGProbeLeaf>(UUMGProbeLeaf::StaticClass(), TEXT("Leaf"));
	}
	return Super::RebuildWidget();
}
