/*
 * Measures and paints text that may be wrapped, justified and given a shadow. The font service
 * works in scaled units while the widget's layout is unscaled, so lengths are multiplied by the
 * scale on the way in and divided by it on the way out. Painting stores the laid-out lines in a
 * member, from which DrawLines draws the shadow and then the text. It also records the width that
 * automatic wrapping uses.
 */
#include "Widgets/Text/STextBlock.h"
#include "Fonts/HostFontService.h"
#include "Rendering/DrawElements.h"

namespace TextBlock
{
	// The layout scale text is measured at: a scale that is not positive measures at 1.
	float UsableScale(float Scale)
	{
		return Scale > 0.0f ? Scale : 1.0f;
	}
}

STextBlock::STextBlock() = default;
STextBlock::~STextBlock() = default;

void STextBlock::Construct(const FArguments& InArgs)
{
	Text = InArgs._Text;
	Font = InArgs._Font;
	ColorAndOpacity = InArgs._ColorAndOpacity;
	ShadowOffset = InArgs._ShadowOffset;
	ShadowColorAndOpacity = InArgs._ShadowColorAndOpacity;
	MinDesiredWidth = InArgs._MinDesiredWidth;
	AutoWrapText = InArgs._AutoWrapText;
	WrapTextAt = InArgs._WrapTextAt;
	Justification = InArgs._Justification;
}

const FText& STextBlock::GetText() const
{
	return Text.Get(FText::GetEmpty());
}

void STextBlock::SetText(const TAttribute<FText>& InText)
{
	Text = InText;
}

// A positive WrapTextAt wins over automatic wrapping; 0 is returned when neither applies.
float STextBlock::GetWrapWidth() const
{
	const float Fixed = WrapTextAt.Get(0.0f);
	if (Fixed > 0.0f)
	{
		return Fixed;
	}
	// Measuring has no geometry yet, so it uses the width of the last paint; a change of width
	// reaches the desired size only after a paint.
	return AutoWrapText.Get(false) ? LastPaintedWidth : 0.0f;
}

FVector2D STextBlock::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	const float Scale = TextBlock::UsableScale(LayoutScaleMultiplier);
	// At scale 2 a wrap width of 200 is passed as 400, and a measured width of 300 comes back as
	// 150.
	const FVector2D Measured = FHostFontService::Get().Measure(GetText().ToString(), Font.Get(), Scale, GetWrapWidth() * Scale) / Scale;
	const FVector2D Shadow = ShadowOffset.Get(FVector2D::ZeroVector);
	// The shadow widens the text by its distance, whichever way it falls.
	const FVector2D Size(Measured.X + FMath::Abs(Shadow.X), Measured.Y + FMath::Abs(Shadow.Y));
	return FVector2D(FMath::Max(Size.X, MinDesiredWidth.Get(0.0f)), Size.Y);
}

int32 STextBlock::OnPaint(const FPaintArgs&, const FGeometry& AllottedGeometry, const FSlateRect&, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool) const
{
	// Must come before GetWrapWidth below, so that this paint wraps at the current width, and
	// before the early return, so that empty text records it too.
	LastPaintedWidth = AllottedGeometry.GetLocalSize().X;
	const FString& String = GetText().ToString();
	if (String.IsEmpty())
	{
		return LayerId;
	}
	const float Scale = TextBlock::UsableScale(AllottedGeometry.Scale);
	FHostFontService::Get().LayoutLines(String, Font.Get(), Scale, GetWrapWidth() * Scale, Lines);

	const FLinearColor& Tint = InWidgetStyle.GetColorAndOpacityTint();
	const FVector2D Shadow = ShadowOffset.Get(FVector2D::ZeroVector);
	const FLinearColor ShadowColor = ShadowColorAndOpacity.Get(FLinearColor::Transparent);
	// A transparent shadow, or one exactly behind the text, is skipped and uses no layer; the text
	// is then on the first layer up instead of the second.
	if (ShadowColor.A > 0.0f && Shadow.SizeSquared() > 0.0f)
	{
		DrawLines(OutDrawElements, ++LayerId, AllottedGeometry, String, Shadow, ShadowColor * Tint);
	}
	DrawLines(OutDrawElements, ++LayerId, AllottedGeometry, String, FVector2D::ZeroVector, ColorAndOpacity.Get().GetColor(InWidgetStyle) * Tint);
	return LayerId;
}

// Draws what Lines holds, so LayoutLines must have run for the same string, font and scale.
void STextBlock::DrawLines(FSlateWindowElementList& OutDrawElements, int32 LayerId, const FGeometry& AllottedGeometry, const FString& String, const FVector2D& Offset, const FLinearColor& Color) const
{
	FHostFontService& Fonts = FHostFontService::Get();
	const FSlateFontInfo& FontInfo = Font.Get();
	const float Scale = TextBlock::UsableScale(AllottedGeometry.Scale);
	const float LineHeight = Fonts.GetMetrics(FontInfo, Scale).LineHeight / Scale;
	const float Width = AllottedGeometry.GetLocalSize().X;
	const ETextJustify::Type Justify = Justification.Get(ETextJustify::Left);
	for (int32 Index = 0; Index < Lines.Num(); ++Index)
	{
		const FHostTextLine& Line = Lines[Index];
		const float LineWidth = Line.Width / Scale;
		// With a width of 300 and a line of 100, the line starts at 200 when right-justified and
		// at 100 when centred.
		const float Free = Width - LineWidth;
		const float X = Justify == ETextJustify::Right ? Free : (Justify == ETextJustify::Center ? Free * 0.5f : 0.0f);
		const FVector2D Position = Offset + FVector2D(X, LineHeight * (float)Index);
		// The whole string is passed with the line's index range, so no substring is made here.
		FSlateDrawElement::MakeText(OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry(Position, FVector2D(LineWidth, LineHeight)), String, Line.StartIndex, Line.EndIndex, FontInfo, ESlateDrawEffect::None, Color);
	}
}
