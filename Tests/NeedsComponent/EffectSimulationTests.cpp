/*
 * Steps components by hand and checks what running status effects do to needs, movement speed and
 * the event log. Modifiers are summed into a need's rate per minute, timed entries run out on the
 * component's clock, and empty needs or exhaustion hold entries of their own, marked
 * bFromCondition. Most of this happens inside SimulateTick, so the tests change something, step,
 * and then look. Expected values follow from rate * seconds / 60, and the last tests push those
 * rates beyond what a float can hold.
 */
#include "NeedsComponentTestFixture.h"

#include <cfloat>
#include <cmath>
#include <functional>

namespace
{
	void Simulate(UPellmoorNeedsComponent& Needs, float Seconds, float DeltaTime)
	{
		// Rounded rather than truncated, so a quotient just below a whole number does not lose a
		// step: 30 s at 0.5 s gives 60 steps.
		const int32 Frames = static_cast<int32>(std::lround(Seconds / DeltaTime));
		for (int32 Frame = 0; Frame < Frames; ++Frame)
		{
			FAccess::SimulateTick(Needs, DeltaTime);
		}
	}

	FPellmoorNeedsDefinition StartingAt(const char* Name, float Start)
	{
		FPellmoorNeedsDefinition Need = DefaultNeed(Name);
		Need.StartValue = Start;
		return Need;
	}

	/** Stamina at its minimum that does not regenerate by itself, so the first step exhausts. */
	FPellmoorNeedsDefinition SpentStamina()
	{
		// With regeneration at 0 the need stays empty until a test raises it, so exhaustion cannot
		// end by itself halfway through.
		FPellmoorNeedsDefinition Stamina = StartingAt("Stamina", 0.f);
		Stamina.RegenPerMinute = 0.f;
		return Stamina;
	}

	// Modifiers are pairs of need name and change per minute, negative for a drain. With the
	// default Duration of 0, an effect added with duration 0 has no time limit, which lets Chill
	// run through a whole minute below.
	FPellmoorNeedsStatusEffect MakeEffect(const char* Id, std::initializer_list<std::pair<const char*, float>> Modifiers, float Duration = 0.f)
	{
		FPellmoorNeedsStatusEffect Effect;
		Effect.Id = FName(Id);
		Effect.Duration = Duration;
		for (const std::pair<const char*, float>& Entry : Modifiers)
		{
			FPellmoorNeedsModifier Modifier;
			Modifier.Need = FName(Entry.first);
			Modifier.PerMinute = Entry.second;
			Effect.Modifiers.Add(Modifier);
		}
		return Effect;
	}

	// True for timed entries and for entries held by a condition alike; IsConditionHeld tells them
	// apart.
	bool IsRunning(const UPellmoorNeedsComponent& Needs, const char* Id)
	{
		return Needs.GetStatusEffectStacks(FName(Id)) > 0;
	}

	bool IsConditionHeld(const UPellmoorNeedsComponent& Needs, const char* Id)
	{
		const FName EffectId(Id);
		const FPellmoorNeedsActiveEffect* Effect = Needs.GetActiveStatusEffects().FindByPredicate(
			[EffectId](const FPellmoorNeedsActiveEffect& Entry) { return Entry.Id == EffectId; });
		// False both when the effect is not running and when it runs as a timed entry.
		return Effect && Effect->bFromCondition;
	}
}

class EffectSimulation : public FNeedsComponentTest
{
protected:
	/** An ownerless component built with only these needs and these own effect definitions. */
	UPellmoorNeedsComponent* BuildOnly(std::initializer_list<FPellmoorNeedsDefinition> OwnNeeds, std::initializer_list<FPellmoorNeedsStatusEffect> OwnEffects = {})
	{
		// Copying an initializer_list does not copy its elements. They live until the end of the
		// caller's full expression, so the lambda must run inside Build and must not be stored for
		// later.
		return Build([OwnNeeds, OwnEffects](UPellmoorNeedsComponent& Needs)
		{
			// Leaves out the default needs, so no unlisted need can deal damage, exhaust or add
			// events. Effects such as Bleeding are still found without being listed in OwnEffects.
			Needs.bUseDefaultNeeds = false;
			for (const FPellmoorNeedsDefinition& Need : OwnNeeds)
			{
				Needs.Needs.Add(Need);
			}
			for (const FPellmoorNeedsStatusEffect& Effect : OwnEffects)
			{
				Needs.StatusEffects.Add(Effect);
			}
		});
	}
};

TEST_F(EffectSimulation, ModifiersApplyPerMinuteAndPerStack)
{
	struct FModifierCase
	{
		const char* What;
		const char* Effect;
		int32 Stacks;
		const char* Need;
		float Start;
		float After30Seconds;
	};
	// Thirty seconds apply half of a rate per minute. Bleeding drains 12 per stack, so three
	// stacks take 18 and 1000 stacks, capped at 5, take 30. Regeneration's 30 and health's own 2
	// per minute add 16. Thirst decays by 2.5 per minute, of which Hydrated offsets 1.2, leaving a
	// loss of 0.65.
	const FModifierCase Cases[] = {
		{"three stacks of Bleeding drain 36 per minute, and the drain holds regeneration back", "Bleeding", 3, "Health", 50.f, 32.f},
		{"Regeneration adds to health's own regeneration", "Regeneration", 1, "Health", 50.f, 66.f},
		{"a buff on a decaying need offsets part of the decay", "Hydrated", 1, "Thirst", 50.f, 50.f - 0.65f},
		{"Poisoned drains stamina too", "Poisoned", 1, "Stamina", 100.f, 40.f},
		{"a modifier on a need the list does not have changes nothing", "WellFed", 1, "Thirst", 50.f, 50.f - 1.25f},
		{"a stored count above the cap counts as the cap", "Bleeding", 1000, "Health", 80.f, 50.f},
		{"a Refresh effect's stored count counts as one", "Regeneration", 7, "Health", 50.f, 66.f},
	};
	for (const FModifierCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		UPellmoorNeedsComponent* Needs = BuildOnly({StartingAt(Case.Need, Case.Start)});
		FPellmoorNeedsActiveEffect Effect;
		Effect.Id = FName(Case.Effect);
		Effect.Stacks = Case.Stacks;
		// Written straight into the list, because AddStatusEffect would apply the cap itself and
		// the simulation would never see a count such as 1000.
		FAccess::MutableActiveEffects(*Needs).Add(Effect);
		Simulate(*Needs, 30.f, 0.5f);
		EXPECT_NEAR(NeedValue(*Needs, Case.Need), Case.After30Seconds, 1e-3f);
	}
}

TEST_F(EffectSimulation, ModifiersSkipSwitchedOffNeedsAndStopWithTheFeature)
{
	UPellmoorNeedsComponent* Needs = BuildOnly({StartingAt("Health", 50.f), StartingAt("Stamina", 50.f)});
	FPellmoorNeedsFeatures NoStamina;
	NoStamina.bStamina = false;
	Needs->SetFeatures(NoStamina);
	// The 600 seconds keep the effect running through both halves of the test, so a stopped drain
	// cannot be mistaken for an expired effect.
	ASSERT_TRUE(Needs->AddStatusEffect(TEXT("Poisoned"), 600.f, 1));
	Simulate(*Needs, 30.f, 0.5f);
	// Poisoned drains health by 6 per minute, which is 3 in 30 seconds, while the switched-off
	// stamina is left alone.
	EXPECT_NEAR(NeedValue(*Needs, "Health"), 47.f, 1e-3f);
	EXPECT_EQ(NeedValue(*Needs, "Stamina"), 50.f);

	FPellmoorNeedsFeatures NoEffects;
	NoEffects.bStatusEffects = false;
	Needs->SetFeatures(NoEffects);
	Simulate(*Needs, 30.f, 0.5f);
	// Without the drain health regenerates again, 2 per minute from 8 s after the last drain: 45 steps of 0.5 s.
	EXPECT_NEAR(NeedValue(*Needs, "Health"), 47.f + 45.f * 2.f * 0.5f / 60.f, 1e-3f);
	// Switching the feature off stops the modifiers but leaves the entry in the list.
	EXPECT_TRUE(IsRunning(*Needs, "Poisoned"));
}

TEST_F(EffectSimulation, ModifiersShiftTemperatureNeedsAgainstTheirAdaptation)
{
	UPellmoorNeedsComponent* Needs = BuildOnly({StartingAt("Temperature", 20.f)}, {MakeEffect("Chill", {{"Temperature", -20.f}})});
	ASSERT_TRUE(Needs->AddStatusEffect(TEXT("Chill"), 0.f, 1));
	Simulate(*Needs, 60.f, 0.5f);
	// 20 down by the shift, 12 back up by adaptation towards the environment: 8 per minute. The first step starts at
	// the environment and has nothing to adapt back, so it falls 0.1 further.
	EXPECT_NEAR(NeedValue(*Needs, "Temperature"), 11.9f, 1e-3f);
}

TEST_F(EffectSimulation, TimedEffectsExpireOnTheClockAlsoWhileDeadButNotWhilePaused)
{
	UPellmoorNeedsComponent* Needs = BuildOnly({StartingAt("Health", 100.f)});
	ASSERT_TRUE(Needs->AddStatusEffect(TEXT("WellFed"), 2.f, 1));
	ASSERT_TRUE(Needs->AddStatusEffect(TEXT("Hydrated"), 2.f, 1));
	ASSERT_TRUE(Needs->AddStatusEffect(TEXT("Regeneration"), 3.f, 1));
	ASSERT_TRUE(Needs->AddStatusEffect(TEXT("Cold"), 0.f, 1));
	FNeedsEventLog Log(*Needs);

	Simulate(*Needs, 1.5f, 0.5f);
	// The clock stands at 1.5 here, so the next single step reaches the end time of 2 exactly.
	EXPECT_EQ(Log.Count("EffectRemoved"), 0);
	Simulate(*Needs, 0.5f, 0.5f);
	// Both end at clock 2, last entry first.
	EXPECT_EQ(Log.Labels(), (std::vector<std::string>{"EffectRemoved:Hydrated", "EffectRemoved:WellFed"}));

	Needs->SetNeedsPaused(true);
	// Ten steps would carry the clock from 2 to 7, far past Regeneration's end at 3, if the pause
	// did not hold it.
	Simulate(*Needs, 5.f, 0.5f);
	EXPECT_TRUE(IsRunning(*Needs, "Regeneration"));

	Needs->SetNeedsPaused(false);
	// Has to be set before the killing blow; otherwise death would clear Regeneration and Cold and
	// leave no expiry to observe.
	Needs->bClearStatusEffectsOnDeath = false;
	Needs->ModifyNeed(TEXT("Health"), -1000.f);
	ASSERT_TRUE(Needs->IsDead());
	Log.Reset();
	// Two steps take the clock from 2 to 3, where Regeneration ends although the character is
	// dead.
	Simulate(*Needs, 1.f, 0.5f);
	EXPECT_EQ(Log.Labels(), (std::vector<std::string>{"EffectRemoved:Regeneration"}));
	EXPECT_TRUE(IsRunning(*Needs, "Cold")) << "a permanent effect never expires";
}

TEST_F(EffectSimulation, ConditionsHoldTheirEffectsForAsLongAsTheyLast)
{
	UPellmoorNeedsComponent* Needs = BuildOnly({StartingAt("Health", 100.f), SpentStamina(), StartingAt("Thirst", 0.f)});
	FNeedsEventLog Log(*Needs);
	FAccess::SimulateTick(*Needs, 0.5f);
	EXPECT_TRUE(IsConditionHeld(*Needs, "Dehydrated"));
	EXPECT_TRUE(IsConditionHeld(*Needs, "Exhausted"));
	EXPECT_EQ(Needs->GetStatusEffectStacks(TEXT("Exhausted")), 1);

	// Still wanted: nothing is added twice.
	Simulate(*Needs, 2.f, 0.5f);
	EXPECT_EQ(Log.Count("EffectAdded"), 2);

	// Removed by a call, it comes back at the next step while the condition lasts.
	EXPECT_TRUE(Needs->RemoveStatusEffect(TEXT("Dehydrated")));
	FAccess::SimulateTick(*Needs, 0.5f);
	EXPECT_TRUE(IsConditionHeld(*Needs, "Dehydrated"));

	// The condition ends: so does the effect.
	Needs->ModifyNeed(TEXT("Thirst"), 50.f);
	// The write has already raised its own events, and they are discarded here. The
	// NeedChanged:Thirst expected below comes from the ordinary decay in the following step.
	Log.Reset();
	FAccess::SimulateTick(*Needs, 0.5f);
	EXPECT_FALSE(IsRunning(*Needs, "Dehydrated"));
	EXPECT_EQ(Log.Labels(), (std::vector<std::string>{"NeedChanged:Thirst", "EffectRemoved:Dehydrated"}));

	// Exhaustion ends at the recover fraction, and its effect with it.
	Needs->ModifyNeed(TEXT("Stamina"), 50.f);
	FAccess::SimulateTick(*Needs, 0.5f);
	EXPECT_FALSE(Needs->IsExhausted());
	EXPECT_FALSE(IsRunning(*Needs, "Exhausted"));
}

TEST_F(EffectSimulation, ATimedEffectKeepsItsConditionFromAddingASecondEntry)
{
	UPellmoorNeedsComponent* Needs = BuildOnly({StartingAt("Health", 100.f), StartingAt("Thirst", 0.f)});
	ASSERT_TRUE(Needs->AddStatusEffect(TEXT("Dehydrated"), 2.f, 1));
	// Attached after the manual add, so the one EffectAdded counted at the end belongs to the
	// condition.
	FNeedsEventLog Log(*Needs);
	Simulate(*Needs, 1.5f, 0.5f);
	ASSERT_EQ(Needs->GetActiveStatusEffects().Num(), 1);
	EXPECT_FALSE(IsConditionHeld(*Needs, "Dehydrated"));

	// The timed entry expires at clock 2; the condition takes over at the step after.
	FAccess::SimulateTick(*Needs, 0.5f);
	// The step that expires the timed entry does not add the condition's entry as well, so for one
	// step neither is running.
	EXPECT_FALSE(IsRunning(*Needs, "Dehydrated"));
	FAccess::SimulateTick(*Needs, 0.5f);
	EXPECT_TRUE(IsConditionHeld(*Needs, "Dehydrated"));
	EXPECT_EQ(Log.Count("EffectRemoved"), 1);
	EXPECT_EQ(Log.Count("EffectAdded"), 1);
}

TEST_F(EffectSimulation, ConditionsWithoutADefinitionAreRecordedOnceAndRetried)
{
	FPellmoorNeedsDefinition Gloom = MakeNeed("Gloom", 0.f, 100.f, 0.f);
	Gloom.WhenEmpty.StatusEffect = TEXT("Despair");
	UPellmoorNeedsComponent* Needs = BuildOnly({Gloom});
	Simulate(*Needs, 2.f, 0.5f);
	EXPECT_EQ(Needs->GetActiveStatusEffects().Num(), 0);
	// Four steps ask for the unknown effect, yet its id is held once.
	EXPECT_EQ(FAccess::MissingEffectIds(*Needs).Num(), 1);
	EXPECT_TRUE(FAccess::MissingEffectIds(*Needs).Contains(FName(TEXT("Despair"))));

	// Added to the array without a rebuild. The next step finds it, so an id recorded as missing
	// does not stop later attempts.
	Needs->StatusEffects.Add(MakeEffect("Despair", {}));
	FAccess::SimulateTick(*Needs, 0.5f);
	EXPECT_TRUE(IsConditionHeld(*Needs, "Despair"));
}

TEST_F(EffectSimulation, SwitchingStatusEffectsOffDropsTheConditionEffects)
{
	UPellmoorNeedsComponent* Needs = BuildOnly({StartingAt("Health", 100.f), StartingAt("Thirst", 0.f)});
	ASSERT_TRUE(Needs->AddStatusEffect(TEXT("WellFed"), 0.f, 1));
	FAccess::SimulateTick(*Needs, 0.5f);
	ASSERT_TRUE(IsConditionHeld(*Needs, "Dehydrated"));

	FPellmoorNeedsFeatures NoEffects;
	NoEffects.bStatusEffects = false;
	Needs->SetFeatures(NoEffects);
	Simulate(*Needs, 2.f, 0.5f);
	// The need is still empty, but with the feature off its condition neither keeps the old entry
	// nor adds a new one.
	EXPECT_FALSE(IsRunning(*Needs, "Dehydrated"));
	EXPECT_TRUE(IsRunning(*Needs, "WellFed")) << "timed effects stay";
}

TEST_F(EffectSimulation, EffectsMultiplyIntoTheSpeedFactorOncePerEffect)
{
	FPellmoorNeedsStatusEffect Slow = MakeEffect("Slow", {}, 100.f);
	Slow.MovementSpeedMultiplier = 0.5f;
	// Needed for the case with three stacks: an effect that only refreshes would count as one
	// anyway and prove nothing.
	Slow.Stacking = EPellmoorNeedsStacking::Stack;
	FPellmoorNeedsStatusEffect Quick = MakeEffect("Quick", {}, 100.f);
	Quick.MovementSpeedMultiplier = 1.5f;

	struct FSpeedCase
	{
		const char* What;
		std::function<void(UPellmoorNeedsComponent&)> Setup;
		float Expected;
	};
	// Thirst gives 0.85 by itself, and the effects held by the conditions give 0.8, which is why
	// the last case keeps 0.85 alone. Three stacks of Slow give 0.68 * 0.5 = 0.34, not 0.68 *
	// 0.125. Quick gives 0.68 * 1.5 = 1.02, so the result is not capped at 1.
	const std::vector<FSpeedCase> Cases = {
		{"exhausted, with thirst empty", [](UPellmoorNeedsComponent&) {}, 0.8f * 0.85f},
		{"three stacks count once", [](UPellmoorNeedsComponent& Needs) { Needs.AddStatusEffect(TEXT("Slow"), 0.f, 3); }, 0.8f * 0.85f * 0.5f},
		{"buffs speed up", [](UPellmoorNeedsComponent& Needs) { Needs.AddStatusEffect(TEXT("Quick"), 0.f, 1); }, 0.8f * 0.85f * 1.5f},
		{"an effect without a definition is skipped",
			[](UPellmoorNeedsComponent& Needs)
			{
				Needs.AddStatusEffect(TEXT("Slow"), 0.f, 1);
				// Takes away the definition of Slow while its entry keeps running. The 0.8 stays,
				// because the condition effects do not depend on this array.
				Needs.StatusEffects.Reset();
			},
			0.8f * 0.85f},
		{"status effects switched off leave the needs' factors",
			[](UPellmoorNeedsComponent& Needs)
			{
				Needs.AddStatusEffect(TEXT("Slow"), 0.f, 1);
				FPellmoorNeedsFeatures NoEffects;
				NoEffects.bStatusEffects = false;
				Needs.SetFeatures(NoEffects);
			},
			0.85f},
	};
	for (const FSpeedCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		UPellmoorNeedsComponent* Needs = BuildOnly({StartingAt("Health", 100.f), SpentStamina(), StartingAt("Thirst", 0.f)}, {Slow, Quick});
		// The first step brings on exhaustion and the condition effects before Setup runs; the
		// second works the case's change into the factor.
		FAccess::SimulateTick(*Needs, 0.1f);
		Case.Setup(*Needs);
		FAccess::SimulateTick(*Needs, 0.1f);
		EXPECT_FLOAT_EQ(Needs->GetMovementSpeedMultiplier(), Case.Expected);
	}
}

// A drain too large for a float used to leave the need full: an infinite drain empties it, as any large one does.
TEST_F(EffectSimulation, ADrainThatOverflowsEmptiesTheNeed)
{
	FPellmoorNeedsStatusEffect Plague = MakeEffect("Plague", {{"Hunger", -FLT_MAX}});
	Plague.Stacking = EPellmoorNeedsStacking::Stack;
	// Four stacks of -FLT_MAX multiply to minus infinity. One stack would stay finite and miss the
	// overflow.
	Plague.MaxStacks = 4;
	UPellmoorNeedsComponent* Needs = BuildOnly({StartingAt("Hunger", 100.f)}, {Plague});
	ASSERT_TRUE(Needs->AddStatusEffect(TEXT("Plague"), 0.f, 4));

	FAccess::SimulateTick(*Needs, 0.1f);
	EXPECT_EQ(NeedValue(*Needs, "Hunger"), 0.f);
	EXPECT_TRUE(Needs->IsNeedEmpty(TEXT("Hunger")));
}

// Rates that add up past the largest float move the need to the end of its range, as any large rate does.
TEST_F(EffectSimulation, RatesThatSumPastTheLargestFloatMoveTheNeedToItsEnd)
{
	// Here the overflow comes from adding two effects, each finite by itself, and not from
	// multiplying by stacks. The results are compared exactly, since the need must land on the end
	// of its range, 0 or 100.
	struct FOverflowCase
	{
		const char* What;
		float Start;
		float PerMinute;
		float Expected;
	};
	const FOverflowCase Cases[] = {
		{"two drains of the largest float empty it", 100.f, -FLT_MAX, 0.f},
		{"two bonuses of the largest float fill it", 10.f, FLT_MAX, 100.f},
	};
	for (const FOverflowCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		UPellmoorNeedsComponent* Needs = BuildOnly({StartingAt("Hunger", Case.Start)},
			{MakeEffect("First", {{"Hunger", Case.PerMinute}}), MakeEffect("Second", {{"Hunger", Case.PerMinute}})});
		ASSERT_TRUE(Needs->AddStatusEffect(TEXT("First"), 0.f, 1));
		ASSERT_TRUE(Needs->AddStatusEffect(TEXT("Second"), 0.f, 1));

		FAccess::SimulateTick(*Needs, 0.1f);
		EXPECT_EQ(NeedValue(*Needs, "Hunger"), Case.Expected);
	}
}
