/*
 * Paints one brush over the whole area it is given and asks for the brush's own size.
 */
#include "Widgets/Images/SImage.h"
#include "Rendering/DrawElements.h"

void SImage::Construct(const FArguments& InArgs)
{
	Image = InArgs._Image;
	ColorAndOpacity = InArgs._ColorAndOpacity;
}

int32 SImage::OnPaint(const FPaintArgs&, const FGeometry& AllottedGeometry, const FSlateRect&, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool) const
{
	// The tints multiply, so an alpha of 0.5 in two of them and 1 in the third gives 0.25.
	const FLinearColor Tint = Image.GetTint(InWidgetStyle) * ColorAndOpacity.Get().GetColor(InWidgetStyle) * InWidgetStyle.GetColorAndOpacityTint();
	FSlateDrawElement::MakeBox(OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry(), &Image, ESlateDrawEffect::None, Tint);
	return LayerId;
}

FVector2D SImage::ComputeDesiredSize(float) const
{
	// A brush that draws nothing asks for no room, whatever its ImageSize says.
	return Image.DrawAs == ESlateBrushDrawType::NoDrawType ? FVector2D::ZeroVector : Image.ImageSize;
}
