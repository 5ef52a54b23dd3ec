/*
 * Declares a widget without children that shows one picture. Construct takes the declarative
 * arguments, the setters replace the brush or the tint afterwards, and the paint and size
 * overrides serve the layout.
 */
#pragma once

#include "CoreMinimal.h"
#include "Styling/SlateBrush.h"
#include "Styling/SlateColor.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SLeafWidget.h"

// A brush (a copy) drawn over the widget's area, tinted with its colour; it asks for the brush's image size.
class SLATE_API SImage : public SLeafWidget
{
public:
	SLATE_BEGIN_ARGS(SImage)
		: _ColorAndOpacity(FLinearColor::White)
	{
	}
		// A plain value, unlike the tint, which is an attribute and can be bound; a later change
		// of brush goes through SetImage.
		SLATE_ARGUMENT(FSlateBrush, Image)
		SLATE_ATTRIBUTE(FSlateColor, ColorAndOpacity)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);

	// Copies the brush, so the caller's FSlateBrush need not outlive the call.
	void SetImage(const FSlateBrush& InImage) { Image = InImage; }
	void SetColorAndOpacity(const TAttribute<FSlateColor>& InColorAndOpacity) { ColorAndOpacity = InColorAndOpacity; }

protected:
	int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;
	FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;

private:
	FSlateBrush Image;
	TAttribute<FSlateColor> ColorAndOpacity;
};
