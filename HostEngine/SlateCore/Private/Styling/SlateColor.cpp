/*
 * Resolves a color against the current widget style. The result is a reference, so the style and
 * this color must outlive its use.
 */
#include "Styling/SlateColor.h"
#include "Styling/WidgetStyle.h"

const FLinearColor& FSlateColor::GetColor(const FWidgetStyle& InWidgetStyle) const
{
	switch (ColorUseRule)
	{
	case ESlateColorStylingMode::UseColor_Foreground: return InWidgetStyle.GetForegroundColor();
	case ESlateColorStylingMode::UseColor_Foreground_Subdued: return InWidgetStyle.GetSubduedForegroundColor();
	default: return SpecifiedColor;
	}
}
