/*
 * Opens the project's real default map with its real assets and checks what the example depends
 * on: its game mode, presets, player, places and items. SetUp goes from the project folder to the
 * assets, the map file and finally the world, where the map is placed before the player joins. The
 * tests then look actors up by the names given in the map, so renaming or moving one there can
 * fail a test here without any code change.
 */
#include <gtest/gtest.h>

#include "Components/BoxComponent.h"
#include "CoreMinimal.h"
#include "Engine/World.h"
#include "Example/PellmoorNeedsExampleCampfire.h"
#include "Example/PellmoorNeedsExampleCharacter.h"
#include "Example/PellmoorNeedsExampleConsumable.h"
#include "Example/PellmoorNeedsExampleGameMode.h"
#include "EngineUtils.h"
#include "GameFramework/PlayerController.h"
#include "HostContentAssets.h"
#include "HostGameMaps.h"
#include "HostLevelLoader.h"
#include "HostTesting/HostTestWorld.h"
#include "Misc/Paths.h"
#include "PellmoorNeedsBedComponent.h"
#include "PellmoorNeedsPreset.h"
#include "PellmoorTemperatureVolume.h"
#include "UObject/HostAssetRegistry.h"

namespace
{
	// The project's default map, opened as the host program opens it: assets registered, actors placed, then the
	// local player logs in through the configured game mode.
	class FExampleMapTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// Must come first, since the content folder and the map file are both found from the
			// project folder.
			FPaths::SetHostProjectDir(TEXT(PELLMOOR_PROJECT_DIR));
			TArray<FString> AssetErrors;
			// The exact number of assets in the content folder; adding or removing one means
			// changing it.
			ASSERT_EQ(FHostContentAssets::RegisterFolder(FPaths::ProjectContentDir(), AssetErrors), 3);
			ASSERT_TRUE(AssetErrors.IsEmpty()) << *FString::Join(AssetErrors, TEXT("\n"));
			FString MapFile;
			FString MapName;
			ASSERT_TRUE(FHostLevelLoader::FindMapFile(FHostGameMaps::GetGameDefaultMap(), MapFile, MapName));
			FHostTestWorldOptions Options;
			Options.MapName = FName(*MapName);
			Options.bWithLocalPlayer = true;
			Options.GameModeClass = FHostGameMaps::GetGlobalDefaultGameModeClass();
			// Runs while the world below is being constructed. The World parameter hides the
			// member of the same name, which is still null at that moment. MapFile is captured by
			// value, while the outcome goes to the members for the tests to inspect.
			Options.PrepareWorld = [this, MapFile](UWorld* World) { bLoaded = FHostLevelLoader::LoadMapFile(World, MapFile, FHostLevelLoadOptions(), Result); };
			World.reset(new FHostTestWorld(Options));
		}

		void TearDown() override
		{
			// The world goes first because its actors point at registered presets. The registry is
			// shared by the whole process, so it is emptied for the next test's SetUp, which
			// expects to register everything again.
			World.reset();
			FHostAssetRegistry::Get().Clear();
		}

		// Walks the actors of class T, including derived classes, and returns the first whose name
		// matches, or null if there is none.
		template <class T>
		T* Find(const TCHAR* Name) const
		{
			for (TActorIterator<T> It(World->GetWorld()); It; ++It)
			{
				if (It->GetName() == Name)
				{
					return *It;
				}
			}
			return nullptr;
		}

		std::unique_ptr<FHostTestWorld> World;
		FHostLevelLoadResult Result;
		bool bLoaded = false;
	};
}

TEST_F(FExampleMapTest, TheEngineSettingsNameTheExampleMapAndGameMode)
{
	EXPECT_EQ(FHostGameMaps::GetGameDefaultMap(), FString(TEXT("/Game/Maps/PellmoorNeedsExample.PellmoorNeedsExample")));
	EXPECT_EQ(FHostGameMaps::GetGlobalDefaultGameModeClass(), APellmoorNeedsExampleGameMode::StaticClass());
	EXPECT_EQ(World->GetWorld()->GetMapName(), FString(TEXT("PellmoorNeedsExample")));
	// Loading can succeed and still report refused actors or settings, so the error list is
	// checked separately.
	ASSERT_TRUE(bLoaded);
	EXPECT_TRUE(Result.Errors.IsEmpty()) << *FString::Join(Result.Errors, TEXT("\n"));
}

TEST_F(FExampleMapTest, ThePlayerStartsAsThePlacedCharacterWithThreePresets)
{
	APellmoorNeedsExampleCharacter* Player = Find<APellmoorNeedsExampleCharacter>(TEXT("Player"));
	ASSERT_NE(Player, nullptr);
	// The same object, not merely the same class: the player took over the character placed in the
	// map.
	EXPECT_EQ(World->GetPlayerPawn(), Player);
	int32 Characters = 0;
	for (TActorIterator<APellmoorNeedsExampleCharacter> It(World->GetWorld()); It; ++It)
	{
		++Characters;
	}
	EXPECT_EQ(Characters, 1) << "the game mode spawns no second pawn";
	// Stops the test here if the number is wrong, because the presets are read by index below.
	ASSERT_EQ(Player->SwitchablePresets.Num(), 3);
	for (const UPellmoorNeedsPreset* Preset : Player->SwitchablePresets)
	{
		ASSERT_NE(Preset, nullptr);
	}
	// The order in the map matters: index 0 is survival, 1 is horror and 2 is health only.
	const FPellmoorNeedsFeatures& Survival = Player->SwitchablePresets[0]->Features;
	const FPellmoorNeedsFeatures& Horror = Player->SwitchablePresets[1]->Features;
	const FPellmoorNeedsFeatures& HealthOnly = Player->SwitchablePresets[2]->Features;
	EXPECT_TRUE(Survival.bHunger && Survival.bThirst && Survival.bTemperature && Survival.bSleep && Survival.bStamina);
	// Joined with "or" under EXPECT_FALSE, so a single enabled feature is enough to fail.
	EXPECT_FALSE(Horror.bHunger || Horror.bThirst || Horror.bTemperature || Horror.bSleep);
	EXPECT_TRUE(Horror.bHealth && Horror.bStamina);
	EXPECT_TRUE(HealthOnly.bHealth);
	EXPECT_FALSE(HealthOnly.bStamina || HealthOnly.bHunger || HealthOnly.bThirst || HealthOnly.bTemperature || HealthOnly.bSleep);
	EXPECT_EQ(Player->SwitchablePresets[1]->DisplayName.ToString(), FString(TEXT("Horror")));
}

TEST_F(FExampleMapTest, TheFrostHollowIsAheadOnTheLeftAndTheCampfireAheadOnTheRight)
{
	const FVector Start = World->GetPlayerPawn()->GetActorLocation();
	APellmoorTemperatureVolume* Hollow = Find<APellmoorTemperatureVolume>(TEXT("FrostHollow"));
	APellmoorNeedsExampleCampfire* Campfire = Find<APellmoorNeedsExampleCampfire>(TEXT("Campfire"));
	ASSERT_NE(Hollow, nullptr);
	ASSERT_NE(Campfire, nullptr);
	EXPECT_EQ(Hollow->Mode, EPellmoorNeedsVolumeMode::Override);
	EXPECT_LT(Hollow->Temperature, 0.f);
	// The box extent is half the size, so the hollow has to be more than 600 units long in X.
	EXPECT_GT(Hollow->Area->GetScaledBoxExtent().X, 300.f);
	// X is ahead of the start, Y to its right.
	EXPECT_GT(Hollow->GetActorLocation().X, Start.X);
	EXPECT_LT(Hollow->GetActorLocation().Y, Start.Y);
	EXPECT_GT(Campfire->GetActorLocation().X, Start.X);
	EXPECT_GT(Campfire->GetActorLocation().Y, Start.Y);
	EXPECT_TRUE(Campfire->IsLit());
	EXPECT_LT(Hollow->GetWeightAtLocation(Start), 0.5f) << "the start is not cold";
	// Takes the hollow's centre in X and Y but the player's height in Z, because the cold has to
	// reach someone standing there, not just the centre of the volume.
	const FVector Middle(Hollow->GetActorLocation().X, Hollow->GetActorLocation().Y, Start.Z);
	EXPECT_GE(Hollow->GetWeightAtLocation(Middle), 1.f) << "a player standing in the middle of the hollow feels its full cold";
}

TEST_F(FExampleMapTest, TheBedrollBesideTheFireBlocksTheTraceAndCarriesABed)
{
	AActor* Bedroll = Find<AActor>(TEXT("Bedroll"));
	const APellmoorNeedsExampleCampfire* Campfire = Find<APellmoorNeedsExampleCampfire>(TEXT("Campfire"));
	ASSERT_NE(Bedroll, nullptr);
	ASSERT_NE(Campfire, nullptr);
	// Units are centimetres, so the bedroll lies within 6 metres of the fire.
	EXPECT_LT(FVector::Dist(Bedroll->GetActorLocation(), Campfire->GetActorLocation()), 600.f);
	ASSERT_NE(Bedroll->FindComponentByClass<UPellmoorNeedsBedComponent>(), nullptr);
	ASSERT_NE(Cast<UBoxComponent>(Bedroll->GetRootComponent()), nullptr);
	FHitResult Hit;
	// The trace starts 150 above the bedroll's origin and runs 300 down, ending 150 below it, so
	// it passes right through. Anything else that blocks visibility above the bedroll would be hit
	// first and fail the test.
	const FVector Above = Bedroll->GetActorLocation() + FVector(0.f, 0.f, 150.f);
	ASSERT_TRUE(World->GetWorld()->LineTraceSingleByChannel(Hit, Above, Above - FVector(0.f, 0.f, 300.f), ECC_Visibility));
	EXPECT_EQ(Hit.GetActor(), Bedroll);
}

TEST_F(FExampleMapTest, TheFoodAndDrinkTheToursNameAreThereAndComeBack)
{
	struct FItem
	{
		const TCHAR* Name;
		const TCHAR* Key;
	};
	// Each name serves both as the actor's name in the map and as its ItemId; the key is an effect
	// the item must have, among possible others.
	const FItem Items[] = {
		{TEXT("Berries"), TEXT("Hunger")},
		{TEXT("Waterskin"), TEXT("Thirst")},
		{TEXT("Toadstool"), TEXT("Effect.Poisoned")},
		{TEXT("Bandage"), TEXT("Health")},
	};
	for (const FItem& Item : Items)
	{
		const APellmoorNeedsExampleConsumable* Consumable = Find<APellmoorNeedsExampleConsumable>(Item.Name);
		ASSERT_NE(Consumable, nullptr) << Item.Name;
		EXPECT_EQ(Consumable->ItemId, FName(Item.Name));
		EXPECT_TRUE(Consumable->Effects.Contains(FName(Item.Key))) << Item.Name;
		EXPECT_GT(Consumable->RespawnSeconds, 0.f) << Item.Name << " respawns, so the eating objective cannot stall";
		EXPECT_TRUE(Consumable->IsAvailable());
	}
	// The bandage needs this second effect besides the "Health" checked in the table.
	EXPECT_TRUE(Find<APellmoorNeedsExampleConsumable>(TEXT("Bandage"))->Effects.Contains(FName(TEXT("Cure.Bleeding"))));
}

TEST_F(FExampleMapTest, LabelActorsCarryTheControlsTag)
{
	int32 Labels = 0;
	for (TActorIterator<AActor> It(World->GetWorld()); It; ++It)
	{
		// Labels are recognised by their tag and not by class or name, so an untagged label would
		// be missed in the count.
		Labels += It->ActorHasTag(TEXT("PellmoorControlsLabel")) ? 1 : 0;
	}
	EXPECT_EQ(Labels, 4);
}
