/*
 * Pins the built-in needs and status effects to literal tables, so that a changed default shows up
 * as a failing field. The tables hold what differs between entries, and the Expect helpers hold
 * the values shared by all of them. Entries are matched by index, which makes their order part of
 * the expectation. The same helpers run over the lists from the defaults factory and over those in
 * the settings object, so both must agree with one table.
 */
#include "PellmoorNeedsDefaults.h"
#include "PellmoorNeedsSettings.h"

#include "NeedsTestPrinters.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
	using EShape = EPellmoorNeedsIconShape;

	// Expected colour without alpha; ExpectColor requires an alpha of 1 for every entry.
	struct FRgb
	{
		float R;
		float G;
		float B;
	};

	// One expected need. Fields with the same value for all five needs, such as the comfort range,
	// have no column and are checked as constants in ExpectBuiltInNeeds.
	struct FNeedRow
	{
		const char* Name;
		EPellmoorNeedsType Type;
		float MinValue;
		float MaxValue;
		// Checked against both StartValue and the current Value, as a fresh need begins at its
		// start value.
		float StartValue;
		float DecayPerMinute;
		float RegenPerMinute;
		float RegenDelay;
		float LowPercent;
		float FullPercent;
		float EmptyDamage;
		float EmptySpeed;
		// The text "None" turns into the empty name, NAME_None, and so means that no status effect
		// is applied.
		const char* EmptyEffect;
		float FullDamage;
		float FullRegen;
		const char* FullEffect;
		EShape FallbackIcon;
		FRgb Color;
	};

	// Row order must match the order of the built-in list. The effect names used here, such as
	// "Starving" and "Overheated", are also ids in EffectRows; nothing but the spelling links the
	// two, so rename them together.
	const FNeedRow NeedRows[] = {
		{"Health", EPellmoorNeedsType::Standard, 0.f, 100.f, 100.f, 0.f, 2.f, 8.f, 0.3f, 1.f,
			0.f, 1.f, "None", 0.f, 0.f, "None", EShape::Heart, {0.88f, 0.2f, 0.22f}},
		{"Stamina", EPellmoorNeedsType::Standard, 0.f, 100.f, 100.f, 0.f, 900.f, 1.2f, 0.2f, 1.f,
			0.f, 1.f, "None", 0.f, 0.f, "None", EShape::Bolt, {0.98f, 0.8f, 0.24f}},
		{"Hunger", EPellmoorNeedsType::Standard, 0.f, 100.f, 100.f, 1.5f, 0.f, 0.f, 0.2f, 0.85f,
			8.f, 0.9f, "Starving", 0.f, 3.f, "None", EShape::Drumstick, {0.96f, 0.58f, 0.2f}},
		{"Thirst", EPellmoorNeedsType::Standard, 0.f, 100.f, 100.f, 2.5f, 0.f, 0.f, 0.2f, 0.85f,
			12.f, 0.85f, "Dehydrated", 0.f, 2.f, "None", EShape::Droplet, {0.3f, 0.66f, 1.f}},
		{"Temperature", EPellmoorNeedsType::Temperature, -20.f, 50.f, 20.f, 0.f, 0.f, 0.f, 0.25f, 0.9f,
			6.f, 0.9f, "Cold", 4.f, 0.f, "Overheated", EShape::Thermometer, {0.45f, 0.86f, 0.58f}},
	};

	struct FEffectRow
	{
		const char* Id;
		const char* DisplayName;
		const char* Description;
		EShape FallbackIcon;
		FRgb Color;
		bool bIsDebuff;
		float Duration;
		// Need name and change per minute, in the order the effect lists them. The sign gives the
		// direction: Poisoned takes 6 health and 120 stamina a minute, while WellFed adds 3
		// health.
		std::vector<std::pair<const char*, float>> Modifiers;
		EPellmoorNeedsStacking Stacking;
		float MovementSpeedMultiplier;
	};

	// The table is built on the first call and lives until the program ends, so callers may keep
	// the reference.
	const std::vector<FEffectRow>& EffectRows()
	{
		constexpr EPellmoorNeedsStacking Refresh = EPellmoorNeedsStacking::Refresh;
		static const std::vector<FEffectRow> Rows = {
			{"WellFed", "Well Fed", "A good meal: health regenerates faster.",
				EShape::Drumstick, {1.f, 0.74f, 0.36f}, false, 300.f, {{"Health", 3.f}}, Refresh, 1.f},
			{"Hydrated", "Hydrated", "Thirst rises more slowly and health regenerates a little.",
				EShape::Droplet, {0.45f, 0.8f, 1.f}, false, 300.f, {{"Thirst", 1.2f}, {"Health", 1.f}}, Refresh, 1.f},
			{"Bleeding", "Bleeding", "Losing health. Every new wound adds a stack.",
				EShape::Droplet, {0.92f, 0.12f, 0.16f}, true, 20.f, {{"Health", -12.f}}, EPellmoorNeedsStacking::Stack, 1.f},
			{"Poisoned", "Poisoned", "Losing health and stamina.",
				EShape::Bubbles, {0.56f, 0.92f, 0.3f}, true, 30.f, {{"Health", -6.f}, {"Stamina", -120.f}}, Refresh, 1.f},
			{"Cold", "Cold", "Freezing: moving slower and losing health. Find a fire.",
				EShape::Snowflake, {0.62f, 0.86f, 1.f}, true, 0.f, {}, Refresh, 1.f},
			{"Warm", "Warm", "Close to a fire: health regenerates faster.",
				EShape::Flame, {1.f, 0.62f, 0.26f}, false, 0.f, {{"Health", 4.f}}, Refresh, 1.f},
			{"Overheated", "Overheated", "Too hot: losing health and getting thirsty faster.",
				EShape::Thermometer, {1.f, 0.46f, 0.2f}, true, 0.f, {{"Thirst", -3.f}}, Refresh, 1.f},
			{"Exhausted", "Exhausted", "Out of breath: can't sprint until stamina recovers.",
				EShape::Bolt, {0.86f, 0.72f, 0.38f}, true, 0.f, {}, Refresh, 0.8f},
			{"Regeneration", "Regeneration", "Wounds close quickly: health regenerates.",
				EShape::Heart, {0.42f, 0.86f, 0.5f}, false, 45.f, {{"Health", 30.f}}, Refresh, 1.f},
			{"Starving", "Starving", "Hunger is empty: losing health. Eat something.",
				EShape::Drumstick, {0.95f, 0.42f, 0.3f}, true, 0.f, {}, Refresh, 1.f},
			{"Dehydrated", "Dehydrated", "Thirst is empty: losing health. Drink something.",
				EShape::Droplet, {0.95f, 0.5f, 0.32f}, true, 0.f, {}, Refresh, 1.f},
		};
		return Rows;
	}

	/** A localisable text of the plugin's namespace with the given key and source string. */
	void ExpectPluginText(const FText& Text, const std::string& Key, const char* Source)
	{
		const TOptional<FString> Namespace = FTextInspector::GetNamespace(Text);
		const TOptional<FString> TextKey = FTextInspector::GetKey(Text);
		const FString* SourceString = FTextInspector::GetSourceString(Text);
		// An ASSERT in a helper leaves only that helper. It protects the GetValue calls and the
		// dereference below, while the calling test goes on to its next field.
		ASSERT_TRUE(Namespace.IsSet()) << Key;
		ASSERT_TRUE(TextKey.IsSet()) << Key;
		ASSERT_NE(SourceString, nullptr) << Key;
		EXPECT_EQ(Namespace.GetValue(), FString(TEXT("PellmoorNeeds"))) << Key;
		EXPECT_EQ(TextKey.GetValue(), FString(Key.c_str()));
		EXPECT_EQ(*SourceString, FString(Source)) << Key;
		// A culture-invariant text is never translated, so a plugin text marked that way would
		// stay in its source language.
		EXPECT_FALSE(Text.IsCultureInvariant()) << Key;
	}

	void ExpectColor(const FLinearColor& Actual, const FRgb& Expected, const char* Label)
	{
		// Exact comparison on purpose of the table: a channel that differs by a single rounding
		// step, for instance after a colour space conversion, fails.
		EXPECT_EQ(Actual.R, Expected.R) << Label;
		EXPECT_EQ(Actual.G, Expected.G) << Label;
		EXPECT_EQ(Actual.B, Expected.B) << Label;
		EXPECT_EQ(Actual.A, 1.f) << Label;
	}

	// Builds a full object path, package first and then the object of the same name: "NeedHunger"
	// gives /PellmoorNeeds/Icons/T_Icon_NeedHunger.T_Icon_NeedHunger.
	FString IconPath(const std::string& IconName)
	{
		const std::string Path = "/PellmoorNeeds/Icons/T_Icon_" + IconName + ".T_Icon_" + IconName;
		return FString(Path.c_str());
	}

	void ExpectBuiltInNeeds(const TArray<FPellmoorNeedsDefinition>& Needs)
	{
		// Must stop here on a mismatch, because the loop indexes NeedRows, which has exactly five
		// entries.
		ASSERT_EQ(Needs.Num(), 5);
		for (int32 Index = 0; Index < Needs.Num(); ++Index)
		{
			const FPellmoorNeedsDefinition& Need = Needs[Index];
			const FNeedRow& Row = NeedRows[Index];
			SCOPED_TRACE(Row.Name);

			EXPECT_EQ(Need.Name, FName(Row.Name));
			// The name serves as key and as source string: the need Hunger has the key "Hunger"
			// and the English text "Hunger".
			ExpectPluginText(Need.DisplayName, Row.Name, Row.Name);
			EXPECT_EQ(Need.Type, Row.Type);
			EXPECT_EQ(Need.MinValue, Row.MinValue);
			EXPECT_EQ(Need.MaxValue, Row.MaxValue);
			EXPECT_EQ(Need.StartValue, Row.StartValue);
			EXPECT_EQ(Need.Value, Row.StartValue);
			EXPECT_EQ(Need.DecayPerMinute, Row.DecayPerMinute);
			EXPECT_EQ(Need.RegenPerMinute, Row.RegenPerMinute);
			EXPECT_EQ(Need.RegenDelay, Row.RegenDelay);
			EXPECT_EQ(Need.LowPercent, Row.LowPercent);
			EXPECT_EQ(Need.FullPercent, Row.FullPercent);
			EXPECT_EQ(Need.WhenEmpty.HealthDamagePerMinute, Row.EmptyDamage);
			// No column for this one: an empty need never regenerates health, just as a full one,
			// further down, never changes the movement speed.
			EXPECT_EQ(Need.WhenEmpty.HealthRegenPerMinute, 0.f);
			EXPECT_EQ(Need.WhenEmpty.MovementSpeedMultiplier, Row.EmptySpeed);
			EXPECT_EQ(Need.WhenEmpty.StatusEffect, FName(Row.EmptyEffect));
			EXPECT_EQ(Need.WhenFull.HealthDamagePerMinute, Row.FullDamage);
			EXPECT_EQ(Need.WhenFull.HealthRegenPerMinute, Row.FullRegen);
			EXPECT_EQ(Need.WhenFull.MovementSpeedMultiplier, 1.f);
			EXPECT_EQ(Need.WhenFull.StatusEffect, FName(Row.FullEffect));
			// The comfort range and the adaptation rate are expected on every need, not only on
			// the one of type Temperature.
			EXPECT_EQ(Need.ComfortMin, 8.f);
			EXPECT_EQ(Need.ComfortMax, 36.f);
			EXPECT_EQ(Need.AdaptPerMinute, 12.f);
			EXPECT_TRUE(Need.bShowInHUD);
			EXPECT_FALSE(Need.bSwitchedOff);
			EXPECT_EQ(Need.Icon.ToSoftObjectPath().ToString(), IconPath(std::string("Need") + Row.Name));
			EXPECT_EQ(Need.FallbackIcon, Row.FallbackIcon);
			EXPECT_FALSE(Need.bTintIcon);
			ExpectColor(Need.Color, Row.Color, Row.Name);
		}
	}

	/** Only the temperature need has a suffix: the degree sign U+00B0 as a culture-invariant text. */
	void ExpectValueSuffixes(const TArray<FPellmoorNeedsDefinition>& Needs)
	{
		ASSERT_EQ(Needs.Num(), 5);
		// Covers the first four needs only; the temperature need has to stay last in the list for
		// the index 4 below to find it.
		for (int32 Index = 0; Index < 4; ++Index)
		{
			EXPECT_TRUE(Needs[Index].ValueSuffix.IsEmpty()) << NeedRows[Index].Name;
		}
		const FText& Degrees = Needs[4].ValueSuffix;
		// The degree sign is spelled as its two UTF-8 bytes, so this comparison counts on TCHAR
		// strings holding UTF-8 in this build.
		EXPECT_EQ(Degrees.ToString(), FString(TEXT("\xC2\xB0")));
		EXPECT_TRUE(Degrees.IsCultureInvariant());
		// A text without a key is not offered for translation, the opposite of what
		// ExpectPluginText demands of the names.
		EXPECT_FALSE(FTextInspector::GetKey(Degrees).IsSet());
	}

	void ExpectBuiltInStatusEffects(const TArray<FPellmoorNeedsStatusEffect>& Effects)
	{
		const std::vector<FEffectRow>& Rows = EffectRows();
		ASSERT_EQ(Effects.Num(), static_cast<int32>(Rows.size()));
		for (int32 Index = 0; Index < Effects.Num(); ++Index)
		{
			const FPellmoorNeedsStatusEffect& Effect = Effects[Index];
			const FEffectRow& Row = Rows[Index];
			SCOPED_TRACE(Row.Id);

			EXPECT_EQ(Effect.Id, FName(Row.Id));
			ExpectPluginText(Effect.DisplayName, Row.Id, Row.DisplayName);
			// The description's key is the id followed by "Desc", so Cold uses "ColdDesc" beside
			// its display name key "Cold".
			ExpectPluginText(Effect.Description, std::string(Row.Id) + "Desc", Row.Description);
			EXPECT_EQ(Effect.Icon.ToSoftObjectPath().ToString(), IconPath(std::string("Status") + Row.Id));
			EXPECT_EQ(Effect.FallbackIcon, Row.FallbackIcon);
			EXPECT_FALSE(Effect.bTintIcon);
			ExpectColor(Effect.Color, Row.Color, Row.Id);
			EXPECT_EQ(Effect.bIsDebuff, Row.bIsDebuff);
			EXPECT_TRUE(Effect.bShowInHUD);
			EXPECT_EQ(Effect.Duration, Row.Duration);
			// Guards the indexing of Row.Modifiers below. Effects without modifiers, such as Cold,
			// pass with 0 equal to 0 and skip the loop.
			ASSERT_EQ(Effect.Modifiers.Num(), static_cast<int32>(Row.Modifiers.size()));
			for (int32 ModIndex = 0; ModIndex < Effect.Modifiers.Num(); ++ModIndex)
			{
				EXPECT_EQ(Effect.Modifiers[ModIndex].Need, FName(Row.Modifiers[ModIndex].first));
				EXPECT_EQ(Effect.Modifiers[ModIndex].PerMinute, Row.Modifiers[ModIndex].second);
			}
			EXPECT_EQ(Effect.MovementSpeedMultiplier, Row.MovementSpeedMultiplier);
			EXPECT_EQ(Effect.Stacking, Row.Stacking);
			// Expected on every effect, including those that refresh; in the table only Bleeding
			// uses Stack.
			EXPECT_EQ(Effect.MaxStacks, 5);
			EXPECT_EQ(Effect.MaxDuration, 0.f);
		}
	}
}

TEST(BuiltInContent, DefaultNeedsFieldByField)
{
	const TArray<FPellmoorNeedsDefinition> Needs = FPellmoorNeedsDefaults::MakeDefaultNeeds();
	ExpectBuiltInNeeds(Needs);
	ExpectValueSuffixes(Needs);
}

TEST(BuiltInContent, DefaultStatusEffectsFieldByField)
{
	ExpectBuiltInStatusEffects(FPellmoorNeedsDefaults::MakeDefaultStatusEffects());
}

TEST(BuiltInContent, SettingsStartFromTheBuiltInContent)
{
	// Reads the shared settings object, so the result depends on no configuration or earlier test
	// having changed its lists.
	const UPellmoorNeedsSettings* Settings = UPellmoorNeedsSettings::Get();
	ASSERT_NE(Settings, nullptr);
	ExpectBuiltInNeeds(Settings->DefaultNeeds);
	ExpectValueSuffixes(Settings->DefaultNeeds);
	ExpectBuiltInStatusEffects(Settings->DefaultStatusEffects);
}

TEST(BuiltInContent, DefaultIconPathFillsBothPlaceholdersAndLoadsNothing)
{
	const TSoftObjectPtr<UTexture2D> Icon = FPellmoorNeedsDefaults::DefaultIconPath(TEXT("Custom"));

	EXPECT_EQ(Icon.ToSoftObjectPath().ToString(), FString(TEXT("/PellmoorNeeds/Icons/T_Icon_Custom.T_Icon_Custom")));
	// Get returns an object only if it is already loaded. Null here, together with IsNull being
	// false below, means that a path is set but nothing was loaded for it.
	EXPECT_EQ(Icon.Get(), nullptr);
	EXPECT_FALSE(Icon.IsNull());
}
