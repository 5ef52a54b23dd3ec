/*
 * Tests how a needs component obtains its feature switches and what a change of them does to the
 * need list, to exhaustion and to the events. The helpers give each source of features its own
 * mark and turn the resulting need list into plain names that can be compared. Most tests set up a
 * component, attach an event log only afterwards, and then change the features, so the log holds
 * nothing from the setup. The last test repeats the calls under different network roles to show
 * which machines may make them.
 */
#include "NeedsComponentTestFixture.h"

#include <functional>

#include "PellmoorNeedsPreset.h"
#include "UObject/HostAssetRegistry.h"

namespace
{
	const TCHAR* const PresetPath = TEXT("/Game/Presets/NeedsTestPreset.NeedsTestPreset");
	const TCHAR* const NotAPresetPath = TEXT("/Game/Presets/NotAPreset.NotAPreset");

	/** Each source of features switches a different feature off, so the result tells which source won. */
	const char* FeatureSource(const FPellmoorNeedsFeatures& Features)
	{
		// The answer is clear only while a record has a single one of these four switches off;
		// with two off, the earlier check wins. A merge of two sources would therefore show up as
		// the wrong label.
		if (!Features.bHunger)
		{
			return "override";
		}
		if (!Features.bThirst)
		{
			return "own preset";
		}
		if (!Features.bSleep)
		{
			return "settings preset";
		}
		if (!Features.bHUD)
		{
			return "settings features";
		}
		return "record defaults";
	}

	// The callback changes a record that starts with its default values, so a preset differs from
	// the defaults only in what the callback touches. It is called before the function returns and
	// is not kept, so a temporary lambda is fine as the argument.
	UPellmoorNeedsPreset* MakePreset(TFunctionRef<void(FPellmoorNeedsFeatures&)> Change)
	{
		UPellmoorNeedsPreset* Preset = NewObject<UPellmoorNeedsPreset>();
		Change(Preset->Features);
		return Preset;
	}

	// Names come out in the order of the need list, not in the order in which they were disabled.
	// Expected vectors must follow the list.
	std::vector<std::string> SwitchedOff(const UPellmoorNeedsComponent& Needs)
	{
		std::vector<std::string> Result;
		for (const FPellmoorNeedsDefinition& Need : Needs.GetNeeds())
		{
			if (Need.bSwitchedOff)
			{
				Result.push_back(TCHAR_TO_UTF8(*Need.Name.ToString()));
			}
		}
		return Result;
	}

	/** Own needs beside the defaults: a standard need the literal switches must not catch, and a temperature need. */
	void AddFoodAndHeat(UPellmoorNeedsComponent& Needs)
	{
		Needs.Needs.Add(MakeNeed("Food"));
		FPellmoorNeedsDefinition Heat = MakeNeed("Heat", -20.f, 50.f, 20.f);
		// The name differs from the default temperature need on purpose: only the type lets the
		// temperature switch find this one.
		Heat.Type = EPellmoorNeedsType::Temperature;
		Needs.Needs.Add(Heat);
	}

	/** A stamina need at its minimum that neither decays nor regenerates: the first step exhausts. */
	void AddEmptyStamina(UPellmoorNeedsComponent& Needs)
	{
		Needs.Needs.Add(MakeNeed("Stamina", 0.f, 100.f, 0.f));
	}
}

class NeedsFeatures : public FNeedsComponentTest
{
protected:
	void TearDown() override
	{
		// The registry is shared by the whole process, so a path left registered would still
		// resolve in a later test. This runs after each test of the fixture, including those that
		// registered nothing.
		FHostAssetRegistry::Get().Unregister(PresetPath);
		FHostAssetRegistry::Get().Unregister(NotAPresetPath);
		FNeedsComponentTest::TearDown();
	}
};

TEST_F(NeedsFeatures, BuildChoosesTheFirstSourceThatApplies)
{
	FHostAssetRegistry::Get().Register(PresetPath, MakePreset([](FPellmoorNeedsFeatures& Features) { Features.bSleep = false; }));
	// An object of another class under a valid path: the lookup finds something, but not a preset,
	// and the choice must move on to the features in the settings.
	FHostAssetRegistry::Get().Register(NotAPresetPath, NewObject<UHostBroadcastRecorder>());
	UPellmoorNeedsPreset* OwnPreset = MakePreset([](FPellmoorNeedsFeatures& Features) { Features.bThirst = false; });

	struct FSourceCase
	{
		bool bOverride;
		bool bOwnPreset;
		const TCHAR* SettingsPreset;
		const char* Expected;
	};
	// Each of the first rows takes away the source that won before it. With the override and the
	// own preset gone, the third row resolves the registered preset, whose sleep switch is off,
	// and reads "settings preset".
	const FSourceCase Cases[] = {
		{true, true, PresetPath, "override"},
		{false, true, PresetPath, "own preset"},
		{false, false, PresetPath, "settings preset"},
		{false, false, NotAPresetPath, "settings features"},
		{false, false, TEXT("/Game/Presets/Missing.Missing"), "settings features"},
		{false, false, TEXT(""), "settings features"},
	};
	for (const FSourceCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Expected);
		SCOPED_TRACE(TCHAR_TO_UTF8(Case.SettingsPreset));
		FSettingsRestorer Restore;
		UPellmoorNeedsSettings& Settings = FSettingsRestorer::Mutable();
		Settings.Features.bHUD = false;
		Settings.FeaturePreset = TSoftObjectPtr<UPellmoorNeedsPreset>(FSoftObjectPath(Case.SettingsPreset));

		UPellmoorNeedsComponent* Needs = MakeOwnerless();
		Needs->bOverrideFeatures = Case.bOverride;
		// Set in all the rows, even where the override flag is false, so a component that read
		// this record without asking the flag would answer "override".
		Needs->FeatureOverride.bHunger = false;
		Needs->FeaturePreset = Case.bOwnPreset ? OwnPreset : nullptr;
		// The source is chosen while the list is built, so the settings and the component's own
		// fields have to be in place before this call.
		FAccess::BuildNeedList(*Needs);
		EXPECT_STREQ(FeatureSource(Needs->GetFeatures()), Case.Expected);
	}
}

TEST_F(NeedsFeatures, SwitchesNeedsOffByNameTypeAndList)
{
	struct FSwitchCase
	{
		const char* What;
		std::function<void(FPellmoorNeedsFeatures&, UPellmoorNeedsComponent&)> Change;
		std::vector<std::string> Off;
	};
	const std::vector<FSwitchCase> Cases = {
		{"every switch on", [](FPellmoorNeedsFeatures&, UPellmoorNeedsComponent&) {}, {}},
		{"health", [](FPellmoorNeedsFeatures& F, UPellmoorNeedsComponent&) { F.bHealth = false; }, {"Health"}},
		{"health named by the component",
			[](FPellmoorNeedsFeatures& F, UPellmoorNeedsComponent& Needs)
			{
				F.bHealth = false;
				// The health switch follows the name held in this field. Food goes off and the
				// need called Health stays on.
				Needs.HealthNeed = TEXT("Food");
			},
			{"Food"}},
		{"stamina", [](FPellmoorNeedsFeatures& F, UPellmoorNeedsComponent&) { F.bStamina = false; }, {"Stamina"}},
		{"hunger by its literal name only", [](FPellmoorNeedsFeatures& F, UPellmoorNeedsComponent&) { F.bHunger = false; }, {"Hunger"}},
		{"thirst", [](FPellmoorNeedsFeatures& F, UPellmoorNeedsComponent&) { F.bThirst = false; }, {"Thirst"}},
		{"temperature by type", [](FPellmoorNeedsFeatures& F, UPellmoorNeedsComponent&) { F.bTemperature = false; }, {"Temperature", "Heat"}},
		{"disabled needs ignore case",
			[](FPellmoorNeedsFeatures& F, UPellmoorNeedsComponent&)
			{
				// "Nothing" matches no need and is ignored. Thirst is expected before Food because
				// the default needs stand ahead of the added ones.
				F.DisabledNeeds = {TEXT("food"), TEXT("THIRST"), TEXT("Nothing")};
			},
			{"Thirst", "Food"}},
	};
	for (const FSwitchCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		UPellmoorNeedsComponent* Needs = MakeOwnerless();
		AddFoodAndHeat(*Needs);
		FAccess::BuildNeedList(*Needs);
		// A copy, not a reference: the values are compared after two feature changes, and a
		// reference would only compare the list with itself.
		const TArray<FPellmoorNeedsDefinition> Before = Needs->GetNeeds();

		FPellmoorNeedsFeatures NewFeatures;
		Case.Change(NewFeatures, *Needs);
		Needs->SetFeatures(NewFeatures);
		EXPECT_EQ(SwitchedOff(*Needs), Case.Off);

		// Switching off keeps every value and entry; switching on again resumes from them.
		Needs->SetFeatures(FPellmoorNeedsFeatures());
		EXPECT_TRUE(SwitchedOff(*Needs).empty());
		// Stops the test if the lengths differ, since the loop below uses one index for both
		// lists.
		ASSERT_EQ(Needs->GetNeeds().Num(), Before.Num());
		for (int32 Index = 0; Index < Before.Num(); ++Index)
		{
			EXPECT_EQ(Needs->GetNeeds()[Index].Value, Before[Index].Value);
		}
	}
}

TEST_F(NeedsFeatures, SetFeaturesRaisesTheQueuedEventsBeforeFeaturesChanged)
{
	UPellmoorNeedsComponent* Needs = MakeOwnerless();
	AddEmptyStamina(*Needs);
	FAccess::BuildNeedList(*Needs);
	FAccess::SimulateTick(*Needs, 0.1f);
	ASSERT_TRUE(Needs->IsExhausted());

	FNeedsEventLog Log(*Needs);
	FPellmoorNeedsFeatures NoStamina;
	NoStamina.bStamina = false;
	Needs->SetFeatures(NoStamina);

	EXPECT_EQ(Log.Labels(), (std::vector<std::string>{"ExhaustedChanged", "FeaturesChanged"}));
	ASSERT_EQ(Log.Count("ExhaustedChanged"), 1);
	EXPECT_EQ(Log.Events()[0].Numbers[0], 0.f);
	EXPECT_FALSE(Needs->IsExhausted());
	EXPECT_EQ(FAccess::NeedsRevision(*Needs), 2);
}

TEST_F(NeedsFeatures, ApplyFeaturePresetTakesThePresetsFeatures)
{
	UPellmoorNeedsComponent* Needs = MakeOwnerless();
	FAccess::BuildNeedList(*Needs);
	FNeedsEventLog Log(*Needs);

	// A null preset leaves the features as they are and raises no event.
	Needs->ApplyFeaturePreset(nullptr);
	EXPECT_EQ(Log.Count("FeaturesChanged"), 0);

	Needs->ApplyFeaturePreset(MakePreset([](FPellmoorNeedsFeatures& Features) { Features.bThirst = false; }));
	// The label comes from the thirst switch alone; it does not mean that the component's own
	// preset field was set.
	EXPECT_STREQ(FeatureSource(Needs->GetFeatures()), "own preset");
	EXPECT_TRUE(FindNeed(*Needs, "Thirst")->bSwitchedOff);
	EXPECT_EQ(Log.Count("FeaturesChanged"), 1);
}

// Exhaustion used to outlive a stamina need that went away by any route but the stamina switch.
TEST_F(NeedsFeatures, ExhaustionEndsWhenNoActiveStaminaNeedRemains)
{
	struct FRouteCase
	{
		const char* What;
		std::function<void(UPellmoorNeedsComponent&)> RemoveStamina;
	};
	const std::vector<FRouteCase> Cases = {
		{"the stamina switch",
			[](UPellmoorNeedsComponent& Needs)
			{
				FPellmoorNeedsFeatures Features;
				Features.bStamina = false;
				Needs.SetFeatures(Features);
			}},
		{"a disabled-needs entry",
			[](UPellmoorNeedsComponent& Needs)
			{
				FPellmoorNeedsFeatures Features;
				// The stamina switch itself stays on here, and the lower-case entry must still
				// match the need "Stamina".
				Features.DisabledNeeds.Add(TEXT("stamina"));
				Needs.SetFeatures(Features);
			}},
		{"the stamina need gone from the list, seen by the next step",
			[](UPellmoorNeedsComponent& Needs)
			{
				// The need stays in the list, but the component now looks for a name that no need
				// has. Assigning the field triggers nothing, so it takes the step below to end the
				// exhaustion.
				Needs.StaminaNeed = TEXT("Vigour");
				FAccess::SimulateTick(Needs, 0.1f);
			}},
	};
	for (const FRouteCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		UPellmoorNeedsComponent* Needs = MakeOwnerless();
		AddEmptyStamina(*Needs);
		FAccess::BuildNeedList(*Needs);
		FAccess::SimulateTick(*Needs, 0.1f);
		ASSERT_TRUE(Needs->IsExhausted());

		FNeedsEventLog Log(*Needs);
		Case.RemoveStamina(*Needs);
		EXPECT_FALSE(Needs->IsExhausted());
		ASSERT_EQ(Log.Count("ExhaustedChanged"), 1);
		EXPECT_EQ(Log.Of("ExhaustedChanged")[0].Numbers[0], 0.f);
	}
}

TEST_F(NeedsFeatures, GuardRefusesMachinesWithoutAuthorityAndRecordsEachCallOnce)
{
	struct FRoleCase
	{
		const char* What;
		ENetRole Role;
		bool bRefused;
	};
	const FRoleCase Cases[] = {
		{"authority", ROLE_Authority, false},
		{"owning client", ROLE_AutonomousProxy, true},
		{"other client", ROLE_SimulatedProxy, true},
	};
	for (const FRoleCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		AActor* Owner = GetWorld().Spawn<APawn>();
		Owner->SetRole(Case.Role);
		UPellmoorNeedsComponent* Needs = AddToActor(Owner);
		FNeedsEventLog Log(*Needs);

		Needs->ApplyFeaturePreset(nullptr);
		// Null is turned away before the authority check, so not even a client records a refused
		// call.
		EXPECT_EQ(FAccess::ServerOnlyCalls(*Needs).Num(), 0);

		FPellmoorNeedsFeatures NoHunger;
		NoHunger.bHunger = false;
		UPellmoorNeedsPreset* Preset = MakePreset([](FPellmoorNeedsFeatures& Features) { Features.bThirst = false; });
		// The two feature records differ, so on the authority each call is a real change: 3
		// attempts with 2 changes give the 6 events expected below.
		for (int32 Attempt = 0; Attempt < 3; ++Attempt)
		{
			Needs->SetFeatures(NoHunger);
			Needs->ApplyFeaturePreset(Preset);
			Needs->SetNeedsPaused(true);
			Needs->SetTemperatureOffset(5.f);
		}

		const TSet<FName>& Refused = FAccess::ServerOnlyCalls(*Needs);
		if (Case.bRefused)
		{
			// Twelve refused calls leave three names: repeats collapse in the set, and
			// ApplyFeaturePreset is recorded as SetFeatures.
			EXPECT_EQ(Refused.Num(), 3);
			EXPECT_TRUE(Refused.Contains(TEXT("SetFeatures")));
			EXPECT_TRUE(Refused.Contains(TEXT("SetNeedsPaused")));
			EXPECT_TRUE(Refused.Contains(TEXT("SetTemperatureOffset")));
			EXPECT_STREQ(FeatureSource(Needs->GetFeatures()), "record defaults");
			EXPECT_EQ(FAccess::NeedsRevision(*Needs), 1);
			EXPECT_TRUE(Log.Labels().empty());
		}
		else
		{
			EXPECT_EQ(Refused.Num(), 0);
			// The preset replaces the whole record. Had hunger stayed off from the SetFeatures
			// call before it, the label would be "override".
			EXPECT_STREQ(FeatureSource(Needs->GetFeatures()), "own preset");
			EXPECT_EQ(Log.Count("FeaturesChanged"), 6);
		}
		EXPECT_EQ(Needs->AreNeedsPaused(), !Case.bRefused);
		EXPECT_EQ(Needs->TemperatureOffset, Case.bRefused ? 0.f : 5.f);
	}
}
