#include "HudWidgetTestSupport.h"

#include "Engine/GameViewportClient.h"
#include "AllocationCounter.h"
#include "FramePixels.h"
#include "HostFrame.h"
#include "HostSlateRenderer.h"
#include "HostTesting/HostPngWriter.h"
#include "Widgets/PellmoorNeedsWidget.h"

namespace
{
	constexpr float Frame = 1.0f / 60.0f;
	const FColor Background(38, 44, 52, 255);

	// Where the default layout puts things on a 1920 x 1080 screen: the panel from x 32 to 356 and y 858 to 1048,
	// each bar from x 82 to 292, 10 high, rows 35 apart from y 870, the effect row's first icon just above the panel.
	constexpr int32 BarX = 150;
	constexpr int32 HealthBarY = 886;
	constexpr int32 ThirstBarY = 886 + 3 * 35;
	constexpr int32 PanelX = 40;
	constexpr int32 PanelY = 864;

	class FHudFrameTest : public FHudWidgetTest
	{
	protected:
		// Runs Seconds of frames and draws the last one.
		const FHostFrame& Render(float Seconds, const TCHAR* Name)
		{
			World->Step(Frame, FMath::RoundToInt(Seconds / Frame));
			Picture.Resize(1920, 1080);
			Picture.Clear(Background);
			Renderer.DrawElements(World->GetWorld()->GetGameViewport()->HostGetElementList(), Picture);
			HostWritePng(FString(PELLMOOR_TEST_OUTPUT_DIR) + Name + TEXT(".png"), Picture.GetWidth(), Picture.GetHeight(), Picture.GetPixels());
			return Picture;
		}

		FHostFrame Picture;
		FHostSlateRenderer Renderer;
	};
}

TEST_F(FHudFrameTest, AFullHudShowsEveryBarFilledOnItsPanel)
{
	Start(true);
	const FHostFrame& Shot = Render(1.0f, TEXT("HudFrameFull"));
	EXPECT_TRUE(Near(Shot.GetPixel(BarX, HealthBarY), Shown(Need("Health").Color), 4));
	EXPECT_TRUE(Near(Shot.GetPixel(BarX, ThirstBarY), Shown(Need("Thirst").Color), 4));
	// The panel darkens what lies behind it; outside it the background shows as it is.
	const FColor Panel = Shot.GetPixel(PanelX, PanelY);
	EXPECT_LT(Panel.R + Panel.G + Panel.B, Background.R + Background.G + Background.B - 10);
	EXPECT_TRUE(Near(Shot.GetPixel(400, 900), Background, 0));
	EXPECT_TRUE(Near(Shot.GetPixel(960, 540), Background, 0));
	// No effect row above the panel.
	EXPECT_TRUE(Near(Shot.GetPixel(54, 828), Background, 0));
}

TEST_F(FHudFrameTest, EmptyThirstPulsesOverItsTrackAndDehydratedShowsAboveThePanel)
{
	Start(true);
	Needs->SetNeedValue(TEXT("Thirst"), 0.0f);
	const FHostFrame& Shot = Render(2.0f, TEXT("HudFrameDehydrated"));
	ASSERT_TRUE(Needs->HasStatusEffect(TEXT("Dehydrated")));
	// No blue fill left in the thirst bar.
	const FColor Thirst = Shot.GetPixel(BarX, ThirstBarY);
	EXPECT_LT(Thirst.B, 110);
	// The Dehydrated frame sits where the row begins.
	const FColor Effect = Shot.GetPixel(54, 828);
	EXPECT_FALSE(Near(Effect, Background, 8)) << "no effect icon above the panel";
	EXPECT_TRUE(Near(Shot.GetPixel(BarX, HealthBarY), Shown(Need("Health").Color), 4));
}

TEST_F(FHudFrameTest, ColdTintsTheScreensEdgesBlue)
{
	Start(true);
	Need("Warmth").Value = -10.0f;
	const FHostFrame& Shot = Render(2.0f, TEXT("HudFrameCold"));
	const FColor Edge = Shot.GetPixel(8, 8);
	EXPECT_GT(Edge.B, Background.B + 20);
	EXPECT_GT(Edge.B, Edge.R);
	EXPECT_TRUE(Near(Shot.GetPixel(960, 540), Background, 2));
}

TEST_F(FHudFrameTest, TheSleepOverlayBlacksOutTheScreenButTheCornerAndItsText)
{
	Start(true);
	FText Reason;
	ASSERT_TRUE(Needs->Sleep(8.0f, Reason)) << *Reason.ToString();
	const FHostFrame& Shot = Render(0.5f, TEXT("HudFrameSleep"));
	EXPECT_TRUE(Near(Shot.GetPixel(960, 300), FColor(0, 0, 0, 255), 0));
	EXPECT_TRUE(Near(Shot.GetPixel(8, 8), FColor(0, 0, 0, 255), 0));
	// "You slept 8 hours" in the middle, and the bars above the overlay.
	EXPECT_GT(BrightPixels(Shot, 760, 510, 1160, 570, 200), 300);
	EXPECT_TRUE(Near(Shot.GetPixel(BarX, HealthBarY), Shown(Need("Health").Color), 4));
	EXPECT_EQ(TextOf(Cast<UPellmoorNeedsWidget>(Needs->GetHUDWidget())->SleepText), TEXT("You slept 8 hours"));
}

TEST_F(FHudFrameTest, TheSleepTextIsCentredOnTheScreen)
{
	Start(true);
	FText Reason;
	ASSERT_TRUE(Needs->Sleep(8.0f, Reason)) << *Reason.ToString();
	// From the overlay's first frame on, not only once it has been laid out while visible.
	for (const int32 Frames : {1, 2, 30})
	{
		const FHostFrame& Shot = Render(Frames * Frame, TEXT("HudFrameSleepCentred"));
		const FIntPoint Columns = BrightColumns(Shot, 400, 480, 1520, 600, 200);
		ASSERT_GE(Columns.X, 0) << "no text after " << Frames << " frames";
		EXPECT_GT(Columns.Y - Columns.X, 150) << "after " << Frames << " frames";
		EXPECT_NEAR((Columns.X + Columns.Y) * 0.5f, 960.0f, 4.0f) << "after " << Frames << " frames";
	}
}

TEST_F(FHudFrameTest, AHudFrameAllocatesNothingAfterTheFirst)
{
	if (!PellmoorAllocations::IsCounting())
	{
		GTEST_SKIP() << "allocations are not counted in this build";
	}
	Start(true);
	// Empty thirst: a pulsing bar, its Dehydrated effect in the row; the vignette beating at low health, and cold.
	Needs->SetNeedValue(TEXT("Thirst"), 0.0f);
	Need("Health").Value = 20.0f;
	Need("Warmth").Value = 0.0f;
	World->Step(Frame, 3);
	UGameViewportClient* const Viewport = World->GetWorld()->GetGameViewport();
	Viewport->HostTickAndPaint(Frame);
	const int32 FirstFrame = Viewport->HostGetElementList().Num();

	const uint64_t Before = PellmoorAllocations::Count();
	for (int32 Index = 0; Index < 120; ++Index)
	{
		Viewport->HostTickAndPaint(Frame);
	}
	EXPECT_EQ(PellmoorAllocations::Count(), Before);
	EXPECT_EQ(Viewport->HostGetElementList().Num(), FirstFrame);
}

TEST_F(FHudFrameTest, AHudFrameAllocatesNothingWhileItsNumbersChangeEveryFrame)
{
	if (!PellmoorAllocations::IsCounting())
	{
		GTEST_SKIP() << "allocations are not counted in this build";
	}
	Start(true);
	World->Step(Frame, 3);
	UGameViewportClient* const Viewport = World->GetWorld()->GetGameViewport();
	// Each bar's number changes every frame, as while stamina regenerates after a sprint.
	auto ShowValues = [&](int32 Step)
	{
		Need("Stamina").Value = (float)(20 + Step % 70);
		Need("Hunger").Value = (float)(90 - Step % 60);
		Viewport->HostTickAndPaint(Frame);
	};
	// The first pass shows every number once, so that the font has cached each glyph and kerning pair they use.
	constexpr int32 Steps = 420;
	for (int32 Step = 0; Step < Steps; ++Step)
	{
		ShowValues(Step);
	}
	const uint64_t Before = PellmoorAllocations::Count();
	for (int32 Step = 0; Step < Steps; ++Step)
	{
		ShowValues(Step);
	}
	EXPECT_EQ(PellmoorAllocations::Count(), Before);
}

TEST_F(FHudFrameTest, AWholeFrameAllocatesNothingWhileAnEffectTimerCountsDown)
{
	if (!PellmoorAllocations::IsCounting())
	{
		GTEST_SKIP() << "allocations are not counted in this build";
	}
	Start(true);
	ASSERT_TRUE(Needs->AddStatusEffect(TEXT("Warm"), 600.0f, 1));
	// A minute shows every digit of the timer ("9:59" to "9:00") once, so that the font holds their glyphs.
	constexpr int32 OneMinute = 60 * 60;
	World->Step(Frame, OneMinute);
	const uint64_t Before = PellmoorAllocations::Count();
	World->Step(Frame, OneMinute);
	EXPECT_EQ(PellmoorAllocations::Count(), Before);
	EXPECT_TRUE(Needs->HasStatusEffect(TEXT("Warm")));
}
