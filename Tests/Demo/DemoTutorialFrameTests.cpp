#include <gtest/gtest.h>

#include "DemoTestSupport.h"
#include "FramePixels.h"
#include "Engine/GameInstance.h"
#include "Engine/GameViewportClient.h"
#include "Fonts/HostFontService.h"
#include "HostFrame.h"
#include "HostSlateRenderer.h"
#include "HostTesting/HostPngWriter.h"
#include "PellmoorNeedsComponent.h"
#include "Rendering/DrawElements.h"
#include "Styling/CoreStyle.h"

namespace
{
	const FColor Background(70, 96, 84, 255);

	/** A box of a translucent linear colour over the background, blended as the renderer does, in display gamma. */
	FColor OverBackground(const FLinearColor& Color)
	{
		const FColor Opaque = Shown(Color);
		auto Mix = [&Color](uint8 Over, uint8 Under) { return (uint8)FMath::RoundToInt(Over * Color.A + Under * (1.f - Color.A)); };
		return FColor(Mix(Opaque.R, Background.R), Mix(Opaque.G, Background.G), Mix(Opaque.B, Background.B), 255);
	}

	/** The example map's card and controls panel as its player sees them, drawn over a flat colour at 1920 x 1080. */
	class FTutorialFrameTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			ASSERT_TRUE(FHostFontService::Get().IsAvailable()) << "the fonts of Scripts/setup.sh are missing";
			Game.GetGameInstance()->GetGameViewportClient()->HostSetViewportSize(1920, 1080);
		}

		const FSlateWindowElementList& Elements() const { return Game.GetGameInstance()->GetGameViewportClient()->HostGetElementList(); }

		void Draw(const TCHAR* FileName)
		{
			Frame.Resize(1920, 1080);
			Frame.Clear(Background);
			Renderer.DrawElements(Elements(), Frame);
			EXPECT_TRUE(HostWritePng(FString(PELLMOOR_TEST_OUTPUT_DIR) + FileName, Frame.GetWidth(), Frame.GetHeight(), Frame.GetPixels()));
		}

		/** The painted text element whose text is Text; fails the test when there is none. */
		const FSlateDrawElement* FindText(const FString& Text) const
		{
			for (int32 Index = 0; Index < Elements().Num(); ++Index)
			{
				if (Elements()[Index].GetElementType() == FSlateDrawElement::ET_Text && Elements()[Index].GetText() == Text)
				{
					return &Elements()[Index];
				}
			}
			ADD_FAILURE() << "no text " << *Text;
			return nullptr;
		}

		int32 CountBright(int32 X0, int32 Y0, int32 X1, int32 Y1, uint8 Level) const { return BrightPixels(Frame, X0, Y0, X1, Y1, Level); }

		FDemoGame Game;
		FHostSlateRenderer Renderer;
		FHostFrame Frame;
	};
}

TEST_F(FTutorialFrameTest, TheCardAndTheControlsPanelSitInTheirCorners)
{
	// Half a second in: the card has slid in and the first objective waits.
	Game.Step(30);
	Draw(TEXT("TutorialCard.png"));

	// The card from (36, 36): 18 + 400 + 20 units wide; its step line, title and body inside.
	const FSlateDrawElement* const StepLine = FindText(TEXT("OBJECTIVE 1 / 6"));
	const FSlateDrawElement* const Title = FindText(TEXT("Sprint"));
	ASSERT_TRUE(StepLine && Title);
	EXPECT_NEAR(StepLine->GetPosition().X, 36.f + 18.f, 0.5f);
	EXPECT_NEAR(StepLine->GetPosition().Y, 36.f + 14.f, 0.5f);
	EXPECT_GT(Title->GetPosition().Y, StepLine->GetPosition().Y + 2.f);
	const FColor InCard = Frame.GetPixel(40, 40);
	EXPECT_TRUE(Near(InCard, OverBackground(FLinearColor(0.04f, 0.045f, 0.05f, 0.82f)), 2));
	EXPECT_EQ(Frame.GetPixel(472, 40), InCard);
	EXPECT_EQ(Frame.GetPixel(476, 40), Background);
	EXPECT_EQ(Frame.GetPixel(40, 32), Background);
	EXPECT_EQ(Frame.GetPixel(30, 40), Background);
	// The body wraps within the card's 400 units of text.
	EXPECT_GT(CountBright(54, 36, 454, 300, 120), 0);
	EXPECT_EQ(CountBright(476, 36, 900, 300, 120), 0);

	// The controls panel: its right edge 28 from the screen's, its top 28 down; lighter than the card.
	const FSlateDrawElement* const Heading = FindText(TEXT("CONTROLS"));
	const FSlateDrawElement* const MoveLine = FindText(TEXT("WASD  move      Shift  sprint      Space  jump"));
	ASSERT_TRUE(Heading && MoveLine);
	EXPECT_NEAR(Heading->GetPosition().Y, 28.f + 10.f, 0.5f);
	EXPECT_LE(MoveLine->GetPosition().X + MoveLine->GetSize().X, 1920.f - 28.f - 14.f + 0.5f);
	const FColor InPanel = Frame.GetPixel(1890, 30);
	EXPECT_TRUE(Near(InPanel, OverBackground(FLinearColor(0.04f, 0.045f, 0.05f, 0.55f)), 2));
	EXPECT_EQ(Frame.GetPixel(1893, 30), Background);
	EXPECT_EQ(Frame.GetPixel(1890, 26), Background);
	// Each control line on one line: the panel is as tall as five lines and its margins.
	int32 PanelBottom = 28;
	while (PanelBottom < 400 && Frame.GetPixel(1890, PanelBottom + 1) == InPanel)
	{
		++PanelBottom;
	}
	const float LineHeight = FHostFontService::Get().GetMetrics(FCoreStyle::GetDefaultFontStyle(TEXT("Regular"), 11)).LineHeight;
	EXPECT_LT(PanelBottom - 28, 10 + 4 + 5.5f * LineHeight + 10);
}

TEST_F(FTutorialFrameTest, ThePassedTitlesCheckMarkIsDrawnFromTheFallbackFont)
{
	const FSlateFontInfo TitleFont = FCoreStyle::GetDefaultFontStyle(TEXT("Bold"), 19);
	const FHostGlyph* const Letter = FHostFontService::Get().GetGlyph(TitleFont, 1.f, 'S');
	const FHostGlyph* const Check = FHostFontService::Get().GetGlyph(TitleFont, 1.f, 0x2713);
	ASSERT_TRUE(Letter && Check);
	EXPECT_NE(Check->FaceIndex, Letter->FaceIndex);
	ASSERT_GT(Check->Width * Check->Height, 0);

	Game.Needs()->SetNeedValue(Game.Needs()->StaminaNeed, 10.f);
	Game.Step(40);
	Draw(TEXT("TutorialCardDone.png"));
	const FSlateDrawElement* const Title = FindText(TEXT("Sprint   \u2713"));
	ASSERT_NE(Title, nullptr);
	// The mark lies past the title and its three spaces, in the title's light colour.
	const float MarkX = Title->GetPosition().X + FHostFontService::Get().MeasureRun(TEXT("Sprint   "), 0, 9, TitleFont);
	const int32 Top = FMath::FloorToInt(Title->GetPosition().Y);
	const int32 Bottom = FMath::CeilToInt(Title->GetPosition().Y + Title->GetSize().Y);
	const int32 MarkPixels = CountBright(FMath::FloorToInt(MarkX), Top, FMath::CeilToInt(MarkX + Check->Advance) + 1, Bottom, 150);
	EXPECT_GT(MarkPixels, 20);
	// Between the word and the mark only the card shows.
	const float WordEnd = Title->GetPosition().X + FHostFontService::Get().MeasureRun(TEXT("Sprint"), 0, 6, TitleFont);
	EXPECT_EQ(CountBright(FMath::CeilToInt(WordEnd) + 2, Top, FMath::FloorToInt(MarkX) - 1, Bottom, 150), 0);
}
