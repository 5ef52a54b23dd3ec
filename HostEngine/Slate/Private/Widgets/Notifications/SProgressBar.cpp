/*
 * Paints a dark track over its whole area and, when a fraction is set, a coloured fill from the
 * left on the layer above.
 */
#include "Widgets/Notifications/SProgressBar.h"
#include "Rendering/DrawElements.h"
#include "Styling/SlateBrush.h"

namespace ProgressBar
{
	const FLinearColor BackgroundColor(0.02f, 0.02f, 0.02f, 0.8f);
}

void SProgressBar::Construct(const FArguments& InArgs)
{
	Percent = InArgs._Percent;
	FillColorAndOpacity = InArgs._FillColorAndOpacity;
}

int32 SProgressBar::OnPaint(const FPaintArgs&, const FGeometry& AllottedGeometry, const FSlateRect&, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool) const
{
	// One plain brush serves all bars; being static, it outlives the call.
	static const FSlateBrush Plain;
	const FLinearColor& Style = InWidgetStyle.GetColorAndOpacityTint();
	FSlateDrawElement::MakeBox(OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry(), &Plain, ESlateDrawEffect::None, ProgressBar::BackgroundColor * Style);
	const TOptional<float> Fraction = Percent.Get();
	// An unset fraction shows the bare track, whereas a fraction of 0 still adds a fill of zero
	// width.
	if (!Fraction.IsSet())
	{
		return LayerId;
	}
	// Keeps the fill inside the track: 1.3 fills it fully. At 0.25, a bar 200 wide gets a fill of
	// 50.
	const float Clamped = FMath::Clamp(Fraction.GetValue(), 0.0f, 1.0f);
	const FVector2D Size = AllottedGeometry.GetLocalSize();
	FSlateDrawElement::MakeBox(OutDrawElements, LayerId + 1, AllottedGeometry.ToPaintGeometry(FVector2D::ZeroVector, FVector2D(Size.X * Clamped, Size.Y)), &Plain, ESlateDrawEffect::None, FillColorAndOpacity.Get().GetColor(InWidgetStyle) * Style);
	return LayerId + 1;
}

FVector2D SProgressBar::ComputeDesiredSize(float) const
{
	// The size asked for is fixed, so a change of fraction does not alter it.
	return FVector2D(100.0f, 12.0f);
}
