#pragma once

#include "CoreMinimal.h"
#include "Styling/SlateColor.h"

// The colours a widget paints with, passed down the paint pass: a tint whose alpha carries the product of the render
// opacities of the widget and all its parents, and the foreground colours for text.
class SLATECORE_API FWidgetStyle
{
public:
	FWidgetStyle() = default;

	FWidgetStyle& BlendColorAndOpacityTint(const FLinearColor& InTint)
	{
		ColorAndOpacityTint *= InTint;
		return *this;
	}

	FWidgetStyle& SetColorAndOpacityTint(const FLinearColor& InTint)
	{
		ColorAndOpacityTint = InTint;
		return *this;
	}

	// Multiplies the tint's alpha by InOpacity.
	FWidgetStyle& BlendOpacity(float InOpacity)
	{
		ColorAndOpacityTint.A *= InOpacity;
		return *this;
	}

	FWidgetStyle& SetForegroundColor(const FLinearColor& InForeground)
	{
		ForegroundColor = InForeground;
		SubduedForegroundColor = InForeground * FLinearColor(1.0f, 1.0f, 1.0f, 0.6f);
		return *this;
	}

	const FLinearColor& GetColorAndOpacityTint() const { return ColorAndOpacityTint; }
	const FLinearColor& GetForegroundColor() const { return ForegroundColor; }
	const FLinearColor& GetSubduedForegroundColor() const { return SubduedForegroundColor; }

private:
	FLinearColor ColorAndOpacityTint = FLinearColor::White;
	FLinearColor ForegroundColor = FLinearColor::White;
	FLinearColor SubduedForegroundColor = FLinearColor(1.0f, 1.0f, 1.0f, 0.6f);
};
