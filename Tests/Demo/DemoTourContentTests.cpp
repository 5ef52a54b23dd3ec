/*
 * Checks what the example map's tour contains: the texts of its steps and control lines, which map
 * names get a tour, and what each step's test reads from a pawn's needs and the world. The plain
 * tests build a tour on its own. The fixture tests pair a built tour with a running game, change
 * the needs component or use up an item, and call a step's test directly with a context instead of
 * going through a card. Steps are addressed by index, so the enumerators and text tables must keep
 * the order in which BuildTourSteps adds them.
 */
#include <gtest/gtest.h>

#include "DemoTestPawns.h"
#include "DemoTestSupport.h"
#include "Engine/World.h"
#include "Example/PellmoorNeedsExampleConsumable.h"
#include "Internationalization/Text.h"
#include "PellmoorDemoTourContent.h"
#include "PellmoorNeedsComponent.h"
#include "UObject/WeakObjectPtrTemplates.h"

namespace
{
	struct FTextCase
	{
		const char* Key;
		const char* Source;
	};

	void ExpectLocalised(const FText& Text, const FTextCase& Expected)
	{
		// ToString gives the display string, which equals the source text only while no
		// translation replaces it.
		EXPECT_EQ(Text.ToString(), FString(Expected.Source)) << Expected.Key;
		// The inspector returns optionals; the fallback given to Get turns a text without a
		// namespace or key into a failed comparison instead of an assertion.
		EXPECT_EQ(FTextInspector::GetNamespace(Text).Get(FString()), FString(TEXT("PellmoorDemo"))) << Expected.Key;
		EXPECT_EQ(FTextInspector::GetKey(Text).Get(FString()), FString(Expected.Key)) << Expected.Key;
	}

	FPellmoorDemoTour DemoTour()
	{
		FPellmoorDemoTour Tour;
		BuildTourSteps(Tour);
		return Tour;
	}

	/** A standalone game on the example map whose player's needs hold still unless a test moves them. */
	class FDemoTourContentTest : public ::testing::Test
	{
	protected:
		// A fatal failure here makes GoogleTest skip the test body, so the tests use Needs without
		// checking it again.
		void SetUp() override
		{
			Needs = Game.Needs();
			ASSERT_NE(Needs, nullptr);
			Needs->SetNeedsPaused(true);
			Context.Pawn = Game.Pawn();
		}

		// The step must have a test, so LastStep is not a valid argument.
		bool Passes(int32 Step) const { return Tour.Steps[Step].Test(Context); }

		// With RespawnSeconds above zero an eaten consumable stays in the world, unavailable,
		// until it returns; with zero it is destroyed as it is eaten.
		APellmoorNeedsExampleConsumable* PlaceConsumable(float RespawnSeconds)
		{
			APellmoorNeedsExampleConsumable* const Consumable = Game.GetWorld()->SpawnActor<APellmoorNeedsExampleConsumable>(
				APellmoorNeedsExampleConsumable::StaticClass(), FVector(5000.f, 0.f, 0.f), FRotator::ZeroRotator);
			Consumable->RespawnSeconds = RespawnSeconds;
			Consumable->Effects.Add(FName(TEXT("Hunger")), 10.f);
			return Consumable;
		}

		// Declared first, so it is built before and destroyed after the members that point into
		// it.
		FDemoGame Game;
		UPellmoorNeedsComponent* Needs = nullptr;
		FPellmoorDemoTour Tour = DemoTour();
		FPellmoorDemoTourContext Context;
	};

	// Indices into Tour.Steps. LastStep is the one step without a test, so a loop over the tests
	// stops before it.
	enum EDemoStep
	{
		SprintStep = 0,
		EatStep = 1,
		ColdStep = 2,
		WarmStep = 3,
		SleepStep = 4,
		GameStep = 5,
		LastStep = 6,
	};
}

TEST(DemoTourContent, OnlyTheExampleMapHasATourWhateverItsLetterCase)
{
	// The whole name has to match: a suffix, a missing part, a leading space or a play-in-editor
	// prefix gives no tour. A caller in play-in-editor therefore has to strip the prefix first.
	const struct
	{
		const char* MapName;
		bool bTour;
	} Cases[] = {
		{"PellmoorNeedsExample", true},
		{"pellmoorneedsexample", true},
		{"PELLMOORNEEDSEXAMPLE", true},
		{"PellmoorNeedsExample2", false},
		{"PellmoorNeeds", false},
		{"UEDPIE_0_PellmoorNeedsExample", false},
		{" PellmoorNeedsExample", false},
		{"", false},
	};
	for (const auto& Case : Cases)
	{
		FPellmoorDemoTour Tour;
		// One line put in beforehand tells a replaced list from an untouched one: a match leaves
		// the 4 lines of the tour, a refusal leaves this 1.
		Tour.ControlTexts.Add(FText::FromString(TEXT("kept")));
		EXPECT_EQ(BuildTourForMap(FString(Case.MapName), Tour), Case.bTour) << Case.MapName;
		// A map without a tour leaves the tour as it was.
		EXPECT_EQ(Tour.Steps.Num(), Case.bTour ? 7 : 0) << Case.MapName;
		EXPECT_EQ(Tour.ControlTexts.Num(), Case.bTour ? 4 : 1) << Case.MapName;
	}
}

TEST(DemoTourContent, SevenObjectivesWithTheirTextsAndTheLastWithoutATest)
{
	const FTextCase Titles[] = {
		{"N1", "Sprint"},
		{"N2", "Eat and drink"},
		{"N3", "Feel the cold"},
		{"N4", "Warm up"},
		{"N5", "Sleep"},
		{"N5m", "Make it your game"},
		{"N6", "That's Pellmoor Survival Needs"},
	};
	// Row for row with Titles, in step order; a body's key is its title's key with a "b" added.
	const FTextCase Bodies[] = {
		{"N1b", "Hold Shift to run. Sprinting and jumping use stamina (the yellow bar), which comes back when you rest."},
		{"N2b", "Walk into the food and drink ahead of you. Each fills hunger or thirst, and some have effects: careful with the toadstool."},
		{"N3b", "Walk to the snowy frost hollow ahead on your left. The temperature drops, and if you stay too long you get Cold."},
		{"N4b", "Stand by the campfire ahead on your right: its heat gives you Warm."},
		{"N5b", "Use the bedroll next to the campfire (E). Sleep restores stamina and health and moves the clock forward."},
		{"N5mb", "Every need can be switched off, and the HUD closes up. Press F2 for Horror (no hunger, thirst, cold or sleep), F3 for health only, F1 back to Survival."},
		{"N6b", "Watch hunger and thirst go down over time. Try the bandage, the waterskin and running until you are exhausted."},
	};
	const FPellmoorDemoTour Tour = DemoTour();
	ASSERT_EQ(Tour.Steps.Num(), 7);
	for (int32 Step = 0; Step < 7; ++Step)
	{
		ExpectLocalised(Tour.Steps[Step].Title, Titles[Step]);
		ExpectLocalised(Tour.Steps[Step].Body, Bodies[Step]);
		EXPECT_EQ(static_cast<bool>(Tour.Steps[Step].Test), Step < 6) << Step;
	}
}

TEST(DemoTourContent, FourControlLinesWithTheirRunsOfSpaces)
{
	const FTextCase Lines[] = {
		{"CtrlMove", "WASD  move      Shift  sprint      Space  jump"},
		{"CtrlNeeds2", "E  sleep in the bedroll"},
		{"CtrlNeeds3", "Walk into food and drink to use it"},
		{"CtrlNeeds4", "F1-F3  Survival, Horror, Health Only"},
	};
	// Starts with one line and one step already in the tour: if BuildTourSteps appended instead of
	// replacing, the counts would be 5 and 8, not 4 and 7.
	FPellmoorDemoTour Tour;
	Tour.ControlTexts.Add(FText::FromString(TEXT("replaced")));
	Tour.Steps.AddDefaulted();
	BuildTourSteps(Tour);
	EXPECT_EQ(Tour.Steps.Num(), 7);
	ASSERT_EQ(Tour.ControlTexts.Num(), 4);
	for (int32 Line = 0; Line < 4; ++Line)
	{
		ExpectLocalised(Tour.ControlTexts[Line], Lines[Line]);
	}
}

TEST_F(FDemoTourContentTest, WithoutAPawnOrItsNeedsEveryTestFails)
{
	// Zero stamina on the player's own pawn would pass the sprint step, so a failure below shows
	// that the tests look at Context.Pawn and not at the game's player.
	Needs->SetNeedValue(FName(TEXT("Stamina")), 0.f);
	APawn* const Bare = Game.GetWorld()->SpawnActor<APawn>(APawn::StaticClass(), FVector::ZeroVector, FRotator::ZeroRotator);
	// The cast gives both list elements the type APawn*, without which the list's type could not
	// be deduced.
	for (APawn* const Pawn : {static_cast<APawn*>(nullptr), Bare})
	{
		Context.Pawn = Pawn;
		for (int32 Step = 0; Step < LastStep; ++Step)
		{
			EXPECT_FALSE(Passes(Step)) << Step;
		}
	}
}

TEST_F(FDemoTourContentTest, TheSprintObjectivePassesBelowThreeQuartersOfStamina)
{
	// The bound is strict: exactly 75 still fails and 74.99 passes.
	const struct
	{
		float Stamina;
		bool bPasses;
	} Cases[] = {{100.f, false}, {75.f, false}, {74.99f, true}, {30.f, true}, {0.f, true}};
	for (const auto& Case : Cases)
	{
		Needs->SetNeedValue(Needs->StaminaNeed, Case.Stamina);
		EXPECT_EQ(Passes(SprintStep), Case.bPasses) << Case.Stamina;
	}
}

TEST_F(FDemoTourContentTest, TheSprintObjectiveFollowsTheComponentsStaminaNeed)
{
	FPellmoorDemoTourContext Untouched = Context;
	// Hunger at 10 lies below the bound of 75, so the step passes only if it looks up the need
	// that StaminaNeed names at the time of the call.
	Needs->StaminaNeed = FName(TEXT("Hunger"));
	Needs->SetNeedValue(FName(TEXT("Hunger")), 10.f);
	EXPECT_TRUE(Tour.Steps[SprintStep].Test(Untouched));
}

TEST_F(FDemoTourContentTest, TheColdObjectivePassesBelowZeroDegrees)
{
	// The environment is sampled by the running simulation, four times a second.
	Needs->SetNeedsPaused(false);
	Game.Step(30);
	// Taking the current offset away leaves the map's own temperature, from which each case works
	// out its offset. If that were 20, the case of -12 would set -32.
	const float Sampled = Needs->GetEnvironmentTemperature() - Needs->TemperatureOffset;
	const struct
	{
		float Environment;
		bool bPasses;
	} Cases[] = {{20.f, false}, {0.f, false}, {-0.1f, true}, {-12.f, true}};
	for (const auto& Case : Cases)
	{
		Needs->SetTemperatureOffset(Case.Environment - Sampled);
		// Thirty frames are half a second, enough for a new sample to pick up the offset.
		Game.Step(30);
		EXPECT_NEAR(Needs->GetEnvironmentTemperature(), Case.Environment, 0.001f);
		EXPECT_EQ(Passes(ColdStep), Case.bPasses) << Case.Environment;
	}
}

TEST_F(FDemoTourContentTest, TheWarmSleepAndGameObjectivesReadTheirState)
{
	EXPECT_FALSE(Passes(WarmStep));
	ASSERT_TRUE(Needs->AddStatusEffect(FName(TEXT("Warm")), 0.f, 1));
	EXPECT_TRUE(Passes(WarmStep));

	EXPECT_FALSE(Passes(SleepStep));
	FText Reason;
	ASSERT_TRUE(Needs->Sleep(1.f, Reason)) << *Reason.ToString();
	// No frame runs in between, so the step has to pass on state that Sleep sets during the call.
	EXPECT_TRUE(Passes(SleepStep));

	EXPECT_FALSE(Passes(GameStep));
	FPellmoorNeedsFeatures Features = Needs->GetFeatures();
	Features.bThirst = false;
	Needs->SetFeatures(Features);
	// Thirst off is not enough by itself; the step passes once hunger is off as well.
	EXPECT_FALSE(Passes(GameStep));
	Features.bHunger = false;
	Needs->SetFeatures(Features);
	EXPECT_TRUE(Passes(GameStep));
}

TEST_F(FDemoTourContentTest, TheEatingTestHoldsWhileAConsumableWaitsToComeBack)
{
	// Leaves room for the 10 points of the food, which a full need would refuse.
	Needs->SetNeedValue(FName(TEXT("Hunger")), 30.f);
	APellmoorNeedsExampleConsumable* const Berries = PlaceConsumable(15.f);
	// Stays uneaten throughout, so one used consumable among several has to be enough.
	PlaceConsumable(15.f);
	EXPECT_FALSE(AnyConsumableUsed(Context));
	EXPECT_FALSE(Passes(EatStep));

	ASSERT_TRUE(Berries->TryConsume(Game.Pawn()));
	EXPECT_TRUE(AnyConsumableUsed(Context));
	EXPECT_TRUE(Passes(EatStep));

	// Fifteen seconds on, every consumable is back: the test is false again.
	Game.Step(60 * 15 + 2);
	ASSERT_TRUE(Berries->IsAvailable());
	EXPECT_FALSE(AnyConsumableUsed(Context));
	// The test does not remember an earlier pass; whoever calls it has to keep that result.
	EXPECT_FALSE(Passes(EatStep));
}

TEST_F(FDemoTourContentTest, AConsumableGoneForGoodCountsThroughThePlayersConsumption)
{
	Needs->SetNeedValue(FName(TEXT("Hunger")), 30.f);
	// Held weakly because TryConsume destroys the actor within the call, after which a raw pointer
	// could not be asked whether it is still there.
	TWeakObjectPtr<APellmoorNeedsExampleConsumable> Waterskin = PlaceConsumable(0.f);
	ASSERT_TRUE(Waterskin->TryConsume(Game.Pawn()));
	EXPECT_FALSE(Waterskin.IsValid());
	// Nothing stands unavailable, so only the player's own count tells.
	EXPECT_FALSE(AnyConsumableUsed(Context));
	EXPECT_FALSE(Passes(EatStep));
	// Set by hand, as no card fills this context.
	Context.ItemsConsumed = 1;
	EXPECT_TRUE(Passes(EatStep));
}
