/*
 * Tests the simulation step of the needs component: rates, thresholds, effects on health and
 * speed, the environment, the clock, pausing and death. Most tests build a component without an
 * owner and call FAccess::SimulateTick directly, which bypasses the owner and role check of
 * TickComponent; the last two go through a world instead. An FNeedsEventLog records the events
 * with their clock and numbers, and is attached after the build so that it starts empty. Rates are
 * per minute while steps are in seconds, so expected values convert between the two.
 */
#include "NeedsComponentTestFixture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace
{
	/** What one tick of DeltaTime applies of a per-minute rate. */
	float MinutesOf(float DeltaTime)
	{
		// Half a second is 1/120 of a minute, so a rate of 60 per minute moves a need by 0.5.
		return DeltaTime * (1.f / 60.f);
	}

	void Simulate(UPellmoorNeedsComponent& Needs, float Seconds, float DeltaTime)
	{
		// Rounds instead of truncating, because a quotient such as 29 / 0.1f may land just under a
		// whole number and lose a frame.
		const int32 Frames = static_cast<int32>(std::lround(Seconds / DeltaTime));
		for (int32 Frame = 0; Frame < Frames; ++Frame)
		{
			FAccess::SimulateTick(Needs, DeltaTime);
		}
	}

	// Drops the NeedChanged labels, which come with nearly every step, so a test can compare the
	// order of the remaining events.
	std::vector<std::string> WithoutValueChanges(const FNeedsEventLog& Log)
	{
		std::vector<std::string> Result;
		for (const std::string& Label : Log.Labels())
		{
			if (Label.rfind("NeedChanged", 0) != 0)
			{
				Result.push_back(Label);
			}
		}
		return Result;
	}

	std::vector<std::string> LastLabels(const FNeedsEventLog& Log, size_t Count)
	{
		const std::vector<std::string> Labels = Log.Labels();
		// Count is capped at the number of labels, so a short log gives all it has instead of
		// reaching before its start.
		return std::vector<std::string>(Labels.end() - static_cast<std::ptrdiff_t>(std::min(Count, Labels.size())), Labels.end());
	}

	// The runtime states run parallel to the need list, so the need's position in the list is also
	// the index of its state. The name must exist, or the pointer difference means nothing.
	const FPellmoorNeedsRuntimeState& StateOf(const UPellmoorNeedsComponent& Needs, const char* Name)
	{
		const FPellmoorNeedsDefinition* Need = FindNeed(Needs, Name);
		return FAccess::RuntimeStates(Needs)[static_cast<int32>(Need - Needs.GetNeeds().GetData())];
	}

	constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
	constexpr float Infinity = std::numeric_limits<float>::infinity();
}

class NeedsSimulationTick : public FNeedsComponentTest
{
protected:
	/** An ownerless component built with the default needs and these own ones. */
	UPellmoorNeedsComponent* BuildWith(std::initializer_list<FPellmoorNeedsDefinition> OwnNeeds)
	{
		// Copying an initializer_list copies a view and not its elements, which live until the
		// caller's full expression ends. The callback therefore has to run inside Build and must
		// not be kept.
		return Build([OwnNeeds](UPellmoorNeedsComponent& Needs)
		{
			for (const FPellmoorNeedsDefinition& Need : OwnNeeds)
			{
				Needs.Needs.Add(Need);
			}
		});
	}
};

TEST_F(NeedsSimulationTick, StandardNeedsDecayAndRegeneratePerMinute)
{
	struct FRateCase
	{
		const char* What;
		float Decay;
		float Multiplier;
		float Regen;
		float Delay;
		float Start;
		float Seconds;
		float Expected;
	};
	// In the third case the delay does not hold regeneration back, because nothing has drained the
	// need: 50 - 1 + 3 = 52 after a minute. Waiting the 5 s first would gain 2.75 and end at
	// 51.75. The last two cases would run past the range, to 150 and to -595, without the clamp.
	const FRateCase Cases[] = {
		{"decay 1.5 per minute over 40 s", 1.5f, 1.f, 0.f, 0.f, 100.f, 40.f, 99.f},
		{"the multiplier scales decay", 1.5f, 2.f, 0.f, 0.f, 100.f, 40.f, 98.f},
		{"decay is no drain, so regeneration after a delay still runs", 1.f, 1.f, 3.f, 5.f, 50.f, 60.f, 52.f},
		{"regeneration stops at the maximum", 0.f, 1.f, 60.f, 0.f, 90.f, 60.f, 100.f},
		{"decay stops at the minimum", 600.f, 1.f, 0.f, 0.f, 5.f, 60.f, 0.f},
	};
	for (const FRateCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		FPellmoorNeedsDefinition Food = MakeNeed("Food", 0.f, 100.f, Case.Start);
		Food.DecayPerMinute = Case.Decay;
		Food.RegenPerMinute = Case.Regen;
		Food.RegenDelay = Case.Delay;
		UPellmoorNeedsComponent* Needs = BuildOnly({Food});
		// Set after the build, so the step has to read the multiplier live.
		Needs->DecayMultiplier = Case.Multiplier;
		Simulate(*Needs, Case.Seconds, 0.5f);
		EXPECT_NEAR(NeedValue(*Needs, "Food"), Case.Expected, 1e-3f);
		EXPECT_FLOAT_EQ(FAccess::Clock(*Needs), Case.Seconds);
	}
}

TEST_F(NeedsSimulationTick, ThresholdDrainStopsHealthRegeneration)
{
	FPellmoorNeedsDefinition Hunger = DefaultNeed("Hunger");
	// This entry has the name of a default need and is expected to take its place, so Hunger is
	// empty from the start.
	Hunger.StartValue = 0.f;
	UPellmoorNeedsComponent* Needs = BuildWith({Hunger});
	Simulate(*Needs, 60.f, 0.5f);
	// Empty hunger drains 8 per minute; every step stamps the drain, so the 2 per minute regeneration never starts.
	EXPECT_NEAR(NeedValue(*Needs, "Health"), 92.f, 1e-3f);
}

TEST_F(NeedsSimulationTick, RegenerationWaitsItsDelayAfterTheLastDrain)
{
	// Health regenerates 2 per minute 8 s after its last drain; Sting drains it while full, then decays out of full.
	FPellmoorNeedsDefinition Sting = MakeNeed("Sting");
	// Sting loses 2 per second and leaves full at 90 after about 5 s. Until then it takes 0.25
	// health per step, which leaves health near 95, far enough from the maximum for the
	// regeneration not to be clamped.
	Sting.DecayPerMinute = 120.f;
	Sting.FullPercent = 0.9f;
	Sting.WhenFull.HealthDamagePerMinute = 60.f;
	UPellmoorNeedsComponent* Needs = BuildOnly({DefaultNeed("Health"), Sting});

	const float DeltaTime = 0.25f;
	float LastDrainClock = -1.f;
	float HealthAtLastDrain = 0.f;
	float Previous = NeedValue(*Needs, "Health");
	int32 RegenSteps = 0;
	// 120 frames are 30 s: about 5 s of drain, 8 s of delay, and the rest for regeneration.
	for (int32 Frame = 0; Frame < 120; ++Frame)
	{
		FAccess::SimulateTick(*Needs, DeltaTime);
		const float Clock = FAccess::Clock(*Needs);
		const float Health = NeedValue(*Needs, "Health");
		// Health falls only through the drain here, so a drop marks the latest drain and restarts
		// the wait.
		if (Health < Previous)
		{
			LastDrainClock = Clock;
			HealthAtLastDrain = Health;
		}
		else if (LastDrainClock >= 0.f && Clock - LastDrainClock < 8.f)
		{
			EXPECT_EQ(Health, Previous) << "regenerated at " << Clock;
		}
		else if (LastDrainClock >= 0.f)
		{
			++RegenSteps;
		}
		Previous = Health;
	}
	ASSERT_GT(LastDrainClock, 0.f);
	// The stamp holds the clock as it reads after the step that drained, which is the value the
	// loop noted.
	EXPECT_FLOAT_EQ(StateOf(*Needs, "Health").LastDrainTime, LastDrainClock);
	ASSERT_GT(RegenSteps, 0);
	// Counts the steps past the delay and expects 2 per minute for each of them, so a step that
	// skipped regeneration would show up.
	EXPECT_NEAR(Previous, HealthAtLastDrain + RegenSteps * 2.f * MinutesOf(DeltaTime), 1e-3f);
}

TEST_F(NeedsSimulationTick, UnchangedNeedRaisesNoEvent)
{
	UPellmoorNeedsComponent* Needs = BuildOnly({MakeNeed("Still", 0.f, 100.f, 50.f)});
	FNeedsEventLog Log(*Needs);
	Simulate(*Needs, 30.f, 0.5f);
	EXPECT_TRUE(Log.Labels().empty()) << ::testing::PrintToString(Log.Labels());
}

TEST_F(NeedsSimulationTick, FallingNeedRaisesLowThenEmpty)
{
	FPellmoorNeedsDefinition Food = MakeNeed("Food");
	// One per second, or 0.5 per step: low at 25 after 75 s and empty after 100 s. The remaining
	// 10 s at the minimum must raise nothing more.
	Food.DecayPerMinute = 60.f;
	UPellmoorNeedsComponent* Needs = BuildOnly({Food});
	FNeedsEventLog Log(*Needs);
	Simulate(*Needs, 110.f, 0.5f);

	// Leaving full raises nothing; low at a quarter, empty at the minimum, each once.
	EXPECT_EQ(WithoutValueChanges(Log), (std::vector<std::string>{"NeedLow:Food", "NeedEmpty:Food"}));
	EXPECT_NEAR(Log.ClockOf("NeedLow", "Food"), 75.f, 0.5f);
	EXPECT_NEAR(Log.ClockOf("NeedEmpty", "Food"), 100.f, 0.5f);
	// 100 divided by 0.5 gives 200 changes; the steps spent at the minimum add none.
	EXPECT_EQ(Log.Count("NeedChanged"), 200);
	const FNeedsEvent& First = Log.Events()[0];
	EXPECT_NEAR(First.Numbers[0], 100.f - 60.f * MinutesOf(0.5f), 1e-5f);
	EXPECT_EQ(First.Numbers[1], 100.f);
	// The change of value is reported before the threshold it crossed.
	EXPECT_EQ(LastLabels(Log, 2), (std::vector<std::string>{"NeedChanged:Food", "NeedEmpty:Food"}));
	EXPECT_EQ(Log.Of("NeedChanged").Last().Numbers[0], 0.f);
}

TEST_F(NeedsSimulationTick, RisingNeedRaisesRestoredOnly)
{
	FPellmoorNeedsDefinition Food = MakeNeed("Food", 0.f, 100.f, 0.f);
	Food.RegenPerMinute = 60.f;
	UPellmoorNeedsComponent* Needs = BuildOnly({Food});
	FNeedsEventLog Log(*Needs);
	Simulate(*Needs, 110.f, 0.5f);
	EXPECT_EQ(WithoutValueChanges(Log), (std::vector<std::string>{"NeedRestored:Food"}));
	// Restored comes with the first step off the minimum, at 0.5, although the need is still low
	// there. Passing the low threshold and becoming full later raise no event.
	EXPECT_FLOAT_EQ(Log.ClockOf("NeedRestored", "Food"), 0.5f);
	EXPECT_TRUE(StateOf(*Needs, "Food").bFull);
}

TEST_F(NeedsSimulationTick, StepFlagsMatchTheRangeRulesAtEveryThresholdEdge)
{
	struct FEdgeCase
	{
		const char* What;
		float Min;
		float Max;
		float LowPercent;
		float FullPercent;
	};
	// The ranges are picked for float trouble: steps between floats wider than the tolerance, a
	// span too large for a float, and percents outside 0 to 1 or not a number.
	const FEdgeCase Cases[] = {
		{"default range", 0.f, 100.f, 0.25f, 0.9f},
		{"unit range, full at the maximum", 0.f, 1.f, 0.3f, 1.f},
		{"negative minimum", -20.f, 50.f, 0.2f, 0.85f},
		{"thirds of an odd range", 0.1f, 0.3000001f, 1.f / 3.f, 2.f / 3.f},
		{"far from zero", 1.0e6f, 1.0e6f + 7.f, 0.5f, 0.5f},
		{"around zero", -1.0e-3f, 1.0e-3f, 0.1f, 0.95f},
		{"as narrow as the tolerance", 5.f, 5.0001f, 0.25f, 0.9f},
		{"nearly every float", -3.0e38f, 3.0e38f, 0.25f, 0.9f},
		{"never low, always full", 0.f, 10.f, -0.5f, 0.f},
		{"always low, never full", 0.f, 10.f, 1.5f, 2.f},
		{"percents that are not numbers", 0.f, 10.f, NaN, NaN},
	};
	constexpr int32 UlpsAround = 24;
	for (const FEdgeCase& Case : Cases)
	{
		FPellmoorNeedsDefinition Edge = MakeNeed("Edge", Case.Min, Case.Max, Case.Max);
		Edge.LowPercent = Case.LowPercent;
		Edge.FullPercent = Case.FullPercent;
		// One tick of a second moves the need by a thousandth of its range.
		const double Width = static_cast<double>(Case.Max) - Case.Min;
		// 0.06 of the range per minute is 0.001 of it per second.
		Edge.DecayPerMinute = static_cast<float>(Width * 0.06);
		UPellmoorNeedsComponent* Needs = BuildOnly({Edge});
		const int32 Index = static_cast<int32>(FindNeed(*Needs, "Edge") - Needs->GetNeeds().GetData());
		const float Step = static_cast<float>(Width * 0.001);
		for (const float Percent : {Case.LowPercent, Case.FullPercent, 0.f, 1.f})
		{
			// Starts one step above the threshold so that the tick lands on it. With range 100 and
			// a low percent of 0.25 the start is near 25.1 and the value ends near 25. A percent
			// that is not finite has no threshold, so the maximum serves instead.
			const float Around = std::isfinite(Percent) ? static_cast<float>(Case.Min + Percent * Width) + Step : Case.Max;
			float Start = Around;
			// Goes back 24 representable floats; the next loop then walks up through 49 starts, so
			// rounding is tried on both sides of the edge.
			for (int32 Ulp = 0; Ulp < UlpsAround; ++Ulp)
			{
				Start = std::nextafter(Start, -Infinity);
			}
			for (int32 Ulp = -UlpsAround; Ulp <= UlpsAround; ++Ulp, Start = std::nextafter(Start, Infinity))
			{
				FAccess::SetValue(*Needs, Index, Start);
				FAccess::SimulateTick(*Needs, 1.f);
				const FPellmoorNeedsDefinition& Need = *FindNeed(*Needs, "Edge");
				const FPellmoorNeedsRuntimeState& State = StateOf(*Needs, "Edge");
				const std::string Where = std::string(Case.What) + " at " + ::testing::PrintToString(Need.Value);
				// The rules as they stand for a reader: empty within the tolerance of the minimum, low and full by
				// the fill fraction.
				EXPECT_EQ(State.bEmpty, Need.Value <= Need.MinValue + 0.0001f) << Where;
				EXPECT_EQ(State.bLow, Need.IsLow()) << Where;
				// A full percent that is NaN makes the comparison false, so such a need must never
				// be flagged full.
				EXPECT_EQ(State.bFull, Needs->GetNeedPercent("Edge") >= Need.FullPercent - 0.0001f) << Where;
			}
		}
	}
}

TEST_F(NeedsSimulationTick, TemperatureDriftsTowardsTheEnvironmentWithoutOvershoot)
{
	struct FDriftCase
	{
		const char* What;
		float Start;
		float Ambient;
		float Reached;
		std::vector<std::string> Events;
	};
	// Temperature drifts 12 per minute, or 0.2 per second, so 10 degrees take 50 s and 20 degrees
	// take 100 s. The event order is compared exactly; falling into the cold expects empty before
	// low, the reverse of what Food does above.
	const std::vector<FDriftCase> Cases = {
		{"falling from 30 to 20 in 50 s", 30.f, 20.f, 50.f, {}},
		{"rising from 10 to 20 in 50 s", 10.f, 20.f, 50.f, {}},
		{"rising out of the cold", 0.f, 20.f, 100.f, {"EffectAdded:Cold", "NeedRestored:Temperature", "EffectRemoved:Cold"}},
		{"falling into the cold", 20.f, 0.f, 100.f, {"NeedEmpty:Temperature", "NeedLow:Temperature", "EffectAdded:Cold"}},
	};
	for (const FDriftCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		// Restores the settings at the end of each case, so one ambient temperature does not leak
		// into the next.
		FSettingsRestorer Restore;
		FSettingsRestorer::Mutable().AmbientTemperature = Case.Ambient;
		FPellmoorNeedsDefinition Temperature = DefaultNeed("Temperature");
		Temperature.StartValue = Case.Start;
		UPellmoorNeedsComponent* Needs = BuildOnly({Temperature});
		FNeedsEventLog Log(*Needs);

		const float DeltaTime = 0.5f;
		// Multiplying by the sign lets one pair of checks cover rising and falling.
		const float Direction = Case.Ambient > Case.Start ? 1.f : -1.f;
		float Previous = Case.Start;
		for (int32 Frame = 1; Frame <= 240; ++Frame)
		{
			FAccess::SimulateTick(*Needs, DeltaTime);
			const float Value = NeedValue(*Needs, "Temperature");
			ASSERT_GE((Value - Previous) * Direction, 0.f) << "moved away at frame " << Frame;
			ASSERT_GE((Case.Ambient - Value) * Direction, 0.f) << "overshot at frame " << Frame;
			// Allows one extra frame for rounding; from then on the value must equal the ambient
			// temperature exactly and stay there.
			if (Frame * DeltaTime >= Case.Reached + DeltaTime)
			{
				ASSERT_EQ(Value, Case.Ambient) << "not there at frame " << Frame;
			}
			Previous = Value;
		}
		ASSERT_GT(Log.Count("NeedChanged"), 0);
		// The first step moves 0.1, for example from 30 to 29.9.
		EXPECT_NEAR(Log.Of("NeedChanged")[0].Numbers[0], Case.Start + Direction * 12.f * MinutesOf(DeltaTime), 1e-5f);
		EXPECT_EQ(WithoutValueChanges(Log), Case.Events);
	}
}

TEST_F(NeedsSimulationTick, SamplesTheEnvironmentEveryQuarterSecond)
{
	UPellmoorNeedsComponent* Needs = BuildWith({});
	// This step has to sample and restart the timer. If it merely counted towards the first
	// sample, the 25 below would arrive one step earlier.
	FAccess::SimulateTick(*Needs, 0.1f);
	FSettingsRestorer::Mutable().AmbientTemperature = 25.f;

	// The timer reads 0.1, 0.2 and 0.3 after these steps, so the third is the first to pass 0.25.
	const float Expected[] = {20.f, 20.f, 25.f};
	for (float Value : Expected)
	{
		FAccess::SimulateTick(*Needs, 0.1f);
		EXPECT_EQ(FAccess::LocalEnvironmentTemperature(*Needs), Value);
	}
	EXPECT_EQ(Needs->GetEnvironmentTemperature(), 25.f);

	// A new offset samples at the very next step, whatever the timer.
	Needs->SetTemperatureOffset(3.f);
	FAccess::SimulateTick(*Needs, 0.1f);
	EXPECT_EQ(FAccess::LocalEnvironmentTemperature(*Needs), 28.f);

	// The replicated copy follows only in steps of at least 0.1.
	Needs->SetTemperatureOffset(3.05f);
	FAccess::SimulateTick(*Needs, 0.1f);
	EXPECT_FLOAT_EQ(FAccess::LocalEnvironmentTemperature(*Needs), 28.05f);
	EXPECT_EQ(Needs->GetEnvironmentTemperature(), 28.f);
	// 28.15 is 0.15 away from the published 28. The distance counts from the published copy, not
	// from the last local sample of 28.05.
	Needs->SetTemperatureOffset(3.15f);
	FAccess::SimulateTick(*Needs, 0.1f);
	EXPECT_FLOAT_EQ(Needs->GetEnvironmentTemperature(), 28.15f);

	// Without the temperature feature nothing is sampled.
	FPellmoorNeedsFeatures NoTemperature;
	NoTemperature.bTemperature = false;
	Needs->SetFeatures(NoTemperature);
	// A sample would now give 15, so the unchanged 28.15 shows that the new offset did not trigger
	// one.
	Needs->SetTemperatureOffset(-10.f);
	FAccess::SimulateTick(*Needs, 0.1f);
	EXPECT_FLOAT_EQ(FAccess::LocalEnvironmentTemperature(*Needs), 28.15f);
}

TEST_F(NeedsSimulationTick, ExhaustionStartsAtTheMinimumAndEndsAtTheRecoverFraction)
{
	struct FEntryCase
	{
		float Start;
		bool bExhausted;
	};
	// The tolerance of 0.0001 belongs to the empty side; twice that is already outside it.
	const FEntryCase Entries[] = {{0.0001f, true}, {0.0002f, false}};
	for (const FEntryCase& Case : Entries)
	{
		SCOPED_TRACE(Case.Start);
		UPellmoorNeedsComponent* Needs = BuildOnly({MakeNeed("Stamina", 0.f, 100.f, Case.Start)});
		FAccess::SimulateTick(*Needs, 0.1f);
		EXPECT_EQ(Needs->IsExhausted(), Case.bExhausted);
	}

	// Net -60 per minute until empty, then +60 per minute once the decay is switched off.
	FPellmoorNeedsDefinition Stamina = MakeNeed("Stamina", 0.f, 100.f, 1.f);
	Stamina.DecayPerMinute = 120.f;
	Stamina.RegenPerMinute = 60.f;
	UPellmoorNeedsComponent* Needs = BuildOnly({Stamina});
	FNeedsEventLog Log(*Needs);
	// Starting at 1 and losing 1 per second, Stamina is empty at 1 s. It then stays at the
	// minimum, as decay outweighs regeneration.
	Simulate(*Needs, 2.f, 0.1f);
	ASSERT_EQ(Log.Count("ExhaustedChanged"), 1);
	EXPECT_EQ(Log.Of("ExhaustedChanged")[0].Numbers[0], 1.f);
	EXPECT_NEAR(Log.Of("ExhaustedChanged")[0].Clock, 1.f, 0.1f);

	Needs->DecayMultiplier = 0.f;
	// Regeneration gains 1 per second from clock 2. After 29 s the value is about 29, just short
	// of the recovery point at 30.
	Simulate(*Needs, 29.f, 0.1f);
	EXPECT_TRUE(Needs->IsExhausted()) << NeedValue(*Needs, "Stamina");
	Simulate(*Needs, 2.f, 0.1f);
	EXPECT_FALSE(Needs->IsExhausted());
	ASSERT_EQ(Log.Count("ExhaustedChanged"), 2);
	EXPECT_EQ(Log.Of("ExhaustedChanged")[1].Numbers[0], 0.f);
	// Recovery at 30 takes 30 s from clock 2, hence 32. Being off the minimum does not end
	// exhaustion by itself.
	EXPECT_NEAR(Log.Of("ExhaustedChanged")[1].Clock, 32.f, 0.1f);
}

TEST_F(NeedsSimulationTick, SpeedFactorMultipliesTheEmptyAndFullNeeds)
{
	struct FSpeedCase
	{
		const char* What;
		std::function<void(UPellmoorNeedsComponent&)> Setup;
		float Expected;
	};
	// The factors of empty and full needs multiply: 0.9 for hunger and 0.85 for thirst give 0.765.
	// A negative or NaN factor has to come out as 0, and death overrides the empty thirst with 1.
	const std::vector<FSpeedCase> Cases = {
		{"nothing empty", [](UPellmoorNeedsComponent&) {}, 1.f},
		{"thirst empty",
			[](UPellmoorNeedsComponent& Needs)
			{
				FPellmoorNeedsDefinition Thirst = DefaultNeed("Thirst");
				Thirst.StartValue = 0.f;
				Needs.Needs.Add(Thirst);
			},
			0.85f},
		{"hunger and thirst empty",
			[](UPellmoorNeedsComponent& Needs)
			{
				for (const char* Name : {"Hunger", "Thirst"})
				{
					FPellmoorNeedsDefinition Need = DefaultNeed(Name);
					Need.StartValue = 0.f;
					Needs.Needs.Add(Need);
				}
			},
			0.9f * 0.85f},
		{"an empty need that is switched off",
			[](UPellmoorNeedsComponent& Needs)
			{
				FPellmoorNeedsDefinition Thirst = DefaultNeed("Thirst");
				Thirst.StartValue = 0.f;
				Needs.Needs.Add(Thirst);
				Needs.bOverrideFeatures = true;
				Needs.FeatureOverride.bThirst = false;
			},
			1.f},
		{"a full need's factor",
			[](UPellmoorNeedsComponent& Needs)
			{
				FPellmoorNeedsDefinition Fed = MakeNeed("Fed");
				Fed.WhenFull.MovementSpeedMultiplier = 1.5f;
				Needs.Needs.Add(Fed);
			},
			1.5f},
		{"never below zero",
			[](UPellmoorNeedsComponent& Needs)
			{
				FPellmoorNeedsDefinition Fed = MakeNeed("Fed");
				Fed.WhenFull.MovementSpeedMultiplier = -2.f;
				Needs.Needs.Add(Fed);
			},
			0.f},
		{"not a number gives zero",
			[](UPellmoorNeedsComponent& Needs)
			{
				FPellmoorNeedsDefinition Fed = MakeNeed("Fed");
				Fed.WhenFull.MovementSpeedMultiplier = NaN;
				Needs.Needs.Add(Fed);
			},
			0.f},
		{"one while dead",
			[](UPellmoorNeedsComponent& Needs)
			{
				FPellmoorNeedsDefinition Thirst = DefaultNeed("Thirst");
				Thirst.StartValue = 0.f;
				FPellmoorNeedsDefinition Health = DefaultNeed("Health");
				Health.StartValue = 0.f;
				Needs.Needs.Add(Thirst);
				Needs.Needs.Add(Health);
			},
			1.f},
	};
	for (const FSpeedCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		UPellmoorNeedsComponent* Needs = MakeOwnerless();
		Case.Setup(*Needs);
		// Setup fills the component's own needs and feature override, so it must run before the
		// list is built from them.
		FAccess::BuildNeedList(*Needs);
		// One step is needed because the factor is worked out during the tick.
		FAccess::SimulateTick(*Needs, 0.1f);
		EXPECT_FLOAT_EQ(Needs->GetMovementSpeedMultiplier(), Case.Expected);
	}
}

TEST_F(NeedsSimulationTick, PublishesTheClockEveryTwoSeconds)
{
	struct FPublishCase
	{
		float DeltaTime;
		std::vector<float> NetClocks;
	};
	// The timer restarts from zero when it fires, so uneven frames publish later rather than catch up.
	const std::vector<FPublishCase> Cases = {{0.5f, {0.f, 0.f, 0.f, 2.f, 2.f}}, {1.5f, {0.f, 3.f, 3.f, 6.f, 6.f}}};
	for (const FPublishCase& Case : Cases)
	{
		SCOPED_TRACE(Case.DeltaTime);
		UPellmoorNeedsComponent* Needs = BuildWith({});
		for (const float Expected : Case.NetClocks)
		{
			FAccess::SimulateTick(*Needs, Case.DeltaTime);
			EXPECT_EQ(FAccess::NetClock(*Needs), Expected) << "at clock " << FAccess::Clock(*Needs);
		}
	}
}

TEST_F(NeedsSimulationTick, PauseFreezesTheNeedsButNotTheSpeedFactorOrTheClockCopy)
{
	FPellmoorNeedsDefinition Thirst = DefaultNeed("Thirst");
	Thirst.StartValue = 0.f;
	UPellmoorNeedsComponent* Needs = BuildWith({Thirst});
	Simulate(*Needs, 3.f, 0.5f);
	EXPECT_EQ(FAccess::NetClock(*Needs), 2.f);
	// A copy, so the later steps cannot change what it is compared with.
	const TArray<FPellmoorNeedsDefinition> Before = Needs->GetNeeds();

	Needs->SetNeedsPaused(true);
	EXPECT_TRUE(Needs->AreNeedsPaused());
	Simulate(*Needs, 5.f, 0.5f);
	EXPECT_EQ(FAccess::Clock(*Needs), 3.f);
	// The send timer runs on through the pause. It stood at 1 s, so it fires one second later and
	// publishes the frozen clock of 3.
	EXPECT_EQ(FAccess::NetClock(*Needs), 3.f);
	EXPECT_FLOAT_EQ(Needs->GetMovementSpeedMultiplier(), 0.85f);
	for (int32 Index = 0; Index < Before.Num(); ++Index)
	{
		EXPECT_EQ(Needs->GetNeeds()[Index].Value, Before[Index].Value) << TCHAR_TO_UTF8(*Before[Index].Name.ToString());
	}

	Needs->SetNeedsPaused(false);
	Simulate(*Needs, 1.f, 0.5f);
	EXPECT_EQ(FAccess::Clock(*Needs), 4.f);
	EXPECT_LT(NeedValue(*Needs, "Hunger"), 100.f);
}

TEST_F(NeedsSimulationTick, DeltaTimeThatIsNotPositiveAndFiniteDoesNothing)
{
	UPellmoorNeedsComponent* Needs = BuildWith({});
	FNeedsEventLog Log(*Needs);
	// A queued event shows whether a rejected step returns before it delivers events.
	FAccess::QueueEvent(*Needs, EPellmoorNeedsEventKind::NeedLow, TEXT("Pending"));
	const TArray<FPellmoorNeedsDefinition> Before = Needs->GetNeeds();
	for (float DeltaTime : {0.f, -1.f, NaN, Infinity, -Infinity})
	{
		SCOPED_TRACE(DeltaTime);
		FAccess::SimulateTick(*Needs, DeltaTime);
		EXPECT_EQ(FAccess::Clock(*Needs), 0.f);
		EXPECT_TRUE(Log.Labels().empty());
		for (int32 Index = 0; Index < Before.Num(); ++Index)
		{
			EXPECT_EQ(Needs->GetNeeds()[Index].Value, Before[Index].Value);
		}
	}
	// The first valid step delivers the event, so the rejected ones neither sent nor lost it.
	FAccess::SimulateTick(*Needs, 0.5f);
	EXPECT_NE(Log.Find("NeedLow", "Pending"), nullptr);
}

// A number that is not finite, handed in or set on the component, must never empty a need or kill.
TEST_F(NeedsSimulationTick, NumbersThatAreNotFiniteChangeNoNeed)
{
	struct FNonFiniteCase
	{
		const char* What;
		std::function<void(UPellmoorNeedsComponent&)> Spoil;
		bool bRefusedAtEntry;
	};
	// The setter refuses a bad offset and keeps 0, while a direct write to the field gets through
	// and the step itself must cope. Infinity is tested on needs without decay because 0 times
	// infinity is NaN, which would otherwise spread into the value.
	const std::vector<FNonFiniteCase> Cases = {
		{"temperature offset handed in as NaN", [](UPellmoorNeedsComponent& Needs) { Needs.SetTemperatureOffset(NaN); }, true},
		{"temperature offset handed in as infinity", [](UPellmoorNeedsComponent& Needs) { Needs.SetTemperatureOffset(-Infinity); }, true},
		{"temperature offset set to NaN", [](UPellmoorNeedsComponent& Needs) { Needs.TemperatureOffset = NaN; }, false},
		{"decay multiplier set to NaN", [](UPellmoorNeedsComponent& Needs) { Needs.DecayMultiplier = NaN; }, false},
		{"decay multiplier set to infinity, on needs without decay", [](UPellmoorNeedsComponent& Needs) { Needs.DecayMultiplier = Infinity; }, false},
	};
	for (const FNonFiniteCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		UPellmoorNeedsComponent* Needs = BuildOnly({DefaultNeed("Health"), DefaultNeed("Temperature")});
		FNeedsEventLog Log(*Needs);
		Case.Spoil(*Needs);
		Simulate(*Needs, 10.f, 0.5f);

		if (Case.bRefusedAtEntry)
		{
			EXPECT_EQ(Needs->TemperatureOffset, 0.f);
		}
		EXPECT_EQ(NeedValue(*Needs, "Health"), 100.f);
		// Start and ambient temperature are both 20, so any movement could come only from the bad
		// number.
		EXPECT_EQ(NeedValue(*Needs, "Temperature"), 20.f);
		EXPECT_EQ(FAccess::LocalEnvironmentTemperature(*Needs), 20.f);
		EXPECT_FALSE(Needs->IsDead());
		EXPECT_TRUE(Log.Labels().empty()) << ::testing::PrintToString(Log.Labels());
	}
}

TEST_F(NeedsSimulationTick, SimulatesOnlyForAnOwnerWithAuthority)
{
	struct FRoleCase
	{
		const char* What;
		ENetRole Role;
		bool bClockRuns;
		bool bNeedsMove;
	};
	// The owning client runs its clock without moving the needs; their values are the server's to
	// decide.
	const FRoleCase Cases[] = {
		{"authority", ROLE_Authority, true, true},
		{"owning client", ROLE_AutonomousProxy, true, false},
		{"other client", ROLE_SimulatedProxy, false, false},
	};
	for (const FRoleCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		AActor* Owner = GetWorld().Spawn<APawn>();
		Owner->SetRole(Case.Role);
		UPellmoorNeedsComponent* Needs = AddToActor(Owner);
		GetWorld().Step(0.5f, 10);
		// Ten steps of 0.5 s make 5 s.
		EXPECT_EQ(FAccess::Clock(*Needs), Case.bClockRuns ? 5.f : 0.f);
		EXPECT_EQ(NeedValue(*Needs, "Thirst") < 100.f, Case.bNeedsMove);
	}

	UPellmoorNeedsComponent* Ownerless = MakeOwnerless();
	FAccess::BuildNeedList(*Ownerless);
	// Goes through TickComponent on purpose, since SimulateTick would run even without an owner.
	Ownerless->TickComponent(0.5f, LEVELTICK_All, nullptr);
	EXPECT_EQ(FAccess::Clock(*Ownerless), 0.f);
	EXPECT_EQ(NeedValue(*Ownerless, "Thirst"), 100.f);
}

TEST_F(NeedsSimulationTick, DefaultCharacterOverFiftyMinutes)
{
	UPellmoorNeedsComponent* Needs = SpawnPawnWithNeeds();
	FNeedsEventLog Log(*Needs);
	const float DeltaTime = 0.5f;
	float HungerAtDeath = -1.f;
	// Notes hunger at the moment of death, so the end of the run can show that it stood still
	// afterwards.
	Log.OnEvent = [&](const FNeedsEvent& Event)
	{
		if (Event.Event == FName(TEXT("Death")))
		{
			HungerAtDeath = NeedValue(*Needs, "Hunger");
		}
	};
	GetWorld().StepFor(50.f * 60.f, DeltaTime);

	// Thirst loses 2.5 per minute: empty after 40 minutes, and low after 32, when 20 are left.
	EXPECT_NEAR(Log.ClockOf("NeedLow", "Thirst"), 32.f * 60.f, DeltaTime);
	EXPECT_NEAR(Log.ClockOf("NeedEmpty", "Thirst"), 40.f * 60.f, DeltaTime);
	EXPECT_EQ(Log.Find("NeedLow", "Hunger"), nullptr);

	// Empty thirst drains health 12 per minute from the step after it empties: dead at 48:20.
	ASSERT_EQ(Log.Count("Death"), 1);
	// 100 health at 12 per minute last 8 minutes 20 seconds. Two steps are allowed, one for the
	// moment thirst empties and one because the drain begins a step later.
	EXPECT_NEAR(Log.ClockOf("Death", "None"), 48.f * 60.f + 20.f, 2.f * DeltaTime);
	EXPECT_EQ(Log.Of("Death")[0].Object, nullptr);
	// Health is low at 30, after losing 70: 350 s after thirst empties, at 45:50.
	EXPECT_NEAR(Log.ClockOf("NeedLow", "Health"), 40.f * 60.f + 70.f / 12.f * 60.f, 2.f * DeltaTime);
	// Death clears the effects, here the condition effect of empty thirst, before it is reported.
	EXPECT_EQ(LastLabels(Log, 4), (std::vector<std::string>{"NeedChanged:Health", "NeedEmpty:Health", "EffectRemoved:Dehydrated", "Death"}));

	// Once dead the needs stop moving while the clock runs on.
	EXPECT_EQ(NeedValue(*Needs, "Hunger"), HungerAtDeath);
	EXPECT_FLOAT_EQ(FAccess::Clock(*Needs), 50.f * 60.f);
	EXPECT_EQ(NeedValue(*Needs, "Temperature"), 20.f);
	// Thirst is still empty, but its slowdown no longer applies once dead.
	EXPECT_EQ(Needs->GetMovementSpeedMultiplier(), 1.f);
}
