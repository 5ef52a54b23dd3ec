/*
 * Keeps text, font, colours, shadow and wrapping settings and shows them through an STextBlock.
 * RebuildWidget makes a bare block; TakeWidget then calls SynchronizeProperties, which fills in
 * the stored settings. After that each setter forwards only its own value, so a change does not
 * resend the rest. Stored values survive ReleaseSlateResources and reach the next block the same
 * way.
 */
#include "Components/TextBlock.h"
#include "Styling/CoreStyle.h"
#include "Widgets/Text/STextBlock.h"

UTextBlock::UTextBlock(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Font = FCoreStyle::GetDefaultFontStyle("Bold", 24);
}

TSharedRef<SWidget> UTextBlock::RebuildWidget()
{
	MyTextBlock = SNew(STextBlock);
	return MyTextBlock.ToSharedRef();
}

void UTextBlock::SynchronizeProperties()
{
	// The base call sends the settings common to widgets, such as visibility and tooltip, to the
	// same Slate widget.
	Super::SynchronizeProperties();
	if (!MyTextBlock)
	{
		return;
	}
	MyTextBlock->SetText(Text);
	MyTextBlock->SetFont(Font);
	MyTextBlock->SetColorAndOpacity(ColorAndOpacity);
	MyTextBlock->SetShadowOffset(ShadowOffset);
	MyTextBlock->SetShadowColorAndOpacity(ShadowColorAndOpacity);
	MyTextBlock->SetMinDesiredWidth(MinDesiredWidth);
	MyTextBlock->SetAutoWrapText(AutoWrapText);
	MyTextBlock->SetWrapTextAt(WrapTextAt);
	MyTextBlock->SetJustification(Justification.GetValue());
}

void UTextBlock::ReleaseSlateResources(bool bReleaseChildren)
{
	Super::ReleaseSlateResources(bReleaseChildren);
	MyTextBlock.Reset();
}

void UTextBlock::SetText(FText InText)
{
	Text = InText;
	if (MyTextBlock)
	{
		MyTextBlock->SetText(Text);
	}
}

void UTextBlock::SetColorAndOpacity(FSlateColor InColorAndOpacity)
{
	ColorAndOpacity = InColorAndOpacity;
	if (MyTextBlock)
	{
		MyTextBlock->SetColorAndOpacity(ColorAndOpacity);
	}
}

// Replaces only the alpha: (1, 0.5, 0, 1) with 0.25 becomes (1, 0.5, 0, 0.25). The result is a
// fixed colour, so a colour that followed the style's foreground stops doing so.
void UTextBlock::SetOpacity(float InOpacity)
{
	FLinearColor Color = ColorAndOpacity.GetSpecifiedColor();
	Color.A = InOpacity;
	SetColorAndOpacity(FSlateColor(Color));
}

void UTextBlock::SetShadowColorAndOpacity(FLinearColor InShadowColorAndOpacity)
{
	ShadowColorAndOpacity = InShadowColorAndOpacity;
	if (MyTextBlock)
	{
		MyTextBlock->SetShadowColorAndOpacity(ShadowColorAndOpacity);
	}
}

void UTextBlock::SetShadowOffset(FVector2D InShadowOffset)
{
	ShadowOffset = InShadowOffset;
	if (MyTextBlock)
	{
		MyTextBlock->SetShadowOffset(ShadowOffset);
	}
}

void UTextBlock::SetFont(FSlateFontInfo InFontInfo)
{
	Font = InFontInfo;
	if (MyTextBlock)
	{
		MyTextBlock->SetFont(Font);
	}
}

void UTextBlock::SetMinDesiredWidth(float InMinDesiredWidth)
{
	MinDesiredWidth = InMinDesiredWidth;
	if (MyTextBlock)
	{
		MyTextBlock->SetMinDesiredWidth(MinDesiredWidth);
	}
}

void UTextBlock::SetAutoWrapText(bool InAutoTextWrap)
{
	AutoWrapText = InAutoTextWrap;
	if (MyTextBlock)
	{
		MyTextBlock->SetAutoWrapText(AutoWrapText);
	}
}

void UTextBlock::SetJustification(ETextJustify::Type InJustification)
{
	// The base class stores Justification but does not touch Slate, so the live block is updated
	// here.
	Super::SetJustification(InJustification);
	if (MyTextBlock)
	{
		MyTextBlock->SetJustification(InJustification);
	}
}
