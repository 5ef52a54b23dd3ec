#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "SlateColor.generated.h"

class FWidgetStyle;

namespace ESlateColorStylingMode
{
	// Where a Slate colour comes from.
	enum Type
	{
		UseColor_Specified,
		UseColor_Specified_Link,
		UseColor_Foreground,
		UseColor_Foreground_Subdued,
	};
}

// A colour that is either given directly or taken from the painting widget's foreground colour.
USTRUCT(BlueprintType)
struct SLATECORE_API FSlateColor
{
	GENERATED_BODY()

	FSlateColor() = default;
	FSlateColor(const FLinearColor& InColor) : SpecifiedColor(InColor), ColorUseRule(ESlateColorStylingMode::UseColor_Specified) {}

	static FSlateColor UseForeground() { return FSlateColor(ESlateColorStylingMode::UseColor_Foreground); }
	static FSlateColor UseSubduedForeground() { return FSlateColor(ESlateColorStylingMode::UseColor_Foreground_Subdued); }

	// The specified colour, or the style's foreground colour for a foreground rule.
	const FLinearColor& GetColor(const FWidgetStyle& InWidgetStyle) const;
	FLinearColor GetSpecifiedColor() const { return SpecifiedColor; }
	bool IsColorSpecified() const { return ColorUseRule == ESlateColorStylingMode::UseColor_Specified; }

	bool operator==(const FSlateColor& Other) const { return SpecifiedColor == Other.SpecifiedColor && ColorUseRule == Other.ColorUseRule; }
	bool operator!=(const FSlateColor& Other) const { return !(*this == Other); }

protected:
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	FLinearColor SpecifiedColor = FLinearColor(1.0f, 0.0f, 1.0f, 1.0f);

	ESlateColorStylingMode::Type ColorUseRule = ESlateColorStylingMode::UseColor_Specified;

private:
	explicit FSlateColor(ESlateColorStylingMode::Type InColorUseRule) : ColorUseRule(InColorUseRule) {}
};
