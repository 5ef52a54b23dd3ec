/*
 * Exercises the operations that change or read a built component's needs by name: modify, set,
 * change the maximum, add or update, remove, reset, and the queries. A typical test builds a small
 * list, attaches an event log, runs an operation and compares values, thresholds and events. To
 * learn whether an operation flushed, several tests queue a marker event first and look for it in
 * the log afterwards, so the log has to be attached before the operation. The last tests cover
 * client copies, where the mutators are refused, and ranges whose width exceeds a float.
 */
#include "NeedsComponentTestFixture.h"

#include <cfloat>
#include <functional>
#include <limits>

namespace
{
	constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
	constexpr float Infinity = std::numeric_limits<float>::infinity();

	// No test here builds a need of this name, so a NeedLow carrying it can only be the marker.
	const FName Marker(TEXT("Marker"));

	/** Queues an event of our own; whether it was dispatched tells whether the operation flushed. */
	void QueueMarker(UPellmoorNeedsComponent& Needs)
	{
		FAccess::QueueEvent(Needs, EPellmoorNeedsEventKind::NeedLow, Marker);
	}

	// Looks for the marker among the events the log received. The answer means something only if
	// the log was attached and the marker queued before the operation.
	bool Flushed(const FNeedsEventLog& Log)
	{
		return Log.Find("NeedLow", "Marker") != nullptr;
	}

	const FPellmoorNeedsRuntimeState& StateOf(const UPellmoorNeedsComponent& Needs, const char* Name)
	{
		// Need entries and runtime entries share their indices, so the distance of the found need
		// from the start of the list is the index of its state. The name has to be in the list.
		const FPellmoorNeedsDefinition* Need = FindNeed(Needs, Name);
		return FAccess::RuntimeStates(Needs)[static_cast<int32>(Need - Needs.GetNeeds().GetData())];
	}

	FPellmoorNeedsDefinition StartingAt(const char* Name, float Start)
	{
		FPellmoorNeedsDefinition Need = DefaultNeed(Name);
		Need.StartValue = Start;
		return Need;
	}
}

class NeedOperations : public FNeedsComponentTest
{
protected:
	/** A built component whose owner is a client's copy of a pawn: every mutator meets the authority guard. */
	UPellmoorNeedsComponent* MakeClientCopy()
	{
		AActor* Owner = GetWorld().Spawn<APawn>();
		// The role has to be in place before the component is added, so that the component is a
		// client's copy from the start.
		Owner->SetRole(ROLE_AutonomousProxy);
		return AddToActor(Owner);
	}
};

TEST_F(NeedOperations, ModifyNeedAppliesWhatTheRangeAllows)
{
	struct FModifyCase
	{
		const char* What;
		const char* Need;
		float Start;
		float Delta;
		bool bDead;
		// The change that was applied, not the one asked for: 95 plus 10 stops at 100 and returns
		// 5.
		float Returned;
		float Value;
		// Whether the marker is expected to go out. Refused calls and a zero delta leave the queue
		// alone, while a valid call at the limit flushes although nothing changes.
		bool bFlushes;
	};
	const FModifyCase Cases[] = {
		{"up to the maximum", "Hunger", 95.f, 10.f, false, 5.f, 100.f, true},
		{"at the maximum nothing applies, yet it flushes", "Hunger", 100.f, 10.f, false, 0.f, 100.f, true},
		{"down", "Hunger", 50.f, -30.f, false, -30.f, 20.f, true},
		{"down to the minimum", "Hunger", 10.f, -50.f, false, -10.f, 0.f, true},
		{"a zero delta does nothing at all", "Hunger", 50.f, 0.f, false, 0.f, 50.f, false},
		{"a delta that is not a number is refused", "Hunger", 50.f, NaN, false, 0.f, 50.f, false},
		{"an infinite delta is refused", "Hunger", 50.f, -Infinity, false, 0.f, 50.f, false},
		{"names are matched without regard to case", "hUNGER", 50.f, 5.f, false, 5.f, 55.f, true},
		{"an unknown need", "Appetite", 50.f, 5.f, false, 0.f, 50.f, false},
		{"a dead character's health is left alone", "Health", 0.f, 50.f, true, 0.f, 0.f, false},
		{"a dead character's other needs still change", "Hunger", 50.f, -10.f, true, -10.f, 40.f, true},
	};
	for (const FModifyCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		// Health at its minimum makes the character dead as soon as the list is built, with no
		// call to Kill.
		UPellmoorNeedsComponent* Needs = BuildOnly({StartingAt("Health", Case.bDead ? 0.f : 100.f), StartingAt("Hunger", Case.Start)});
		ASSERT_EQ(Needs->IsDead(), Case.bDead);
		FNeedsEventLog Log(*Needs);
		QueueMarker(*Needs);

		EXPECT_EQ(Needs->ModifyNeed(FName(Case.Need), Case.Delta), Case.Returned);
		// An unknown name falls to Hunger, whose value must then still be its start of 50.
		const char* Changed = Case.bDead && FName(Case.Need) == FName(TEXT("Health")) ? "Health" : "Hunger";
		EXPECT_FLOAT_EQ(NeedValue(*Needs, Changed), Case.Value);
		EXPECT_EQ(Flushed(Log), Case.bFlushes);
		// A change event needs a real change: at the maximum the marker goes out but no
		// NeedChanged does.
		EXPECT_EQ(Log.Count("NeedChanged"), Case.Returned != 0.f ? 1 : 0);
	}
}

TEST_F(NeedOperations, LoweringAValueRestartsTheRegenerationDelay)
{
	UPellmoorNeedsComponent* Needs = BuildOnly({StartingAt("Hunger", 50.f), StartingAt("Thirst", 50.f)});
	// Moves the clock on, so that a drain recorded below carries the time of this tick. The tick
	// itself leaves both entries at -1000, as the next checks show.
	FAccess::SimulateTick(*Needs, 5.f);
	const float Clock = FAccess::Clock(*Needs);

	Needs->ModifyNeed(TEXT("Hunger"), 5.f);
	Needs->SetNeedValue(TEXT("Thirst"), 90.f);
	EXPECT_EQ(StateOf(*Needs, "Hunger").LastDrainTime, -1000.f);
	EXPECT_EQ(StateOf(*Needs, "Thirst").LastDrainTime, -1000.f);

	Needs->ModifyNeed(TEXT("Hunger"), -5.f);
	// 10 is below the current 90, so setting a value counts as a drain just like a negative delta.
	Needs->SetNeedValue(TEXT("Thirst"), 10.f);
	EXPECT_EQ(StateOf(*Needs, "Hunger").LastDrainTime, Clock);
	EXPECT_EQ(StateOf(*Needs, "Thirst").LastDrainTime, Clock);
}

TEST_F(NeedOperations, SetNeedValueClampsAndRefusesWhatItMustNotTouch)
{
	struct FSetCase
	{
		const char* What;
		const char* Need;
		float NewValue;
		bool bDead;
		float Hunger;
		float Health;
		bool bFlushes;
	};
	// Finite values are clamped to the range of 0 to 100, so 300 gives 100 and -3 gives 0, while
	// values that are not finite are refused and change nothing.
	const FSetCase Cases[] = {
		{"within the range", "Hunger", 30.f, false, 30.f, 100.f, true},
		{"above the maximum", "Hunger", 300.f, false, 100.f, 100.f, true},
		{"below the minimum", "Hunger", -3.f, false, 0.f, 100.f, true},
		{"not a number", "Hunger", NaN, false, 50.f, 100.f, false},
		{"infinite", "Hunger", Infinity, false, 50.f, 100.f, false},
		{"a dead character's health", "Health", 80.f, true, 50.f, 0.f, false},
		{"another need of a dead character", "Hunger", 70.f, true, 70.f, 0.f, true},
		{"an unknown need", "Appetite", 70.f, false, 50.f, 100.f, false},
	};
	for (const FSetCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		UPellmoorNeedsComponent* Needs = BuildOnly({StartingAt("Health", Case.bDead ? 0.f : 100.f), StartingAt("Hunger", 50.f)});
		FNeedsEventLog Log(*Needs);
		QueueMarker(*Needs);
		Needs->SetNeedValue(FName(Case.Need), Case.NewValue);
		EXPECT_EQ(NeedValue(*Needs, "Hunger"), Case.Hunger);
		EXPECT_EQ(NeedValue(*Needs, "Health"), Case.Health);
		EXPECT_EQ(Flushed(Log), Case.bFlushes);
	}
}

TEST_F(NeedOperations, SetNeedMaxMovesTheRangeAndRetestsTheThresholds)
{
	struct FMaxCase
	{
		const char* What;
		float Start;
		float NewMax;
		bool bKeepPercent;
		float Value;
		float Max;
		std::vector<std::string> Events;
	};
	// Keeping the fraction scales the value with the range: 80 of 100 is 0.8, and 0.8 of 50 is 40.
	// Without it the value stays and is clamped if needed. 30 then drops from 0.3 to 0.15 of the
	// range, which raises NeedLow without a NeedChanged. With -5 the maximum is lifted to 0.0001
	// above the minimum of 0, and the value clamped to it is near enough to the minimum to count
	// as empty.
	const std::vector<FMaxCase> Cases = {
		{"raised keeping the fraction", 50.f, 200.f, true, 100.f, 200.f, {"NeedChanged:Hunger"}},
		{"lowered below the value", 80.f, 50.f, false, 50.f, 50.f, {"NeedChanged:Hunger"}},
		{"lowered keeping the fraction", 80.f, 50.f, true, 40.f, 50.f, {"NeedChanged:Hunger"}},
		{"raised without the fraction: the value stays and becomes low", 30.f, 200.f, false, 30.f, 200.f, {"NeedLow:Hunger"}},
		{"a negative maximum gives the smallest range", 80.f, -5.f, false, 0.0001f, 0.0001f, {"NeedChanged:Hunger", "NeedEmpty:Hunger"}},
		{"a maximum that is not a number is refused", 80.f, NaN, true, 80.f, 100.f, {}},
		{"an infinite maximum is refused", 80.f, Infinity, false, 80.f, 100.f, {}},
	};
	for (const FMaxCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		UPellmoorNeedsComponent* Needs = BuildOnly({StartingAt("Hunger", Case.Start)});
		FNeedsEventLog Log(*Needs);
		Needs->SetNeedMax(TEXT("Hunger"), Case.NewMax, Case.bKeepPercent);
		EXPECT_FLOAT_EQ(NeedValue(*Needs, "Hunger"), Case.Value);
		EXPECT_FLOAT_EQ(Needs->GetNeedMax(TEXT("Hunger")), Case.Max);
		EXPECT_EQ(Log.Labels(), Case.Events);
	}

	UPellmoorNeedsComponent* Needs = BuildOnly({StartingAt("Hunger", 80.f)});
	FNeedsEventLog Log(*Needs);
	Needs->SetNeedMax(TEXT("Hunger"), 50.f, false);
	ASSERT_EQ(Log.Count("NeedChanged"), 1);
	// The event carries the new value first and the old one second.
	EXPECT_EQ(Log.Of("NeedChanged")[0].Numbers, (TArray<float>{50.f, 80.f}));
}

TEST_F(NeedOperations, AddOrUpdateNeedKeepsTheClampedCurrentValueQuietly)
{
	UPellmoorNeedsComponent* Needs = BuildOnly({StartingAt("Health", 100.f), StartingAt("Hunger", 80.f)});
	FAccess::SimulateTick(*Needs, 5.f);
	Needs->ModifyNeed(TEXT("Hunger"), -1.f);
	const float LastDrain = StateOf(*Needs, "Hunger").LastDrainTime;
	const int32 Revision = FAccess::NeedsRevision(*Needs);
	FNeedsEventLog Log(*Needs);

	FPellmoorNeedsDefinition Update = MakeNeed("Hunger", 0.f, 50.f, 10.f);
	Update.DecayPerMinute = 7.f;
	// Value and bSwitchedOff belong to the running component, so what the record brings is ignored
	// for both. The start value of 10 is not used either, as the need already exists.
	Update.Value = 3.f;
	Update.bSwitchedOff = true;
	Needs->AddOrUpdateNeed(Update);

	const FPellmoorNeedsDefinition* Hunger = FindNeed(*Needs, "Hunger");
	ASSERT_NE(Hunger, nullptr);
	// The value left by the calls above is over the new maximum, so it is clamped to 50, and no
	// change event reports it.
	EXPECT_EQ(Hunger->Value, 50.f);
	EXPECT_EQ(Hunger->MaxValue, 50.f);
	EXPECT_EQ(Hunger->DecayPerMinute, 7.f);
	EXPECT_FALSE(Hunger->bSwitchedOff);
	EXPECT_EQ(StateOf(*Needs, "Hunger").LastDrainTime, LastDrain);
	EXPECT_EQ(FAccess::NeedsRevision(*Needs), Revision + 1);
	EXPECT_EQ(NeedNames(*Needs), (std::vector<std::string>{"Health", "Hunger"}));
	EXPECT_EQ(Log.Count("NeedChanged"), 0);

	// A range that leaves the kept value empty raises the threshold events, still without a value change.
	Needs->AddOrUpdateNeed(MakeNeed("Hunger", 60.f, 100.f, 100.f));
	// The kept 50 lies below the new minimum and is lifted to 60, the bottom of the range, hence
	// empty and low.
	EXPECT_EQ(NeedValue(*Needs, "Hunger"), 60.f);
	EXPECT_EQ(Log.Labels(), (std::vector<std::string>{"NeedEmpty:Hunger", "NeedLow:Hunger"}));
}

TEST_F(NeedOperations, AddOrUpdateNeedStartsANewNeedAtItsClampedStartValue)
{
	struct FNewCase
	{
		const char* What;
		float Min;
		float Max;
		float Start;
		float Value;
		float ExpectedMax;
	};
	// In the last case the maximum is lifted to 0.0001 above the minimum, which is 10.0001, and
	// the start of 50 is clamped down to that.
	const FNewCase Cases[] = {
		{"the start value, not the record's value", 0.f, 100.f, 70.f, 70.f, 100.f},
		{"a start above the maximum", 0.f, 100.f, 500.f, 100.f, 100.f},
		{"a start below the minimum", 10.f, 100.f, 0.f, 10.f, 100.f},
		{"a maximum below the minimum", 10.f, 5.f, 50.f, 10.0001f, 10.0001f},
	};
	for (const FNewCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		UPellmoorNeedsComponent* Needs = BuildOnly({StartingAt("Health", 100.f)});
		FNeedsEventLog Log(*Needs);
		FPellmoorNeedsDefinition Mood = MakeNeed("Mood", Case.Min, Case.Max, Case.Start);
		// Only there to be ignored: a new need begins at its start value, clamped to the range.
		Mood.Value = 33.f;
		Needs->AddOrUpdateNeed(Mood);
		EXPECT_FLOAT_EQ(NeedValue(*Needs, "Mood"), Case.Value);
		EXPECT_FLOAT_EQ(Needs->GetNeedMax(TEXT("Mood")), Case.ExpectedMax);
		EXPECT_EQ(FAccess::RuntimeStates(*Needs).Num(), Needs->GetNeeds().Num());
		EXPECT_TRUE(Log.Labels().empty()) << ::testing::PrintToString(Log.Labels());
	}

	// The thresholds of a new need are set without events.
	UPellmoorNeedsComponent* Needs = BuildOnly({StartingAt("Health", 100.f)});
	FNeedsEventLog Log(*Needs);
	Needs->AddOrUpdateNeed(MakeNeed("Mood", 0.f, 100.f, 0.f));
	EXPECT_TRUE(StateOf(*Needs, "Mood").bEmpty);
	EXPECT_TRUE(StateOf(*Needs, "Mood").bLow);
	EXPECT_TRUE(Log.Labels().empty());

	// The switch comes from the features.
	FPellmoorNeedsFeatures Features;
	// Disabled before the need exists, to show that the features are consulted when a need is
	// added later. The need is then in the list but inactive.
	Features.DisabledNeeds.Add(TEXT("Focus"));
	Needs->SetFeatures(Features);
	Needs->AddOrUpdateNeed(MakeNeed("Focus"));
	EXPECT_TRUE(Needs->HasNeed(TEXT("Focus")));
	EXPECT_FALSE(Needs->IsNeedActive(TEXT("Focus")));
}

TEST_F(NeedOperations, AddOrUpdateNeedRefusesRecordsItCannotUse)
{
	struct FRefusedCase
	{
		const char* What;
		std::function<void(FPellmoorNeedsDefinition&)> Spoil;
	};
	const std::vector<FRefusedCase> Cases = {
		{"no name", [](FPellmoorNeedsDefinition& Need) { Need.Name = NAME_None; }},
		{"a maximum that is not a number", [](FPellmoorNeedsDefinition& Need) { Need.MaxValue = NaN; }},
		{"an infinite start value", [](FPellmoorNeedsDefinition& Need) { Need.StartValue = Infinity; }},
		{"a decay that is not a number", [](FPellmoorNeedsDefinition& Need) { Need.DecayPerMinute = NaN; }},
		{"an infinite threshold damage", [](FPellmoorNeedsDefinition& Need) { Need.WhenEmpty.HealthDamagePerMinute = Infinity; }},
		{"a speed factor that is not a number", [](FPellmoorNeedsDefinition& Need) { Need.WhenFull.MovementSpeedMultiplier = NaN; }},
	};
	for (const FRefusedCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		UPellmoorNeedsComponent* Needs = BuildOnly({StartingAt("Hunger", 40.f)});
		FNeedsEventLog Log(*Needs);
		QueueMarker(*Needs);
		const int32 Revision = FAccess::NeedsRevision(*Needs);
		// If this record were accepted, Hunger would drop from 40 to 10 and its maximum from 100
		// to 10, so a refusal shows in the checks.
		FPellmoorNeedsDefinition Record = MakeNeed("Hunger", 0.f, 10.f, 10.f);
		Case.Spoil(Record);
		Needs->AddOrUpdateNeed(Record);
		EXPECT_EQ(NeedNames(*Needs), (std::vector<std::string>{"Hunger"}));
		EXPECT_EQ(NeedValue(*Needs, "Hunger"), 40.f);
		EXPECT_EQ(Needs->GetNeedMax(TEXT("Hunger")), 100.f);
		EXPECT_EQ(FAccess::NeedsRevision(*Needs), Revision);
		EXPECT_FALSE(Flushed(Log));
	}
}

TEST_F(NeedOperations, HealthAddedOrUpdatedAtItsMinimumDies)
{
	struct FDeathCase
	{
		const char* What;
		bool bHealthExists;
		// Both records put Health exactly at its minimum: the new need starts at 0 in a range of 0
		// to 100, and in the update the kept value of 100 meets the new minimum of 100.
		FPellmoorNeedsDefinition Record;
	};
	const FDeathCase Cases[] = {
		{"a new health need starting empty", false, MakeNeed("Health", 0.f, 100.f, 0.f)},
		{"the health need's minimum raised to its value", true, MakeNeed("Health", 100.f, 200.f, 200.f)},
	};
	for (const FDeathCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		UPellmoorNeedsComponent* Needs = Case.bHealthExists ? BuildOnly({StartingAt("Health", 100.f)}) : BuildOnly({StartingAt("Hunger", 50.f)});
		FNeedsEventLog Log(*Needs);
		Needs->AddOrUpdateNeed(Case.Record);
		EXPECT_TRUE(Needs->IsDead());
		EXPECT_EQ(Log.Count("Death"), 1);
	}
}

TEST_F(NeedOperations, RemoveNeedQueuesNothingAndDoesNotFlush)
{
	// Hunger is built empty and stands between the others, so a removal that left the runtime
	// entries out of step would give Thirst a wrong state.
	UPellmoorNeedsComponent* Needs = BuildOnly({StartingAt("Health", 100.f), StartingAt("Hunger", 0.f), StartingAt("Thirst", 50.f)});
	FNeedsEventLog Log(*Needs);
	QueueMarker(*Needs);
	const int32 Revision = FAccess::NeedsRevision(*Needs);

	EXPECT_TRUE(Needs->RemoveNeed(TEXT("hunger")));
	EXPECT_FALSE(Needs->RemoveNeed(TEXT("Hunger")));
	EXPECT_FALSE(Needs->RemoveNeed(NAME_None));
	EXPECT_EQ(NeedNames(*Needs), (std::vector<std::string>{"Health", "Thirst"}));
	EXPECT_EQ(FAccess::RuntimeStates(*Needs).Num(), 2);
	// The runtime entries stay with their needs: Thirst's entry is not Hunger's empty one.
	EXPECT_FALSE(StateOf(*Needs, "Thirst").bEmpty);
	// Three calls but one removal: those that find nothing leave the revision as it was.
	EXPECT_EQ(FAccess::NeedsRevision(*Needs), Revision + 1);
	EXPECT_FALSE(Flushed(Log));

	EXPECT_TRUE(Needs->RemoveNeed(TEXT("Health")));
	EXPECT_EQ(Needs->GetHealth(), 0.f);
	EXPECT_EQ(Needs->GetMaxHealth(), 0.f);
	EXPECT_EQ(Needs->GetHealthPercent(), 0.f);
	EXPECT_FALSE(Flushed(Log));

	// The queued events wait for the next flush.
	Needs->ModifyNeed(TEXT("Thirst"), 1.f);
	EXPECT_TRUE(Flushed(Log));
}

TEST_F(NeedOperations, ResetNeedsOnADeadCharacterResetsAllButHealth)
{
	FPellmoorNeedsDefinition Hunger = StartingAt("Hunger", 60.f);
	UPellmoorNeedsComponent* Needs = BuildOnly({StartingAt("Health", 100.f), Hunger, StartingAt("Thirst", 70.f)});
	FPellmoorNeedsFeatures NoThirst;
	NoThirst.bThirst = false;
	Needs->SetFeatures(NoThirst);
	FAccess::SimulateTick(*Needs, 5.f);
	Needs->ModifyNeed(TEXT("Hunger"), -50.f);
	Needs->ModifyNeed(TEXT("Thirst"), -50.f);
	Needs->ModifyNeed(TEXT("Health"), -100.f);
	ASSERT_TRUE(Needs->IsDead());
	FNeedsEventLog Log(*Needs);

	Needs->ResetNeeds();
	EXPECT_EQ(NeedValue(*Needs, "Hunger"), 60.f);
	EXPECT_EQ(NeedValue(*Needs, "Thirst"), 70.f) << "switched-off needs are reset too";
	EXPECT_EQ(NeedValue(*Needs, "Health"), 0.f);
	EXPECT_EQ(StateOf(*Needs, "Hunger").LastDrainTime, -1000.f);
	EXPECT_TRUE(Needs->IsDead());
	EXPECT_EQ(Log.Count("Revived"), 0);
	// Hunger and Thirst each changed. Health, left at 0, adds no event.
	EXPECT_EQ(Log.Count("NeedChanged"), 2);
}

TEST_F(NeedOperations, QueriesFindNeedsByNameSwitchedOffOrNot)
{
	FPellmoorNeedsDefinition Temperature = StartingAt("Temperature", 40.f);
	UPellmoorNeedsComponent* Needs = BuildOnly({StartingAt("Health", 25.f), StartingAt("Hunger", 0.f), StartingAt("Thirst", 100.f), Temperature});
	FPellmoorNeedsFeatures NoHunger;
	NoHunger.bHunger = false;
	Needs->SetFeatures(NoHunger);

	struct FQueryCase
	{
		const char* Need;
		bool bHas;
		bool bActive;
		bool bEmpty;
		bool bFull;
		bool bLow;
		float Value;
		float Percent;
	};
	const FQueryCase Cases[] = {
		{"health", true, true, false, false, true, 25.f, 0.25f},
		{"HUNGER", true, false, true, false, true, 0.f, 0.f},
		{"Thirst", true, true, false, true, false, 100.f, 1.f},
		// The scale runs from -20 to 50 with comfort from 8 to 36: too hot is low, but neither empty nor at the maximum.
		{"Temperature", true, true, false, false, true, 40.f, 60.f / 70.f},
		{"Appetite", false, false, false, false, false, 0.f, 0.f},
		{"None", false, false, false, false, false, 0.f, 0.f},
	};
	for (const FQueryCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Need);
		const FName Name(Case.Need);
		EXPECT_EQ(Needs->HasNeed(Name), Case.bHas);
		EXPECT_EQ(Needs->IsNeedActive(Name), Case.bActive);
		EXPECT_EQ(Needs->IsNeedEmpty(Name), Case.bEmpty);
		EXPECT_EQ(Needs->IsNeedFull(Name), Case.bFull);
		EXPECT_EQ(Needs->IsNeedLow(Name), Case.bLow);
		EXPECT_EQ(Needs->GetNeedValue(Name), Case.Value);
		EXPECT_FLOAT_EQ(Needs->GetNeedPercent(Name), Case.Percent);
		// Filled beforehand, so a failed lookup can be seen to leave it alone: the name stays
		// Untouched and the value 100.
		FPellmoorNeedsDefinition Out = MakeNeed("Untouched");
		EXPECT_EQ(Needs->GetNeed(Name, Out), Case.bHas);
		EXPECT_EQ(Out.Name, Case.bHas ? Name : FName(TEXT("Untouched")));
		EXPECT_EQ(Out.Value, Case.bHas ? Case.Value : 100.f);
	}
	EXPECT_FLOAT_EQ(Needs->GetHealthPercent(), 0.25f);
	EXPECT_EQ(Needs->GetMaxHealth(), 100.f);
	// Two calls give the same address, so the getter hands out the list itself and not a copy.
	EXPECT_EQ(&Needs->GetNeeds(), &Needs->GetNeeds());

	// A switched-off need can still be changed by name.
	EXPECT_EQ(Needs->ModifyNeed(TEXT("Hunger"), 10.f), 10.f);
}

TEST_F(NeedOperations, ClientCopiesRefuseEveryMutatorAndRecordItOnce)
{
	UPellmoorNeedsComponent* Needs = MakeClientCopy();
	// A copy, not a reference, since it has to keep the values from before the calls.
	const TArray<FPellmoorNeedsDefinition> Before = Needs->GetNeeds();
	FNeedsEventLog Log(*Needs);
	// The second round repeats the six calls. The set keeps each name once, so the count stays at
	// 6.
	for (int32 Round = 0; Round < 2; ++Round)
	{
		Needs->AddOrUpdateNeed(MakeNeed("Mood"));
		EXPECT_FALSE(Needs->RemoveNeed(TEXT("Hunger")));
		EXPECT_EQ(Needs->ModifyNeed(TEXT("Hunger"), -10.f), 0.f);
		Needs->SetNeedValue(TEXT("Hunger"), 10.f);
		Needs->SetNeedMax(TEXT("Hunger"), 10.f, false);
		Needs->ResetNeeds();
	}
	const TSet<FName>& Refused = FAccess::ServerOnlyCalls(*Needs);
	EXPECT_EQ(Refused.Num(), 6);
	for (const char* Name : {"AddOrUpdateNeed", "RemoveNeed", "ModifyNeed", "SetNeedValue", "SetNeedMax", "ResetNeeds"})
	{
		EXPECT_TRUE(Refused.Contains(FName(Name))) << Name;
	}
	ASSERT_EQ(Needs->GetNeeds().Num(), Before.Num());
	for (int32 Index = 0; Index < Before.Num(); ++Index)
	{
		EXPECT_EQ(Needs->GetNeeds()[Index].Value, Before[Index].Value);
		EXPECT_EQ(Needs->GetNeeds()[Index].MaxValue, Before[Index].MaxValue);
	}
	EXPECT_TRUE(Log.Labels().empty());
}

// Keeping the percent over a range that spans every float used to compute an infinite width and lose the value.
TEST_F(NeedOperations, KeepingThePercentOverTheWidestRangeKeepsTheValue)
{
	UPellmoorNeedsComponent* Needs = Build();
	// From -FLT_MAX to FLT_MAX the width is twice FLT_MAX, which overflows to infinity in a float.
	Needs->AddOrUpdateNeed(MakeNeed("Wide", -FLT_MAX, FLT_MAX, 0.f));
	ASSERT_EQ(NeedValue(*Needs, "Wide"), 0.f);
	EXPECT_EQ(Needs->GetNeedPercent(TEXT("Wide")), 0.5f);

	Needs->SetNeedMax(TEXT("Wide"), FLT_MAX / 2.f, true);
	const float Value = NeedValue(*Needs, "Wide");
	// The percent of 0.5 is kept, and the middle between -FLT_MAX and FLT_MAX / 2 is -FLT_MAX / 4.
	EXPECT_FLOAT_EQ(Value, -FLT_MAX / 4.f);
	EXPECT_FLOAT_EQ(Needs->GetNeedPercent(TEXT("Wide")), 0.5f);
	EXPECT_FALSE(Needs->IsNeedEmpty(TEXT("Wide")));
}

// Every operation that measures a health range spanning every float keeps a value inside it: the range's width is more
// than a float holds.
TEST_F(NeedOperations, OperationsOverAWholeFloatRangeKeepTheirValue)
{
	struct FWideCase
	{
		const char* What;
		std::function<void(UPellmoorNeedsComponent&)> Operation;
		float Value;
		float Percent;
	};
	const FWideCase Cases[] = {
		{"keeping the percent at the top while the maximum halves",
			[](UPellmoorNeedsComponent& Needs)
			{
				// At the top the percent is 1, so the value has to follow the maximum down to
				// FLT_MAX / 2.
				Needs.SetNeedValue(TEXT("Health"), FLT_MAX);
				Needs.SetNeedMax(TEXT("Health"), FLT_MAX / 2.f, true);
			},
			FLT_MAX / 2.f, 1.f},
		{"keeping the percent while the maximum grows back to the largest float",
			[](UPellmoorNeedsComponent& Needs)
			{
				// Narrows the range to -FLT_MAX up to 0, in which -FLT_MAX / 2 is the middle.
				// Growing it back at a percent of 0.5 puts the value at 0.
				Needs.SetNeedMax(TEXT("Health"), 0.f, false);
				Needs.SetNeedValue(TEXT("Health"), -FLT_MAX / 2.f);
				Needs.SetNeedMax(TEXT("Health"), FLT_MAX, true);
			},
			0.f, 0.5f},
		{"updating the need keeps its value",
			[](UPellmoorNeedsComponent& Needs)
			{
				// 1.0e30 is tiny beside FLT_MAX, about 3.4e38, so its percent differs from 0.5 by
				// far less than the comparison allows. The value itself must come through
				// unchanged, though the record's start is 0.
				Needs.SetNeedValue(TEXT("Health"), 1.0e30f);
				Needs.AddOrUpdateNeed(MakeNeed("Health", -FLT_MAX, FLT_MAX, 0.f));
			},
			1.0e30f, 0.5f},
		{"reviving at half the range",
			[](UPellmoorNeedsComponent& Needs)
			{
				Needs.Kill(nullptr);
				// Revive places health at the given share of the range, and the middle of this one
				// is 0.
				Needs.Revive(0.5f, false);
			},
			0.f, 0.5f},
	};
	for (const FWideCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		UPellmoorNeedsComponent* Needs = BuildOnly({MakeNeed("Health", -FLT_MAX, FLT_MAX, 0.f)});
		Case.Operation(*Needs);
		EXPECT_FLOAT_EQ(NeedValue(*Needs, "Health"), Case.Value);
		EXPECT_FLOAT_EQ(Needs->GetNeedPercent(TEXT("Health")), Case.Percent);
		EXPECT_FALSE(Needs->IsDead());
	}
}
