#include "HudProbeWidgets.h"

#include "Blueprint/WidgetTree.h"
#include "Components/TextBlock.h"
#include "Rendering/DrawElements.h"

void UHudProbeWidget::BuildDefaultLayout()
{
	++BuildCount;
	WidgetTree->RootWidget = MakeText(TEXT("Label"), 12, GetThemeRef().TextColor);
}

int32 UHudProbePaintWidget::PaintContent(const FGeometry& AllottedGeometry, FSlateWindowElementList& OutDrawElements, int32 LayerId, float Opacity)
{
	++PaintCount;
	LastOpacity = Opacity;
	const FVector2D Size = AllottedGeometry.GetLocalSize();
	FLinearColor BoxColor = Paint.BoxColor;
	BoxColor.A *= Opacity;
	DrawRoundedBox(OutDrawElements, LayerId, AllottedGeometry, Paint.bGlow ? GetGlowTexture() : GetRoundedTexture(), FVector2D::ZeroVector, Size, Paint.BoxRadius, BoxColor);
	if (!Paint.Icon)
	{
		return LayerId;
	}
	const FVector2D IconSize = Size - FVector2D(2.0f * Paint.IconInset, 2.0f * Paint.IconInset);
	Brush.SetResourceObject(Paint.Icon);
	Brush.SetUVRegion(FBox2D(FVector2D(0.0f, 0.0f), FVector2D(1.0f, 1.0f)));
	Brush.ImageSize = IconSize;
	FLinearColor IconColor = Paint.IconColor;
	IconColor.A *= Opacity;
	FSlateDrawElement::MakeBox(OutDrawElements, LayerId + 1, AllottedGeometry.ToPaintGeometry(FVector2D(Paint.IconInset, Paint.IconInset), IconSize), &Brush, ESlateDrawEffect::None, IconColor);
	return LayerId + 1;
}
