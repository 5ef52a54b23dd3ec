/*
 * Plays the demo tour from start to end with a scripted player and checks which objectives the
 * cards recorded as ticked. The player and the cards share one session; the player is also given
 * the cards, which collect each ticked title with its game time. The same test runs standalone and
 * as the client of a dedicated server.
 */
#include <gtest/gtest.h>

#include "CoreMinimal.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "HostDemoSession.h"
#include "HostScriptedTour.h"
#include "HostTourCards.h"
#include "Misc/Paths.h"
#include "PellmoorDemoTourSubsystem.h"

namespace
{
	constexpr float Frame = 1.f / 60.f;
	// The tour is short: the whole walk takes well under a minute of game time.
	constexpr float GameTimeLimit = 60.f;
	// In the order in which they must be ticked off, since the titles are compared by index.
	const TCHAR* const Objectives[] = {TEXT("Sprint"), TEXT("Eat and drink"), TEXT("Feel the cold"), TEXT("Warm up"), TEXT("Sleep"), TEXT("Make it your game")};

	class FScriptedTourTest : public ::testing::TestWithParam<EHostDemoNetMode>
	{
	protected:
		void SetUp() override
		{
			FPaths::SetHostProjectDir(TEXT(PELLMOOR_PROJECT_DIR));
		}
	};
}

// The scripted player plays through the input feed only; the tour's own cards tick the objectives off.
TEST_P(FScriptedTourTest, TheScriptedPlayerCompletesEveryObjectiveInBoundedGameTime)
{
	FHostDemoSession Session;
	FHostDemoSessionOptions Options;
	Options.NetMode = GetParam();
	FString Error;
	ASSERT_TRUE(Session.Start(Options, Error)) << *Error;
	EXPECT_TRUE(Session.GetLoadErrors().IsEmpty()) << *FString::Join(Session.GetLoadErrors(), TEXT("\n"));
	const UGameInstance* GameInstance = Session.GetLocalWorld()->GetGameInstance();
	ASSERT_NE(GameInstance->GetSubsystem<UPellmoorDemoTourSubsystem>(), nullptr);

	FHostTourCards Cards(Session);
	FHostScriptedTour Player(Session, Cards);
	// Each pass lets the player act, advances the session by the same time and then updates the
	// cards, so the player's next turn finds them current. The time limit ends the loop if the
	// script gets stuck.
	while (!Player.IsFinished() && Session.GetLocalWorld()->GetTimeSeconds() < GameTimeLimit)
	{
		Player.Tick(Frame);
		Session.Step(Frame);
		Cards.Update();
	}
	EXPECT_TRUE(Player.IsFinished());
	EXPECT_EQ(Player.GetTimedOutActions(), 0);
	const TArray<FHostTourCards::FTicked>& Ticked = Cards.GetTicked();
	// Has to be fatal: the loop below reads Objectives by the index of Ticked.
	ASSERT_EQ(Ticked.Num(), static_cast<int32>(UE_ARRAY_COUNT(Objectives)));
	for (int32 Index = 0; Index < Ticked.Num(); ++Index)
	{
		EXPECT_EQ(Ticked[Index].Title, FString(Objectives[Index]));
		EXPECT_LT(Ticked[Index].GameTime, GameTimeLimit);
	}
	EXPECT_EQ(Cards.GetShownTitle(), FString(TEXT("That's Pellmoor Survival Needs"))) << "the last card stays";
}

// The lambda names each instance after its net mode instead of a number.
INSTANTIATE_TEST_SUITE_P(DemoTour, FScriptedTourTest, ::testing::Values(EHostDemoNetMode::Standalone, EHostDemoNetMode::DedicatedServerClient),
	[](const ::testing::TestParamInfo<EHostDemoNetMode>& Info) { return Info.param == EHostDemoNetMode::Standalone ? "Standalone" : "DedicatedServerClient"; });
