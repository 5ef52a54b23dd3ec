/*
 * Checks how a needs component merges the settings' default needs with its own into one list, and
 * what that build leaves behind. In the table tests each case edits the settings or the component,
 * the build runs, and the outcome is compared with the case's expectation, so the edits have to
 * come before the build. Other tests look at threshold flags set without events, the starting
 * environment temperature, the health published to other players, and what a second build resets
 * or keeps.
 */
#include "NeedsComponentTestFixture.h"

#include <functional>

namespace
{
	// What one entry of the built list has to hold. Entries are compared by index, so the order of
	// a case's rows is part of the expectation.
	struct FExpectedNeed
	{
		const char* Name;
		float Max;
		float Value;
	};

	struct FBuildCase
	{
		const char* What;
		std::function<void(UPellmoorNeedsSettings&, UPellmoorNeedsComponent&)> Setup;
		std::vector<FExpectedNeed> Expected;
	};

	const FExpectedNeed Health{"Health", 100.f, 100.f};
	const FExpectedNeed Stamina{"Stamina", 100.f, 100.f};
	const FExpectedNeed Hunger{"Hunger", 100.f, 100.f};
	const FExpectedNeed Thirst{"Thirst", 100.f, 100.f};
	const FExpectedNeed Temperature{"Temperature", 50.f, 20.f};

	FPellmoorNeedsDefinition Unnamed()
	{
		// The record is usable apart from its name, so the missing name is the one reason to skip
		// it.
		FPellmoorNeedsDefinition Need = MakeNeed("Ghost", 0.f, 1.f, 1.f);
		Need.Name = NAME_None;
		return Need;
	}
}

class NeedListBuild : public FNeedsComponentTest
{
};

TEST_F(NeedListBuild, TakesDefaultAndOwnNeedsByTheirRules)
{
	const std::vector<FBuildCase> Cases = {
		{"built-in defaults, in the settings' order", [](UPellmoorNeedsSettings&, UPellmoorNeedsComponent&) {},
			{Health, Stamina, Hunger, Thirst, Temperature}},
		{"an own need replaces the default of its name in place",
			[](UPellmoorNeedsSettings&, UPellmoorNeedsComponent& Needs) { Needs.Needs.Add(MakeNeed("Hunger", 0.f, 200.f, 150.f)); },
			{Health, Stamina, {"Hunger", 200.f, 150.f}, Thirst, Temperature}},
		{"an excluded default does not stop an own need of its name, which is appended",
			[](UPellmoorNeedsSettings&, UPellmoorNeedsComponent& Needs)
			{
				// The exclusion takes out the default Thirst alone. The own Thirst then finds no
				// entry to replace and goes to the end, behind Temperature.
				Needs.ExcludedDefaultNeeds.Add(TEXT("Thirst"));
				Needs.Needs.Add(MakeNeed("Thirst", 0.f, 80.f, 80.f));
			},
			{Health, Stamina, Hunger, Temperature, {"Thirst", 80.f, 80.f}}},
		{"names compare without regard to case",
			[](UPellmoorNeedsSettings&, UPellmoorNeedsComponent& Needs)
			{
				// FName comparison ignores case: tHiRsT removes Thirst, and HUNGER takes over
				// Hunger's place with 150 and 10.
				Needs.ExcludedDefaultNeeds.Add(TEXT("tHiRsT"));
				Needs.Needs.Add(MakeNeed("HUNGER", 0.f, 150.f, 10.f));
			},
			{Health, Stamina, {"Hunger", 150.f, 10.f}, Temperature}},
		{"of two own needs of one name the later wins",
			[](UPellmoorNeedsSettings&, UPellmoorNeedsComponent& Needs)
			{
				Needs.Needs.Add(MakeNeed("Food", 0.f, 10.f, 10.f));
				Needs.Needs.Add(MakeNeed("Food", 0.f, 20.f, 5.f));
			},
			{Health, Stamina, Hunger, Thirst, Temperature, {"Food", 20.f, 5.f}}},
		{"of two default needs of one name the first wins",
			[](UPellmoorNeedsSettings& Settings, UPellmoorNeedsComponent&)
			{
				// Replaces the whole default list, so none of the built-in needs is expected.
				// Defaults settle duplicates the other way round from own needs: the first Food,
				// with 10, stays.
				Settings.DefaultNeeds = {MakeNeed("Food", 0.f, 10.f, 10.f), MakeNeed("Food", 0.f, 20.f, 20.f)};
			},
			{{"Food", 10.f, 10.f}}},
		{"a maximum below the minimum is raised and the start is clamped up",
			[](UPellmoorNeedsSettings&, UPellmoorNeedsComponent& Needs) { Needs.Needs.Add(MakeNeed("Odd", 10.f, 5.f, 0.f)); },
			{Health, Stamina, Hunger, Thirst, Temperature, {"Odd", 10.0001f, 10.f}}},
		{"a start above the maximum is clamped down",
			[](UPellmoorNeedsSettings&, UPellmoorNeedsComponent& Needs) { Needs.Needs.Add(MakeNeed("Food", 0.f, 50.f, 80.f)); },
			{Health, Stamina, Hunger, Thirst, Temperature, {"Food", 50.f, 50.f}}},
		{"needs named None are skipped, default or own",
			[](UPellmoorNeedsSettings& Settings, UPellmoorNeedsComponent& Needs)
			{
				Settings.DefaultNeeds.Insert(Unnamed(), 0);
				Needs.Needs.Add(Unnamed());
			},
			{Health, Stamina, Hunger, Thirst, Temperature}},
		{"without the default needs only the own needs remain",
			[](UPellmoorNeedsSettings&, UPellmoorNeedsComponent& Needs)
			{
				Needs.bUseDefaultNeeds = false;
				Needs.Needs.Add(MakeNeed("Food", 0.f, 50.f, 25.f));
			},
			{{"Food", 50.f, 25.f}}},
	};

	for (const FBuildCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		// Lives for one iteration, so that a case's edits to the shared settings, such as a
		// replaced default list, are gone before the next case expects the built-in needs.
		FSettingsRestorer Restore;
		UPellmoorNeedsComponent* Needs = MakeOwnerless();
		Case.Setup(FSettingsRestorer::Mutable(), *Needs);
		FAccess::BuildNeedList(*Needs);

		const TArray<FPellmoorNeedsDefinition>& List = Needs->GetNeeds();
		// Stops the test on a wrong count, because the loop below indexes the expected rows with
		// the list's own indices.
		ASSERT_EQ(List.Num(), static_cast<int32>(Case.Expected.size())) << ::testing::PrintToString(NeedNames(*Needs));
		for (int32 Index = 0; Index < List.Num(); ++Index)
		{
			const FExpectedNeed& Expected = Case.Expected[Index];
			EXPECT_EQ(List[Index].Name, FName(Expected.Name)) << "at " << Index;
			EXPECT_FLOAT_EQ(List[Index].MaxValue, Expected.Max) << Expected.Name;
			EXPECT_FLOAT_EQ(List[Index].Value, Expected.Value) << Expected.Name;
		}
		EXPECT_EQ(FAccess::RuntimeStates(*Needs).Num(), List.Num());
		EXPECT_EQ(FAccess::NeedsRevision(*Needs), 1);
		EXPECT_TRUE(FAccess::IsInitialized(*Needs));
	}
}

TEST_F(NeedListBuild, SetsThresholdFlagsQuietly)
{
	UPellmoorNeedsComponent* Needs = MakeOwnerless();
	Needs->Needs.Add(MakeNeed("Food", 0.f, 100.f, 0.f));
	// 0.00005 lies above the minimum and still has to count as empty, so the test for emptiness
	// allows a small tolerance.
	Needs->Needs.Add(MakeNeed("NearlyEmpty", 0.f, 100.f, 0.00005f));
	Needs->Needs.Add(MakeNeed("NearlyFull", 0.f, 100.f, 89.995f));
	for (const float Edge : {8.f, 36.f})
	{
		FPellmoorNeedsDefinition Comfort = DefaultNeed("Temperature");
		// A new name is needed: under the name Temperature the record would replace the default
		// instead of adding an entry. The edges 8 and 36 still belong to the comfort range, so
		// neither is expected to be low.
		Comfort.Name = Edge < 20.f ? TEXT("AtComfortMin") : TEXT("AtComfortMax");
		Comfort.StartValue = Edge;
		Needs->Needs.Add(Comfort);
	}
	// Attached before the build, with the queue flushed after it, so that an event queued by the
	// build would reach the log.
	FNeedsEventLog Log(*Needs);
	FAccess::BuildNeedList(*Needs);
	FAccess::FlushEvents(*Needs);

	struct FFlags
	{
		const char* Name;
		bool bEmpty;
		bool bLow;
		bool bFull;
	};
	const FFlags Expected[] = {
		{"Health", false, false, true},
		{"Stamina", false, false, true},
		{"Hunger", false, false, true},
		{"Thirst", false, false, true},
		{"Temperature", false, false, false},
		{"Food", true, true, false},
		{"NearlyEmpty", true, true, false},
		{"NearlyFull", false, false, true},
		{"AtComfortMin", false, false, false},
		{"AtComfortMax", false, false, false},
	};
	const TArray<FPellmoorNeedsRuntimeState>& States = FAccess::RuntimeStates(*Needs);
	ASSERT_EQ(States.Num(), 10);
	for (int32 Index = 0; Index < States.Num(); ++Index)
	{
		SCOPED_TRACE(Expected[Index].Name);
		EXPECT_EQ(States[Index].bEmpty, Expected[Index].bEmpty);
		EXPECT_EQ(States[Index].bLow, Expected[Index].bLow);
		EXPECT_EQ(States[Index].bFull, Expected[Index].bFull);
		EXPECT_FLOAT_EQ(States[Index].LastDrainTime, -1000.f);
	}
	EXPECT_TRUE(Log.Labels().empty()) << ::testing::PrintToString(Log.Labels());
}

TEST_F(NeedListBuild, SeedsTheEnvironmentFromTheFirstTemperatureNeed)
{
	struct FSeedCase
	{
		const char* What;
		std::function<void(UPellmoorNeedsSettings&, UPellmoorNeedsComponent&)> Setup;
		float Expected;
	};
	// A temperature need takes precedence over the settings: in the first case its 20 wins over
	// the ambient 7.
	const std::vector<FSeedCase> Cases = {
		{"the built-in temperature need", [](UPellmoorNeedsSettings& Settings, UPellmoorNeedsComponent&) { Settings.AmbientTemperature = 7.f; }, 20.f},
		{"the first temperature need, whatever its name",
			[](UPellmoorNeedsSettings&, UPellmoorNeedsComponent& Needs)
			{
				Needs.ExcludedDefaultNeeds.Add(TEXT("Temperature"));
				FPellmoorNeedsDefinition Heat = MakeNeed("Heat", -20.f, 50.f, 30.f);
				// The type, not the name, marks a need as the source. Both records carry it, so
				// the earlier one's 30 is taken and the later one's 40 is ignored.
				Heat.Type = EPellmoorNeedsType::Temperature;
				Needs.Needs.Add(Heat);
				FPellmoorNeedsDefinition Later = Heat;
				Later.Name = TEXT("LaterHeat");
				Later.StartValue = 40.f;
				Needs.Needs.Add(Later);
			},
			30.f},
		{"a temperature need that the features switch off",
			[](UPellmoorNeedsSettings&, UPellmoorNeedsComponent& Needs)
			{
				FPellmoorNeedsDefinition Warm = DefaultNeed("Temperature");
				Warm.StartValue = 25.f;
				Needs.Needs.Add(Warm);
				Needs.bOverrideFeatures = true;
				// Switching the feature off does not rule the need out as a source: its 25 is
				// still the seed.
				Needs.FeatureOverride.bTemperature = false;
			},
			25.f},
		{"no temperature need: the ambient temperature",
			[](UPellmoorNeedsSettings& Settings, UPellmoorNeedsComponent& Needs)
			{
				Settings.AmbientTemperature = 7.f;
				Needs.ExcludedDefaultNeeds.Add(TEXT("Temperature"));
			},
			7.f},
	};
	for (const FSeedCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		FSettingsRestorer Restore;
		UPellmoorNeedsComponent* Needs = MakeOwnerless();
		Case.Setup(FSettingsRestorer::Mutable(), *Needs);
		FAccess::BuildNeedList(*Needs);
		EXPECT_FLOAT_EQ(FAccess::LocalEnvironmentTemperature(*Needs), Case.Expected);
		EXPECT_FLOAT_EQ(Needs->GetEnvironmentTemperature(), Case.Expected);
	}
}

TEST_F(NeedListBuild, PublishesTheSeedOnlyWithAuthority)
{
	AActor* Remote = GetWorld().Spawn<APawn>();
	// Set before the component is added, because the list is built while it joins the actor and
	// the role decides whether the seed is published.
	Remote->SetRole(ROLE_SimulatedProxy);
	UPellmoorNeedsComponent* Needs = AddToActor(Remote, [](UPellmoorNeedsComponent& Component)
		{
			FPellmoorNeedsDefinition Warm = DefaultNeed("Temperature");
			Warm.StartValue = 31.f;
			Component.Needs.Add(Warm);
		});
	EXPECT_FLOAT_EQ(FAccess::LocalEnvironmentTemperature(*Needs), 31.f);
	// The getter still gives 20, not the local 31: without authority the build keeps the seed to
	// itself.
	EXPECT_FLOAT_EQ(Needs->GetEnvironmentTemperature(), 20.f);
}

TEST_F(NeedListBuild, PublishesHealthForOtherPlayersOnlyInANetworkedGame)
{
	struct FNetCase
	{
		ENetMode NetMode;
		float PublicHealth;
		float PublicMaxHealth;
	};
	const FNetCase Cases[] = {{NM_Standalone, 0.f, 0.f}, {NM_DedicatedServer, 60.f, 120.f}, {NM_ListenServer, 60.f, 120.f}};
	for (const FNetCase& Case : Cases)
	{
		SCOPED_TRACE(static_cast<int32>(Case.NetMode));
		FHostTestWorldOptions Options;
		Options.NetMode = Case.NetMode;
		FHostTestWorld World(Options);
		UPellmoorNeedsComponent* Needs = AddToActor(World.Spawn<APawn>(), [](UPellmoorNeedsComponent& Component)
			{
				FPellmoorNeedsDefinition Health = DefaultNeed("Health");
				Health.MaxValue = 120.f;
				Health.StartValue = 60.f;
				Component.Needs.Add(Health);
			});
		EXPECT_EQ(FAccess::PublicHealth(*Needs), Case.PublicHealth);
		EXPECT_EQ(FAccess::PublicMaxHealth(*Needs), Case.PublicMaxHealth);
	}
}

TEST_F(NeedListBuild, SecondBuildResetsValuesButKeepsTheFeatures)
{
	UPellmoorNeedsComponent* Needs = MakeOwnerless();
	FPellmoorNeedsDefinition Sting = MakeNeed("Sting");
	// Makes Sting full from half its range on, which turns its damage on during the simulated tick
	// and lowers Health.
	Sting.FullPercent = 0.5f;
	Sting.WhenFull.HealthDamagePerMinute = 6.f;
	Needs->Needs.Add(Sting);
	FAccess::BuildNeedList(*Needs);

	FPellmoorNeedsFeatures NoHunger;
	NoHunger.bHunger = false;
	Needs->SetFeatures(NoHunger);
	FAccess::SimulateTick(*Needs, 30.f);
	ASSERT_LT(NeedValue(*Needs, "Health"), 100.f);
	ASSERT_LT(NeedValue(*Needs, "Thirst"), 100.f);
	ASSERT_GT(FAccess::RuntimeStates(*Needs)[0].LastDrainTime, 0.f);

	// If the second build read FeatureOverride, the features set above would be replaced. It is
	// expected to keep them, so hunger stays switched off.
	Needs->bOverrideFeatures = true;
	FAccess::BuildNeedList(*Needs);

	EXPECT_FALSE(Needs->GetFeatures().bHunger);
	EXPECT_TRUE(FindNeed(*Needs, "Hunger")->bSwitchedOff);
	EXPECT_FALSE(FindNeed(*Needs, "Thirst")->bSwitchedOff);
	EXPECT_FLOAT_EQ(NeedValue(*Needs, "Health"), 100.f);
	EXPECT_FLOAT_EQ(NeedValue(*Needs, "Thirst"), 100.f);
	EXPECT_FLOAT_EQ(FAccess::RuntimeStates(*Needs)[0].LastDrainTime, -1000.f);
	// The count goes on across builds: it was 1 after the first, and the steps since then add two.
	EXPECT_EQ(FAccess::NeedsRevision(*Needs), 3);
}
