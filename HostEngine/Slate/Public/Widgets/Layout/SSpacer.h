/*
 * Declares a widget that only takes up room in a layout; its whole state is one size attribute,
 * set at construction or through SetSize.
 */
#pragma once

#include "CoreMinimal.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SLeafWidget.h"

// Empty space of a given desired size; paints nothing.
class SLATE_API SSpacer : public SLeafWidget
{
public:
	SLATE_BEGIN_ARGS(SSpacer)
		: _Size(FVector2D::ZeroVector)
	{
	}
		SLATE_ATTRIBUTE(FVector2D, Size)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs) { SpacerSize = InArgs._Size; }

	// Evaluates the attribute on each call, so a bound size can differ from one call to the next.
	FVector2D GetSize() const { return SpacerSize.Get(); }
	void SetSize(const TAttribute<FVector2D>& InSize) { SpacerSize = InSize; }

protected:
	int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;
	FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;

private:
	TAttribute<FVector2D> SpacerSize;
};
