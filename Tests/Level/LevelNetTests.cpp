/*
 * Runs a dedicated server and one client side by side and checks that actors loaded from the same
 * map text on both ends behave as one networked actor. SetUp starts the session, steps it until
 * the client controls its pawn, and keeps pointers to the client's and the server's copy of the
 * hero. The tests then feed key and mouse input to the client's controller, step the session so
 * that the network traffic can flow, and read the outcome from the server's copy.
 */
#include <gtest/gtest.h>

#include "CoreMinimal.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "Example/PellmoorNeedsExampleCharacter.h"
#include "Example/PellmoorNeedsExampleGameMode.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/PlayerController.h"
#include "HostInputFeed.h"
#include "HostLevelLoader.h"
#include "HostTesting/HostNetSession.h"
#include "PellmoorNeedsComponent.h"

namespace
{
	// Length of one simulated step in seconds; half a second spans 30 of them.
	constexpr float Frame = 1.f / 60.f;

	// The player's character and a bedroll in front of it, the bedroll a plain actor that does not replicate.
	const TCHAR* const MapText = TEXT(
		"Begin Actor Class=/Script/PellmoorNeeds.PellmoorNeedsExampleCharacter Name=Hero\n"
		"\tLocation=(X=0,Y=0,Z=92)\n"
		"\tAutoPossessPlayer=Player0\n"
		"End Actor\n"
		"Begin Actor Class=/Script/Engine.Actor Name=Bedroll\n"
		"\tLocation=(X=150,Y=0,Z=15)\n"
		"\tBegin Object Class=/Script/Engine.BoxComponent Name=Frame\n"
		"\t\tBoxExtent=(X=45,Y=100,Z=15)\n"
		"\t\tCollisionProfileName=BlockAll\n"
		"\tEnd Object\n"
		"\tBegin Object Class=/Script/PellmoorNeeds.PellmoorNeedsBedComponent Name=Bed\n"
		"\tEnd Object\n"
		"End Actor\n");

	// A dedicated server and one client, each of which loads the map, as the engine loads a level on both.
	class FLevelNetTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			FHostNetSessionOptions Options;
			Options.NumClients = 1;
			Options.GameModeClass = APellmoorNeedsExampleGameMode::StaticClass();
			Options.MapName = FName(TEXT("LevelNetMap"));
			// Called for the server's world and for the client's. Both load the same text, so the
			// hero and the bedroll exist on each end under equal names; the load differs only in
			// bNetClient.
			Options.PrepareWorld = [](UWorld* World, bool bServer) {
				FHostLevelLoadOptions LoadOptions;
				LoadOptions.bNetClient = !bServer;
				FHostLevelLoadResult Result;
				FHostLevelLoader::LoadMapText(World, MapText, TEXT("LevelNet.hostmap"), LoadOptions, Result);
			};
			Session.reset(new FHostNetSession(Options));
			// Joining and possession need a few network steps, so no pointer is fetched before
			// them. A failed assertion in SetUp keeps the test body from running, so the tests use
			// the pointers without checking them again.
			Session->Step(Frame, 4);
			Controller = Session->GetClientPlayerController(0);
			ASSERT_NE(Controller, nullptr);
			ClientHero = Cast<APellmoorNeedsExampleCharacter>(Controller->GetPawn());
			ServerHero = Cast<APellmoorNeedsExampleCharacter>(Session->GetServerPawn(0));
			ASSERT_NE(ClientHero, nullptr);
			ASSERT_NE(ServerHero, nullptr);
		}

		// Walks the world's actors of class T, subclasses included. A second character spawned
		// beside the map's copy would raise the number to 2.
		template <class T>
		int32 Count(UWorld* World) const
		{
			int32 Number = 0;
			for (TActorIterator<T> It(World); It; ++It)
			{
				++Number;
			}
			return Number;
		}

		// Owns both worlds; the raw pointers below refer to objects inside them and are valid only
		// while the session lives.
		std::unique_ptr<FHostNetSession> Session;
		APlayerController* Controller = nullptr;
		APellmoorNeedsExampleCharacter* ClientHero = nullptr;
		APellmoorNeedsExampleCharacter* ServerHero = nullptr;
	};
}

TEST_F(FLevelNetTest, TheServerTakesUpTheClientsOwnCopyOfAMapActor)
{
	EXPECT_EQ(ServerHero->GetName(), FString(TEXT("Hero")));
	EXPECT_EQ(ClientHero->GetName(), FString(TEXT("Hero"))) << "the client's map copy, not a second character";
	EXPECT_EQ(Count<APellmoorNeedsExampleCharacter>(Session->GetClientWorld(0)), 1);
	EXPECT_EQ(Count<APellmoorNeedsExampleCharacter>(Session->GetServerWorld()), 1);
	EXPECT_EQ(ClientHero->GetLocalRole(), ROLE_AutonomousProxy);
	// Equal names alone would not prove a link: the server's actor must resolve to the very object
	// that the client loaded.
	EXPECT_EQ(Session->FindOnClient(0, ServerHero), ClientHero);
}

TEST_F(FLevelNetTest, TheServerFollowsTheOwningClientsMovesAndDropsBrokenOnes)
{
	const FVector Start = ServerHero->GetActorLocation();
	ASSERT_TRUE(FHostInputFeed::PressKey(Controller, EKeys::W));
	Session->StepFor(0.5f, Frame);
	ASSERT_TRUE(FHostInputFeed::ReleaseKey(Controller, EKeys::W));
	// After the key is released, another half second lets the character brake and the last move
	// reach the server before the two positions are compared.
	Session->StepFor(0.5f, Frame);
	const FVector Moved = ClientHero->GetActorLocation();
	EXPECT_GT(Moved.X - Start.X, 100.f);
	EXPECT_TRUE(ServerHero->GetActorLocation().Equals(Moved, 0.1f));
	EXPECT_NEAR(ServerHero->GetCharacterMovement()->Velocity.Size(), 0.f, 1e-3f) << "the stop arrives too";

	const float NaN = FMath::Sqrt(-1.f);
	// One location is not a number, the other is finite but lies 2,000,000 units out on X. Neither
	// may shift the server's character from where it stands.
	const FVector Broken[] = {FVector(NaN, 0.f, 0.f), FVector(2e6f, 0.f, 92.f)};
	for (const FVector& Location : Broken)
	{
		ServerHero->ServerMove(Location, FVector::ZeroVector, FRotator::ZeroRotator);
		EXPECT_TRUE(ServerHero->GetActorLocation().Equals(Moved, 0.1f));
	}
	// The location is the current one, so here the velocity alone is broken and must not end up in
	// the movement component.
	ServerHero->ServerMove(Moved, FVector(NaN, 0.f, 0.f), FRotator::ZeroRotator);
	EXPECT_FALSE(ServerHero->GetCharacterMovement()->Velocity.ContainsNaN());
}

TEST_F(FLevelNetTest, AClientsInteractionReachesTheServersOwnCopyOfAMapComponent)
{
	// Look down at the bedroll in front and press E: the client's trace hits its own bedroll, and the server sleeps
	// its character in the bedroll the server loaded.
	ASSERT_TRUE(FHostInputFeed::SetAxis(Controller, EKeys::MouseY, -45.f / 2.5f));
	Session->Step(Frame, 3);
	ASSERT_TRUE(FHostInputFeed::TapKey(Controller, EKeys::E));
	Session->Step(Frame, 4);
	// Read on the server: a count of exactly 1 shows that the request crossed the network and that
	// one tap caused one sleep.
	const UPellmoorNeedsComponent* Needs = ServerHero->FindComponentByClass<UPellmoorNeedsComponent>();
	ASSERT_NE(Needs, nullptr);
	EXPECT_EQ(Needs->GetSleepCount(), 1);
}
