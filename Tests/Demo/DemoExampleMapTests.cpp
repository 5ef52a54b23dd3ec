#include <gtest/gtest.h>

#include <memory>

#include "DemoTestSupport.h"
#include "Engine/World.h"
#include "Engine/GameInstance.h"
#include "Engine/GameViewportClient.h"
#include "EngineUtils.h"
#include "HostFrame.h"
#include "HostSlateRenderer.h"
#include "HostTesting/HostPngWriter.h"
#include "GameFramework/PlayerController.h"
#include "HostContentAssets.h"
#include "HostGameMaps.h"
#include "HostLevelLoader.h"
#include "HostTesting/HostTestWorld.h"
#include "Misc/Paths.h"
#include "UObject/HostAssetRegistry.h"
#include "UObject/UObjectIterator.h"

namespace
{
	/** The project's default map, opened as the host program opens it, with the game instance's tour. */
	class FDemoExampleMapTest : public ::testing::Test
	{
	protected:
		void Open()
		{
			FPaths::SetHostProjectDir(TEXT(PELLMOOR_PROJECT_DIR));
			TArray<FString> AssetErrors;
			FHostContentAssets::RegisterFolder(FPaths::ProjectContentDir(), AssetErrors);
			ASSERT_TRUE(AssetErrors.IsEmpty()) << *FString::Join(AssetErrors, TEXT("\n"));
			FString MapFile;
			FString MapName;
			ASSERT_TRUE(FHostLevelLoader::FindMapFile(FHostGameMaps::GetGameDefaultMap(), MapFile, MapName));
			FHostTestWorldOptions Options;
			Options.MapName = FName(*MapName);
			Options.bWithLocalPlayer = true;
			Options.GameModeClass = FHostGameMaps::GetGlobalDefaultGameModeClass();
			Options.PrepareWorld = [MapFile](UWorld* World)
			{
				FHostLevelLoadResult Result;
				EXPECT_TRUE(FHostLevelLoader::LoadMapFile(World, MapFile, FHostLevelLoadOptions(), Result));
			};
			World.reset(new FHostTestWorld(Options));
		}

		void TearDown() override
		{
			World.reset();
			FHostAssetRegistry::Get().Clear();
		}

		TArray<AActor*> Labels() const
		{
			TArray<AActor*> Found;
			for (TActorIterator<AActor> It(World->GetWorld()); It; ++It)
			{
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
				Count += IsValid(*It) && It->IsInViewport() && It->GetOwningPlayer() == World->GetPlayerController() ? 1 : 0;
			}
			return Count;
		}

		std::unique_ptr<FHostTestWorld> World;
	};
}

TEST_F(FDemoExampleMapTest, ThePlayedCharacterGetsTheCardAndTheMapsLabelsGiveWay)
{
	Open();
	ASSERT_EQ(Labels().Num(), 4);
	World->Step(1.f / 60.f, 3);
	ASSERT_EQ(CardsOnScreen(), 1);
	for (const AActor* const Label : Labels())
	{
		EXPECT_TRUE(Label->IsHidden()) << *Label->GetName();
	}
}

TEST_F(FDemoExampleMapTest, StartedCleanTheMapKeepsItsLabelsAndShowsNoCard)
{
	FCommandLineScope Scope(TEXT("-PellmoorClean"));
	Open();
	World->Step(1.f / 60.f, 3);
	EXPECT_EQ(CardsOnScreen(), 0);
	ASSERT_EQ(Labels().Num(), 4);
	for (const AActor* const Label : Labels())
	{
		EXPECT_FALSE(Label->IsHidden()) << *Label->GetName();
	}
}

TEST_F(FDemoExampleMapTest, AFrameOfTheMapShowsTheCardTheControlsAndTheNeedsHud)
{
	Open();
	UGameViewportClient* const Viewport = World->GetGameInstance()->GetGameViewportClient();
	Viewport->HostSetViewportSize(1920, 1080);
	World->Step(1.f / 60.f, 60);
	FHostFrame Frame(1920, 1080);
	const FColor Background(70, 96, 84, 255);
	Frame.Clear(Background);
	FHostSlateRenderer Renderer;
	Renderer.DrawElements(Viewport->HostGetElementList(), Frame);
	EXPECT_TRUE(HostWritePng(FString(PELLMOOR_TEST_OUTPUT_DIR) + TEXT("ExampleMapTour.png"), 1920, 1080, Frame.GetPixels()));
	// The card's corner and the controls panel's, dark over the background.
	EXPECT_NE(Frame.GetPixel(40, 40), Background);
	EXPECT_NE(Frame.GetPixel(1890, 30), Background);
	EXPECT_EQ(Frame.GetPixel(1000, 40), Background);
}
