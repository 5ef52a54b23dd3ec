/*
 * Gives the probe widgets small, known layouts and painting for tests to measure against. The
 * layout functions fill the WidgetTree, while PaintContent reads the probe's Paint settings, draws
 * through the base's box helpers and records its call count and opacity.
 */
#include "HudProbeWidgets.h"

#include "Blueprint/WidgetTree.h"
#include "Components/Image.h"
#include "Components/TextBlock.h"
#include "Components/VerticalBox.h"
#include "Widgets/PellmoorNeedsEffectFrame.h"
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
	// The opacity goes into a copy, so Paint.BoxColor stays as set and repeated paints do not fade
	// it further.
	BoxColor.A *= Opacity;
	DrawRoundedBox(OutDrawElements, LayerId, AllottedGeometry, Paint.bGlow ? GetGlowTexture() : GetRoundedTexture(), FVector2D::ZeroVector, Size, Paint.BoxRadius, BoxColor);
	if (!Paint.Icon)
	{
		// The return value is the highest layer used; only an icon takes a second one.
		return LayerId;
	}
	// The inset comes off both sides: a width of 64 with an inset of 8 leaves 48.
	const FVector2D IconSize = Size - FVector2D(2.0f * Paint.IconInset, 2.0f * Paint.IconInset);
	FLinearColor IconColor = Paint.IconColor;
	IconColor.A *= Opacity;
	DrawTexturedBox(OutDrawElements, LayerId + 1, AllottedGeometry, Paint.Icon, FVector2D(Paint.IconInset, Paint.IconInset), IconSize, IconColor);
	return LayerId + 1;
}

void UHudProbeDesignerEffectWidget::BuildDefaultLayout()
{
	UVerticalBox* const Root = WidgetTree->ConstructWidget<UVerticalBox>(UVerticalBox::StaticClass(), TEXT("Root"));
	WidgetTree->RootWidget = Root;
	Frame = WidgetTree->ConstructWidget<UPellmoorNeedsEffectFrame>(UPellmoorNeedsEffectFrame::StaticClass(), TEXT("Frame"));
	IconImage = WidgetTree->ConstructWidget<UImage>(UImage::StaticClass(), TEXT("IconImage"));
	NameText = MakeText(TEXT("NameText"), 9, GetThemeRef().TextColor);
	Root->AddChild(Frame);
	Root->AddChild(IconImage);
	Root->AddChild(NameText);
}
