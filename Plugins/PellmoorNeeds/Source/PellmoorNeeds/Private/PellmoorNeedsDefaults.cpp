/*
 * Builds the stock needs and status effects as plain values in code. Small builders fill one
 * definition each; MakeDefaultNeeds and MakeDefaultStatusEffects collect them into arrays and
 * finish the fields that follow a common pattern, such as the icon. The two lists are tied
 * together by name: a need's WhenEmpty and WhenFull give the Id of an effect, and a modifier gives
 * the Name of the need it changes. Renaming an entry therefore also means changing those
 * references and the icon asset. The settings constructor calls both functions, and nothing here
 * keeps state between calls.
 */
#include "PellmoorNeedsDefaults.h"

#define LOCTEXT_NAMESPACE "PellmoorNeeds"

namespace
{
	// Sets no DecayPerMinute and names no status effect; the other needs act on health through
	// their own WhenEmpty and WhenFull rates.
	FPellmoorNeedsDefinition MakeHealthNeed()
	{
		FPellmoorNeedsDefinition Need;
		Need.Name = TEXT("Health");
		Need.DisplayName = LOCTEXT("Health", "Health");
		Need.RegenPerMinute = 2.f;
		Need.RegenDelay = 8.f;
		Need.LowPercent = 0.3f;
		Need.FullPercent = 1.f;
		Need.FallbackIcon = EPellmoorNeedsIconShape::Heart;
		Need.Color = FLinearColor(0.88f, 0.2f, 0.22f);
		return Need;
	}

	FPellmoorNeedsDefinition MakeStaminaNeed()
	{
		FPellmoorNeedsDefinition Need;
		Need.Name = TEXT("Stamina");
		Need.DisplayName = LOCTEXT("Stamina", "Stamina");
		// 900 a minute is 15 a second, so stamina returns far faster than health, which gains 2 a
		// minute.
		Need.RegenPerMinute = 900.f;
		Need.RegenDelay = 1.2f;
		Need.LowPercent = 0.2f;
		Need.FullPercent = 1.f;
		Need.FallbackIcon = EPellmoorNeedsIconShape::Bolt;
		Need.Color = FLinearColor(0.98f, 0.8f, 0.24f);
		return Need;
	}

	FPellmoorNeedsDefinition MakeHungerNeed()
	{
		FPellmoorNeedsDefinition Need;
		Need.Name = TEXT("Hunger");
		Need.DisplayName = LOCTEXT("Hunger", "Hunger");
		Need.DecayPerMinute = 1.5f;
		Need.LowPercent = 0.2f;
		// IsFullAt compares the filled fraction with this, so the need already counts as full at
		// 85 percent and the WhenFull bonus does not require a completely filled bar.
		Need.FullPercent = 0.85f;
		Need.WhenEmpty.HealthDamagePerMinute = 8.f;
		Need.WhenEmpty.MovementSpeedMultiplier = 0.9f;
		// Must equal the Id of an entry in MakeDefaultStatusEffects. The health loss and the
		// slowdown are set here on the need, not on that effect.
		Need.WhenEmpty.StatusEffect = TEXT("Starving");
		Need.WhenFull.HealthRegenPerMinute = 3.f;
		Need.FallbackIcon = EPellmoorNeedsIconShape::Drumstick;
		Need.Color = FLinearColor(0.96f, 0.58f, 0.2f);
		return Need;
	}

	FPellmoorNeedsDefinition MakeThirstNeed()
	{
		FPellmoorNeedsDefinition Need;
		Need.Name = TEXT("Thirst");
		Need.DisplayName = LOCTEXT("Thirst", "Thirst");
		Need.DecayPerMinute = 2.5f;
		Need.LowPercent = 0.2f;
		Need.FullPercent = 0.85f;
		Need.WhenEmpty.HealthDamagePerMinute = 12.f;
		Need.WhenEmpty.MovementSpeedMultiplier = 0.85f;
		Need.WhenEmpty.StatusEffect = TEXT("Dehydrated");
		Need.WhenFull.HealthRegenPerMinute = 2.f;
		Need.FallbackIcon = EPellmoorNeedsIconShape::Droplet;
		Need.Color = FLinearColor(0.3f, 0.66f, 1.f);
		return Need;
	}

	/** Degrees, from -20 to 50; its thresholds come from the comfort band, not from the low and full fractions. */
	FPellmoorNeedsDefinition MakeTemperatureNeed()
	{
		FPellmoorNeedsDefinition Need;
		Need.Name = TEXT("Temperature");
		Need.DisplayName = LOCTEXT("Temperature", "Temperature");
		Need.Type = EPellmoorNeedsType::Temperature;
		// The range is 70 degrees wide, so the start value of 20 sits at (20 + 20) / 70, about
		// 0.57 of it.
		Need.MinValue = -20.f;
		Need.MaxValue = 50.f;
		Need.StartValue = 20.f;
		// For this need the empty side carries the cold penalties and the full side the heat
		// penalties, so both ends do damage and neither gives a bonus.
		Need.WhenEmpty.HealthDamagePerMinute = 6.f;
		Need.WhenEmpty.MovementSpeedMultiplier = 0.9f;
		Need.WhenEmpty.StatusEffect = TEXT("Cold");
		Need.WhenFull.HealthDamagePerMinute = 4.f;
		Need.WhenFull.StatusEffect = TEXT("Overheated");
		// IsLow tests this band for a temperature need: 7 and 37 are outside it, while 8 and 36
		// themselves still count as comfortable.
		Need.ComfortMin = 8.f;
		Need.ComfortMax = 36.f;
		Need.AdaptPerMinute = 12.f;
		Need.FallbackIcon = EPellmoorNeedsIconShape::Thermometer;
		Need.Color = FLinearColor(0.45f, 0.86f, 0.58f);
		// The degree sign needs no translation, so it is made culture invariant instead of going
		// through LOCTEXT. The escape keeps the source file plain ASCII.
		Need.ValueSuffix = FText::AsCultureInvariant(FString(TEXT("\u00B0")));
		return Need;
	}

	// The sign gives the direction: a positive rate refills the need and a negative one drains it,
	// as in Bleeding with -12 on Health.
	FPellmoorNeedsModifier MakeModifier(const FName Need, const float PerMinute)
	{
		FPellmoorNeedsModifier Modifier;
		Modifier.Need = Need;
		Modifier.PerMinute = PerMinute;
		return Modifier;
	}

	// Only the fields passed in are set; stacking, stack limit and movement speed keep the
	// defaults of the type. An effect that needs others is held in a local variable and adjusted
	// before it is added, as Bleeding and Exhausted are.
	FPellmoorNeedsStatusEffect MakeEffect(const FName Id, const FText& DisplayName, const FText& Description,
		const EPellmoorNeedsIconShape FallbackIcon, const FLinearColor& Color, const bool bIsDebuff, const float Duration,
		const TArray<FPellmoorNeedsModifier>& Modifiers)
	{
		FPellmoorNeedsStatusEffect Effect;
		Effect.Id = Id;
		Effect.DisplayName = DisplayName;
		Effect.Description = Description;
		Effect.FallbackIcon = FallbackIcon;
		Effect.Color = Color;
		Effect.bIsDebuff = bIsDebuff;
		Effect.Duration = Duration;
		Effect.Modifiers = Modifiers;
		return Effect;
	}
}

TArray<FPellmoorNeedsDefinition> FPellmoorNeedsDefaults::MakeDefaultNeeds()
{
	TArray<FPellmoorNeedsDefinition> Needs;
	Needs.Add(MakeHealthNeed());
	Needs.Add(MakeStaminaNeed());
	Needs.Add(MakeHungerNeed());
	Needs.Add(MakeThirstNeed());
	Needs.Add(MakeTemperatureNeed());

	// Iterates by reference, since a copy would lose both assignments. Value is derived here from
	// StartValue, so a builder only has to set the latter.
	for (FPellmoorNeedsDefinition& Need : Needs)
	{
		Need.Value = Need.StartValue;
		// Health becomes "NeedHealth", which leads to the asset T_Icon_NeedHealth. The prefix
		// keeps need icons apart from effect icons, which use "Status".
		Need.Icon = DefaultIconPath(TEXT("Need") + Need.Name.ToString());
	}
	return Needs;
}

TArray<FPellmoorNeedsStatusEffect> FPellmoorNeedsDefaults::MakeDefaultStatusEffects()
{
	using EShape = EPellmoorNeedsIconShape;
	// These must match the Name given in the need builders, because a modifier finds its need by
	// name alone.
	const FName Health = TEXT("Health");
	const FName Stamina = TEXT("Stamina");
	const FName Thirst = TEXT("Thirst");

	TArray<FPellmoorNeedsStatusEffect> Effects;
	Effects.Add(MakeEffect(TEXT("WellFed"), LOCTEXT("WellFed", "Well Fed"),
		LOCTEXT("WellFedDesc", "A good meal: health regenerates faster."),
		EShape::Drumstick, FLinearColor(1.f, 0.74f, 0.36f), false, 300.f, {MakeModifier(Health, 3.f)}));
	// Against the 2.5 a minute that Thirst decays, a modifier of 1.2 leaves a net loss of 1.3.
	Effects.Add(MakeEffect(TEXT("Hydrated"), LOCTEXT("Hydrated", "Hydrated"),
		LOCTEXT("HydratedDesc", "Thirst rises more slowly and health regenerates a little."),
		EShape::Droplet, FLinearColor(0.45f, 0.8f, 1.f), false, 300.f, {MakeModifier(Thirst, 1.2f), MakeModifier(Health, 1.f)}));

	FPellmoorNeedsStatusEffect Bleeding = MakeEffect(TEXT("Bleeding"), LOCTEXT("Bleeding", "Bleeding"),
		LOCTEXT("BleedingDesc", "Losing health. Every new wound adds a stack."),
		EShape::Droplet, FLinearColor(0.92f, 0.12f, 0.16f), true, 20.f, {MakeModifier(Health, -12.f)});
	// StackCap reads MaxStacks only under the Stack rule and returns 1 under every other, so the
	// two assignments belong together.
	Bleeding.Stacking = EPellmoorNeedsStacking::Stack;
	Bleeding.MaxStacks = 5;
	Effects.Add(Bleeding);

	Effects.Add(MakeEffect(TEXT("Poisoned"), LOCTEXT("Poisoned", "Poisoned"),
		LOCTEXT("PoisonedDesc", "Losing health and stamina."),
		EShape::Bubbles, FLinearColor(0.56f, 0.92f, 0.3f), true, 30.f, {MakeModifier(Health, -6.f), MakeModifier(Stamina, -120.f)}));
	// Carries no modifiers: the damage of 6 a minute and the 0.9 speed come from WhenEmpty of the
	// Temperature need. A health modifier here would be a second source of loss.
	Effects.Add(MakeEffect(TEXT("Cold"), LOCTEXT("Cold", "Cold"),
		LOCTEXT("ColdDesc", "Freezing: moving slower and losing health. Find a fire."),
		EShape::Snowflake, FLinearColor(0.62f, 0.86f, 1.f), true, 0.f, {}));
	Effects.Add(MakeEffect(TEXT("Warm"), LOCTEXT("Warm", "Warm"),
		LOCTEXT("WarmDesc", "Close to a fire: health regenerates faster."),
		EShape::Flame, FLinearColor(1.f, 0.62f, 0.26f), false, 0.f, {MakeModifier(Health, 4.f)}));
	// Only the extra thirst is a modifier here. The health loss of 4 a minute is set in WhenFull
	// of the Temperature need.
	Effects.Add(MakeEffect(TEXT("Overheated"), LOCTEXT("Overheated", "Overheated"),
		LOCTEXT("OverheatedDesc", "Too hot: losing health and getting thirsty faster."),
		EShape::Thermometer, FLinearColor(1.f, 0.46f, 0.2f), true, 0.f, {MakeModifier(Thirst, -3.f)}));

	FPellmoorNeedsStatusEffect Exhausted = MakeEffect(TEXT("Exhausted"), LOCTEXT("Exhausted", "Exhausted"),
		LOCTEXT("ExhaustedDesc", "Out of breath: can't sprint until stamina recovers."),
		EShape::Bolt, FLinearColor(0.86f, 0.72f, 0.38f), true, 0.f, {});
	// MakeEffect has no parameter for speed, so the slowdown to 80 percent is set before Add
	// copies the effect into the array.
	Exhausted.MovementSpeedMultiplier = 0.8f;
	Effects.Add(Exhausted);

	Effects.Add(MakeEffect(TEXT("Regeneration"), LOCTEXT("Regeneration", "Regeneration"),
		LOCTEXT("RegenerationDesc", "Wounds close quickly: health regenerates."),
		EShape::Heart, FLinearColor(0.42f, 0.86f, 0.5f), false, 45.f, {MakeModifier(Health, 30.f)}));
	// Like Cold, this and Dehydrated hold only the presentation; their damage and slowdown are in
	// WhenEmpty of Hunger and Thirst.
	Effects.Add(MakeEffect(TEXT("Starving"), LOCTEXT("Starving", "Starving"),
		LOCTEXT("StarvingDesc", "Hunger is empty: losing health. Eat something."),
		EShape::Drumstick, FLinearColor(0.95f, 0.42f, 0.3f), true, 0.f, {}));
	Effects.Add(MakeEffect(TEXT("Dehydrated"), LOCTEXT("Dehydrated", "Dehydrated"),
		LOCTEXT("DehydratedDesc", "Thirst is empty: losing health. Drink something."),
		EShape::Droplet, FLinearColor(0.95f, 0.5f, 0.32f), true, 0.f, {}));

	// Runs after the last Add so that no effect misses its icon. The Id "Cold" gives "StatusCold".
	for (FPellmoorNeedsStatusEffect& Effect : Effects)
	{
		Effect.Icon = DefaultIconPath(TEXT("Status") + Effect.Id.ToString());
	}
	return Effects;
}

// The name appears twice because an asset path is the package followed by the object inside it,
// and both are named alike. Nothing is loaded or checked here, so a misspelled name shows only
// when the reference is resolved.
TSoftObjectPtr<UTexture2D> FPellmoorNeedsDefaults::DefaultIconPath(const FString& IconName)
{
	const FString Path = FString::Printf(TEXT("/PellmoorNeeds/Icons/T_Icon_%s.T_Icon_%s"), *IconName, *IconName);
	return TSoftObjectPtr<UTexture2D>(FSoftObjectPath(Path));
}

#undef LOCTEXT_NAMESPACE
