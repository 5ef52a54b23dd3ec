/*
 * Checks the rules of one sleep on a single machine: what it restores and costs, when it is
 * refused, and the order of its steps. Most tests spawn a sleeper, set its needs and the clock,
 * bind logs, call Sleep and compare the results. The tests together fix the sequence: hours are
 * checked first, then the sleeper's state, hunger and thirst; after that the needs change, the
 * Exhausted effect ends, the clock moves and OnSlept comes last. Handlers can interrupt or nest
 * this sequence, which two of the tests do on purpose.
 */
#include "SleepTestSupport.h"

#include "PellmoorTemperatureSubsystem.h"

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace
{
	constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
	constexpr float Infinity = std::numeric_limits<float>::infinity();

	// These texts are compared word for word with the reasons the component returns, so a change
	// of wording there has to be repeated here.
	const std::string CannotSleep = "You can't sleep now.";
	const std::string TooHungry = "Too hungry to sleep. Eat something first.";
	const std::string TooThirsty = "Too thirsty to sleep. Drink something first.";

	bool IsRunning(const UPellmoorNeedsComponent& Needs, const char* EffectId)
	{
		const FName Id(EffectId);
		return Needs.GetActiveStatusEffects().ContainsByPredicate([Id](const FPellmoorNeedsActiveEffect& Effect) { return Effect.Id == Id; });
	}

	/** Sets the needs a sleep works on; the others keep their start values. */
	void SetNeeds(UPellmoorNeedsComponent& Needs, float Health, float Stamina, float Hunger, float Thirst)
	{
		Needs.SetNeedValue(TEXT("Health"), Health);
		Needs.SetNeedValue(TEXT("Stamina"), Stamina);
		Needs.SetNeedValue(TEXT("Hunger"), Hunger);
		Needs.SetNeedValue(TEXT("Thirst"), Thirst);
	}
}

/** A pawn in a standalone game world, so the world has a temperature subsystem whose clock stands still between frames. */
class SleepTest : public FNeedsComponentTest
{
protected:
	// Points Clock at the world of the newest sleeper, so Hour() must be read before another one
	// is spawned. The check is an EXPECT because gtest's ASSERT macros can't be used in a function
	// that returns a value.
	UPellmoorNeedsComponent* SpawnSleeper()
	{
		UPellmoorNeedsComponent* Needs = SpawnPawnWithNeeds();
		Clock = UPellmoorTemperatureSubsystem::Get(Needs);
		EXPECT_NE(Clock, nullptr);
		return Needs;
	}

	float Hour() const { return Clock ? Clock->GetTimeOfDay() : NaN; }

	UPellmoorTemperatureSubsystem* Clock = nullptr;
};

// The expected values follow from 8 health gained, 3 hunger and 4 thirst spent per hour. Over
// eight hours health goes from 20 to 84, hunger from 80 to 56 and thirst from 80 to 48. In the
// other rows 90 + 64 stops at 100, and 20 - 24 and 15 - 32 stop at 0. Stamina is filled whatever
// it was.
TEST_F(SleepTest, EightHoursWithTheDefaultsHealFillStaminaSpendHungerAndThirstAndMoveTheClock)
{
	struct FRestCase
	{
		const char* What;
		float Health, Stamina, Hunger, Thirst;
		float ExpectedHealth, ExpectedHunger, ExpectedThirst;
	};
	const FRestCase Cases[] = {
		{"room for everything", 20.f, 10.f, 80.f, 80.f, 84.f, 56.f, 48.f},
		{"healing stops at the maximum", 90.f, 10.f, 80.f, 80.f, 100.f, 56.f, 48.f},
		{"hunger and thirst stop at their minimum", 20.f, 0.f, 20.f, 15.f, 84.f, 0.f, 0.f},
	};
	for (const FRestCase& Case : Cases)
	{
		UPellmoorNeedsComponent* Needs = SpawnSleeper();
		SetNeeds(*Needs, Case.Health, Case.Stamina, Case.Hunger, Case.Thirst);
		Clock->SetTimeOfDay(20.f);
		FSleptLog Slept(*Needs);

		FText Reason = FText::FromString(TEXT("stale"));
		EXPECT_TRUE(Needs->Sleep(8.f, Reason)) << Case.What;
		EXPECT_TRUE(Reason.IsEmpty()) << Case.What;
		EXPECT_FLOAT_EQ(NeedValue(*Needs, "Health"), Case.ExpectedHealth) << Case.What;
		EXPECT_FLOAT_EQ(NeedValue(*Needs, "Stamina"), Needs->GetNeedMax(TEXT("Stamina"))) << Case.What;
		EXPECT_FLOAT_EQ(NeedValue(*Needs, "Hunger"), Case.ExpectedHunger) << Case.What;
		EXPECT_FLOAT_EQ(NeedValue(*Needs, "Thirst"), Case.ExpectedThirst) << Case.What;
		// 20 + 8 is 28, four hours into the next day.
		EXPECT_FLOAT_EQ(Hour(), 4.f) << Case.What;
		EXPECT_EQ(Needs->GetSleepCount(), 1) << Case.What;
		EXPECT_FLOAT_EQ(Needs->GetLastSleepHours(), 8.f) << Case.What;
		EXPECT_EQ(Slept.Count(), 1) << Case.What;
		EXPECT_FLOAT_EQ(Slept.LastHours(), 8.f) << Case.What;
	}
}

TEST_F(SleepTest, TheClockWrapsPastMidnight)
{
	UPellmoorNeedsComponent* Needs = SpawnSleeper();
	Clock->SetTimeOfDay(23.f);
	FText Reason;
	ASSERT_TRUE(Needs->Sleep(2.f, Reason));
	EXPECT_FLOAT_EQ(Hour(), 1.f);
}

TEST_F(SleepTest, SleepEndsTheExhaustedEffectAndRaisesItsEventsStepByStepBeforeOnSlept)
{
	UPellmoorNeedsComponent* Needs = SpawnSleeper();
	SetNeeds(*Needs, 50.f, 10.f, 80.f, 80.f);
	// Added before the logs are bound, so its own event is not recorded. Its 60 seconds can't run
	// out here because no time passes in the test, so only the sleep can end it.
	ASSERT_TRUE(Needs->AddStatusEffect(TEXT("Exhausted"), 60.f, 1));
	FNeedsEventLog Log(*Needs);
	FSleptLog Slept(*Needs);
	Slept.Events = &Log;

	FText Reason;
	ASSERT_TRUE(Needs->Sleep(8.f, Reason));
	EXPECT_FALSE(IsRunning(*Needs, "Exhausted"));
	std::vector<std::string> Steps;
	for (const std::string& Label : Log.Labels())
	{
		// rfind with position 0 tests whether the label starts with the text. Other kinds of
		// events are dropped from the step list but still count in the check below.
		if (Label.rfind("NeedChanged", 0) == 0 || Label.rfind("EffectRemoved", 0) == 0)
		{
			Steps.push_back(Label);
		}
	}
	EXPECT_EQ(Steps, (std::vector<std::string>{"NeedChanged:Health", "NeedChanged:Stamina", "NeedChanged:Hunger", "NeedChanged:Thirst", "EffectRemoved:Exhausted"}));
	// EventsBefore was taken when OnSlept arrived. It equals the final number of events only if
	// nothing was broadcast afterwards.
	EXPECT_EQ(Slept.EventsBefore, Log.Events().Num()) << "OnSlept comes after every other event of the sleep";
}

// Cases with two causes at once show which one wins: unusable hours come first with an empty
// reason, then the feature switch, then hunger, then thirst. The minimum of 15 is itself enough to
// sleep, while 14.99 is refused.
TEST_F(SleepTest, RefusalsComeInTheirOrderWithTheirReasons)
{
	struct FRefusalCase
	{
		const char* What;
		std::function<void(UPellmoorNeedsComponent&)> Prepare;
		float Hours;
		bool bSlept;
		std::string Reason;
	};
	const auto NoSleepFeature = [](UPellmoorNeedsComponent& Needs)
	{
		FPellmoorNeedsFeatures Features;
		Features.bSleep = false;
		Needs.SetFeatures(Features);
	};
	const auto Hungry = [](UPellmoorNeedsComponent& Needs) { Needs.SetNeedValue(TEXT("Hunger"), 14.99f); };
	// Some entries capture Hungry and NoSleepFeature by reference, so those two must be declared
	// before this table and outlive it.
	const FRefusalCase Cases[] = {
		{"hunger exactly at the minimum sleeps", [](UPellmoorNeedsComponent& Needs) { Needs.SetNeedValue(TEXT("Hunger"), 15.f); }, 8.f, true, ""},
		{"hunger just below the minimum", Hungry, 8.f, false, TooHungry},
		{"thirst just below the minimum", [](UPellmoorNeedsComponent& Needs) { Needs.SetNeedValue(TEXT("Thirst"), 14.99f); }, 8.f, false, TooThirsty},
		{"hunger wins over thirst", [&](UPellmoorNeedsComponent& Needs) { Hungry(Needs); Needs.SetNeedValue(TEXT("Thirst"), 0.f); }, 8.f, false, TooHungry},
		{"the sleep feature off wins over hunger", [&](UPellmoorNeedsComponent& Needs) { Hungry(Needs); NoSleepFeature(Needs); }, 8.f, false, CannotSleep},
		{"dead", [](UPellmoorNeedsComponent& Needs) { Needs.Kill(nullptr); }, 8.f, false, CannotSleep},
		{"zero hours come before every reason", Hungry, 0.f, false, ""},
		{"negative hours", [](UPellmoorNeedsComponent&) {}, -1.f, false, ""},
		{"hours that are not a number", [](UPellmoorNeedsComponent&) {}, NaN, false, ""},
		{"infinite hours", [](UPellmoorNeedsComponent&) {}, Infinity, false, ""},
		{"switched-off hunger never blocks", [&](UPellmoorNeedsComponent& Needs)
			{
				Needs.SetNeedValue(TEXT("Hunger"), 0.f);
				FPellmoorNeedsFeatures Features;
				Features.bHunger = false;
				Needs.SetFeatures(Features);
			}, 8.f, true, ""},
		{"a missing thirst never blocks", [](UPellmoorNeedsComponent& Needs) { Needs.RemoveNeed(TEXT("Thirst")); }, 8.f, true, ""},
	};
	for (const FRefusalCase& Case : Cases)
	{
		UPellmoorNeedsComponent* Needs = SpawnSleeper();
		Case.Prepare(*Needs);
		// Read after Prepare, so the comparison below sees only what the sleep itself changed.
		const float HungerBefore = NeedValue(*Needs, "Hunger");
		const float HourBefore = Hour();
		FText Asked = FText::FromString(TEXT("stale"));
		const bool bCouldSleep = Needs->CanSleep(Asked);
		// CanSleep isn't told the hours, so its answer can be compared only when the hours are
		// usable. With hunger at 14.99 and zero hours it would name hunger, while Sleep returns an
		// empty reason.
		if (UPellmoorNeedsComponent::GetSleepableHours(Case.Hours) > 0.f)
		{
			EXPECT_EQ(bCouldSleep, Case.bSlept) << Case.What;
			EXPECT_EQ(ToStd(Asked), Case.Reason) << Case.What;
		}
		FText Reason = FText::FromString(TEXT("stale"));
		EXPECT_EQ(Needs->Sleep(Case.Hours, Reason), Case.bSlept) << Case.What;
		EXPECT_EQ(ToStd(Reason), Case.Reason) << Case.What;
		EXPECT_EQ(Needs->GetSleepCount(), Case.bSlept ? 1 : 0) << Case.What;
		if (!Case.bSlept)
		{
			// Exact comparison on purpose: a refused sleep must not touch the needs or the clock
			// at all.
			EXPECT_EQ(NeedValue(*Needs, "Hunger"), HungerBefore) << Case.What;
			EXPECT_EQ(Hour(), HourBefore) << Case.What;
		}
	}
}

// A finite but huge number is cut to 168 hours, whereas infinity is refused in the test above.
TEST_F(SleepTest, AbsurdlyLongSleepsLastAWeek)
{
	UPellmoorNeedsComponent* Needs = SpawnSleeper();
	// The low rate keeps the cost visible: 168 hours at 0.1 take 16.8 of 100. At the default rate
	// of 3 they would take 504, and hunger would stop at 0 whatever the hours were.
	Needs->SleepHungerPerHour = 0.1f;
	Needs->SleepThirstPerHour = 0.f;
	Clock->SetTimeOfDay(6.f);
	FSleptLog Slept(*Needs);
	FText Reason;
	ASSERT_TRUE(Needs->Sleep(1.e30f, Reason));
	EXPECT_FLOAT_EQ(Needs->GetLastSleepHours(), 168.f);
	EXPECT_FLOAT_EQ(Slept.LastHours(), 168.f);
	EXPECT_NEAR(NeedValue(*Needs, "Hunger"), 100.f - 16.8f, 1e-3f);
	// 6 + 168 is 174, exactly seven days past 6, so the clock shows the same hour again.
	EXPECT_NEAR(Hour(), 6.f, 1e-3f);
}

// Kills the sleeper from inside each event the sleep raises. Sleep must look for death after every
// step, since a handler can change the component before control returns. The later steps are then
// skipped: no count, no OnSlept, and the clock stays at 20 because it moves only after the needs
// and effects.
TEST_F(SleepTest, ASleeperKilledByAHandlerStopsAndReportsIt)
{
	struct FDeathCase
	{
		const char* Event;
		const char* Name;
	};
	const FDeathCase Cases[] = {
		{"NeedChanged", "Health"},
		{"NeedChanged", "Stamina"},
		{"NeedChanged", "Hunger"},
		{"NeedChanged", "Thirst"},
		{"EffectRemoved", "Exhausted"},
	};
	for (const FDeathCase& Case : Cases)
	{
		UPellmoorNeedsComponent* Needs = SpawnSleeper();
		SetNeeds(*Needs, 50.f, 10.f, 80.f, 80.f);
		Needs->AddStatusEffect(TEXT("Exhausted"), 60.f, 1);
		Clock->SetTimeOfDay(20.f);
		FNeedsEventLog Log(*Needs);
		FSleptLog Slept(*Needs);
		const FName Event(Case.Event);
		const FName Name(Case.Name);
		Log.OnEvent = [Needs, Event, Name](const FNeedsEvent& Entry)
		{
			if (Entry.Event == Event && Entry.Name == Name)
			{
				Needs->Kill(nullptr);
			}
		};

		FText Reason;
		EXPECT_FALSE(Needs->Sleep(8.f, Reason)) << Case.Name;
		EXPECT_EQ(ToStd(Reason), CannotSleep) << Case.Name;
		EXPECT_TRUE(Needs->IsDead()) << Case.Name;
		EXPECT_EQ(Needs->GetSleepCount(), 0) << Case.Name;
		EXPECT_EQ(Slept.Count(), 0) << Case.Name;
		EXPECT_FLOAT_EQ(Hour(), 20.f) << Case.Name;
		// Stops the handler from acting on anything still broadcast before the log is destroyed.
		Log.OnEvent = nullptr;
	}
}

// Each OnSlept handler starts the next sleep inside the broadcast of the one before. In the free
// case the first sleep and sixteen nested ones make 17; the last broadcast is not delivered, so no
// eighteenth starts. With the costs, thirst falls 100, 68, 36, 4 and is then below 15, so the
// fourth sleep is refused.
TEST_F(SleepTest, AHandlerThatSleepsAgainFromOnSleptIsHeardUpToTheEventDepth)
{
	// Free sleep never runs out of hunger or thirst, so only the depth of the broadcasts ends the chain.
	struct FCostCase
	{
		const char* Name;
		float HungerPerHour;
		float ThirstPerHour;
		int32 Sleeps;
		int32 Heard;
	};
	const FCostCase Cases[] = {
		{"free sleep: sixteen broadcasts deep, the seventeenth sleep unheard", 0.f, 0.f, 17, 16},
		{"with the default costs hunger ends the chain first", 3.f, 4.f, 3, 3},
	};
	for (const FCostCase& Case : Cases)
	{
		UPellmoorNeedsComponent* Needs = SpawnSleeper();
		SetNeeds(*Needs, 50.f, 10.f, 100.f, 100.f);
		Needs->SleepHungerPerHour = Case.HungerPerHour;
		Needs->SleepThirstPerHour = Case.ThirstPerHour;
		Clock->SetTimeOfDay(0.f);
		FSleptLog Slept(*Needs);
		TArray<bool> Nested;
		Slept.OnSlept = [Needs, &Nested](float)
		{
			FText Ignored;
			Nested.Add(Needs->Sleep(8.f, Ignored));
		};

		FText Reason;
		EXPECT_TRUE(Needs->Sleep(8.f, Reason)) << Case.Name;
		// The callback refers to Nested, which is destroyed before Slept at the end of each pass.
		Slept.OnSlept = nullptr;
		EXPECT_EQ(Needs->GetSleepCount(), Case.Sleeps) << Case.Name;
		EXPECT_EQ(Slept.Count(), Case.Heard) << Case.Name;
		// 17 sleeps of eight hours are 136, which leaves 16 on the clock; three make 24, which
		// wraps to 0. Unheard sleeps therefore still move the clock.
		EXPECT_NEAR(Hour(), FMath::Fmod(8.f * Case.Sleeps, 24.f), 1e-3f) << Case.Name;
	}
}

TEST_F(SleepTest, SleepWorksOnHungerThirstAndStaminaByTheirNames)
{
	UPellmoorNeedsComponent* Needs = SpawnSleeper();
	// StaminaNeed now names Energy, but Sleep fills the need called Stamina whatever this property
	// says. Energy has to stay at 5 although its maximum is higher.
	Needs->StaminaNeed = TEXT("Energy");
	Needs->AddOrUpdateNeed(MakeNeed("Energy", 0.f, 50.f, 5.f));
	Needs->SetNeedValue(TEXT("Stamina"), 10.f);
	FText Reason;
	ASSERT_TRUE(Needs->Sleep(1.f, Reason));
	EXPECT_FLOAT_EQ(NeedValue(*Needs, "Stamina"), Needs->GetNeedMax(TEXT("Stamina")));
	EXPECT_FLOAT_EQ(NeedValue(*Needs, "Energy"), 5.f);
}

TEST_F(SleepTest, WithoutTheNeedsOrAClockASleepStillSucceeds)
{
	// Focus is the only need, so there is nothing to heal, fill or spend. Sleep skips what is
	// absent and still counts and broadcasts.
	UPellmoorNeedsComponent* Needs = BuildOnly({MakeNeed("Focus", 0.f, 10.f, 5.f)});
	FSleptLog Slept(*Needs);
	FText Reason;
	EXPECT_TRUE(Needs->Sleep(3.f, Reason));
	EXPECT_EQ(Needs->GetSleepCount(), 1);
	EXPECT_EQ(Slept.Count(), 1);
	EXPECT_FLOAT_EQ(NeedValue(*Needs, "Focus"), 5.f);
}
