/*
 * Checks how text blocks measure, wrap, align and shadow their text, both through the UMG widget
 * and through Slate's own. The text is put in a canvas slot of known place and size and painted,
 * and the resulting elements are read back. A line of text and a visible shadow are separate
 * elements, so counts and positions reveal the layout. Widths are compared with the font service's
 * own measurement or with the slot's edges, not with fixed glyph sizes.
 */
#include <gtest/gtest.h>

#include "Components/TextBlock.h"
#include "Fonts/HostFontService.h"
#include "SlateTestWidgets.h"
#include "Styling/CoreStyle.h"
#include "Widgets/SCanvas.h"
#include "Widgets/Text/STextBlock.h"

namespace
{
	// The text elements a text block paints inside a 400 x 100 canvas slot at (10, 20).
	void PaintInSlot(const TSharedRef<SWidget>& Text, FSlateWindowElementList& Elements, FVector2D Size = FVector2D(400.0f, 100.0f))
	{
		// An origin away from (0, 0) makes sure that a widget ignoring its allotted position would
		// be noticed.
		PaintRoot(SNew(SCanvas) + SCanvas::Slot().Position(FVector2D(10.0f, 20.0f)).Size(Size)[Text], Elements);
	}
}

TEST(UMGTextBlock, DefaultsAreBoldTwentyFourWhiteWithAnInvisibleShadow)
{
	UTextBlock* const Text = NewObject<UTextBlock>();
	EXPECT_EQ(Text->Font, FCoreStyle::GetDefaultFontStyle("Bold", 24));
	EXPECT_EQ(Text->ColorAndOpacity, FSlateColor(FLinearColor::White));
	EXPECT_EQ(Text->ShadowOffset, FVector2D(1.0f, 1.0f));
	EXPECT_EQ(Text->ShadowColorAndOpacity.A, 0.0f);

	Text->SetText(FText::FromString(TEXT("Hunger")));
	FSlateWindowElementList Elements;
	PaintInSlot(Text->TakeWidget(), Elements);
	// One element and not two: a shadow with zero alpha is not drawn at all, even though its
	// offset is set.
	ASSERT_EQ(Elements.Num(), 1);
	EXPECT_EQ(Elements[0].GetText(), TEXT("Hunger"));
}

TEST(UMGTextBlock, ShadowIsACopyOneLayerBelowAtItsOffset)
{
	UTextBlock* const Text = NewObject<UTextBlock>();
	Text->SetText(FText::FromString(TEXT("Thirst")));
	Text->SetFont(FCoreStyle::GetDefaultFontStyle("Bold", 12));
	Text->SetColorAndOpacity(FSlateColor(FLinearColor(0.9f, 0.8f, 0.7f, 1.0f)));
	Text->SetShadowOffset(FVector2D(1.0f, 1.0f));
	Text->SetShadowColorAndOpacity(FLinearColor(0.0f, 0.0f, 0.0f, 0.65f));
	const TSharedRef<SWidget> Slate = Text->TakeWidget();
	// This opacity multiplies into both elements: the body gets 1.0 x 0.5 = 0.5 and the shadow
	// 0.65 x 0.5 = 0.325.
	Slate->SetRenderOpacity(0.5f);

	FSlateWindowElementList Elements;
	PaintInSlot(Slate, Elements);
	ASSERT_EQ(Elements.Num(), 2);
	const FSlateDrawElement& Shadow = Elements[0];
	const FSlateDrawElement& Body = Elements[1];
	EXPECT_EQ(Body.GetLayer(), Shadow.GetLayer() + 1);
	EXPECT_EQ(Body.GetPosition(), FVector2D(10.0f, 20.0f));
	EXPECT_EQ(Shadow.GetPosition(), FVector2D(11.0f, 21.0f));
	EXPECT_EQ(Body.GetFontInfo(), FCoreStyle::GetDefaultFontStyle("Bold", 12));
	EXPECT_FLOAT_EQ(Body.GetTint().R, 0.9f);
	EXPECT_FLOAT_EQ(Body.GetTint().A, 0.5f);
	EXPECT_FLOAT_EQ(Shadow.GetTint().A, 0.65f * 0.5f);
}

TEST(UMGTextBlock, DesiredSizeComesFromTheFontAndJustificationPlacesLines)
{
	const FSlateFontInfo Font = FCoreStyle::GetDefaultFontStyle("Regular", 13);
	const FString String(TEXT("Too hungry to sleep."));
	const FVector2D Measured = FHostFontService::Get().Measure(String, Font);
	// Without this, a font service that measured nothing would let the size comparison below pass
	// emptily.
	ASSERT_GT(Measured.X, 0.0f);

	TSharedRef<STextBlock> Block = SNew(STextBlock).Text(FText::FromString(String)).Font(Font).ShadowOffset(FVector2D(1.0f, 1.0f));
	Block->SlatePrepass(1.0f);
	// Room for the shadow is added to the measured text on both axes.
	EXPECT_EQ(Block->GetDesiredSize(), Measured + FVector2D(1.0f, 1.0f));
	Block->SetMinDesiredWidth(500.0f);
	// Another prepass is needed to refresh the desired size. The minimum is in unscaled units, so
	// at scale 2 it still reads 500.
	Block->SlatePrepass(2.0f);
	EXPECT_EQ(Block->GetDesiredSize().X, 500.0f);

	Block->SetJustification(ETextJustify::Right);
	FSlateWindowElementList Elements;
	PaintInSlot(Block, Elements);
	ASSERT_EQ(Elements.Num(), 1);
	// The slot's right edge is 10 + 400 = 410, and the text must end there even though the 500
	// minimum is still set.
	EXPECT_NEAR(Elements[0].GetPosition().X + Elements[0].GetSize().X, 410.0f, 0.01f);
}

TEST(UMGTextBlock, AutoWrapBreaksAtThePaintedWidth)
{
	UTextBlock* const Text = NewObject<UTextBlock>();
	Text->SetFont(FCoreStyle::GetDefaultFontStyle("Regular", 13));
	Text->SetText(FText::FromString(TEXT("Walk to the toadstool ahead and press E to eat it")));
	Text->SetAutoWrapText(true);
	FSlateWindowElementList Elements;
	PaintInSlot(Text->TakeWidget(), Elements, FVector2D(120.0f, 200.0f));
	// More than two lines prove that wrapping took place, and make the access to Elements[1] below
	// valid.
	ASSERT_GT(Elements.Num(), 2);
	for (const FSlateDrawElement& Line : Elements)
	{
		EXPECT_LE(Line.GetSize().X, 120.0f) << *Line.GetText();
	}
	EXPECT_GT(Elements[1].GetPosition().Y, Elements[0].GetPosition().Y);
}
