/*
 * Tests how a component judges an item's effect map and how it carries the map out. CanConsumeItem
 * only answers a question, while ApplyItemEffects walks the pairs in map order and changes needs
 * and status effects, so the two can disagree and are often checked side by side. Keys name a
 * need, the special "Warmth", or an effect to start or cure. Results are read from need values,
 * running effects and an event log, which is attached or reset after the setup so that it shows
 * only what the item did. The final test looks at the same meal from the server, the owner and
 * another client.
 */
#include "NeedsComponentTestFixture.h"
#include "ReplicationTestFixture.h"

#include <initializer_list>
#include <limits>
#include <utility>

namespace
{
	// Every ordered comparison with NaN is false, so a test such as "amount <= 0" does not catch
	// it. That is why it gets rows of its own beside the negative and infinite amounts.
	constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
	constexpr float Infinity = std::numeric_limits<float>::infinity();

	using FItemPairs = std::initializer_list<std::pair<const char*, float>>;

	/** An item effect map with the pairs in the given order. */
	TMap<FName, float> Item(FItemPairs Pairs)
	{
		// A TMap that has only been added to iterates in insertion order, which the order tests
		// rely on. Adding a key twice keeps one pair with the later value, and FName keys that
		// differ only in case count as the same key.
		TMap<FName, float> Effects;
		for (const std::pair<const char*, float>& Pair : Pairs)
		{
			Effects.Add(FName(Pair.first), Pair.second);
		}
		return Effects;
	}

	bool IsRunning(const UPellmoorNeedsComponent& Needs, const char* EffectId)
	{
		const FName Id(EffectId);
		return Needs.GetActiveStatusEffects().ContainsByPredicate([Id](const FPellmoorNeedsActiveEffect& Effect) { return Effect.Id == Id; });
	}
}

using NeedsItems = FNeedsComponentTest;

TEST_F(NeedsItems, AnItemIsRefusedOnlyWhenEveryStandardNeedItFeedsIsFull)
{
	struct FCanConsumeCase
	{
		const char* What;
		float Hunger;
		float Thirst;
		float Temperature;
		// Only a view of an array that lives as long as the local table. Item copies the pairs
		// into a map, so nothing may hold on to the list after the test.
		FItemPairs Pairs;
		bool bExpected;
	};
	// A refusal needs at least one standard need fed by a finite amount above zero, and all such
	// needs full. Hunger at 99.995 is 0.005 short of 100 and counts as full; at 99.9 it is 0.1
	// short and has room. Keys that feed no standard need leave nothing to refuse, so those rows
	// expect true.
	const FCanConsumeCase Cases[] = {
		{"full hunger", 100.f, 50.f, 20.f, {{"Hunger", 30.f}}, false},
		{"hunger within 0.01 of full", 99.995f, 50.f, 20.f, {{"Hunger", 30.f}}, false},
		{"hunger with room", 99.9f, 50.f, 20.f, {{"Hunger", 30.f}}, true},
		{"one of two fed needs has room", 100.f, 50.f, 20.f, {{"Hunger", 30.f}, {"Thirst", 20.f}}, true},
		{"both fed needs full", 100.f, 100.f, 20.f, {{"Hunger", 30.f}, {"Thirst", 20.f}}, false},
		{"a negative amount feeds nothing", 100.f, 100.f, 20.f, {{"Hunger", -10.f}}, true},
		{"a zero amount feeds nothing", 100.f, 100.f, 20.f, {{"Hunger", 0.f}}, true},
		{"an amount that is not a number feeds nothing", 100.f, 100.f, 20.f, {{"Hunger", NaN}}, true},
		{"an infinite amount feeds nothing", 100.f, 100.f, 20.f, {{"Hunger", Infinity}}, true},
		{"warmth on a full temperature need", 100.f, 100.f, 50.f, {{"Warmth", 5.f}}, true},
		{"a temperature need never counts", 100.f, 100.f, 50.f, {{"Temperature", 5.f}}, true},
		{"a key that names no need", 100.f, 100.f, 20.f, {{"Sweets", 5.f}}, true},
		{"only an effect key", 100.f, 100.f, 20.f, {{"Effect.WellFed", 0.f}}, true},
		{"a cure of an effect that is not running", 100.f, 100.f, 20.f, {{"Cure.Poisoned", 0.f}}, true},
		{"a cure does not lift a full need's refusal", 100.f, 100.f, 20.f, {{"Hunger", 30.f}, {"Cure.Poisoned", 0.f}}, false},
	};
	for (const FCanConsumeCase& Case : Cases)
	{
		UPellmoorNeedsComponent* Needs = Build();
		Needs->SetNeedValue(TEXT("Hunger"), Case.Hunger);
		Needs->SetNeedValue(TEXT("Thirst"), Case.Thirst);
		Needs->SetNeedValue(TEXT("Temperature"), Case.Temperature);
		EXPECT_EQ(Needs->CanConsumeItem(TEXT("Snack"), Item(Case.Pairs)), Case.bExpected) << Case.What;
	}
}

TEST_F(NeedsItems, CuringARunningEffectMakesAnyItemConsumable)
{
	// Hunger is full in a newly built component, so the first pair alone would be refused. The
	// cure must lift that refusal whether it comes before or after the food, which means that a
	// full need found early cannot settle the answer.
	const FItemPairs Orders[] = {
		{{"Hunger", 30.f}, {"Cure.Poisoned", 0.f}},
		{{"cure.poisoned", 0.f}, {"Hunger", 30.f}},
	};
	for (const FItemPairs& Pairs : Orders)
	{
		UPellmoorNeedsComponent* Needs = Build();
		ASSERT_TRUE(Needs->AddStatusEffect(TEXT("Poisoned"), 0.f, 1));
		EXPECT_TRUE(Needs->CanConsumeItem(TEXT("Antidote"), Item(Pairs)));
	}
}

TEST_F(NeedsItems, TheComponentsStateDecidesBeforeTheMap)
{
	const TMap<FName, float> FullHunger = Item({{"Hunger", 30.f}});

	UPellmoorNeedsComponent* Dead = Build();
	Dead->Kill(nullptr);
	// The map holds no need at all, so the refusal can come only from the death.
	EXPECT_FALSE(Dead->CanConsumeItem(TEXT("Snack"), Item({{"Effect.WellFed", 0.f}})));
	EXPECT_FALSE(Dead->ApplyItemEffects(TEXT("Snack"), Item({{"Effect.WellFed", 0.f}})));

	UPellmoorNeedsComponent* Greedy = Build([](UPellmoorNeedsComponent& Needs) { Needs.bAllowConsumingWhenFull = true; });
	FNeedsEventLog GreedyLog(*Greedy);
	EXPECT_TRUE(Greedy->CanConsumeItem(TEXT("Snack"), FullHunger));
	// Permission to eat when full does not make the meal do anything: hunger cannot rise above its
	// maximum, so nothing is consumed and no event is raised.
	EXPECT_FALSE(Greedy->ApplyItemEffects(TEXT("Snack"), FullHunger));
	EXPECT_TRUE(GreedyLog.Labels().empty());

	UPellmoorNeedsComponent* NoConsumables = Build([](UPellmoorNeedsComponent& Needs)
	{
		Needs.bOverrideFeatures = true;
		Needs.FeatureOverride.bConsumables = false;
	});
	// Makes room for the food, so that the failure below is due to the consumables switch and not
	// to a full need.
	NoConsumables->SetNeedValue(TEXT("Hunger"), 50.f);
	FNeedsEventLog NoConsumablesLog(*NoConsumables);
	// The switch does not affect the question, only the effect. A caller cannot take true as a
	// promise that the item will be used up.
	EXPECT_TRUE(NoConsumables->CanConsumeItem(TEXT("Snack"), FullHunger));
	EXPECT_FALSE(NoConsumables->ApplyItemEffects(TEXT("Snack"), FullHunger));
	EXPECT_EQ(NeedValue(*NoConsumables, "Hunger"), 50.f);
	EXPECT_TRUE(NoConsumablesLog.Labels().empty());

	UPellmoorNeedsComponent* HungerOff = Build([](UPellmoorNeedsComponent& Needs)
	{
		Needs.bOverrideFeatures = true;
		Needs.FeatureOverride.bHunger = false;
	});
	// Hunger still stands at its maximum here, but a switched-off need does not count as fed and
	// so cannot cause a refusal.
	EXPECT_TRUE(HungerOff->CanConsumeItem(TEXT("Snack"), FullHunger));
	// Setting the value directly works on a switched-off need; feeding it through an item does
	// not, so the 50 must remain.
	HungerOff->SetNeedValue(TEXT("Hunger"), 50.f);
	EXPECT_FALSE(HungerOff->ApplyItemEffects(TEXT("Snack"), FullHunger));
	EXPECT_EQ(NeedValue(*HungerOff, "Hunger"), 50.f);
}

TEST_F(NeedsItems, BerriesGiveExactlyTheirEventsInMapOrder)
{
	UPellmoorNeedsComponent* Needs = Build();
	Needs->SetNeedValue(TEXT("Hunger"), 50.f);
	Needs->SetNeedValue(TEXT("Thirst"), 50.f);
	FNeedsEventLog Log(*Needs);

	const TMap<FName, float> Berries = Item({{"Hunger", 30.f}, {"Thirst", 5.f}, {"Effect.WellFed", 0.f}});
	ASSERT_TRUE(Needs->CanConsumeItem(TEXT("Berries"), Berries));
	EXPECT_TRUE(Needs->ApplyItemEffects(TEXT("Berries"), Berries));

	// The effect is added although the need pairs before it already changed something.
	EXPECT_EQ(Log.Labels(), (std::vector<std::string>{"NeedChanged:Hunger", "NeedChanged:Thirst", "EffectAdded:WellFed", "ItemConsumed:Berries"}));
	ASSERT_EQ(Log.Events().Num(), 4);
	// The new value comes first, then the old one: 50 plus 30 gives 80.
	EXPECT_EQ(Log.Events()[0].Numbers, (TArray<float>{80.f, 50.f}));
	EXPECT_EQ(Log.Events()[1].Numbers, (TArray<float>{55.f, 50.f}));
	EXPECT_EQ(Log.Events()[2].Numbers, (TArray<float>{1.f}));
	// The pair carried 0, which selects the effect's own duration of 300 instead of ending it at
	// once.
	EXPECT_FLOAT_EQ(Needs->GetStatusEffectRemainingTime(TEXT("WellFed")), 300.f);
}

TEST_F(NeedsItems, PairsActOneAfterAnotherInMapOrder)
{
	struct FOrderCase
	{
		const char* What;
		bool bRunningBefore;
		FItemPairs Pairs;
		std::vector<std::string> Events;
		bool bRunningAfter;
	};
	// A refresh of a running effect raises EffectAdded just as a new one does, while a cure with
	// nothing to cure raises no event. In the first row the effect is gone again at the end, yet
	// the item counts as consumed, because a pair changed something on the way. ItemConsumed comes
	// once, after the events of the pairs.
	const FOrderCase Cases[] = {
		{"added, then cured again", false, {{"Effect.WellFed", 0.f}, {"Cure.WellFed", 0.f}},
			{"EffectAdded:WellFed", "EffectRemoved:WellFed", "ItemConsumed:Stew"}, false},
		{"a cure of nothing, then added", false, {{"Cure.WellFed", 0.f}, {"Effect.WellFed", 0.f}},
			{"EffectAdded:WellFed", "ItemConsumed:Stew"}, true},
		{"cured, then added anew", true, {{"Cure.WellFed", 0.f}, {"Effect.WellFed", 0.f}},
			{"EffectRemoved:WellFed", "EffectAdded:WellFed", "ItemConsumed:Stew"}, true},
		{"refreshed, then cured", true, {{"Effect.WellFed", 0.f}, {"Cure.WellFed", 0.f}},
			{"EffectAdded:WellFed", "EffectRemoved:WellFed", "ItemConsumed:Stew"}, false},
	};
	for (const FOrderCase& Case : Cases)
	{
		UPellmoorNeedsComponent* Needs = Build();
		if (Case.bRunningBefore)
		{
			ASSERT_TRUE(Needs->AddStatusEffect(TEXT("WellFed"), 0.f, 1)) << Case.What;
		}
		FNeedsEventLog Log(*Needs);
		EXPECT_TRUE(Needs->ApplyItemEffects(TEXT("Stew"), Item(Case.Pairs))) << Case.What;
		EXPECT_EQ(Log.Labels(), Case.Events) << Case.What;
		EXPECT_EQ(IsRunning(*Needs, "WellFed"), Case.bRunningAfter) << Case.What;
	}
}

TEST_F(NeedsItems, EffectKeysTakeTheirDurationAndIgnoreCase)
{
	struct FDurationCase
	{
		const char* Key;
		float Value;
		float Remaining;
	};
	// A value above zero replaces the effect's duration; zero and negative values fall back to it.
	// Case is ignored in the prefix as well as in the effect's name.
	const FDurationCase Cases[] = {
		{"Effect.WellFed", 120.f, 120.f},
		{"Effect.WellFed", 0.f, 300.f},
		{"Effect.WellFed", -1.f, 300.f},
		{"eFFECT.wELLfED", 120.f, 120.f},
		{"EFFECT.WELLFED", 0.f, 300.f},
	};
	for (const FDurationCase& Case : Cases)
	{
		UPellmoorNeedsComponent* Needs = Build();
		EXPECT_TRUE(Needs->ApplyItemEffects(TEXT("Meal"), Item({{Case.Key, Case.Value}}))) << Case.Key;
		EXPECT_FLOAT_EQ(Needs->GetStatusEffectRemainingTime(TEXT("WellFed")), Case.Remaining) << Case.Key << " " << Case.Value;
	}

	UPellmoorNeedsComponent* Needs = Build();
	// Neither key starts anything, so the item is not consumed. The unknown effect is remembered
	// by name, while the prefix with no name after it leaves no entry, hence the count of 1.
	EXPECT_FALSE(Needs->ApplyItemEffects(TEXT("Mystery"), Item({{"Effect.Glowing", 10.f}, {"Effect.", 10.f}})));
	EXPECT_TRUE(FAccess::MissingEffectIds(*Needs).Contains(FName(TEXT("Glowing"))));
	EXPECT_EQ(FAccess::MissingEffectIds(*Needs).Num(), 1);
}

TEST_F(NeedsItems, ANegativeAmountLowersTheNeedAndRestartsItsRegeneration)
{
	UPellmoorNeedsComponent* Needs = Build();
	FAccess::SimulateTick(*Needs, 5.f);
	// Read after the step instead of assumed, so the check does not depend on how far hunger fell
	// in those 5 seconds.
	const float Hunger = NeedValue(*Needs, "Hunger");
	FNeedsEventLog Log(*Needs);

	EXPECT_TRUE(Needs->ApplyItemEffects(TEXT("SaltyFish"), Item({{"Hunger", -10.f}})));
	EXPECT_FLOAT_EQ(NeedValue(*Needs, "Hunger"), Hunger - 10.f);
	// Index 2 is the place of Hunger among the default needs; a change in their order would make
	// this look at another need.
	EXPECT_EQ(FAccess::RuntimeStates(*Needs)[2].LastDrainTime, FAccess::Clock(*Needs));
	EXPECT_EQ(Log.Labels(), (std::vector<std::string>{"NeedChanged:Hunger", "ItemConsumed:SaltyFish"}));

	// A raise does not touch the regeneration delay.
	FAccess::SimulateTick(*Needs, 5.f);
	EXPECT_TRUE(Needs->ApplyItemEffects(TEXT("Bread"), Item({{"Hunger", 5.f}})));
	// The clock has reached 10 by now, but the mark still shows the 5 of the salty fish. Neither
	// the second step nor the raise moved it.
	EXPECT_EQ(FAccess::RuntimeStates(*Needs)[2].LastDrainTime, 5.f);
}

TEST_F(NeedsItems, WarmthFeedsTheFirstTemperatureNeedUnlessANeedBearsItsName)
{
	// Without a temperature need and without a need called Warmth, the amount has nowhere to go
	// and the item does nothing.
	UPellmoorNeedsComponent* NoTemperature = Build([](UPellmoorNeedsComponent& Needs) { Needs.ExcludedDefaultNeeds.Add(TEXT("Temperature")); });
	FNeedsEventLog NoTemperatureLog(*NoTemperature);
	EXPECT_FALSE(NoTemperature->ApplyItemEffects(TEXT("Tea"), Item({{"Warmth", 5.f}})));
	EXPECT_TRUE(NoTemperatureLog.Labels().empty());

	UPellmoorNeedsComponent* Needs = Build();
	FNeedsEventLog Log(*Needs);
	EXPECT_TRUE(Needs->ApplyItemEffects(TEXT("Tea"), Item({{"warmth", 5.f}})));
	EXPECT_EQ(NeedValue(*Needs, "Temperature"), 25.f);
	EXPECT_EQ(Log.Labels(), (std::vector<std::string>{"NeedChanged:Temperature", "ItemConsumed:Tea"}));

	// At the maximum the value cannot move: nothing changed, nothing consumed.
	Needs->SetNeedValue(TEXT("Temperature"), 50.f);
	// A temperature need never causes a refusal, so the answer is true even though applying the
	// tea then fails.
	ASSERT_TRUE(Needs->CanConsumeItem(TEXT("Tea"), Item({{"Warmth", 5.f}})));
	// Drops the event raised by setting the temperature to 50, which would otherwise make the log
	// non-empty.
	Log.Reset();
	EXPECT_FALSE(Needs->ApplyItemEffects(TEXT("Tea"), Item({{"Warmth", 5.f}})));
	EXPECT_TRUE(Log.Labels().empty());

	UPellmoorNeedsComponent* OwnWarmth = Build([](UPellmoorNeedsComponent& Component) { Component.Needs.Add(MakeNeed("Warmth", 0.f, 100.f, 50.f)); });
	EXPECT_TRUE(OwnWarmth->ApplyItemEffects(TEXT("Tea"), Item({{"Warmth", 5.f}})));
	// The amount goes to one need only: 50 plus 5 gives 55 here, and the temperature stays at 20.
	EXPECT_EQ(NeedValue(*OwnWarmth, "Warmth"), 55.f);
	EXPECT_EQ(NeedValue(*OwnWarmth, "Temperature"), 20.f);

	// A switched-off need of that name is not replaced by the temperature need.
	UPellmoorNeedsComponent* WarmthOff = Build([](UPellmoorNeedsComponent& Component)
	{
		Component.Needs.Add(MakeNeed("Warmth", 0.f, 100.f, 50.f));
		Component.bOverrideFeatures = true;
		Component.FeatureOverride.DisabledNeeds.Add(TEXT("Warmth"));
	});
	EXPECT_FALSE(WarmthOff->ApplyItemEffects(TEXT("Tea"), Item({{"Warmth", 5.f}})));
	EXPECT_EQ(NeedValue(*WarmthOff, "Temperature"), 20.f);
}

TEST_F(NeedsItems, ADeathInTheMiddleOfTheMapStopsTheLaterNeedPairs)
{
	// Keeps Poisoned running through the death. Otherwise the death itself would remove it, and
	// the test could not tell whether the cure pair still worked.
	UPellmoorNeedsComponent* Needs = Build([](UPellmoorNeedsComponent& Component) { Component.bClearStatusEffectsOnDeath = false; });
	ASSERT_TRUE(Needs->AddStatusEffect(TEXT("Poisoned"), 0.f, 1));
	FNeedsEventLog Log(*Needs);

	// The first pair kills. After that Thirst stays at 100 and WellFed is not added, but the cure
	// still takes effect, and ItemConsumed is raised at the end although the component is dead.
	const TMap<FName, float> Toadstool = Item({{"Health", -1000.f}, {"Thirst", -20.f}, {"Effect.WellFed", 0.f}, {"Cure.Poisoned", 0.f}});
	EXPECT_TRUE(Needs->ApplyItemEffects(TEXT("Toadstool"), Toadstool));
	EXPECT_TRUE(Needs->IsDead());
	EXPECT_EQ(NeedValue(*Needs, "Thirst"), 100.f);
	EXPECT_FALSE(IsRunning(*Needs, "WellFed"));
	EXPECT_FALSE(IsRunning(*Needs, "Poisoned"));
	EXPECT_EQ(Log.Labels(), (std::vector<std::string>{"NeedChanged:Health", "NeedEmpty:Health", "NeedLow:Health", "Death", "EffectRemoved:Poisoned",
		"ItemConsumed:Toadstool"}));
}

TEST_F(NeedsItems, NumbersThatAreNotFiniteChangeNothing)
{
	// Effect durations differ here from zero and negative ones: a value that is not finite does
	// not fall back to 300 but keeps the effect from starting.
	const FItemPairs Items[] = {
		{{"Health", NaN}},
		{{"Health", -Infinity}},
		{{"Hunger", Infinity}},
		{{"Effect.WellFed", NaN}},
		{{"Effect.WellFed", Infinity}},
		{{"Warmth", NaN}},
	};
	for (const FItemPairs& Pairs : Items)
	{
		UPellmoorNeedsComponent* Needs = Build();
		// With hunger at its maximum, an infinite amount could not raise it and the check would
		// prove nothing; at 50 a wrong raise is visible.
		Needs->SetNeedValue(TEXT("Hunger"), 50.f);
		const TArray<FPellmoorNeedsDefinition> Before = Needs->GetNeeds();
		FNeedsEventLog Log(*Needs);
		const char* Key = Pairs.begin()->first;
		EXPECT_FALSE(Needs->ApplyItemEffects(TEXT("Odd"), Item(Pairs))) << Key;
		EXPECT_FALSE(Needs->IsDead()) << Key;
		EXPECT_TRUE(Log.Labels().empty()) << Key;
		for (int32 Index = 0; Index < Before.Num(); ++Index)
		{
			EXPECT_EQ(Needs->GetNeeds()[Index].Value, Before[Index].Value) << Key;
		}
	}
}

TEST_F(NeedsItems, OnlyTheAuthorityAppliesItems)
{
	AActor* Remote = GetWorld().Spawn<APawn>();
	// The role is set before the component is added, so the component never sees this pawn as the
	// authority.
	Remote->SetRole(ROLE_AutonomousProxy);
	UPellmoorNeedsComponent* Needs = AddToActor(Remote);
	// The amount is negative because hunger is full: a positive one would leave 100 unchanged even
	// if the call were carried out.
	EXPECT_FALSE(Needs->ApplyItemEffects(TEXT("Berries"), Item({{"Hunger", -30.f}})));
	EXPECT_FALSE(Needs->ApplyItemEffects(TEXT("Berries"), Item({{"Hunger", -30.f}})));
	EXPECT_EQ(NeedValue(*Needs, "Hunger"), 100.f);
	EXPECT_TRUE(FAccess::ServerOnlyCalls(*Needs).Contains(FName(TEXT("ApplyItemEffects"))));
	// Two refused calls, one entry: the set keeps the function's name, not the number of attempts.
	EXPECT_EQ(FAccess::ServerOnlyCalls(*Needs).Num(), 1);
	// The question needs no authority and answers from the state this machine holds.
	EXPECT_FALSE(Needs->CanConsumeItem(TEXT("Berries"), Item({{"Hunger", 30.f}})));
}

using NeedsItemsAcrossMachines = FNeedsReplicationTest;

TEST_F(NeedsItemsAcrossMachines, TheOwnerSeesWhatAnItemDidAndNobodyElseDoes)
{
	Start();
	const float Hunger = NeedValue(*Server, "Hunger");
	const float Thirst = NeedValue(*Server, "Thirst");
	// Leaves room for the whole 30. With a higher start the value would be held at 100 and the sum
	// expected below would be wrong.
	ASSERT_LE(Hunger, 70.f);
	EXPECT_TRUE(Server->ApplyItemEffects(TEXT("Berries"), Item({{"Hunger", 30.f}, {"Thirst", -5.f}, {"Effect.WellFed", 0.f}})));
	Step();
	EXPECT_EQ(NeedValue(*Owner, "Hunger"), Hunger + 30.f);
	EXPECT_EQ(NeedValue(*Owner, "Thirst"), Thirst - 5.f);
	EXPECT_TRUE(Owner->HasStatusEffect(TEXT("WellFed")));
	EXPECT_NE(ServerLog->Find("ItemConsumed", "Berries"), nullptr);
	EXPECT_EQ(OwnerLog->Count("ItemConsumed"), 0);
	// Only the need events are compared, because the full logs differ: ItemConsumed is raised on
	// the server and does not reach the owner.
	EXPECT_EQ(NeedEvents(*OwnerLog), NeedEvents(*ServerLog));
	EXPECT_TRUE(OtherLog->Labels().empty());
	// The other client still shows the hunger from before the meal.
	EXPECT_EQ(NeedValue(*Other, "Hunger"), Hunger);
}
