#include <gtest/gtest.h>

#include "CoreMinimal.h"
#include "HostSlateRenderer.h"
#include "SlateRendererTestSupport.h"
#include "Styling/CoreStyle.h"

using namespace SlateRendererTest;

namespace
{
	// Elements that cross band edges and the frame's edges, one of every kind the renderer paints: solid boxes small
	// and large, a magnified texture (one mip level), a minified one (two levels blended), a nine-sliced box, a
	// transparent-cornered disc and texts of several lines.
	class SlateRendererBandTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			Disc = MakeTexture(64, 64, DiscTexels(64), true);
			FSlateBrush Plain;
			FSlateDrawElement::MakeBox(Elements, 0, PaintAt(-20.0f, 7.5f, 400.0f, 190.0f), &Plain, ESlateDrawEffect::None, FLinearColor(0.2f, 0.4f, 0.1f, 0.6f));
			FSlateDrawElement::MakeBox(Elements, 0, PaintAt(11.3f, 15.6f, 3.0f, 40.0f), &Plain, ESlateDrawEffect::None, FLinearColor(0.9f, 0.1f, 0.3f, 0.35f));
			FSlateBrush Textured;
			Textured.SetResourceObject(Disc);
			FSlateDrawElement::MakeBox(Elements, 1, PaintAt(30.0f, -40.0f, 260.0f, 250.0f), &Textured, ESlateDrawEffect::None, FLinearColor(1.0f, 0.8f, 0.6f, 0.7f));
			FSlateDrawElement::MakeBox(Elements, 2, PaintAt(200.5f, 14.25f, 23.0f, 37.0f), &Textured, ESlateDrawEffect::None, FLinearColor(0.3f, 0.9f, 0.9f, 1.0f));
			FSlateBrush Sliced;
			Sliced.SetResourceObject(Disc);
			Sliced.DrawAs = ESlateBrushDrawType::Box;
			Sliced.Margin = FMargin(0.4f);
			Sliced.ImageSize = FVector2D(24.0f, 24.0f);
			FSlateDrawElement::MakeBox(Elements, 3, PaintAt(120.0f, 90.0f, 170.0f, 130.0f), &Sliced, ESlateDrawEffect::None, FLinearColor(0.05f, 0.05f, 0.08f, 0.8f));
			const FString Text(TEXT("Bands of rows\nshare the frame ✓\nthe same pixels"));
			FSlateDrawElement::MakeText(Elements, 4, PaintAt(131.0f, 93.0f, 0.0f, 0.0f), Text, FCoreStyle::GetDefaultFontStyle("Bold", 13), ESlateDrawEffect::None, FLinearColor(0.0f, 0.0f, 0.0f, 0.65f));
			FSlateDrawElement::MakeText(Elements, 5, PaintAt(130.0f, 92.0f, 0.0f, 0.0f), Text, FCoreStyle::GetDefaultFontStyle("Bold", 13), ESlateDrawEffect::None, FLinearColor(0.95f, 0.9f, 0.8f, 1.0f));
			FSlateDrawElement::MakeText(Elements, 5, PaintAt(250.0f, 180.0f, 0.0f, 0.0f), FString(TEXT("cut off below")), FCoreStyle::GetDefaultFontStyle("Regular", 11), ESlateDrawEffect::None, FLinearColor::White);
		}

		void TearDown() override
		{
			Disc->RemoveFromRoot();
		}

		// The frame's size is no multiple of a band, so the last band is a short one.
		FHostFrame Draw(FHostSlateRenderer& Renderer) const
		{
			FHostFrame Frame(301, 203);
			Frame.Clear(FColor(38, 44, 52, 255));
			Renderer.DrawElements(Elements, Frame);
			return Frame;
		}

		UTexture2D* Disc = nullptr;
		FSlateWindowElementList Elements;
	};
}

TEST_F(SlateRendererBandTest, EveryThreadCountPaintsTheSamePixels)
{
	FHostSlateRenderer OneThread(1);
	ASSERT_EQ(OneThread.GetThreadCount(), 1);
	const FHostFrame Reference = Draw(OneThread);
	// Something of every element reached the frame.
	EXPECT_NE(Reference.GetPixel(12, 20), Reference.GetPixel(16, 20));
	EXPECT_NE(Reference.GetPixel(150, 0), FColor(38, 44, 52, 255));
	for (const int32 ThreadCount : {2, 3, 7})
	{
		FHostSlateRenderer Renderer(ThreadCount);
		EXPECT_EQ(Renderer.GetThreadCount(), ThreadCount);
		EXPECT_TRUE(Draw(Renderer).GetPixels() == Reference.GetPixels()) << ThreadCount << " threads";
	}
}

TEST_F(SlateRendererBandTest, WorkersKeepPaintingFrameAfterFrame)
{
	FHostSlateRenderer OneThread(1);
	const FHostFrame Reference = Draw(OneThread);
	FHostSlateRenderer Renderer(4);
	for (int32 Frame = 0; Frame < 5; ++Frame)
	{
		EXPECT_TRUE(Draw(Renderer).GetPixels() == Reference.GetPixels()) << "frame " << Frame;
	}
	// An empty list leaves the frame as it was.
	FHostFrame Untouched(17, 40);
	Untouched.Clear(FColor(1, 2, 3, 4));
	Renderer.DrawElements(FSlateWindowElementList(), Untouched);
	EXPECT_EQ(Untouched.GetPixel(16, 39), FColor(1, 2, 3, 4));
}

TEST(SlateRendererThreads, CountsBelowOneTakeTheDefault)
{
	EXPECT_GE(FHostSlateRenderer::DefaultThreadCount(), 1);
	EXPECT_LE(FHostSlateRenderer::DefaultThreadCount(), 4);
	EXPECT_EQ(FHostSlateRenderer().GetThreadCount(), FHostSlateRenderer::DefaultThreadCount());
	EXPECT_EQ(FHostSlateRenderer(-3).GetThreadCount(), FHostSlateRenderer::DefaultThreadCount());
}
