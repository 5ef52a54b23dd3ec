/*
 * Runs the tour's card in networked games and checks that it passes objectives on what its own
 * machine can see: replicated stamina, a consumable waiting to return, or one that vanishes. The
 * tests change state on the server, step the session so that replication and the card's tests can
 * run, then read the title, which gains a check mark when its objective passes. Server and client
 * share one process, so a card is found by walking the widget objects and matching the owning
 * controller. The last two tests build their own sessions, as they need a listen server or another
 * pawn class.
 */
#include <gtest/gtest.h>

#include "Components/TextBlock.h"
#include "DemoTestPawns.h"
#include "DemoTestSupport.h"
#include "Engine/World.h"
#include "Example/PellmoorNeedsExampleCharacter.h"
#include "Example/PellmoorNeedsExampleConsumable.h"
#include "GameFramework/PlayerController.h"
#include "HostTesting/HostNetSession.h"
#include "PellmoorNeedsComponent.h"
#include "UObject/UObjectIterator.h"

namespace
{
	// The length of one step; Step(Frame, 5) advances the session by 5/60 of a second, about 83
	// ms.
	constexpr float Frame = 1.f / 60.f;

	/** A dedicated server on the example map with one client, whose player's card runs on the client. */
	class FDemoTourNetworkTest : public ::testing::Test
	{
	protected:
		// Static, because the initialiser of Session calls it while the fixture is still being
		// constructed.
		static FHostNetSessionOptions Options()
		{
			FHostNetSessionOptions Options;
			Options.NumClients = 1;
			Options.MapName = FName(TEXT("PellmoorNeedsExample"));
			Options.DefaultPawnClass = ADemoNeedsPawn::StaticClass();
			return Options;
		}

		void SetUp() override
		{
			// These frames come first because the server pawn is looked up right after them and
			// the tests expect the client's card to be up already.
			Session.Step(Frame, 10);
			ServerNeeds = Session.GetServerPawn(0)->FindComponentByClass<UPellmoorNeedsComponent>();
			ASSERT_NE(ServerNeeds, nullptr);
			// Paused on the server, which owns the values, so that stamina and hunger move only
			// when a test sets them.
			ServerNeeds->SetNeedsPaused(true);
		}

		/** The cards on screen in the process, by the controllers that own them. */
		TArray<UPellmoorDemoTutorialWidget*> CardsOwnedBy(const APlayerController* Controller) const
		{
			TArray<UPellmoorDemoTutorialWidget*> Cards;
			for (TObjectIterator<UPellmoorDemoTutorialWidget> It; It; ++It)
			{
				// The iterator also reaches widgets that are being destroyed, are off screen or
				// belong to the other machine's controller.
				if (IsValid(*It) && It->IsInViewport() && It->GetOwningPlayer() == Controller)
				{
					Cards.Add(*It);
				}
			}
			return Cards;
		}

		// Null for several cards as well as for none, so a duplicate fails the callers' null check
		// too.
		UPellmoorDemoTutorialWidget* ClientCard() const
		{
			const TArray<UPellmoorDemoTutorialWidget*> Cards = CardsOwnedBy(Session.GetClientPlayerController(0));
			return Cards.Num() == 1 ? Cards[0] : nullptr;
		}

		FHostNetSession Session{Options()};
		UPellmoorNeedsComponent* ServerNeeds = nullptr;
	};
}

TEST_F(FDemoTourNetworkTest, TheClientsPlayerGetsTheCardAndTheServerNone)
{
	UPellmoorDemoTutorialWidget* const Card = ClientCard();
	ASSERT_NE(Card, nullptr);
	EXPECT_EQ(FCardAccess::Pawn(*Card), Session.GetClientPlayerController(0)->GetPawn());
	// The server has its own controller object for the same player in this process, and no card
	// may belong to that one.
	EXPECT_EQ(CardsOwnedBy(Session.GetServerPlayerController(0)).Num(), 0);
}

TEST_F(FDemoTourNetworkTest, TheClientsCardPassesOnReplicatedStamina)
{
	UPellmoorDemoTutorialWidget* const Card = ClientCard();
	ASSERT_NE(Card, nullptr);
	ServerNeeds->SetNeedValue(ServerNeeds->StaminaNeed, 20.f);
	Session.Step(Frame, 5);
	// A passed objective keeps its title with the mark for a while before the card moves on, so
	// the number of frames stepped has to stay small.
	EXPECT_EQ(TextOf(FCardAccess::TitleText(*Card)), FString(TEXT("Sprint   \u2713")));
}

TEST_F(FDemoTourNetworkTest, TheClientsCardSeesAConsumableWaitingToComeBack)
{
	UPellmoorDemoTutorialWidget* const Card = ClientCard();
	ASSERT_NE(Card, nullptr);
	FCardAccess::ShowStep(*Card, 1);
	APellmoorNeedsExampleConsumable* const Berries = Session.GetServerWorld()->SpawnActor<APellmoorNeedsExampleConsumable>(
		APellmoorNeedsExampleConsumable::StaticClass(), FVector(5000.f, 0.f, 0.f), FRotator::ZeroRotator);
	Berries->Effects.Add(FName(TEXT("Hunger")), 10.f);
	ServerNeeds->SetNeedValue(FName(TEXT("Hunger")), 30.f);
	Session.Step(Frame, 5);
	// The baseline: a consumable that has reached the client but is still available must not pass
	// the objective.
	EXPECT_EQ(TextOf(FCardAccess::TitleText(*Card)), FString(TEXT("Eat and drink")));

	// Eaten on the server only; the client's card has to learn of it through replication.
	ASSERT_TRUE(Berries->TryConsume(Session.GetServerPawn(0)));
	Session.Step(Frame, 5);
	EXPECT_EQ(TextOf(FCardAccess::TitleText(*Card)), FString(TEXT("Eat and drink   \u2713")));
}

TEST(DemoTourListenServer, TheHostsOwnMealOfAConsumableGoneForGoodPassesItsCard)
{
	FHostNetSessionOptions Options;
	Options.ServerNetMode = NM_ListenServer;
	Options.NumClients = 1;
	Options.MapName = FName(TEXT("PellmoorNeedsExample"));
	Options.DefaultPawnClass = ADemoNeedsPawn::StaticClass();
	FHostNetSession Session(Options);
	Session.Step(Frame, 10);
	APlayerController* const HostController = Session.GetServerWorld()->GetFirstPlayerController();
	ASSERT_NE(HostController, nullptr);
	// Makes sure this is the host's own controller and not the one that stands for the remote
	// client.
	ASSERT_TRUE(HostController->IsLocalController());
	APawn* const HostPawn = HostController->GetPawn();
	ASSERT_NE(HostPawn, nullptr);

	UPellmoorDemoTutorialWidget* HostCard = nullptr;
	for (TObjectIterator<UPellmoorDemoTutorialWidget> It; It; ++It)
	{
		// Carries the card found so far past the widgets that do not match; if several match, the
		// last one wins.
		HostCard = IsValid(*It) && It->IsInViewport() && It->GetOwningPlayer() == HostController ? *It : HostCard;
	}
	ASSERT_NE(HostCard, nullptr);
	FCardAccess::ShowStep(*HostCard, 1);

	UPellmoorNeedsComponent* const Needs = HostPawn->FindComponentByClass<UPellmoorNeedsComponent>();
	Needs->SetNeedValue(FName(TEXT("Hunger")), 30.f);
	APellmoorNeedsExampleConsumable* const Waterskin = Session.GetServerWorld()->SpawnActor<APellmoorNeedsExampleConsumable>(
		APellmoorNeedsExampleConsumable::StaticClass(), FVector(5000.f, 0.f, 0.f), FRotator::ZeroRotator);
	// Zero makes the waterskin disappear when eaten, so no unavailable consumable remains to pass
	// the objective and the host's own consumption has to count.
	Waterskin->RespawnSeconds = 0.f;
	Waterskin->Effects.Add(FName(TEXT("Hunger")), 10.f);
	ASSERT_TRUE(Waterskin->TryConsume(HostPawn));
	// Two frames are enough, since the host's card runs on the machine where the meal took place
	// and waits for no replication.
	Session.Step(Frame, 2);
	EXPECT_EQ(TextOf(FCardAccess::TitleText(*HostCard)), FString(TEXT("Eat and drink   \u2713")));
}

TEST(DemoTourClient, TheCardCountsAConsumableGoneForGoodFromUnderItsCharacterOnly)
{
	// The example character, whose capsule the consumables' triggers overlap on both machines.
	FHostNetSessionOptions Options;
	Options.NumClients = 1;
	Options.MapName = FName(TEXT("PellmoorNeedsExample"));
	Options.DefaultPawnClass = APellmoorNeedsExampleCharacter::StaticClass();
	FHostNetSession Session(Options);
	Session.Step(Frame, 10);
	APawn* const ServerPawn = Session.GetServerPawn(0);
	ASSERT_NE(ServerPawn, nullptr);
	UPellmoorNeedsComponent* const ServerNeeds = ServerPawn->FindComponentByClass<UPellmoorNeedsComponent>();
	ASSERT_NE(ServerNeeds, nullptr);
	ServerNeeds->SetNeedsPaused(true);
	UPellmoorDemoTutorialWidget* Card = nullptr;
	for (TObjectIterator<UPellmoorDemoTutorialWidget> It; It; ++It)
	{
		Card = IsValid(*It) && It->IsInViewport() && It->GetOwningPlayer() == Session.GetClientPlayerController(0) ? *It : Card;
	}
	ASSERT_NE(Card, nullptr);
	FCardAccess::ShowStep(*Card, 1);

	auto SpawnBerries = [&](const FVector& Location) {
		APellmoorNeedsExampleConsumable* const Berries = Session.GetServerWorld()->SpawnActor<APellmoorNeedsExampleConsumable>(
			APellmoorNeedsExampleConsumable::StaticClass(), Location, FRotator::ZeroRotator);
		Berries->Effects.Add(FName(TEXT("Hunger")), 10.f);
		Berries->RespawnSeconds = 0.f;
		return Berries;
	};
	// Full hunger refuses the berries the character stands in, until the server lets it eat them.
	ServerNeeds->SetNeedValue(FName(TEXT("Hunger")), 100.f);
	// Hunger has to be full before these spawn: Near appears on top of the character, while Far
	// lies 5000 units outside its reach.
	APellmoorNeedsExampleConsumable* const Far = SpawnBerries(ServerPawn->GetActorLocation() + FVector(5000.f, 0.f, 0.f));
	APellmoorNeedsExampleConsumable* const Near = SpawnBerries(ServerPawn->GetActorLocation());
	// Gives both consumables time to reach the client, which can notice one vanishing only after
	// it has seen it.
	Session.Step(Frame, 5);
	ASSERT_TRUE(IsValid(Near));

	// Berries that vanish far from the character were someone else's.
	ASSERT_TRUE(Far->Destroy());
	Session.Step(Frame, 5);
	EXPECT_EQ(TextOf(FCardAccess::TitleText(*Card)), FString(TEXT("Eat and drink")));

	ServerNeeds->SetNeedValue(FName(TEXT("Hunger")), 30.f);
	// Follows the drop in hunger with no frame in between, so the meal happens in this call. Near
	// is destroyed at once and the client never sees it waiting; its vanishing from under the
	// character is what passes the card.
	ASSERT_TRUE(Near->TryConsume(ServerPawn));
	Session.Step(Frame, 5);
	EXPECT_EQ(TextOf(FCardAccess::TitleText(*Card)), FString(TEXT("Eat and drink   \u2713")));
}
