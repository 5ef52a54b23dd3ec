/*
 * Pins the default values of the plugin's plain data structs and checks the two calculations they
 * carry, IsLow and GetDisplayText. Each test builds its struct on the stack, so no component,
 * world or shared state takes part and the tests can run in any order. The default checks compare
 * floats exactly and pass colours and thresholds through two small helpers. The IsLow cases come
 * from a table whose rows are turned into need definitions, with the row's label added to a
 * failure message.
 */
#include "PellmoorNeedsTypes.h"

#include "NeedsTestPrinters.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
	// Neutral means no effect on the owner: rates are 0, but the speed factor is 1 because it
	// multiplies. A default of 0 there would stop movement.
	void ExpectNeutralThreshold(const FPellmoorNeedsThresholdEffects& Threshold)
	{
		EXPECT_EQ(Threshold.HealthDamagePerMinute, 0.f);
		EXPECT_EQ(Threshold.HealthRegenPerMinute, 0.f);
		EXPECT_EQ(Threshold.MovementSpeedMultiplier, 1.f);
		EXPECT_EQ(Threshold.StatusEffect, NAME_None);
	}

	// Compares the channels one at a time, so a failure names the channel that differs. The
	// comparison is exact, which works because callers pass float literals and no arithmetic lies
	// between.
	void ExpectColor(const FLinearColor& Actual, const float R, const float G, const float B, const float A)
	{
		EXPECT_EQ(Actual.R, R);
		EXPECT_EQ(Actual.G, G);
		EXPECT_EQ(Actual.B, B);
		EXPECT_EQ(Actual.A, A);
	}
}

TEST(NeedsTypes, DefaultDefinitionIsAFullStandardNeedFromZeroToHundred)
{
	const FPellmoorNeedsDefinition Need;

	EXPECT_EQ(Need.Name, NAME_None);
	EXPECT_TRUE(Need.DisplayName.IsEmpty());
	EXPECT_EQ(Need.Type, EPellmoorNeedsType::Standard);
	EXPECT_EQ(Need.MinValue, 0.f);
	EXPECT_EQ(Need.MaxValue, 100.f);
	// StartValue and Value both sit at MaxValue, so an untouched need begins full: 100 of 0..100
	// is fraction 1, above the FullPercent of 0.9.
	EXPECT_EQ(Need.StartValue, 100.f);
	EXPECT_EQ(Need.Value, 100.f);
	EXPECT_EQ(Need.DecayPerMinute, 0.f);
	EXPECT_EQ(Need.RegenPerMinute, 0.f);
	EXPECT_EQ(Need.RegenDelay, 0.f);
	EXPECT_EQ(Need.LowPercent, 0.25f);
	EXPECT_EQ(Need.FullPercent, 0.9f);
	ExpectNeutralThreshold(Need.WhenEmpty);
	ExpectNeutralThreshold(Need.WhenFull);
	// The comfort band has defaults even though the default type is Standard. The temperature rows
	// of the IsLow table depend on 8 and 36, since MakeNeed does not set them.
	EXPECT_EQ(Need.ComfortMin, 8.f);
	EXPECT_EQ(Need.ComfortMax, 36.f);
	EXPECT_EQ(Need.AdaptPerMinute, 12.f);
	EXPECT_TRUE(Need.bShowInHUD);
	EXPECT_FALSE(Need.bSwitchedOff);
	EXPECT_TRUE(Need.Icon.IsNull());
	EXPECT_EQ(Need.FallbackIcon, EPellmoorNeedsIconShape::Auto);
	EXPECT_FALSE(Need.bTintIcon);
	ExpectColor(Need.Color, 0.9f, 0.9f, 0.9f, 1.f);
	EXPECT_TRUE(Need.ValueSuffix.IsEmpty());
}

TEST(NeedsTypes, DefaultStatusEffectIsAThirtySecondRefreshingBuff)
{
	const FPellmoorNeedsStatusEffect Effect;

	EXPECT_EQ(Effect.Id, NAME_None);
	EXPECT_TRUE(Effect.DisplayName.IsEmpty());
	EXPECT_TRUE(Effect.Description.IsEmpty());
	EXPECT_TRUE(Effect.Icon.IsNull());
	EXPECT_EQ(Effect.FallbackIcon, EPellmoorNeedsIconShape::Auto);
	EXPECT_FALSE(Effect.bTintIcon);
	ExpectColor(Effect.Color, 1.f, 1.f, 1.f, 1.f);
	EXPECT_FALSE(Effect.bIsDebuff);
	EXPECT_TRUE(Effect.bShowInHUD);
	// A definition that leaves Duration alone is timed. A permanent effect has to set 0 itself, as
	// the save tests do.
	EXPECT_EQ(Effect.Duration, 30.f);
	EXPECT_EQ(Effect.Modifiers.Num(), 0);
	EXPECT_EQ(Effect.MovementSpeedMultiplier, 1.f);
	EXPECT_EQ(Effect.Stacking, EPellmoorNeedsStacking::Refresh);
	EXPECT_EQ(Effect.MaxStacks, 5);
	EXPECT_EQ(Effect.MaxDuration, 0.f);

	const FPellmoorNeedsModifier Modifier;
	EXPECT_EQ(Modifier.Need, NAME_None);
	EXPECT_EQ(Modifier.PerMinute, 0.f);
}

TEST(NeedsTypes, DefaultActiveEffectIsOnePermanentStackNotHeldByACondition)
{
	const FPellmoorNeedsActiveEffect Active;

	EXPECT_EQ(Active.Id, NAME_None);
	EXPECT_EQ(Active.Stacks, 1);
	EXPECT_EQ(Active.Duration, 0.f);
	EXPECT_EQ(Active.ExpireTime, 0.f);
	EXPECT_FALSE(Active.bFromCondition);
}

TEST(NeedsTypes, DefaultFeaturesHaveEverySwitchOnAndNoDisabledNeeds)
{
	const FPellmoorNeedsFeatures Features;

	// The list copies the switches by value, so a new switch in the struct is only covered once it
	// is added here. A failure does not tell which switch was off.
	for (const bool bSwitch : {Features.bHealth, Features.bStamina, Features.bHunger, Features.bThirst,
			 Features.bTemperature, Features.bStatusEffects, Features.bSleep, Features.bConsumables, Features.bHUD,
			 Features.bScreenEffects})
	{
		EXPECT_TRUE(bSwitch);
	}
	EXPECT_EQ(Features.DisabledNeeds.Num(), 0);
}

TEST(NeedsTypes, DefaultThemeColoursAndRadii)
{
	const FPellmoorNeedsTheme Theme;

	ExpectColor(Theme.PanelColor, 0.01f, 0.012f, 0.016f, 0.62f);
	ExpectColor(Theme.TrackColor, 1.f, 1.f, 1.f, 0.09f);
	ExpectColor(Theme.TrailColor, 1.f, 0.93f, 0.85f, 0.55f);
	ExpectColor(Theme.TextColor, 0.95f, 0.95f, 0.93f, 1.f);
	ExpectColor(Theme.TextShadowColor, 0.f, 0.f, 0.f, 0.65f);
	ExpectColor(Theme.LowColor, 1.f, 0.22f, 0.16f, 1.f);
	ExpectColor(Theme.BuffColor, 0.38f, 0.86f, 0.46f, 1.f);
	ExpectColor(Theme.DebuffColor, 0.95f, 0.32f, 0.26f, 1.f);
	ExpectColor(Theme.StatusBackgroundColor, 0.01f, 0.012f, 0.016f, 0.7f);
	ExpectColor(Theme.ColdColor, 0.35f, 0.68f, 1.f, 1.f);
	ExpectColor(Theme.HotColor, 1.f, 0.42f, 0.15f, 1.f);
	ExpectColor(Theme.DamageVignetteColor, 0.55f, 0.f, 0.f, 1.f);
	ExpectColor(Theme.ColdVignetteColor, 0.55f, 0.78f, 1.f, 1.f);
	EXPECT_EQ(Theme.BarCornerRadius, 5.f);
	EXPECT_EQ(Theme.PanelCornerRadius, 10.f);
}

namespace
{
	// One row of the IsLow table. Only the fields that vary between rows are here; the rest of the
	// definition keeps its defaults.
	struct FIsLowCase
	{
		const char* Label;
		EPellmoorNeedsType Type;
		float MinValue;
		float MaxValue;
		float LowPercent;
		float Value;
		bool bExpectedLow;
	};

	// Value is assigned directly and not brought into MinValue..MaxValue, which lets the rows with
	// -10, 150 or NaN reach IsLow as they are.
	FPellmoorNeedsDefinition MakeNeed(const FIsLowCase& Case)
	{
		FPellmoorNeedsDefinition Need;
		Need.Type = Case.Type;
		Need.MinValue = Case.MinValue;
		Need.MaxValue = Case.MaxValue;
		Need.LowPercent = Case.LowPercent;
		Need.Value = Case.Value;
		return Need;
	}
}

TEST(NeedsTypes, IsLow)
{
	// For a standard need the rows expect the clamped fraction (Value - MinValue) / range to be
	// compared with LowPercent, equality counting as low. Over -20..20, a value of -10 gives 10 /
	// 40 = 0.25 and is low, while -9.99 gives 0.25025 and is not. With 50..50 the divisor is
	// 0.0001, so 50.00002 gives about 0.2 and 50.00005 about 0.5. With 100..0 the value 50 gives a
	// negative fraction, which clamps to 0.
	constexpr EPellmoorNeedsType Standard = EPellmoorNeedsType::Standard;
	constexpr EPellmoorNeedsType Temperature = EPellmoorNeedsType::Temperature;
	// Ordered comparisons with NaN are false, so both need types must report "not low" for it. A
	// test written the other way round, such as "not above the fraction", would turn these rows
	// low.
	const float NaN = std::numeric_limits<float>::quiet_NaN();

	// Temperature needs keep the default comfort band 8..36 and ignore LowPercent.
	const FIsLowCase Cases[] = {
		{"standard exactly at the low fraction", Standard, 0.f, 100.f, 0.25f, 25.f, true},
		{"standard just above the low fraction", Standard, 0.f, 100.f, 0.25f, 25.01f, false},
		{"standard low fraction measured over an offset range", Standard, -20.f, 20.f, 0.25f, -10.f, true},
		{"standard just above the fraction of an offset range", Standard, -20.f, 20.f, 0.25f, -9.99f, false},
		{"standard empty", Standard, 0.f, 100.f, 0.25f, 0.f, true},
		{"standard full", Standard, 0.f, 100.f, 0.25f, 100.f, false},
		{"empty range at its value is fraction 0", Standard, 50.f, 50.f, 0.25f, 50.f, true},
		{"empty range measures over 0.0001, not zero (fraction 0.2)", Standard, 50.f, 50.f, 0.25f, 50.00002f, true},
		{"empty range measures over 0.0001, not zero (fraction 0.5)", Standard, 50.f, 50.f, 0.25f, 50.00005f, false},
		{"inverted range measures over 0.0001", Standard, 100.f, 0.f, 0.25f, 50.f, true},
		{"below the minimum clamps to fraction 0, low even at LowPercent 0", Standard, 0.f, 100.f, 0.f, -10.f, true},
		{"at the minimum with LowPercent 0", Standard, 0.f, 100.f, 0.f, 0.f, true},
		{"above the minimum with LowPercent 0", Standard, 0.f, 100.f, 0.f, 0.5f, false},
		{"negative LowPercent is never low", Standard, 0.f, 100.f, -0.1f, -10.f, false},
		{"above the maximum clamps to fraction 1", Standard, 0.f, 100.f, 0.99f, 150.f, false},
		{"not-a-number value is not low", Standard, 0.f, 100.f, 0.25f, NaN, false},
		{"temperature exactly at ComfortMin", Temperature, -20.f, 50.f, 0.25f, 8.f, false},
		{"temperature exactly at ComfortMax", Temperature, -20.f, 50.f, 0.25f, 36.f, false},
		{"temperature below the band", Temperature, -20.f, 50.f, 0.25f, 7.99f, true},
		{"temperature above the band", Temperature, -20.f, 50.f, 0.25f, 36.01f, true},
		{"temperature ignores LowPercent", Temperature, -20.f, 50.f, 0.9f, 20.f, false},
		{"temperature with not-a-number value is not low", Temperature, -20.f, 50.f, 0.25f, NaN, false},
	};

	for (const FIsLowCase& Case : Cases)
	{
		// A fresh definition is built for each row, so no row can influence the next one.
		EXPECT_EQ(MakeNeed(Case).IsLow(), Case.bExpectedLow) << Case.Label;
	}
}

TEST(NeedsTypes, IsLowUsesTheNeedsOwnComfortBand)
{
	FPellmoorNeedsDefinition Need;
	Need.Type = EPellmoorNeedsType::Temperature;
	Need.ComfortMin = -5.f;
	Need.ComfortMax = 0.f;

	Need.Value = 5.f;
	EXPECT_TRUE(Need.IsLow());
	Need.Value = -5.f;
	// This is the check that tells the two bands apart: -5 is inside the need's own -5..0 but
	// would be low under the default 8..36. The value 5 is low under both.
	EXPECT_FALSE(Need.IsLow());
	Need.Value = -5.01f;
	// MinValue is still 0 here, so the band has to be compared with the raw value. Clamped into
	// the range first, -5.01 would become 0 and count as comfortable.
	EXPECT_TRUE(Need.IsLow());
}

TEST(NeedsTypes, GetDisplayTextPrefersTheDisplayNameOverTheId)
{
	FPellmoorNeedsStatusEffect Effect;
	Effect.Id = TEXT("WellFed");
	Effect.DisplayName = NSLOCTEXT("PellmoorNeedsTests", "WellFedName", "Well Fed");

	// The name differs from the id by a space, so the two sources cannot be confused in the
	// result.
	EXPECT_TRUE(Effect.GetDisplayText().EqualTo(Effect.DisplayName));
	EXPECT_EQ(Effect.GetDisplayText().ToString(), FString(TEXT("Well Fed")));
}

TEST(NeedsTypes, GetDisplayTextFallsBackToThePlainId)
{
	FPellmoorNeedsStatusEffect Effect;
	Effect.Id = TEXT("WellFed");

	const FText Text = Effect.GetDisplayText();
	EXPECT_EQ(Text.ToString(), FString(TEXT("WellFed")));

	Effect.Id = NAME_None;
	// NAME_None converts to the string "None", so an effect with neither a name nor an id still
	// shows that word and not an empty text.
	EXPECT_EQ(Effect.GetDisplayText().ToString(), FString(TEXT("None")));
}
