/*
 * Loads small maps from text into test worlds and checks what gets placed, what is refused and who
 * possesses the pawns. Most tests go through FMapWorld, which places the map during the world's
 * construction, before the local player joins; others call the loader on a world that already
 * exists. Two kinds of failure are kept apart: text that does not parse places nothing, while a
 * refused actor or setting is reported and the rest still loads.
 */
#include <gtest/gtest.h>

#include "Components/BoxComponent.h"
#include "Components/SphereComponent.h"
#include "CoreMinimal.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "HostLevelLoader.h"
#include "HostTesting/HostTestWorld.h"

namespace
{
	// A world with a game instance and the base game mode; the map is placed before the local player joins.
	struct FMapWorld
	{
		explicit FMapWorld(const FString& MapText, bool bWithLocalPlayer = true)
		{
			FHostTestWorldOptions Options;
			Options.bWithGameInstance = true;
			Options.GameModeClass = AGameModeBase::StaticClass();
			Options.bWithLocalPlayer = bWithLocalPlayer;
			// The callback runs inside the constructor of FHostTestWorld and writes its outcome
			// through this. The members have their initial values by then, so the outcome is not
			// overwritten afterwards.
			Options.PrepareWorld = [this, MapText](UWorld* World) { bLoaded = FHostLevelLoader::LoadMapText(World, MapText, TEXT("Test.hostmap"), FHostLevelLoadOptions(), Result); };
			World.reset(new FHostTestWorld(Options));
		}

		// Returns the first actor with exactly this name, or null, which the tests also use to
		// show that an actor was not placed.
		AActor* Find(const TCHAR* Name) const
		{
			for (AActor* Actor : World->GetWorld()->GetActors())
			{
				if (Actor->GetName() == Name)
				{
					return Actor;
				}
			}
			return nullptr;
		}

		std::unique_ptr<FHostTestWorld> World;
		FHostLevelLoadResult Result;
		bool bLoaded = false;
	};
}

TEST(LevelLoader, PlacesActorsWithTransformTagsSettingsAndComponents)
{
	FMapWorld Map(TEXT(
		"Begin Actor Class=/Script/Engine.Actor Name=Crate\n"
		"\tLocation=(X=100,Y=-50,Z=20)\n"
		"\tRotation=(Pitch=0,Yaw=90,Roll=0)\n"
		"\tTags=(Marked,Other)\n"
		"\tBegin Object Class=/Script/Engine.BoxComponent Name=Frame\n"
		"\t\tBoxExtent=(X=10,Y=20,Z=30)\n"
		"\t\tCollisionProfileName=BlockAll\n"
		"\tEnd Object\n"
		"\tBegin Object Class=/Script/Engine.SphereComponent Name=Knob AttachParent=Frame\n"
		"\t\tRelativeLocation=(X=0,Y=0,Z=40)\n"
		"\t\tSphereRadius=5\n"
		"\tEnd Object\n"
		"End Actor\n"));
	ASSERT_TRUE(Map.bLoaded);
	EXPECT_TRUE(Map.Result.Errors.IsEmpty()) << *FString::Join(Map.Result.Errors, TEXT("\n"));
	AActor* Crate = Map.Find(TEXT("Crate"));
	ASSERT_NE(Crate, nullptr);
	EXPECT_EQ(Map.Result.Actors, TArray<AActor*>({Crate}));
	EXPECT_TRUE(Crate->ActorHasTag(TEXT("Marked")));
	EXPECT_TRUE(Crate->ActorHasTag(TEXT("Other")));
	EXPECT_TRUE(Crate->GetActorLocation().Equals(FVector(100.f, -50.f, 20.f), 1e-3f));
	EXPECT_NEAR(Crate->GetActorRotation().Yaw, 90.f, 1e-3f);
	// A plain actor has no root of its own, so Frame, which names no attach parent, becomes the
	// root and carries the actor's location.
	UBoxComponent* Frame = Cast<UBoxComponent>(Crate->GetRootComponent());
	ASSERT_NE(Frame, nullptr);
	EXPECT_EQ(Frame->GetFName(), FName(TEXT("Frame")));
	EXPECT_TRUE(Frame->GetUnscaledBoxExtent().Equals(FVector(10.f, 20.f, 30.f)));
	USphereComponent* Knob = Crate->FindComponentByClass<USphereComponent>();
	ASSERT_NE(Knob, nullptr);
	EXPECT_EQ(Knob->GetAttachParent(), Frame);
	// Knob sits 40 above Frame: 20 + 40 gives 60. The yaw of 90 changes nothing because the offset
	// lies along the vertical axis.
	EXPECT_TRUE(Knob->GetComponentLocation().Equals(FVector(100.f, -50.f, 60.f), 1e-3f));
	// The blocking box is what a visibility trace finds.
	FHitResult Hit;
	// The box reaches 30 up and down from Z=20, so from -10 to 50, and the trace from 200 to -200
	// crosses it.
	ASSERT_TRUE(Map.World->GetWorld()->LineTraceSingleByChannel(Hit, FVector(100.f, -50.f, 200.f), FVector(100.f, -50.f, -200.f), ECC_Visibility));
	EXPECT_EQ(Hit.GetActor(), Crate);
}

TEST(LevelLoader, RefusedActorsAndSettingsAreReportedAndTheRestLoads)
{
	FMapWorld Map(TEXT(
		"Begin Actor Class=/Script/Nowhere.Nothing Name=Ghost\n"
		"End Actor\n"
		"Begin Actor Class=/Script/Engine.SphereComponent Name=NotAnActor\n"
		"End Actor\n"
		"Begin Actor Class=/Script/Engine.Actor Name=Kept\n"
		"\tNoSuchProperty=1\n"
		"\tTags=(Unclosed\n"
		"\tLocation=(X=nan,Y=0,Z=0)\n"
		"End Actor\n"
		"Begin Actor Class=/Script/Engine.Actor Name=Moved\n"
		"\tLocation=(X=5,Y=0,Z=0)\n"
		"\tBegin Object Name=Missing\n"
		"\tEnd Object\n"
		"\tBegin Object Class=/Script/Engine.Actor Name=WrongKind\n"
		"\tEnd Object\n"
		"\tBegin Object Class=/Script/Engine.SphereComponent Name=Ball\n"
		"\t\tSphereRadius=big\n"
		"\t\tCollisionProfileName=\n"
		"\tEnd Object\n"
		"End Actor\n"
		"Begin Actor Class=/Script/Engine.Actor Name=Moved\n"
		"End Actor\n"
		"Begin Object Class=/Script/Engine.DataAsset Name=AssetInAMap\n"
		"End Object\n"));
	// The text itself is well formed, so loading counts as successful despite nine refusals.
	ASSERT_TRUE(Map.bLoaded);
	EXPECT_EQ(Map.Find(TEXT("Ghost")), nullptr);
	EXPECT_EQ(Map.Find(TEXT("NotAnActor")), nullptr);
	EXPECT_EQ(Map.Find(TEXT("Kept")), nullptr) << "an actor whose transform does not read is not placed";
	AActor* Moved = Map.Find(TEXT("Moved"));
	// Of the two actors named Moved the first is kept and the second refused, as the location of
	// X=5 and the single placed actor confirm.
	ASSERT_NE(Moved, nullptr);
	EXPECT_TRUE(Moved->GetActorLocation().Equals(FVector(5.f, 0.f, 0.f)));
	USphereComponent* Ball = Moved->FindComponentByClass<USphereComponent>();
	ASSERT_NE(Ball, nullptr) << "a component keeps its other settings when one is refused";
	// "big" is not a number, so the radius stays at the component's default of 32.
	EXPECT_EQ(Ball->GetUnscaledSphereRadius(), 32.f);
	EXPECT_EQ(Map.Result.Actors.Num(), 1);
	const TArray<FString>& Errors = Map.Result.Errors;
	const char* Expected[] = {"Test.hostmap:1:", "Test.hostmap:3:", "Test.hostmap:5:", "Test.hostmap:12:", "Test.hostmap:14:", "Test.hostmap:17:", "Test.hostmap:18:", "Test.hostmap:21:", "Test.hostmap:23:"};
	ASSERT_EQ(Errors.Num(), static_cast<int32>(UE_ARRAY_COUNT(Expected))) << *FString::Join(Errors, TEXT("\n"));
	for (int32 Index = 0; Index < Errors.Num(); ++Index)
	{
		EXPECT_TRUE(Errors[Index].StartsWith(Expected[Index])) << *Errors[Index];
	}
}

TEST(LevelLoader, BrokenTextPlacesNothing)
{
	FMapWorld Map(TEXT("Begin Actor Class=/Script/Engine.Actor Name=A\nEnd Actor\nBegin Actor Class=/Script/Engine.Actor Name=B\n"));
	EXPECT_FALSE(Map.bLoaded);
	EXPECT_EQ(Map.Find(TEXT("A")), nullptr);
	ASSERT_EQ(Map.Result.Errors.Num(), 1);
	EXPECT_TRUE(Map.Result.Errors[0].StartsWith(TEXT("Test.hostmap: line 3:"))) << *Map.Result.Errors[0];
}

TEST(LevelLoader, AClientPlacesReplicatedActorsAsCopiesWithoutAuthority)
{
	FHostTestWorldOptions Options;
	Options.NetMode = NM_Client;
	FHostTestWorld World(Options);
	FHostLevelLoadOptions LoadOptions;
	// Set in addition to the world's net mode; it tells the loader to place actors the way a
	// client does.
	LoadOptions.bNetClient = true;
	FHostLevelLoadResult Result;
	ASSERT_TRUE(FHostLevelLoader::LoadMapText(World.GetWorld(), TEXT(
		"Begin Actor Class=/Script/Engine.Actor Name=Still\nEnd Actor\n"
		"Begin Actor Class=/Script/Engine.Actor Name=Marked\n\tbReplicates=True\nEnd Actor\n"
		"Begin Actor Class=/Script/Engine.Character Name=ByClass\nEnd Actor\n"
		"Begin Actor Class=/Script/Engine.Character Name=Unmarked\n\tbReplicates=False\nEnd Actor\n"),
		TEXT("Client.hostmap"), LoadOptions, Result));
	// The expected roles below are matched by position, so all four actors must be there, in text
	// order.
	ASSERT_EQ(Result.Actors.Num(), 4);
	// Replication is the class's: a map setting does not make a plain actor the server's, nor keep a character the client's.
	const ENetRole Expected[] = {ROLE_Authority, ROLE_Authority, ROLE_SimulatedProxy, ROLE_SimulatedProxy};
	for (int32 Index = 0; Index < Result.Actors.Num(); ++Index)
	{
		EXPECT_EQ(Result.Actors[Index]->GetLocalRole(), Expected[Index]) << *Result.Actors[Index]->GetName();
		// Holds for all four, whichever side has authority over them.
		EXPECT_TRUE(Result.Actors[Index]->IsNetStartupActor());
	}
	// Seen from the client the roles are swapped: the copy is a simulated proxy here and the
	// authority is at the other end.
	EXPECT_EQ(Result.Actors[2]->GetRemoteRole(), ROLE_Authority);
}

TEST(LevelLoader, APlacedPawnIsPossessedByItsPlayerAndTheGameModeSpawnsNoOther)
{
	// Second comes before First, so a pawn picked by its position in the text instead of its
	// player number would fail the test.
	FMapWorld Map(TEXT(
		"Begin Actor Class=/Script/Engine.Character Name=Second\n\tAutoPossessPlayer=Player1\nEnd Actor\n"
		"Begin Actor Class=/Script/Engine.Character Name=First\n\tAutoPossessPlayer=Player0\n\tLocation=(X=10,Y=0,Z=92)\nEnd Actor\n"
		"Begin Actor Class=/Script/Engine.Character Name=Wrong\n\tAutoPossessPlayer=Player8\nEnd Actor\n"));
	ASSERT_TRUE(Map.bLoaded);
	// Just the setting is refused; the pawn named Wrong is still placed and is counted below.
	EXPECT_EQ(Map.Result.Errors.Num(), 1) << "Player8 is no player";
	APlayerController* Controller = Map.World->GetPlayerController();
	ASSERT_NE(Controller, nullptr);
	EXPECT_EQ(Controller->GetPawn(), Map.Find(TEXT("First")));
	int32 Pawns = 0;
	for (const AActor* Actor : Map.World->GetWorld()->GetActors())
	{
		Pawns += Actor->IsA(APawn::StaticClass()) ? 1 : 0;
	}
	// The three placed pawns and no more: a pawn spawned by the game mode would make it four.
	EXPECT_EQ(Pawns, 3);
	// Only one local player joined, so the pawn meant for Player1 stays without a controller.
	EXPECT_EQ(Cast<APawn>(Map.Find(TEXT("Second")))->GetController(), nullptr);
}

TEST(LevelLoader, APawnPlacedAfterItsPlayerJoinedIsPossessedAtOnce)
{
	FMapWorld Map(TEXT(""));
	APlayerController* Controller = Map.World->GetPlayerController();
	ASSERT_NE(Controller, nullptr);
	// Remembered before the second load, to show that the player ends up with a different pawn.
	APawn* Spawned = Controller->GetPawn();
	FHostLevelLoadResult Result;
	ASSERT_TRUE(FHostLevelLoader::LoadMapText(Map.World->GetWorld(), TEXT("Begin Actor Class=/Script/Engine.Character Name=Late\n\tAutoPossessPlayer=Player0\nEnd Actor\n"), TEXT("Late.hostmap"), FHostLevelLoadOptions(), Result));
	ASSERT_EQ(Result.Actors.Num(), 1);
	EXPECT_NE(Spawned, Result.Actors[0]);
	// The world is not stepped after loading, so possession has to happen during the load itself.
	EXPECT_EQ(Controller->GetPawn(), Result.Actors[0]);
}
