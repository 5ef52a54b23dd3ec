/*
 * Supplies the common ground of the save tests: a small set of effects, two needs that use them,
 * builders for hand-written record entries and a lookup for running effects. A test takes a
 * component from the fixture's build method, which applies the needs and effects, then feeds it a
 * record made with the entry builders. Expected numbers in the tests rest on the values chosen
 * here, so changing one shifts expectations elsewhere.
 */
#pragma once

#include "NeedsComponentTestFixture.h"
#include "PellmoorNeedsSaveData.h"

#include <limits>

namespace NeedsSaveTest
{
	constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
	constexpr float Infinity = std::numeric_limits<float>::infinity();

	/** Own effects of the save fixture: a 30 s refresh effect, a permanent one, a stacking one and a held one. */
	inline TArray<FPellmoorNeedsStatusEffect> MakeEffects()
	{
		TArray<FPellmoorNeedsStatusEffect> Effects;
		const auto Add = [&Effects](const char* Id, EPellmoorNeedsStacking Stacking, float Duration) {
			/* The reference points into the array and is only good until the next element is
			   added, so the entry is filled completely within this call. */
			FPellmoorNeedsStatusEffect& Effect = Effects.AddDefaulted_GetRef();
			Effect.Id = FName(Id);
			Effect.Stacking = Stacking;
			Effect.Duration = Duration;
			/* Set on the Refresh effects too, although they hold a single stack; the stack tests
			   rely on that difference. */
			Effect.MaxStacks = 3;
		};
		Add("Timed", EPellmoorNeedsStacking::Refresh, 30.f);
		Add("Permanent", EPellmoorNeedsStacking::Refresh, 0.f);
		Add("Stacked", EPellmoorNeedsStacking::Stack, 60.f);
		Add("Held", EPellmoorNeedsStacking::Refresh, 0.f);
		return Effects;
	}

	/** Health 0..100 at 80 and Hunger 0..100 at 60, neither moving by itself, "Held" while hunger is empty. */
	inline void ConfigureNeeds(UPellmoorNeedsComponent& Needs)
	{
		Needs.bUseDefaultNeeds = false;
		FPellmoorNeedsDefinition Health = MakeNeed("Health", 0.f, 100.f, 80.f);
		FPellmoorNeedsDefinition Hunger = MakeNeed("Hunger", 0.f, 100.f, 60.f);
		Hunger.WhenEmpty.StatusEffect = FName(TEXT("Held"));
		Needs.Needs = {Health, Hunger};
		Needs.StatusEffects = MakeEffects();
	}

	/* The default maximum equals that of both fixture needs, so an entry without one leaves the
	   maximum as it was. */
	inline FPellmoorNeedsSaveEntry SavedNeed(const char* Name, float Value, float MaxValue = 100.f)
	{
		FPellmoorNeedsSaveEntry Entry;
		Entry.Name = FName(Name);
		Entry.Value = Value;
		Entry.MaxValue = MaxValue;
		return Entry;
	}

	inline FPellmoorNeedsEffectSaveEntry SavedEffect(const char* Id, float RemainingTime, float Duration, int32 Stacks = 1)
	{
		FPellmoorNeedsEffectSaveEntry Entry;
		Entry.Id = FName(Id);
		Entry.RemainingTime = RemainingTime;
		Entry.Duration = Duration;
		Entry.Stacks = Stacks;
		return Entry;
	}

	/* Gives nullptr when no such effect runs. The pointer leads into the component's list, so use
	   it before effects are added, removed or loaded again. */
	inline const FPellmoorNeedsActiveEffect* FindActive(const UPellmoorNeedsComponent& Needs, const char* Id)
	{
		const FName EffectId(Id);
		return Needs.GetActiveStatusEffects().FindByPredicate([EffectId](const FPellmoorNeedsActiveEffect& Effect) { return Effect.Id == EffectId; });
	}
}

class FNeedsSaveTest : public FNeedsComponentTest
{
protected:
	/** An ownerless component (authority) with the fixture's needs and effects. */
	UPellmoorNeedsComponent* BuildSaveFixture()
	{
		return Build([](UPellmoorNeedsComponent& Needs) { NeedsSaveTest::ConfigureNeeds(Needs); });
	}
};
