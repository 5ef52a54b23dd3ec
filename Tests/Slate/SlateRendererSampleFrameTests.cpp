/*
 * Builds one HUD-like frame of 960 by 540 from textures, boxes and text, paints it with the
 * default renderer and saves it as a PNG. The helpers only append elements to the list; painting
 * happens once, after the list is complete. Layer numbers rise from the vignette through panel and
 * bars to the card and its text, so that later parts lie on top. A few pixels are then compared,
 * mostly with loose bounds, at positions that follow from the coordinates used for drawing.
 */
#include <gtest/gtest.h>

#include "CoreMinimal.h"
#include "Fonts/HostFontService.h"
#include "HostSlateRenderer.h"
#include "HostTesting/HostPngWriter.h"
#include "SlateRendererTestSupport.h"
#include "Styling/CoreStyle.h"

using namespace SlateRendererTest;

namespace
{
	// The HUD's nine-patch rounded box: corners from the texture's quarters, edges and centre stretched.
	void DrawRoundedBox(FSlateWindowElementList& Elements, int32 Layer, UTexture2D* Texture, FVector2D Position, FVector2D Size, float Radius, const FLinearColor& Color)
	{
		// Limited to half the shorter side so that opposite corners cannot overlap. The highlight
		// strips, 4.2 high with radius 3.5, get 2.1.
		const float R = FMath::Min(Radius, FMath::Min(Size.X, Size.Y) * 0.5f);
		const float Xs[4] = {0.0f, R, Size.X - R, Size.X};
		const float Ys[4] = {0.0f, R, Size.Y - R, Size.Y};
		// The middle slice starts and ends at 0.5, so the texture's centre is stretched over edges
		// and middle while the corners use its four quarters.
		const float UVs[4] = {0.0f, 0.5f, 0.5f, 1.0f};
		FSlateBrush Brush;
		Brush.SetResourceObject(Texture);
		for (int32 Row = 0; Row < 3; ++Row)
		{
			for (int32 Column = 0; Column < 3; ++Column)
			{
				const FVector2D PatchSize(Xs[Column + 1] - Xs[Column], Ys[Row + 1] - Ys[Row]);
				// Happens when two radii fill a side: a 26 by 26 box with radius 13 has no middle
				// row or column, and its four corners form a full disc.
				if (PatchSize.X <= 0.0f || PatchSize.Y <= 0.0f)
				{
					continue;
				}
				Brush.SetUVRegion(FBox2D(FVector2D(UVs[Column], UVs[Row]), FVector2D(UVs[Column + 1], UVs[Row + 1])));
				Brush.ImageSize = PatchSize;
				FSlateDrawElement::MakeBox(Elements, Layer, PaintAt(Position.X + Xs[Column], Position.Y + Ys[Row], PatchSize.X, PatchSize.Y), &Brush, ESlateDrawEffect::None, Color);
			}
		}
	}

	// Takes up two layers, the shadow on Layer and the text on Layer + 1, so the text covers its
	// own shadow. A caller must keep both free of things that should lie above or below.
	void DrawShadowedText(FSlateWindowElementList& Elements, int32 Layer, FVector2D Position, const FString& Text, const FSlateFontInfo& Font, const FLinearColor& Color)
	{
		FSlateDrawElement::MakeText(Elements, Layer, PaintAt(Position.X + 1.0f, Position.Y + 1.0f, 0.0f, 0.0f), Text, Font, ESlateDrawEffect::None, FLinearColor(0.0f, 0.0f, 0.0f, 0.65f));
		FSlateDrawElement::MakeText(Elements, Layer + 1, PaintAt(Position.X, Position.Y, 0.0f, 0.0f), Text, Font, ESlateDrawEffect::None, Color);
	}

	TArray<uint8> VignetteTexels(int32 Size)
	{
		TArray<uint8> Texels;
		for (int32 Y = 0; Y < Size; ++Y)
		{
			for (int32 X = 0; X < Size; ++X)
			{
				// Maps the texel's centre to the range -1 to 1; for X = 0 and Size 256 that is
				// about -0.996.
				const float DX = ((float)X + 0.5f) / (float)Size * 2.0f - 1.0f;
				const float DY = ((float)Y + 0.5f) / (float)Size * 2.0f - 1.0f;
				// Edge is 0 up to a distance of 0.55 from the centre and reaches 1 at 1.4, just
				// short of the corner at about 1.41. Squaring it for the alpha makes the fade
				// begin softly.
				const float Edge = FMath::Clamp((FMath::Sqrt(DX * DX + DY * DY) - 0.55f) / 0.85f, 0.0f, 1.0f);
				Texels.Append({255, 255, 255, (uint8)(Edge * Edge * 255.0f)});
			}
		}
		return Texels;
	}
}

// Draws a HUD-like frame (vignette, panel, bars, icons, shadowed and wrapped text) into SlateRendererSample.png in the
// build tree, and checks what a player would see at a few places.
TEST(SlateRendererSampleFrame, HudLikeFrame)
{
	UTexture2D* Rounded = MakeTexture(128, 128, DiscTexels(128), true);
	UTexture2D* Panel = MakeTexture(20, 20, DiscTexels(20), false);
	UTexture2D* Vignette = MakeTexture(256, 256, VignetteTexels(256), true);

	FSlateWindowElementList Elements;
	FSlateBrush Brush;
	Brush.SetResourceObject(Vignette);
	FSlateDrawElement::MakeBox(Elements, 0, PaintAt(0.0f, 0.0f, 960.0f, 540.0f), &Brush, ESlateDrawEffect::None, FLinearColor(0.5f, 0.0f, 0.0f, 0.55f));

	FSlateBrush PanelBrush;
	PanelBrush.SetResourceObject(Panel);
	PanelBrush.DrawAs = ESlateBrushDrawType::Box;
	// Half of the 20-unit image on each side makes corners of 10 units, which together use the
	// whole disc.
	PanelBrush.Margin = FMargin(0.5f);
	PanelBrush.ImageSize = FVector2D(20.0f, 20.0f);
	FSlateDrawElement::MakeBox(Elements, 2, PaintAt(32.0f, 380.0f, 330.0f, 128.0f), &PanelBrush, ESlateDrawEffect::None, FLinearColor(0.02f, 0.022f, 0.03f, 0.72f));

	const FSlateFontInfo ValueFont = FCoreStyle::GetDefaultFontStyle("Bold", 12);
	const FLinearColor Fills[3] = {FLinearColor(0.88f, 0.2f, 0.22f, 1.0f), FLinearColor(0.95f, 0.6f, 0.1f, 1.0f), FLinearColor(0.2f, 0.55f, 0.95f, 1.0f)};
	const float Percents[3] = {0.8f, 0.35f, 0.6f};
	const TCHAR* Values[3] = {TEXT("80"), TEXT("35"), TEXT("20°")};
	for (int32 Row = 0; Row < 3; ++Row)
	{
		const float Y = 400.0f + (float)Row * 34.0f;
		DrawRoundedBox(Elements, 3, Rounded, FVector2D(48.0f, Y), FVector2D(26.0f, 26.0f), 13.0f, Fills[Row]);
		DrawRoundedBox(Elements, 3, Rounded, FVector2D(84.0f, Y + 8.0f), FVector2D(210.0f, 10.0f), 5.0f, FLinearColor(0.0f, 0.0f, 0.0f, 0.45f));
		// The fill lies one layer above its track and has the same left end. In the first row it
		// is 210 * 0.8 = 168 wide and so runs from 84 to 252.
		DrawRoundedBox(Elements, 4, Rounded, FVector2D(84.0f, Y + 8.0f), FVector2D(210.0f * Percents[Row], 10.0f), 5.0f, Fills[Row]);
		DrawRoundedBox(Elements, 5, Rounded, FVector2D(85.0f, Y + 9.0f), FVector2D(210.0f * Percents[Row] - 2.0f, 4.2f), 3.5f, FLinearColor(1.0f, 1.0f, 1.0f, 0.16f));
		// The text is measured first so that it can be right-aligned: each value ends at x = 344
		// whatever its width.
		const float ValueWidth = FHostFontService::Get().Measure(Values[Row], ValueFont).X;
		DrawShadowedText(Elements, 6, FVector2D(344.0f - ValueWidth, Y + 3.0f), Values[Row], ValueFont, FLinearColor(0.95f, 0.95f, 0.92f, 1.0f));
	}

	// With an alpha of 0 this box goes through the renderer without adding any colour.
	FSlateDrawElement::MakeBox(Elements, 8, PaintAt(540.0f, 36.0f, 400.0f, 200.0f), &Brush, ESlateDrawEffect::None, FLinearColor(0.0f, 0.0f, 0.0f, 0.0f));
	// A brush without a texture paints a solid rectangle in the tint colour.
	FSlateBrush Card;
	FSlateDrawElement::MakeBox(Elements, 8, PaintAt(520.0f, 36.0f, 410.0f, 190.0f), &Card, ESlateDrawEffect::None, FLinearColor(0.04f, 0.045f, 0.05f, 0.82f));
	FSlateDrawElement::MakeText(Elements, 9, PaintAt(536.0f, 46.0f, 0.0f, 0.0f), FString(TEXT("STEP 2 OF 5")), FCoreStyle::GetDefaultFontStyle("Bold", 11), ESlateDrawEffect::None, FLinearColor(1.0f, 0.55f, 0.1f, 1.0f));
	FSlateDrawElement::MakeText(Elements, 9, PaintAt(536.0f, 66.0f, 0.0f, 0.0f), FString(TEXT("Eat something ✓")), FCoreStyle::GetDefaultFontStyle("Bold", 19), ESlateDrawEffect::None, FLinearColor::White);
	const FSlateFontInfo Body = FCoreStyle::GetDefaultFontStyle("Regular", 13);
	const FString BodyText(TEXT("Hunger falls over time. Walk to the toadstool ahead and press E to eat it; the bar fills again.  Keep  the  spaces."));
	TArray<FHostTextLine> Lines;
	// The resulting lines are index ranges into BodyText, not strings, so the text must stay
	// unchanged until the loop below has used them.
	FHostFontService::Get().LayoutLines(BodyText, Body, 1.0f, 380.0f, Lines);
	const float LineHeight = FHostFontService::Get().GetMetrics(Body).LineHeight;
	for (int32 Line = 0; Line < Lines.Num(); ++Line)
	{
		FSlateDrawElement::MakeText(Elements, 9, PaintAt(536.0f, 104.0f + LineHeight * (float)Line, 0.0f, 0.0f), BodyText, Lines[Line].StartIndex, Lines[Line].EndIndex, Body, ESlateDrawEffect::None, FLinearColor(0.85f, 0.85f, 0.85f, 1.0f));
	}

	FHostFrame Frame(960, 540);
	Frame.Clear(FColor(38, 44, 52, 255));
	FHostSlateRenderer Renderer;
	Renderer.DrawElements(Elements, Frame);
	// Written before the pixel checks, so the picture is there to look at when one of them fails.
	ASSERT_TRUE(HostWritePng(FString(PELLMOOR_TEST_OUTPUT_DIR) + TEXT("SlateRendererSample.png"), Frame.GetWidth(), Frame.GetHeight(), Frame.GetPixels()));

	// The vignette darkens the corners to red and leaves the middle alone.
	EXPECT_GT(Frame.GetPixel(2, 2).R, Frame.GetPixel(2, 2).G + 40);
	// The point lies 30 pixels below the centre, 30 / 270 = 0.11 in the vignette's units. That is
	// well inside 0.55, so the background colour must be exact.
	EXPECT_EQ(Frame.GetPixel(480, 300), FColor(38, 44, 52, 255));
	// Rounded panel: its corner pixel shows the red vignette under it, its inside covers most of it.
	EXPECT_GT(Frame.GetPixel(32, 380).R, Frame.GetPixel(40, 390).R + 10);
	// The first bar's fill is red at its middle, its track dark past the fill.
	const FColor Fill = Frame.GetPixel(150, 413);
	EXPECT_GT(Fill.R, 200);
	EXPECT_LT(Fill.G, 140);
	// x = 280 lies past the fill's end at 252 but still within the track, which ends at 294.
	EXPECT_LT(Frame.GetPixel(280, 413).R, 60);
	// The bar is a capsule: the pixel at its very end corner is not filled.
	EXPECT_LT(Frame.GetPixel(84, 408).R, 100);
	// The body text has no line feeds, so more than two lines can only come from wrapping.
	EXPECT_GT(Lines.Num(), 2);

	// Released only now because the brushes copied into the elements refer to these textures while
	// the frame is painted.
	for (UTexture2D* Texture : {Rounded, Panel, Vignette})
	{
		Texture->RemoveFromRoot();
	}
}
