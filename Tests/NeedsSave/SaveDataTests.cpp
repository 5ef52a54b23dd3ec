/*
 * Checks what GetSaveData writes and what LoadSaveData does with a record on a component with
 * authority, plus the refusal on a client. Tests arrange a component, sometimes by writing its
 * clock or active list directly, then load a record and compare state and events. Event logs are
 * attached after the arrangement, so they hold only what the load raises. Records are either taken
 * from a component or written by hand, which allows entries that GetSaveData would not produce.
 */
#include "NeedsSaveTestSupport.h"

#include "HostTesting/HostLogCapture.h"

using namespace NeedsSaveTest;

class NeedsSaveData : public FNeedsSaveTest
{
};

TEST_F(NeedsSaveData, AFreshComponentGivesItsNeedsInListOrder)
{
	// Built without the fixture's needs, so the component keeps its five default ones.
	UPellmoorNeedsComponent* Needs = Build([](UPellmoorNeedsComponent& Component) { Component.TemperatureOffset = 3.5f; });
	const FPellmoorNeedsSaveData Data = Needs->GetSaveData();
	EXPECT_EQ(Data.Version, 1);
	ASSERT_EQ(Data.Needs.Num(), 5);
	const TArray<FPellmoorNeedsDefinition>& List = Needs->GetNeeds();
	// Comparing by index also checks the order, which a lookup by name would miss.
	for (int32 Index = 0; Index < Data.Needs.Num(); ++Index)
	{
		EXPECT_EQ(Data.Needs[Index].Name, List[Index].Name);
		EXPECT_EQ(Data.Needs[Index].Value, List[Index].Value);
		EXPECT_EQ(Data.Needs[Index].MaxValue, List[Index].MaxValue);
	}
	EXPECT_EQ(Data.Needs[0].Name, FName(TEXT("Health")));
	EXPECT_TRUE(Data.StatusEffects.IsEmpty());
	EXPECT_TRUE(Data.CustomStatusEffects.IsEmpty());
	EXPECT_FALSE(Data.bIsDead);
	EXPECT_EQ(Data.TemperatureOffset, 3.5f);
}

// 12.5 s left of a 30 s effect is saved as such and, loaded at clock 100, ends at 112.5; a permanent effect comes
// back permanent; an effect whose time ran out but that was not yet removed is saved and not re-added.
TEST_F(NeedsSaveData, EffectsKeepTheirTimeLeftAcrossClocks)
{
	UPellmoorNeedsComponent* Source = BuildSaveFixture();
	ASSERT_TRUE(Source->AddStatusEffect(FName(TEXT("Timed")), 0.f, 1));
	ASSERT_TRUE(Source->AddStatusEffect(FName(TEXT("Permanent")), 0.f, 1));
	ASSERT_TRUE(Source->AddStatusEffect(FName(TEXT("Stacked")), 0.f, 1));
	// Index 2 is "Stacked", the third effect added. Its end is moved to 10, before the clock value
	// set next, and no tick runs in between, so the effect has run out but is still in the list.
	FAccess::MutableActiveEffects(*Source)[2].ExpireTime = 10.f;
	FAccess::SetClock(*Source, 17.5f);

	const FPellmoorNeedsSaveData Data = Source->GetSaveData();
	ASSERT_EQ(Data.StatusEffects.Num(), 3);
	EXPECT_EQ(Data.StatusEffects[0].Id, FName(TEXT("Timed")));
	// Added at clock 0 with 30 s, the effect ends at 30, and 30 - 17.5 leaves 12.5.
	EXPECT_EQ(Data.StatusEffects[0].RemainingTime, 12.5f);
	EXPECT_EQ(Data.StatusEffects[0].Duration, 30.f);
	EXPECT_EQ(Data.StatusEffects[1].RemainingTime, 0.f);
	EXPECT_EQ(Data.StatusEffects[1].Duration, 0.f);
	// 10 - 17.5 is negative and is saved as 0, the same time left as a permanent effect. Only the
	// Duration of 60 instead of 0 lets the load tell that this one has ended.
	EXPECT_EQ(Data.StatusEffects[2].RemainingTime, 0.f);
	EXPECT_EQ(Data.StatusEffects[2].Duration, 60.f);

	UPellmoorNeedsComponent* Target = BuildSaveFixture();
	// A different clock shows that the record holds time left and not an end time: 100 + 12.5 =
	// 112.5. Had the old end of 30 been copied, the effect would be over at once.
	FAccess::SetClock(*Target, 100.f);
	ASSERT_TRUE(Target->LoadSaveData(Data));
	ASSERT_EQ(Target->GetActiveStatusEffects().Num(), 2);
	const FPellmoorNeedsActiveEffect* Timed = FindActive(*Target, "Timed");
	ASSERT_NE(Timed, nullptr);
	EXPECT_EQ(Timed->Duration, 30.f);
	EXPECT_EQ(Timed->ExpireTime, 112.5f);
	EXPECT_FALSE(Timed->bFromCondition);
	// -1 is the answer for a permanent effect, which keeps it apart from 0 seconds left.
	EXPECT_EQ(Target->GetStatusEffectRemainingTime(FName(TEXT("Permanent"))), -1.f);
	EXPECT_EQ(FindActive(*Target, "Stacked"), nullptr);
}

// Condition-held effects are not saved; on load the component's own condition-held entries stay, and a saved effect
// of the same id takes such an entry's place without a removal event.
TEST_F(NeedsSaveData, ConditionHeldEffectsStayWithTheComponent)
{
	UPellmoorNeedsComponent* Needs = BuildSaveFixture();
	TArray<FPellmoorNeedsActiveEffect>& Active = FAccess::MutableActiveEffects(*Needs);
	FPellmoorNeedsActiveEffect Held;
	Held.Id = FName(TEXT("Held"));
	Held.bFromCondition = true;
	Active.Add(Held);
	// The copy keeps bFromCondition set, so both entries count as held by a condition and neither
	// goes into the record.
	FPellmoorNeedsActiveEffect Cold = Held;
	Cold.Id = FName(TEXT("Permanent"));
	Active.Add(Cold);
	EXPECT_TRUE(Needs->GetSaveData().StatusEffects.IsEmpty());

	FPellmoorNeedsSaveData Data;
	Data.StatusEffects = {SavedEffect("Permanent", 0.f, 0.f)};
	FNeedsEventLog Log(*Needs);
	ASSERT_TRUE(Needs->LoadSaveData(Data));
	ASSERT_EQ(Needs->GetActiveStatusEffects().Num(), 2);
	EXPECT_TRUE(FindActive(*Needs, "Held")->bFromCondition);
	EXPECT_FALSE(FindActive(*Needs, "Permanent")->bFromCondition);
	EXPECT_EQ(Log.Count("EffectRemoved"), 0);
	// The one event is for "Permanent", whose held entry was replaced by the saved one. "Held" is
	// untouched and raises nothing.
	EXPECT_EQ(Log.Count("EffectAdded"), 1);
}

TEST_F(NeedsSaveData, OneFlushInTheDocumentedOrder)
{
	UPellmoorNeedsComponent* Needs = BuildSaveFixture();
	ASSERT_TRUE(Needs->AddStatusEffect(FName(TEXT("Timed")), 0.f, 1));
	ASSERT_TRUE(Needs->AddStatusEffect(FName(TEXT("Permanent")), 0.f, 1));
	Needs->Kill(nullptr);
	// A dead component refuses effects, so nothing is running when the load begins. That is why
	// the expected list has no EffectRemoved.
	ASSERT_TRUE(Needs->AddStatusEffect(FName(TEXT("Timed")), 0.f, 1) == false);
	Needs->bClearStatusEffectsOnDeath = false;

	FPellmoorNeedsSaveData Data;
	// Hunger stands before Health here, the reverse of the component's own list, and the change
	// events are expected in the record's sequence.
	Data.Needs = {SavedNeed("Hunger", 40.f), SavedNeed("Health", 70.f)};
	Data.StatusEffects = {SavedEffect("Stacked", 20.f, 60.f, 2)};
	FNeedsEventLog Log(*Needs);
	ASSERT_TRUE(Needs->LoadSaveData(Data));
	// The revival has to come first, since a dead component keeps its health and takes no effects.
	// Health then rises from 0 to 70, which raises NeedRestored after its NeedChanged.
	const std::vector<std::string> Expected = {"Revived", "NeedChanged:Hunger", "NeedChanged:Health", "NeedRestored:Health", "EffectAdded:Stacked"};
	EXPECT_EQ(Log.Labels(), Expected);
	ASSERT_NE(Log.Find("EffectAdded", "Stacked"), nullptr);
	EXPECT_EQ(Log.Find("EffectAdded", "Stacked")->Numbers[0], 2.f);
}

TEST_F(NeedsSaveData, RunningNonConditionEffectsAreRemovedLastFirst)
{
	UPellmoorNeedsComponent* Needs = BuildSaveFixture();
	ASSERT_TRUE(Needs->AddStatusEffect(FName(TEXT("Timed")), 0.f, 1));
	ASSERT_TRUE(Needs->AddStatusEffect(FName(TEXT("Permanent")), 0.f, 1));
	FNeedsEventLog Log(*Needs);
	// A default record names no needs and no effects. Needs it does not mention stay as they are,
	// while running effects it does not mention are removed.
	ASSERT_TRUE(Needs->LoadSaveData(FPellmoorNeedsSaveData()));
	const std::vector<std::string> Expected = {"EffectRemoved:Permanent", "EffectRemoved:Timed"};
	EXPECT_EQ(Log.Labels(), Expected);
	EXPECT_TRUE(Needs->GetActiveStatusEffects().IsEmpty());
}

// Saved stacks are brought into 1..cap of the definition: a count of INT32_MAX would overflow when a stack is added.
TEST_F(NeedsSaveData, SavedStacksAreKeptToTheCap)
{
	struct FCase
	{
		const char* Id;
		int32 Saved;
		int32 Loaded;
	};
	// "Stacked" has a cap of 3, so INT32_MAX loads as 3. "Timed" also has MaxStacks 3 but
	// refreshes, so its cap is 1. Counts of 0 and -5 are raised to 1.
	const FCase Cases[] = {
		{"Stacked", 0, 1},
		{"Stacked", -5, 1},
		{"Stacked", 2, 2},
		{"Stacked", std::numeric_limits<int32>::max(), 3},
		{"Timed", std::numeric_limits<int32>::max(), 1},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Saved);
		UPellmoorNeedsComponent* Needs = BuildSaveFixture();
		FPellmoorNeedsSaveData Data;
		Data.StatusEffects = {SavedEffect(Case.Id, 10.f, 30.f, Case.Saved)};
		const FHostLogCapture Log;
		ASSERT_TRUE(Needs->LoadSaveData(Data));
		EXPECT_EQ(Needs->GetStatusEffectStacks(FName(Case.Id)), Case.Loaded);
		// Only a count beyond the cap is a fault worth a warning; one below 1 is the record's documented clamp.
		EXPECT_EQ(Log.Warnings(FName(TEXT("LogPellmoorNeeds")), TEXT("stacks")).Num(), Case.Saved > Case.Loaded ? 1 : 0);
		// The return value does not matter here. What counts is that adding to the loaded count
		// stays in 1..3, where an overflow would have made it negative.
		Needs->AddStatusEffect(FName(Case.Id), 0.f, 1);
		EXPECT_GE(Needs->GetStatusEffectStacks(FName(Case.Id)), 1);
		EXPECT_LE(Needs->GetStatusEffectStacks(FName(Case.Id)), 3);
	}
}

TEST_F(NeedsSaveData, CustomEffectsOffsetAndMaximaComeFromTheRecord)
{
	UPellmoorNeedsComponent* Needs = BuildSaveFixture();
	FPellmoorNeedsStatusEffect Old;
	Old.Id = FName(TEXT("Old"));
	// "Old" is not in the record and must be gone afterwards: a load replaces the custom
	// definitions and does not merge them.
	ASSERT_TRUE(Needs->AddCustomStatusEffect(Old));
	FNeedsEventLog Log(*Needs);

	FPellmoorNeedsSaveData Data;
	FPellmoorNeedsStatusEffect Saved;
	Saved.Id = FName(TEXT("Blessed"));
	Saved.Duration = 0.f;
	Data.CustomStatusEffects = {Saved};
	// "Blessed" is defined only by the record itself, so the custom definitions must be in place
	// before the effects are added. "Unknown" has no definition anywhere and is skipped.
	Data.StatusEffects = {SavedEffect("Blessed", 0.f, 0.f), SavedEffect("Unknown", 5.f, 10.f)};
	Data.TemperatureOffset = -4.f;
	// Hunger keeps its value of 60 and only the maximum grows from 100 to 150, so no NeedChanged
	// follows. The other two names match no need and are passed over without failing the load.
	Data.Needs = {SavedNeed("Hunger", 60.f, 150.f), SavedNeed("Nothing", 1.f), SavedNeed("None", 1.f)};
	ASSERT_TRUE(Needs->LoadSaveData(Data));

	ASSERT_EQ(FAccess::CustomEffects(*Needs).Num(), 1);
	EXPECT_EQ(FAccess::CustomEffects(*Needs)[0].Id, FName(TEXT("Blessed")));
	EXPECT_TRUE(Needs->HasStatusEffect(FName(TEXT("Blessed"))));
	EXPECT_FALSE(Needs->HasStatusEffect(FName(TEXT("Unknown"))));
	EXPECT_EQ(Needs->TemperatureOffset, -4.f);
	EXPECT_EQ(FAccess::TemperatureTimer(*Needs), 1000.f);
	EXPECT_EQ(Needs->GetNeedMax(FName(TEXT("Hunger"))), 150.f);
	EXPECT_EQ(Needs->GetNeedValue(FName(TEXT("Hunger"))), 60.f);
	EXPECT_EQ(Log.Count("NeedChanged"), 0);
	for (const FPellmoorNeedsRuntimeState& State : FAccess::RuntimeStates(*Needs))
	{
		EXPECT_EQ(State.LastDrainTime, -1000.f);
	}
}

TEST_F(NeedsSaveData, ClientsAreRefusedAndRecordedOnce)
{
	// The role belongs to the owning actor, so this test needs a pawn; the ownerless component of
	// the fixture counts as authority.
	UPellmoorNeedsComponent* Needs = SpawnPawnWithNeeds([](UPellmoorNeedsComponent& Component) { NeedsSaveTest::ConfigureNeeds(Component); });
	Needs->GetOwner()->SetRole(ROLE_SimulatedProxy);
	FPellmoorNeedsSaveData Data;
	Data.Needs = {SavedNeed("Health", 10.f)};
	EXPECT_FALSE(Needs->LoadSaveData(Data));
	EXPECT_FALSE(Needs->LoadSaveData(Data));
	// The call is recorded although the slot name is empty, so the authority check comes before
	// the check of the name.
	EXPECT_FALSE(Needs->LoadFromSlot(TEXT(""), 0));
	EXPECT_EQ(Needs->GetHealth(), 80.f);
	EXPECT_TRUE(FAccess::ServerOnlyCalls(*Needs).Contains(FName(TEXT("LoadSaveData"))));
	EXPECT_TRUE(FAccess::ServerOnlyCalls(*Needs).Contains(FName(TEXT("LoadFromSlot"))));
	// Three refused calls leave two entries, because a repeated call is recorded under its name
	// only once.
	EXPECT_EQ(FAccess::ServerOnlyCalls(*Needs).Num(), 2);
	// Saving has no guard: a client keeps the state its replicated component holds.
	EXPECT_EQ(Needs->GetSaveData().Needs.Num(), 2);
}
