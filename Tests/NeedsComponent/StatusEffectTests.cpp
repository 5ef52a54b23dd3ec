/*
 * Checks how timed, permanent and condition-held status effects are added, re-added, removed and
 * looked up on a needs component. Most tests build a component without an owner, let its clock
 * advance by simulated ticks, and compare the active entries with an event log. Several queue a
 * marker event first: whether it reaches the log tells if a call delivered the waiting events,
 * including calls that refuse their work. The log has to be created after the setup steps whose
 * events a test does not want to count. The last test repeats the changing calls on a copy without
 * authority, where all of them must be refused.
 */
#include "NeedsComponentTestFixture.h"

#include <cfloat>
#include <limits>

namespace
{
	constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
	constexpr float Infinity = std::numeric_limits<float>::infinity();
	// The largest count there is: adding it to existing stacks would overflow an int32 unless the
	// sum is capped beforehand.
	constexpr int32 MostStacks = std::numeric_limits<int32>::max();

	const FName Marker(TEXT("Marker"));

	// Leaves an event waiting in the queue. The tested calls do not raise a low need of this name
	// themselves, so finding it in a log proves a flush.
	void QueueMarker(UPellmoorNeedsComponent& Needs)
	{
		FAccess::QueueEvent(Needs, EPellmoorNeedsEventKind::NeedLow, Marker);
	}

	bool Flushed(const FNeedsEventLog& Log)
	{
		return Log.Find("NeedLow", "Marker") != nullptr;
	}

	// A Duration of 0 makes a permanent effect, and a MaxDuration of 0 sets no limit on extending.
	FPellmoorNeedsStatusEffect MakeEffect(const char* Id, EPellmoorNeedsStacking Stacking, float Duration, float MaxDuration = 0.f)
	{
		FPellmoorNeedsStatusEffect Effect;
		Effect.Id = FName(Id);
		Effect.Stacking = Stacking;
		Effect.Duration = Duration;
		Effect.MaxDuration = MaxDuration;
		return Effect;
	}

	// The result points into the component's own list, so it has to be looked up again after a
	// call that may change the list. It is null when no entry has the id.
	const FPellmoorNeedsActiveEffect* FindActive(const UPellmoorNeedsComponent& Needs, const char* Id)
	{
		const FName EffectId(Id);
		return Needs.GetActiveStatusEffects().FindByPredicate([EffectId](const FPellmoorNeedsActiveEffect& Effect) { return Effect.Id == EffectId; });
	}

	std::vector<std::string> ActiveIds(const UPellmoorNeedsComponent& Needs)
	{
		std::vector<std::string> Result;
		for (const FPellmoorNeedsActiveEffect& Effect : Needs.GetActiveStatusEffects())
		{
			Result.push_back(TCHAR_TO_UTF8(*Effect.Id.ToString()));
		}
		return Result;
	}

	// The first number of an EffectAdded event is the stack count after the add, not the count
	// asked for.
	std::vector<int32> AddedStacks(const FNeedsEventLog& Log)
	{
		std::vector<int32> Result;
		for (const FNeedsEvent& Event : Log.Of("EffectAdded"))
		{
			Result.push_back(static_cast<int32>(Event.Numbers[0]));
		}
		return Result;
	}
}

class StatusEffects : public FNeedsComponentTest
{
protected:
	/** An ownerless component (authority) with the default needs and these own effect definitions. */
	UPellmoorNeedsComponent* Build(std::initializer_list<FPellmoorNeedsStatusEffect> OwnEffects = {})
	{
		// The base class has to be named, since this Build hides the inherited one. The lambda
		// copies only the handle of the list and not its elements, which live until the caller's
		// expression ends, so it must not be kept for later.
		return FNeedsComponentTest::Build([OwnEffects](UPellmoorNeedsComponent& Needs)
		{
			for (const FPellmoorNeedsStatusEffect& Effect : OwnEffects)
			{
				Needs.StatusEffects.Add(Effect);
			}
		});
	}

	/** Moves the clock on by Seconds in one simulation step; short enough for the default needs to stay unremarkable. */
	static void Advance(UPellmoorNeedsComponent& Needs, float Seconds)
	{
		FAccess::SimulateTick(Needs, Seconds);
	}

	static void Kill(UPellmoorNeedsComponent& Needs)
	{
		// The loss is far larger than the health there is, so the character dies by an emptied
		// need and not by a direct kill call.
		Needs.ModifyNeed(TEXT("Health"), -1000.f);
		ASSERT_TRUE(Needs.IsDead());
	}
};

TEST_F(StatusEffects, EachStackingRuleReAddsByItsOwnRule)
{
	struct FStep
	{
		// The clock advances first, then the add is made, and the remaining fields describe the
		// state right after it.
		float Advance;
		float DurationOverride;
		int32 Stacks;
		bool bAdded;
		int32 StacksAfter;
		float Remaining;
	};
	struct FRuleCase
	{
		const char* What;
		const char* Id;
		std::vector<FStep> Steps;
	};
	// Bleeding goes from 3 to 6 and is capped at 5. Focus has 20 s left after 10 s, gains 30 to
	// reach 50, and is then held at 60 instead of 80. A first add of 100 s may exceed that
	// maximum: with 90 left, extending changes nothing, but at 40 left it gives 60 instead of 70.
	// For Linger a duration of 0 or -5 adds no time, so 6 s stay 6 s, and later 4 + 3 makes 7.
	const std::vector<FRuleCase> Cases = {
		{"Bleeding stacks to its cap of five with a fresh 20 s", "Bleeding",
			{{0.f, 0.f, 3, true, 3, 20.f}, {5.f, 0.f, 3, true, 5, 20.f}, {5.f, 0.f, MostStacks, true, 5, 20.f}}},
		{"Refresh keeps one stack and restarts its time", "WellFed", {{0.f, 0.f, 4, true, 1, 300.f}, {100.f, 0.f, 3, true, 1, 300.f}}},
		{"Extend adds to the remaining time up to the maximum", "Focus",
			{{0.f, 0.f, 1, true, 1, 30.f}, {10.f, 0.f, 1, true, 1, 50.f}, {0.f, 0.f, 1, true, 1, 60.f}}},
		{"Extend keeps a first add as asked; extending neither shortens it nor passes the maximum", "Focus",
			{{0.f, 100.f, 1, true, 1, 100.f}, {10.f, 30.f, 1, true, 1, 90.f}, {50.f, 30.f, 1, true, 1, 60.f}}},
		{"Extend by the largest durations saturates instead of lasting for ever", "Linger",
			{{0.f, FLT_MAX, 1, true, 1, FLT_MAX}, {0.f, FLT_MAX, 1, true, 1, FLT_MAX}}},
		{"Extend without a duration leaves a timed entry running out", "Linger",
			{{0.f, 10.f, 1, true, 1, 10.f}, {4.f, 0.f, 1, true, 1, 6.f}, {1.f, -5.f, 1, true, 1, 5.f}, {1.f, 3.f, 1, true, 1, 7.f}}},
		{"Extend keeps a permanent entry permanent", "Linger", {{0.f, 0.f, 1, true, 1, -1.f}, {1.f, 30.f, 1, true, 1, -1.f}}},
		{"Ignore refuses while it runs", "Stubborn", {{0.f, 0.f, 1, true, 1, 30.f}, {10.f, 99.f, 1, false, 1, 20.f}}},
	};
	for (const FRuleCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		UPellmoorNeedsComponent* Needs = Build({MakeEffect("Focus", EPellmoorNeedsStacking::Extend, 30.f, 60.f),
			MakeEffect("Linger", EPellmoorNeedsStacking::Extend, 0.f), MakeEffect("Stubborn", EPellmoorNeedsStacking::Ignore, 30.f)});
		FNeedsEventLog Log(*Needs);
		std::vector<int32> ExpectedEvents;
		for (const FStep& Step : Case.Steps)
		{
			Advance(*Needs, Step.Advance);
			EXPECT_EQ(Needs->AddStatusEffect(FName(Case.Id), Step.DurationOverride, Step.Stacks), Step.bAdded);
			EXPECT_EQ(Needs->GetStatusEffectStacks(FName(Case.Id)), Step.StacksAfter);
			EXPECT_FLOAT_EQ(Needs->GetStatusEffectRemainingTime(FName(Case.Id)), Step.Remaining);
			// The float comparison above takes infinity for the largest float; an entry's times must stay finite.
			const FPellmoorNeedsActiveEffect* Entry = FindActive(*Needs, Case.Id);
			ASSERT_NE(Entry, nullptr);
			EXPECT_TRUE(FMath::IsFinite(Entry->Duration) && FMath::IsFinite(Entry->ExpireTime));
			if (Step.bAdded)
			{
				// Every accepted add raises one event, even when the stack count stays the same; a
				// refused one raises none.
				ExpectedEvents.push_back(Step.StacksAfter);
			}
		}
		EXPECT_EQ(AddedStacks(Log), ExpectedEvents);
		// Adding again changes the existing entry and never creates a second one for the same id.
		EXPECT_EQ(ActiveIds(*Needs), (std::vector<std::string>{Case.Id}));
	}
}

TEST_F(StatusEffects, IgnoreRefusesButStillFlushes)
{
	UPellmoorNeedsComponent* Needs = Build({MakeEffect("Stubborn", EPellmoorNeedsStacking::Ignore, 30.f)});
	ASSERT_TRUE(Needs->AddStatusEffect(TEXT("Stubborn"), 0.f, 1));
	FNeedsEventLog Log(*Needs);
	const int32 Revision = FAccess::EffectsRevision(*Needs);
	// Placed after the successful first add, so only the refused call can deliver the marker.
	QueueMarker(*Needs);
	EXPECT_FALSE(Needs->AddStatusEffect(TEXT("Stubborn"), 0.f, 1));
	EXPECT_EQ(Log.Labels(), (std::vector<std::string>{"NeedLow:Marker"}));
	// The revision stays as it was because a refused add changes no entry.
	EXPECT_EQ(FAccess::EffectsRevision(*Needs), Revision);
}

TEST_F(StatusEffects, DurationOverridesAndNumbersThatAreNotFinite)
{
	struct FDurationCase
	{
		float DurationOverride;
		bool bAdded;
		float Remaining;
		bool bFlushes;
	};
	// Zero and negative overrides fall back on the definition's 20 s. Values that are not finite,
	// negative infinity included, are refused before the flush, so the marker stays in the queue.
	const FDurationCase Cases[] = {
		{0.f, true, 20.f, true},
		{-5.f, true, 20.f, true},
		{7.5f, true, 7.5f, true},
		{NaN, false, 0.f, false},
		{Infinity, false, 0.f, false},
		{-Infinity, false, 0.f, false},
	};
	for (const FDurationCase& Case : Cases)
	{
		SCOPED_TRACE(Case.DurationOverride);
		UPellmoorNeedsComponent* Needs = Build();
		FNeedsEventLog Log(*Needs);
		QueueMarker(*Needs);
		EXPECT_EQ(Needs->AddStatusEffect(TEXT("Bleeding"), Case.DurationOverride, 1), Case.bAdded);
		EXPECT_EQ(Needs->GetStatusEffectRemainingTime(TEXT("Bleeding")), Case.Remaining);
		EXPECT_EQ(Flushed(Log), Case.bFlushes);
		// The id is known and only the number was bad, so it must not be recorded as missing.
		EXPECT_EQ(FAccess::MissingEffectIds(*Needs).Num(), 0);
	}
}

TEST_F(StatusEffects, StoredCountsAboveTheCapAreBroughtDown)
{
	UPellmoorNeedsComponent* Needs = Build();
	FPellmoorNeedsActiveEffect Bleeding;
	Bleeding.Id = TEXT("Bleeding");
	// Writes the entry directly into the list, past the limits that an add would apply.
	Bleeding.Stacks = MostStacks;
	Bleeding.Duration = 20.f;
	Bleeding.ExpireTime = 20.f;
	FPellmoorNeedsActiveEffect Fed;
	Fed.Id = TEXT("WellFed");
	Fed.Stacks = 7;
	Fed.Duration = 300.f;
	Fed.ExpireTime = 300.f;
	FAccess::MutableActiveEffects(*Needs).Add(Bleeding);
	FAccess::MutableActiveEffects(*Needs).Add(Fed);

	// Reading already applies the cap: 5 for Bleeding and 1 for WellFed, which does not stack.
	EXPECT_EQ(Needs->GetStatusEffectStacks(TEXT("Bleeding")), 5);
	EXPECT_EQ(Needs->GetStatusEffectStacks(TEXT("WellFed")), 1);

	FNeedsEventLog Log(*Needs);
	EXPECT_TRUE(Needs->AddStatusEffect(TEXT("Bleeding"), 0.f, 2));
	EXPECT_TRUE(Needs->AddStatusEffect(TEXT("WellFed"), 0.f, 1));
	// Adding 2 to the largest count must neither overflow nor go past 5, and the stored counts
	// themselves are brought down as well.
	EXPECT_EQ(AddedStacks(Log), (std::vector<int32>{5, 1}));
	EXPECT_EQ(FAccess::MutableActiveEffects(*Needs)[0].Stacks, 5);
	EXPECT_EQ(FAccess::MutableActiveEffects(*Needs)[1].Stacks, 1);
}

// A takeover is a first add by the call: it runs for the duration asked for; only extending meets MaxDuration.
TEST_F(StatusEffects, ATakeoverOfAnExtendEffectRunsForTheDurationAskedFor)
{
	UPellmoorNeedsComponent* Needs = MakeOwnerless();
	FPellmoorNeedsDefinition Hunger = DefaultNeed("Hunger");
	// An empty Hunger makes its condition hold the Starving effect from the next tick on.
	Hunger.StartValue = 0.f;
	Needs->Needs.Add(Hunger);
	Needs->StatusEffects.Add(MakeEffect("Starving", EPellmoorNeedsStacking::Extend, 10.f, 60.f));
	FAccess::BuildNeedList(*Needs);
	FAccess::SimulateTick(*Needs, 0.5f);
	ASSERT_NE(FindActive(*Needs, "Starving"), nullptr);
	ASSERT_TRUE(FindActive(*Needs, "Starving")->bFromCondition);

	EXPECT_TRUE(Needs->AddStatusEffect(TEXT("Starving"), 100.f, 1));
	// The maximum of 60 does not shorten the takeover.
	EXPECT_EQ(Needs->GetStatusEffectRemainingTime(TEXT("Starving")), 100.f);
	EXPECT_TRUE(Needs->AddStatusEffect(TEXT("Starving"), 100.f, 1));
	// This second call does extend. The sum of 200 lies above the maximum of 60, but extending
	// never shortens an entry, so the 100 s remain.
	EXPECT_EQ(Needs->GetStatusEffectRemainingTime(TEXT("Starving")), 100.f);
}

TEST_F(StatusEffects, ACallTakesAnEffectOverFromItsCondition)
{
	UPellmoorNeedsComponent* Needs = MakeOwnerless();
	FPellmoorNeedsDefinition Hunger = DefaultNeed("Hunger");
	Hunger.StartValue = 0.f;
	Needs->Needs.Add(Hunger);
	// Ignore is the strictest rule for a repeated add, and a duration of 0 shows that the later 60
	// s come from the call.
	Needs->StatusEffects.Add(MakeEffect("Starving", EPellmoorNeedsStacking::Ignore, 0.f));
	FAccess::BuildNeedList(*Needs);

	FAccess::SimulateTick(*Needs, 0.5f);
	const FPellmoorNeedsActiveEffect* Starving = FindActive(*Needs, "Starving");
	ASSERT_NE(Starving, nullptr);
	EXPECT_TRUE(Starving->bFromCondition);
	EXPECT_EQ(Needs->GetStatusEffectRemainingTime(TEXT("Starving")), -1.f);

	// Even under Ignore the call's add converts the condition-held entry into a timed one.
	EXPECT_TRUE(Needs->AddStatusEffect(TEXT("Starving"), 60.f, 3));
	Starving = FindActive(*Needs, "Starving");
	ASSERT_NE(Starving, nullptr);
	EXPECT_FALSE(Starving->bFromCondition);
	// Three stacks were asked for, but only the Stack rule keeps more than one.
	EXPECT_EQ(Starving->Stacks, 1);
	EXPECT_EQ(Needs->GetStatusEffectRemainingTime(TEXT("Starving")), 60.f);

	// Hunger recovers, yet the entry stays until its time is up.
	Needs->ModifyNeed(TEXT("Hunger"), 50.f);
	FNeedsEventLog Log(*Needs);
	// These 59 ticks take the clock from 0.5 to 59.5. The entry was made timed at 0.5 for 60 s, so
	// it is still there now and ends with the next tick, at 60.5.
	for (int32 Second = 1; Second < 60; ++Second)
	{
		FAccess::SimulateTick(*Needs, 1.f);
	}
	EXPECT_NE(FindActive(*Needs, "Starving"), nullptr);
	FAccess::SimulateTick(*Needs, 1.f);
	EXPECT_EQ(FindActive(*Needs, "Starving"), nullptr);
	EXPECT_EQ(Log.Count("EffectRemoved"), 1);
	EXPECT_FLOAT_EQ(Log.ClockOf("EffectRemoved", "Starving"), 60.5f);
}

TEST_F(StatusEffects, RemoveOneOrAll)
{
	UPellmoorNeedsComponent* Needs = Build({MakeEffect("Mystery", EPellmoorNeedsStacking::Refresh, 50.f)});
	for (const char* Id : {"WellFed", "Mystery", "Bleeding"})
	{
		ASSERT_TRUE(Needs->AddStatusEffect(FName(Id), 0.f, 1));
	}
	// An entry whose definition is gone counts as a debuff.
	Needs->StatusEffects.Reset();
	FNeedsEventLog Log(*Needs);

	// The argument limits the removal to debuffs. WellFed is still defined by the project and is
	// not one, so it stays.
	Needs->RemoveAllStatusEffects(true);
	EXPECT_EQ(ActiveIds(*Needs), (std::vector<std::string>{"WellFed"}));
	// Bleeding was added after Mystery but is reported first, so the list is worked through from
	// its end.
	EXPECT_EQ(Log.Labels(), (std::vector<std::string>{"EffectRemoved:Bleeding", "EffectRemoved:Mystery"}));

	Log.Reset();
	QueueMarker(*Needs);
	EXPECT_FALSE(Needs->RemoveStatusEffect(TEXT("Bleeding")));
	// A removal that finds nothing returns without delivering the queued events, unlike removing
	// everything from an empty list below.
	EXPECT_FALSE(Flushed(Log));
	// FName comparison ignores case, so the lower-case spelling finds the entry.
	EXPECT_TRUE(Needs->RemoveStatusEffect(TEXT("wellfed")));
	EXPECT_TRUE(Flushed(Log));
	EXPECT_TRUE(Needs->GetActiveStatusEffects().Num() == 0);

	// Removing everything from nothing still flushes.
	Log.Reset();
	QueueMarker(*Needs);
	Needs->RemoveAllStatusEffects(false);
	EXPECT_TRUE(Flushed(Log));
}

TEST_F(StatusEffects, RemainingTimeByKindOfEntry)
{
	UPellmoorNeedsComponent* Needs = MakeOwnerless();
	FPellmoorNeedsDefinition Thirst = DefaultNeed("Thirst");
	Thirst.StartValue = 0.f;
	Needs->Needs.Add(Thirst);
	FAccess::BuildNeedList(*Needs);
	ASSERT_TRUE(Needs->AddStatusEffect(TEXT("Bleeding"), 0.f, 1));
	ASSERT_TRUE(Needs->AddStatusEffect(TEXT("Warm"), 0.f, 1));
	// The same tick that uses up 5 s of Bleeding also runs the condition step, which adds
	// Dehydrated for the empty Thirst.
	FAccess::SimulateTick(*Needs, 5.f);

	struct FRemainingCase
	{
		const char* Id;
		float Remaining;
	};
	// Bleeding has 20 - 5 = 15 s left. An entry without an end gives -1, whether it was added as
	// permanent or is held by a condition. An effect that is not active gives 0, as does the empty
	// name.
	const FRemainingCase Cases[] = {
		{"Bleeding", 15.f},
		{"Warm", -1.f},
		{"Dehydrated", -1.f},
		{"WellFed", 0.f},
		{"None", 0.f},
	};
	for (const FRemainingCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Id);
		EXPECT_EQ(Needs->GetStatusEffectRemainingTime(FName(Case.Id)), Case.Remaining);
	}
	ASSERT_NE(FindActive(*Needs, "Dehydrated"), nullptr);
	EXPECT_TRUE(FindActive(*Needs, "Dehydrated")->bFromCondition);
}

TEST_F(StatusEffects, SwitchedOffStatusEffects)
{
	UPellmoorNeedsComponent* Needs = Build();
	ASSERT_TRUE(Needs->AddStatusEffect(TEXT("Bleeding"), 0.f, 2));
	FPellmoorNeedsFeatures Off;
	Off.bStatusEffects = false;
	// Switching the feature off keeps the entries. HasStatusEffect then says no, while the stack
	// count and the list still show what is stored.
	Needs->SetFeatures(Off);
	FNeedsEventLog Log(*Needs);

	EXPECT_FALSE(Needs->HasStatusEffect(TEXT("Bleeding")));
	EXPECT_EQ(Needs->GetStatusEffectStacks(TEXT("Bleeding")), 2);
	EXPECT_EQ(ActiveIds(*Needs), (std::vector<std::string>{"Bleeding"}));

	QueueMarker(*Needs);
	EXPECT_FALSE(Needs->AddStatusEffect(TEXT("WellFed"), 0.f, 1));
	// The add is refused because of the feature, yet the queued events still go out.
	EXPECT_TRUE(Flushed(Log));
	EXPECT_EQ(ActiveIds(*Needs), (std::vector<std::string>{"Bleeding"}));

	// Removal keeps working while the feature is off, so stored entries can be cleared.
	EXPECT_TRUE(Needs->RemoveStatusEffect(TEXT("Bleeding")));
	EXPECT_TRUE(Needs->GetActiveStatusEffects().Num() == 0);
}

TEST_F(StatusEffects, DeadCharactersAndUnknownIds)
{
	UPellmoorNeedsComponent* Needs = Build();
	FNeedsEventLog Log(*Needs);
	QueueMarker(*Needs);
	EXPECT_FALSE(Needs->AddStatusEffect(TEXT("Nothing"), 0.f, 1));
	EXPECT_FALSE(Needs->AddStatusEffect(TEXT("nothing"), 5.f, 2));
	EXPECT_FALSE(Needs->AddStatusEffect(NAME_None, 5.f, 2));
	// The two spellings are the same FName and therefore one record, and the empty name is not
	// recorded at all.
	EXPECT_EQ(FAccess::MissingEffectIds(*Needs).Num(), 1);
	EXPECT_TRUE(FAccess::MissingEffectIds(*Needs).Contains(FName(TEXT("Nothing"))));
	EXPECT_FALSE(Flushed(Log));

	Kill(*Needs);
	EXPECT_FALSE(Needs->AddStatusEffect(TEXT("Bleeding"), 0.f, 1));
	EXPECT_FALSE(Needs->AddStatusEffect(TEXT("Unheard"), 0.f, 1));
	// Death is checked before the id is looked up, so an unknown id leaves no record here.
	EXPECT_FALSE(FAccess::MissingEffectIds(*Needs).Contains(FName(TEXT("Unheard"))));
	EXPECT_TRUE(Needs->GetActiveStatusEffects().Num() == 0);
}

TEST_F(StatusEffects, DefinitionsAreFoundOwnFirstThenCustomThenProject)
{
	FPellmoorNeedsStatusEffect OwnWarm = MakeEffect("Warm", EPellmoorNeedsStacking::Refresh, 11.f);
	UPellmoorNeedsComponent* Needs = Build({OwnWarm});

	// A custom definition of an own id is stored but not used.
	FPellmoorNeedsStatusEffect CustomWarm = MakeEffect("Warm", EPellmoorNeedsStacking::Refresh, 22.f);
	EXPECT_TRUE(Needs->AddCustomStatusEffect(CustomWarm));
	// The own definition's 11 s win over the custom 22 s, although the custom add reports success.
	EXPECT_EQ(Needs->GetStatusEffectRemainingTime(TEXT("Warm")), 11.f);

	// A custom definition of a project id replaces the project's; a second one replaces the first.
	EXPECT_TRUE(Needs->AddCustomStatusEffect(MakeEffect("WellFed", EPellmoorNeedsStacking::Refresh, 5.f)));
	EXPECT_EQ(Needs->GetStatusEffectRemainingTime(TEXT("WellFed")), 5.f);
	EXPECT_TRUE(Needs->AddCustomStatusEffect(MakeEffect("WellFed", EPellmoorNeedsStacking::Refresh, 6.f)));
	EXPECT_EQ(Needs->GetStatusEffectRemainingTime(TEXT("WellFed")), 6.f);

	FPellmoorNeedsStatusEffect Found;
	ASSERT_TRUE(Needs->FindStatusEffectDefinition(TEXT("wellfed"), Found));
	EXPECT_EQ(Found.Duration, 6.f);
	ASSERT_TRUE(Needs->FindStatusEffectDefinition(TEXT("Bleeding"), Found));
	EXPECT_EQ(Found.MaxStacks, 5);
	EXPECT_EQ(Found.Stacking, EPellmoorNeedsStacking::Stack);
	// A value no definition has; it is still there after the two failed lookups, which shows that
	// they leave the output untouched.
	Found.Duration = 123.f;
	EXPECT_FALSE(Needs->FindStatusEffectDefinition(TEXT("Nothing"), Found));
	EXPECT_FALSE(Needs->FindStatusEffectDefinition(NAME_None, Found));
	EXPECT_EQ(Found.Duration, 123.f);
	// The lookup returns the element of the component's own array and not a copy, so the pointer
	// must not be used after that array has changed.
	EXPECT_EQ(Needs->FindEffectDefinition(TEXT("Warm")), &Needs->StatusEffects[0]);

	// Stored also when the add fails; refused without an id or with numbers that are not finite.
	Kill(*Needs);
	EXPECT_FALSE(Needs->AddCustomStatusEffect(MakeEffect("Gloom", EPellmoorNeedsStacking::Refresh, 9.f)));
	ASSERT_TRUE(Needs->FindStatusEffectDefinition(TEXT("Gloom"), Found));
	EXPECT_FALSE(Needs->AddCustomStatusEffect(MakeEffect("None", EPellmoorNeedsStacking::Refresh, 9.f)));
	FPellmoorNeedsStatusEffect Broken = MakeEffect("Broken", EPellmoorNeedsStacking::Refresh, 9.f);
	FPellmoorNeedsModifier NotANumber;
	NotANumber.Need = TEXT("Health");
	NotANumber.PerMinute = NaN;
	// One value in a nested modifier is enough to refuse the whole definition, which is then not
	// stored either.
	Broken.Modifiers.Add(NotANumber);
	EXPECT_FALSE(Needs->AddCustomStatusEffect(Broken));
	EXPECT_FALSE(Needs->AddCustomStatusEffect(MakeEffect("Endless", EPellmoorNeedsStacking::Extend, Infinity)));
	EXPECT_FALSE(Needs->FindStatusEffectDefinition(TEXT("Broken"), Found));
	EXPECT_FALSE(Needs->FindStatusEffectDefinition(TEXT("Endless"), Found));
}

TEST_F(StatusEffects, EveryChangeRaisesTheRevisionAndPublishesTheClock)
{
	UPellmoorNeedsComponent* Needs = Build();

	struct FChange
	{
		const char* What;
		TFunction<void()> Change;
		int32 Raised;
	};
	// The changes share one component, so their order matters. The two effects of 0.3 s lose 0.1 s
	// to the tick at the start of the next round and have 0.2 s left. The tick of 0.4 s then ends
	// both and adds the effect of the empty Thirst, which makes three raises. That last effect is
	// what the final removal finds.
	const FChange Changes[] = {
		{"a new effect", [&] { Needs->AddStatusEffect(TEXT("Bleeding"), 0.f, 1); }, 1},
		{"a stack", [&] { Needs->AddStatusEffect(TEXT("Bleeding"), 0.f, 1); }, 1},
		{"a removal", [&] { Needs->RemoveStatusEffect(TEXT("Bleeding")); }, 1},
		{"two timed effects", [&] { Needs->AddStatusEffect(TEXT("WellFed"), 0.3f, 1); Needs->AddStatusEffect(TEXT("Bleeding"), 0.3f, 1); }, 2},
		{"the condition step adding, expiry removing both",
			[&]
			{
				Needs->SetNeedValue(TEXT("Thirst"), 0.f);
				FAccess::SimulateTick(*Needs, 0.4f);
			},
			3},
		{"a refused add", [&] { Needs->AddStatusEffect(TEXT("Nothing"), 0.f, 1); }, 0},
		{"removing all", [&] { Needs->RemoveAllStatusEffects(false); }, 1},
	};
	for (const FChange& Change : Changes)
	{
		SCOPED_TRACE(Change.What);
		// An uneven step keeps the tick's own two-second publication out of the picture.
		FAccess::SimulateTick(*Needs, 0.1f);
		// Taken after the tick, so changes made by that tick are not counted as the case's own.
		const int32 Before = FAccess::EffectsRevision(*Needs);
		const float NetClockBefore = FAccess::NetClock(*Needs);
		Change.Change();
		EXPECT_EQ(FAccess::EffectsRevision(*Needs), Before + Change.Raised);
		// A change publishes the current clock with it; without a change the published clock keeps
		// its earlier value.
		EXPECT_EQ(FAccess::NetClock(*Needs), Change.Raised > 0 ? FAccess::Clock(*Needs) : NetClockBefore);
	}
}

TEST_F(StatusEffects, ClientCopiesRefuseEveryMutatorAndRecordItOnce)
{
	AActor* Owner = GetWorld().Spawn<APawn>();
	// Without authority the component may only read, so each call below has to be refused.
	Owner->SetRole(ROLE_AutonomousProxy);
	UPellmoorNeedsComponent* Needs = AddToActor(Owner);
	FNeedsEventLog Log(*Needs);
	// The second round repeats the refusals, and the set still ends with four names, one for each
	// function.
	for (int32 Round = 0; Round < 2; ++Round)
	{
		EXPECT_FALSE(Needs->AddStatusEffect(TEXT("WellFed"), 0.f, 1));
		EXPECT_FALSE(Needs->AddCustomStatusEffect(MakeEffect("Gloom", EPellmoorNeedsStacking::Refresh, 9.f)));
		EXPECT_FALSE(Needs->RemoveStatusEffect(TEXT("WellFed")));
		Needs->RemoveAllStatusEffects(false);
	}
	const TSet<FName>& Refused = FAccess::ServerOnlyCalls(*Needs);
	EXPECT_EQ(Refused.Num(), 4);
	for (const char* Name : {"AddStatusEffect", "AddCustomStatusEffect", "RemoveStatusEffect", "RemoveAllStatusEffects"})
	{
		EXPECT_TRUE(Refused.Contains(FName(Name))) << Name;
	}
	FPellmoorNeedsStatusEffect Found;
	// On a copy with authority a custom definition is stored even when its add fails. Here the
	// call is refused before it stores anything.
	EXPECT_FALSE(Needs->FindStatusEffectDefinition(TEXT("Gloom"), Found));
	EXPECT_TRUE(Needs->GetActiveStatusEffects().Num() == 0);
	EXPECT_TRUE(Log.Labels().empty());
}
