#include <gtest/gtest.h>

#include "CoreMinimal.h"
#include "HostSlateRenderer.h"
#include "HostTesting/HostPngWriter.h"
#include "HostTextureMips.h"
#include "SlateRendererTestSupport.h"
#include "SlateTestWidgets.h"
#include "Styling/CoreStyle.h"
#include "Fonts/HostFontService.h"

using namespace SlateRendererTest;

namespace
{
	class SlateRendererTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			Frame.Resize(400, 200);
			Frame.Clear(FColor(0, 0, 0, 255));
		}

		void Render()
		{
			Renderer.DrawElements(Elements, Frame);
		}

		void Box(int32 Layer, float X, float Y, float W, float H, const FLinearColor& Tint, UTexture2D* Texture = nullptr)
		{
			FSlateBrush Brush;
			Brush.SetResourceObject(Texture);
			FSlateDrawElement::MakeBox(Elements, Layer, PaintAt(X, Y, W, H), &Brush, ESlateDrawEffect::None, Tint);
		}

		FHostFrame Frame;
		FHostSlateRenderer Renderer;
		FSlateWindowElementList Elements;
	};
}

TEST_F(SlateRendererTest, SolidBoxesUseLinearTintsAndBlendInGammaSpace)
{
	Box(0, 10.0f, 10.0f, 20.0f, 20.0f, FLinearColor::White);
	Box(0, 40.0f, 10.0f, 20.0f, 20.0f, FLinearColor(0.5f, 0.5f, 0.5f, 1.0f));
	Box(0, 70.0f, 10.0f, 20.0f, 20.0f, FLinearColor(1.0f, 1.0f, 1.0f, 0.5f));
	Box(0, 100.0f, 10.0f, 20.0f, 20.0f, FLinearColor(0.0f, 0.0f, 0.0f, 0.82f));
	Render();

	EXPECT_EQ(Frame.GetPixel(15, 15), FColor(255, 255, 255, 255));
	// Linear 0.5 encodes to 0.5^(1/2.2) = 0.73.
	EXPECT_EQ(Frame.GetPixel(45, 15), FColor(186, 186, 186, 255));
	// Half-transparent white over black is the midpoint of the stored bytes.
	EXPECT_EQ(Frame.GetPixel(75, 15), FColor(128, 128, 128, 255));
	EXPECT_EQ(Frame.GetPixel(105, 15), FColor(0, 0, 0, 255));
}

TEST_F(SlateRendererTest, PixelsWhoseCentresLieInTheBoxAreDrawn)
{
	Box(0, 10.25f, 10.25f, 10.25f, 10.25f, FLinearColor::White);
	Box(0, -50.0f, 190.0f, 100.0f, 100.0f, FLinearColor::White);
	Render();

	EXPECT_EQ(Frame.GetPixel(10, 10).R, 255);
	EXPECT_EQ(Frame.GetPixel(19, 19).R, 255);
	EXPECT_EQ(Frame.GetPixel(20, 20).R, 0);
	EXPECT_EQ(Frame.GetPixel(9, 15).R, 0);
	// Boxes are clipped by the frame's edges only.
	EXPECT_EQ(Frame.GetPixel(0, 199).R, 255);
	EXPECT_EQ(Frame.GetPixel(49, 199).R, 255);
	EXPECT_EQ(Frame.GetPixel(50, 199).R, 0);
}

TEST_F(SlateRendererTest, LayersDrawInOrderThenSubmissionOrder)
{
	Box(2, 0.0f, 0.0f, 50.0f, 50.0f, FLinearColor(1.0f, 0.0f, 0.0f, 1.0f));
	Box(1, 0.0f, 0.0f, 100.0f, 50.0f, FLinearColor(0.0f, 1.0f, 0.0f, 1.0f));
	Box(1, 60.0f, 0.0f, 100.0f, 50.0f, FLinearColor(0.0f, 0.0f, 1.0f, 1.0f));
	Render();

	EXPECT_EQ(Frame.GetPixel(25, 25), FColor(255, 0, 0, 255));
	EXPECT_EQ(Frame.GetPixel(55, 25), FColor(0, 255, 0, 255));
	EXPECT_EQ(Frame.GetPixel(75, 25), FColor(0, 0, 255, 255));
}

TEST_F(SlateRendererTest, TexturesSampleUVRegionsAndTheirSRGBTexels)
{
	// Left half sRGB 128 grey, right half white; alpha opaque.
	TArray<uint8> Texels;
	for (int32 Index = 0; Index < 8 * 8; ++Index)
	{
		const uint8 Value = (Index % 8) < 4 ? 128 : 255;
		Texels.Append({Value, Value, Value, 255});
	}
	UTexture2D* Halves = MakeTexture(8, 8, Texels, false);
	FSlateBrush Brush;
	Brush.SetResourceObject(Halves);
	Brush.SetUVRegion(FBox2D(FVector2D(0.0f, 0.0f), FVector2D(0.25f, 1.0f)));
	FSlateDrawElement::MakeBox(Elements, 0, PaintAt(0.0f, 0.0f, 40.0f, 40.0f), &Brush);
	Brush.SetUVRegion(FBox2D(FVector2D(0.9f, 0.5f), FVector2D(0.9f, 0.5f)));
	FSlateDrawElement::MakeBox(Elements, 0, PaintAt(50.0f, 0.0f, 40.0f, 40.0f), &Brush, ESlateDrawEffect::None, FLinearColor(1.0f, 0.0f, 0.0f, 1.0f));
	Render();

	// The sRGB texel passes through a white tint unchanged (decoded, then encoded with 2.2: 128 stays within 1).
	EXPECT_NEAR(Frame.GetPixel(20, 20).R, 128, 1);
	// A zero-size region is a single point: every pixel is that texel, tinted.
	EXPECT_EQ(Frame.GetPixel(51, 1), FColor(255, 0, 0, 255));
	EXPECT_EQ(Frame.GetPixel(89, 39), FColor(255, 0, 0, 255));
	Halves->RemoveFromRoot();
}

TEST_F(SlateRendererTest, MipLevelFollowsTexelsPerPixel)
{
	// A one-texel checkerboard: level 0 is black and white, every smaller level averages to grey.
	TArray<uint8> Texels;
	for (int32 Y = 0; Y < 64; ++Y)
	{
		for (int32 X = 0; X < 64; ++X)
		{
			const uint8 Value = ((X + Y) % 2) ? 255 : 0;
			Texels.Append({Value, Value, Value, 255});
		}
	}
	UTexture2D* Checker = MakeTexture(64, 64, Texels, true);
	Box(0, 0.0f, 0.0f, 64.0f, 64.0f, FLinearColor::White, Checker);
	Box(0, 100.0f, 0.0f, 8.0f, 8.0f, FLinearColor::White, Checker);
	Box(0, 150.0f, 0.0f, 12.0f, 12.0f, FLinearColor::White, Checker);
	Render();

	EXPECT_EQ(Frame.GetPixel(0, 0).R, 0);
	EXPECT_EQ(Frame.GetPixel(1, 0).R, 255);
	// Eight texels per pixel: level 3, flat grey (sRGB byte 128 decodes to 0.216 and encodes back to 127).
	EXPECT_NEAR(Frame.GetPixel(104, 4).R, 127, 1);
	EXPECT_NEAR(Frame.GetPixel(100, 7).R, 127, 1);
	// Between levels the two are blended: still grey, never the checkerboard.
	EXPECT_NEAR(Frame.GetPixel(155, 5).R, 127, 2);
	EXPECT_NEAR(Frame.GetPixel(156, 5).R, 127, 2);
	Checker->RemoveFromRoot();
}

TEST_F(SlateRendererTest, BoxBrushesKeepTheirCornersAndStretchTheMiddle)
{
	UTexture2D* Disc = MakeTexture(20, 20, DiscTexels(20), false);
	FSlateBrush Brush;
	Brush.SetResourceObject(Disc);
	Brush.DrawAs = ESlateBrushDrawType::Box;
	Brush.Margin = FMargin(0.5f);
	Brush.ImageSize = FVector2D(20.0f, 20.0f);
	FSlateDrawElement::MakeBox(Elements, 0, PaintAt(0.0f, 0.0f, 200.0f, 60.0f), &Brush);
	Brush.DrawAs = ESlateBrushDrawType::Image;
	FSlateDrawElement::MakeBox(Elements, 0, PaintAt(0.0f, 100.0f, 200.0f, 60.0f), &Brush);
	Render();

	// Corners keep the texture's quarters at 10 by 10 units: round, the corner pixel is outside the disc.
	EXPECT_EQ(Frame.GetPixel(0, 0).R, 0);
	EXPECT_EQ(Frame.GetPixel(5, 5).R, 255);
	EXPECT_EQ(Frame.GetPixel(194, 54).R, 255);
	EXPECT_EQ(Frame.GetPixel(100, 30).R, 255);
	EXPECT_EQ(Frame.GetPixel(1, 30).R, 255);
	// Stretched as an image, the same point is outside the ellipse.
	EXPECT_EQ(Frame.GetPixel(5, 105).R, 0);
	Disc->RemoveFromRoot();
}

TEST_F(SlateRendererTest, TextIsDrawnInsideItsMeasuredBox)
{
	const FSlateFontInfo Font = FCoreStyle::GetDefaultFontStyle("Bold", 30);
	const FString Text(TEXT("Hl ✓"));
	FSlateDrawElement::MakeText(Elements, 0, PaintAt(20.0f, 30.0f, 0.0f, 0.0f), Text, Font, ESlateDrawEffect::None, FLinearColor::White);
	Render();

	const FVector2D Size = FHostFontService::Get().Measure(Text, Font);
	int32 Brightest = 0;
	int32 OutsideLit = 0;
	int32 CheckLit = 0;
	for (int32 Y = 0; Y < Frame.GetHeight(); ++Y)
	{
		for (int32 X = 0; X < Frame.GetWidth(); ++X)
		{
			const uint8 Value = Frame.GetPixel(X, Y).R;
			const bool bInside = X >= 20 && X < 20 + FMath::CeilToInt(Size.X) + 1 && Y >= 30 && Y < 30 + FMath::CeilToInt(Size.Y);
			Brightest = FMath::Max<int32>(Brightest, bInside ? Value : 0);
			OutsideLit += (!bInside && Value > 0) ? 1 : 0;
			CheckLit += (bInside && X > 20 + (int32)(Size.X * 0.7f) && Value > 128) ? 1 : 0;
		}
	}
	EXPECT_EQ(Brightest, 255);
	EXPECT_EQ(OutsideLit, 0);
	// The check mark comes from the fallback face and is drawn too.
	EXPECT_GT(CheckLit, 20);
}

TEST_F(SlateRendererTest, RenderOpacityAndTranslationReachTheFrame)
{
	const TSharedRef<STestFrame> Root = SNew(STestFrame)
		.HAlign(HAlign_Left)
		.VAlign(VAlign_Top)
		.Padding(FMargin(200.0f, 0.0f, 0.0f, 0.0f))
		[
			SNew(STestFrame)
			.RenderOpacity(0.5f)
			.RenderTransform(FSlateRenderTransform(FVector2D(-150.0f, 20.0f)))
			[
				SNew(STestBoxLeaf).Size(FVector2D(40.0f, 40.0f))
			]
		];
	PaintRoot(Root, Elements, FVector2D(400.0f, 200.0f));
	Render();

	EXPECT_EQ(Frame.GetPixel(70, 40), FColor(128, 128, 128, 255));
	EXPECT_EQ(Frame.GetPixel(220, 10), FColor(0, 0, 0, 255));
}

TEST_F(SlateRendererTest, RefusesBadFrameSizesAndDrawsUnpublishedTexturesWhite)
{
	FHostFrame Huge(1 << 20, 4);
	EXPECT_EQ(Huge.GetWidth(), 0);
	EXPECT_EQ(Huge.GetPixel(0, 0), FColor(0, 0, 0, 0));

	// A texture that never called UpdateResource has no texels for the renderer: it draws as white, like no resource.
	UTexture2D* Texture = UTexture2D::CreateTransient(2, 2);
	FHostTextureMipChain Chain;
	EXPECT_FALSE(HostReadTextureMips(Texture, Chain));
	EXPECT_FALSE(HostReadTextureMips(nullptr, Chain));
	FSlateBrush Brush;
	Brush.SetResourceObject(Texture);
	FSlateDrawElement::MakeBox(Elements, 1, PaintAt(20.0f, 0.0f, 10.0f, 10.0f), &Brush);
	Render();
	EXPECT_EQ(Frame.GetPixel(25, 5), FColor(255, 255, 255, 255));
	EXPECT_TRUE(HostWritePng(FString(PELLMOOR_TEST_OUTPUT_DIR) + TEXT("SlateRendererSmoke.png"), Frame.GetWidth(), Frame.GetHeight(), Frame.GetPixels()));
}
