#pragma once

#include "CoreMinimal.h"
#include "Fonts/SlateFontInfo.h"
#include "Framework/Text/TextLayout.h"
#include "Styling/CoreStyle.h"
#include "Styling/SlateColor.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SLeafWidget.h"

struct FHostTextLine;

// A block of text: one font and colour, optional drop shadow, lines broken at line feeds and, when asked, wrapped at
// a width. Its desired size comes from the font's metrics.
class SLATE_API STextBlock : public SLeafWidget
{
public:
	SLATE_BEGIN_ARGS(STextBlock)
		: _Font(FCoreStyle::GetDefaultFontStyle("Regular", 9))
		, _ColorAndOpacity(FSlateColor::UseForeground())
		, _ShadowOffset(FVector2D::ZeroVector)
		, _ShadowColorAndOpacity(FLinearColor::Transparent)
		, _MinDesiredWidth(0.0f)
		, _AutoWrapText(false)
		, _WrapTextAt(0.0f)
		, _Justification(ETextJustify::Left)
	{
	}
		SLATE_ATTRIBUTE(FText, Text)
		SLATE_ATTRIBUTE(FSlateFontInfo, Font)
		SLATE_ATTRIBUTE(FSlateColor, ColorAndOpacity)
		SLATE_ATTRIBUTE(FVector2D, ShadowOffset)
		SLATE_ATTRIBUTE(FLinearColor, ShadowColorAndOpacity)
		SLATE_ATTRIBUTE(float, MinDesiredWidth)
		SLATE_ATTRIBUTE(bool, AutoWrapText)
		SLATE_ATTRIBUTE(float, WrapTextAt)
		SLATE_ATTRIBUTE(ETextJustify::Type, Justification)
	SLATE_END_ARGS()

	STextBlock();
	~STextBlock() override;

	void Construct(const FArguments& InArgs);

	const FText& GetText() const;
	void SetText(const TAttribute<FText>& InText);
	void SetFont(const TAttribute<FSlateFontInfo>& InFont) { Font = InFont; }
	void SetColorAndOpacity(const TAttribute<FSlateColor>& InColorAndOpacity) { ColorAndOpacity = InColorAndOpacity; }
	void SetShadowOffset(const TAttribute<FVector2D>& InShadowOffset) { ShadowOffset = InShadowOffset; }
	void SetShadowColorAndOpacity(const TAttribute<FLinearColor>& InShadowColorAndOpacity) { ShadowColorAndOpacity = InShadowColorAndOpacity; }
	void SetMinDesiredWidth(const TAttribute<float>& InMinDesiredWidth) { MinDesiredWidth = InMinDesiredWidth; }
	void SetAutoWrapText(const TAttribute<bool>& InAutoWrapText) { AutoWrapText = InAutoWrapText; }
	void SetWrapTextAt(const TAttribute<float>& InWrapTextAt) { WrapTextAt = InWrapTextAt; }
	void SetJustification(const TAttribute<ETextJustify::Type>& InJustification) { Justification = InJustification; }

protected:
	// The shadow (when its colour has alpha and its offset is not zero) one layer up, the text on the layer above.
	int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;
	// The laid-out text (wrapped at WrapTextAt, or with AutoWrapText at the width of the last paint) plus the shadow
	// offset, at least MinDesiredWidth wide.
	FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;

private:
	// Wrap width in Slate units; 0 for none.
	float GetWrapWidth() const;
	void DrawLines(FSlateWindowElementList& OutDrawElements, int32 LayerId, const FGeometry& AllottedGeometry, const FString& String, const FVector2D& Offset, const FLinearColor& Color) const;

	TAttribute<FText> Text;
	TAttribute<FSlateFontInfo> Font;
	TAttribute<FSlateColor> ColorAndOpacity;
	TAttribute<FVector2D> ShadowOffset;
	TAttribute<FLinearColor> ShadowColorAndOpacity;
	TAttribute<float> MinDesiredWidth;
	TAttribute<bool> AutoWrapText;
	TAttribute<float> WrapTextAt;
	TAttribute<ETextJustify::Type> Justification;

	// The lines of the current paint, reused from frame to frame.
	mutable TArray<FHostTextLine> Lines;
	// Local width of the last paint, which automatic wrapping wraps at.
	mutable float LastPaintedWidth = 0.0f;
};
