/*
 * Plays the project's default map in a host session and checks what the player sees: the card, the
 * map's own labels and the drawn frame. Each test opens the map through the fixture, steps some
 * frames so that the tour can start, then inspects the actors, widgets or pixels.
 */
#include <gtest/gtest.h>

#include "DemoTestSupport.h"
#include "Engine/World.h"
#include "Engine/GameInstance.h"
#include "Engine/GameViewportClient.h"
#include "EngineUtils.h"
#include "HostFrame.h"
#include "HostSlateRenderer.h"
#include "HostTesting/HostPngWriter.h"
#include "GameFramework/PlayerController.h"
#include "HostDemoSession.h"
#include "Misc/Paths.h"
#include "UObject/UObjectIterator.h"

namespace
{
	/** The project's default map, opened as the game opens it, with the game instance's tour. */
	class FDemoExampleMapTest : public ::testing::Test
	{
	protected:
		// The size matters to the pixel test, whose frame and coordinates assume 1920 x 1080.
		void Open()
		{
			FPaths::SetHostProjectDir(TEXT(PELLMOOR_PROJECT_DIR));
			FHostDemoSessionOptions Options;
			Options.Width = 1920;
			Options.Height = 1080;
			FString Error;
			ASSERT_TRUE(Session.Start(Options, Error)) << *Error;
			EXPECT_TRUE(Session.GetLoadErrors().IsEmpty()) << *FString::Join(Session.GetLoadErrors(), TEXT("\n"));
		}

		void Step(int32 Frames)
		{
			for (int32 Frame = 0; Frame < Frames; ++Frame)
			{
				Session.Step(1.f / 60.f);
			}
		}

		TArray<AActor*> Labels() const
		{
			TArray<AActor*> Found;
			for (TActorIterator<AActor> It(Session.GetLocalWorld()); It; ++It)
			{
				// Labels are found by tag whether hidden or not, so the same search works before
				// and after the tour hides them.
				if (It->ActorHasTag(FName(TEXT("PellmoorControlsLabel"))))
				{
					Found.Add(*It);
				}
			}
			return Found;
		}

		int32 CardsOnScreen() const
		{
			int32 Count = 0;
			for (TObjectIterator<UPellmoorDemoTutorialWidget> It; It; ++It)
			{
				// The iterator walks the widgets of the whole process, so those that are invalid,
				// off screen or owned by another player are left out.
				Count += IsValid(*It) && It->IsInViewport() && It->GetOwningPlayer() == Session.GetLocalController() ? 1 : 0;
			}
			return Count;
		}

		FHostDemoSession Session;
	};
}

TEST_F(FDemoExampleMapTest, ThePlayedCharacterGetsTheCardAndTheMapsLabelsGiveWay)
{
	Open();
	ASSERT_EQ(Labels().Num(), 4);
	Step(3);
	ASSERT_EQ(CardsOnScreen(), 1);
	for (const AActor* const Label : Labels())
	{
		EXPECT_TRUE(Label->IsHidden()) << *Label->GetName();
	}
}

TEST_F(FDemoExampleMapTest, StartedCleanTheMapKeepsItsLabelsAndShowsNoCard)
{
	// The switch must be set before the map opens, because the tour is decided once, on the
	// world's first frame.
	FCommandLineScope Scope(TEXT("-PellmoorClean"));
	Open();
	Step(3);
	EXPECT_EQ(CardsOnScreen(), 0);
	// Without this count, a map with no labels would pass the loop below unnoticed.
	ASSERT_EQ(Labels().Num(), 4);
	for (const AActor* const Label : Labels())
	{
		EXPECT_FALSE(Label->IsHidden()) << *Label->GetName();
	}
}

TEST_F(FDemoExampleMapTest, AFrameOfTheMapShowsTheCardTheControlsAndTheNeedsHud)
{
	Open();
	UGameViewportClient* const Viewport = Session.GetViewport();
	ASSERT_NE(Viewport, nullptr);
	// Sixty frames are one second, enough for the slide of about 0.38 seconds to finish.
	Step(60);
	FHostFrame Frame(1920, 1080);
	const FColor Background(70, 96, 84, 255);
	Frame.Clear(Background);
	FHostSlateRenderer Renderer;
	Renderer.DrawElements(Viewport->HostGetElementList(), Frame);
	EXPECT_TRUE(HostWritePng(FString(PELLMOOR_TEST_OUTPUT_DIR) + TEXT("ExampleMapTour.png"), 1920, 1080, Frame.GetPixels()));
	// The card's corner and the controls panel's, dark over the background.
	EXPECT_NE(Frame.GetPixel(40, 40), Background);
	// The panel's right edge lies at 1920 - 28 = 1892 and its top at 28, so this pixel is just
	// inside; the card starts at (36, 36).
	EXPECT_NE(Frame.GetPixel(1890, 30), Background);
	EXPECT_EQ(Frame.GetPixel(1000, 40), Background);
}
