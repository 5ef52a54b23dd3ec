#pragma once

#include "CoreMinimal.h"
#include "Engine/Texture2D.h"
#include "UObject/SoftObjectPtr.h"
#include "PellmoorNeedsTypes.generated.h"

/** How a need moves and what empty, low and full mean for it. */
UENUM(BlueprintType)
enum class EPellmoorNeedsType : uint8
{
	/** Decays and regenerates within its range; empty at the minimum, low and full by fractions of the range. */
	Standard = 0,
	/** Drifts towards the environment temperature; too cold below the comfort band, too hot above it. */
	Temperature = 1
};

/** Built-in shapes the HUD draws when an entry has no icon texture. */
UENUM(BlueprintType)
enum class EPellmoorNeedsIconShape : uint8
{
	/** The HUD picks a shape from keywords in the entry's name. */
	Auto = 0,
	Circle = 1,
	Heart = 2,
	Bolt = 3,
	Drumstick = 4,
	Droplet = 5,
	Thermometer = 6,
	Flame = 7,
	Snowflake = 8,
	Bubbles = 9,
	Plus = 10,
	ArrowDown = 11
};

/** What adding a status effect that is already active does. */
UENUM(BlueprintType)
enum class EPellmoorNeedsStacking : uint8
{
	/** Restarts the duration. */
	Refresh = 0,
	/** Adds the new duration to the remaining time, up to MaxDuration. */
	Extend = 1,
	/** Adds a stack up to MaxStacks and restarts the duration. */
	Stack = 2,
	/** Leaves the running effect unchanged and reports failure. */
	Ignore = 3
};

/** What a need does while it is empty or full (for temperature needs: too cold or too hot). */
USTRUCT(BlueprintType)
struct PELLMOORNEEDS_API FPellmoorNeedsThresholdEffects
{
	GENERATED_BODY()

	/** Health lost per minute while the condition holds. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Threshold")
	float HealthDamagePerMinute = 0.f;

	/** Health regained per minute while the condition holds, once the health need's regeneration delay has passed. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Threshold")
	float HealthRegenPerMinute = 0.f;

	/** Factor on the owner's walking speed while the condition holds. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Threshold")
	float MovementSpeedMultiplier = 1.f;

	/** Status effect held for as long as the condition holds; None for none. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Threshold")
	FName StatusEffect;
};

/** One need of a character. */
USTRUCT(BlueprintType)
struct PELLMOORNEEDS_API FPellmoorNeedsDefinition
{
	GENERATED_BODY()

	/** Key of the need, unique within a need list. Entries named None are skipped. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Need")
	FName Name;

	/** Name shown by the HUD; the HUD shows Name when this is empty. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Need")
	FText DisplayName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Need")
	EPellmoorNeedsType Type = EPellmoorNeedsType::Standard;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Need|Range")
	float MinValue = 0.f;

	/** Kept at least MinValue + 0.0001 by the needs component. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Need|Range")
	float MaxValue = 100.f;

	/** Value given when the list is built, when needs are reset and on revival with reset. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Need|Range")
	float StartValue = 100.f;

	/** Standard needs: constant loss per minute, scaled by the component's decay multiplier. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Need|Rates")
	float DecayPerMinute = 0.f;

	/** Standard needs: gain per minute once RegenDelay seconds have passed since the last decrease. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Need|Rates")
	float RegenPerMinute = 0.f;

	/** Seconds without a decrease before regeneration applies. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Need|Rates")
	float RegenDelay = 0.f;

	/** Standard needs: low while the fill fraction is at or below this. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Need|Thresholds")
	float LowPercent = 0.25f;

	/** Standard needs: full while the fill fraction is at or above this (less 0.0001). */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Need|Thresholds")
	float FullPercent = 0.9f;

	/** Effects while empty; for temperature needs while too cold. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Need|Thresholds")
	FPellmoorNeedsThresholdEffects WhenEmpty;

	/** Effects while full; for temperature needs while too hot. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Need|Thresholds")
	FPellmoorNeedsThresholdEffects WhenFull;

	/** Temperature needs: below this the need counts as empty (too cold). */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Need|Temperature")
	float ComfortMin = 8.f;

	/** Temperature needs: above this the need counts as full (too hot). */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Need|Temperature")
	float ComfortMax = 36.f;

	/** Temperature needs: the most the value moves towards the environment temperature per minute. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Need|Temperature")
	float AdaptPerMinute = 12.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Need|HUD")
	bool bShowInHUD = true;

	/** Set by the needs component from its active features; a switched-off need takes no part in anything. */
	UPROPERTY(BlueprintReadOnly, Category = "Need")
	bool bSwitchedOff = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Need|HUD")
	TSoftObjectPtr<UTexture2D> Icon;

	/** Shape drawn when no Icon texture is available; Auto chooses from keywords in Name. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Need|HUD")
	EPellmoorNeedsIconShape FallbackIcon = EPellmoorNeedsIconShape::Auto;

	/** Whether an Icon texture is tinted with Color; built-in shapes are always tinted. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Need|HUD")
	bool bTintIcon = false;

	/** Bar fill and icon tint. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Need|HUD")
	FLinearColor Color = FLinearColor(0.9f, 0.9f, 0.9f, 1.f);

	/** Appended by the HUD to the shown number. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Need|HUD")
	FText ValueSuffix;

	/** Current value. Reaches clients through the component's net values, never inside a replicated definition. */
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly, Transient, NotReplicated, Category = "Need")
	float Value = 100.f;

	/** Temperature needs: outside the comfort band. Standard needs: fill fraction at or below LowPercent. */
	bool IsLow() const;
};

/** One per-minute effect of a status effect on a need. */
USTRUCT(BlueprintType)
struct PELLMOORNEEDS_API FPellmoorNeedsModifier
{
	GENERATED_BODY()

	/** Need affected; an unknown or switched-off need is ignored. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Modifier")
	FName Need;

	/** Amount per minute for each stack. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Modifier")
	float PerMinute = 0.f;
};

/** Definition of a buff or debuff. */
USTRUCT(BlueprintType)
struct PELLMOORNEEDS_API FPellmoorNeedsStatusEffect
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effect")
	FName Id;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effect")
	FText DisplayName;

	/** Shown as the effect's tooltip when not empty. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effect")
	FText Description;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effect|HUD")
	TSoftObjectPtr<UTexture2D> Icon;

	/** Shape drawn when no Icon texture is available; Auto chooses from keywords in Id, else by buff or debuff. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effect|HUD")
	EPellmoorNeedsIconShape FallbackIcon = EPellmoorNeedsIconShape::Auto;

	/** Whether an Icon texture is tinted with Color; built-in shapes are always tinted. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effect|HUD")
	bool bTintIcon = false;

	/** Fill of the HUD frame and icon tint. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effect|HUD")
	FLinearColor Color = FLinearColor(1.f, 1.f, 1.f, 1.f);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effect")
	bool bIsDebuff = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effect|HUD")
	bool bShowInHUD = true;

	/** Seconds an added effect lasts when the caller gives no positive duration; 0 or less never expires. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effect")
	float Duration = 30.f;

	/** Applied each step for each stack. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effect")
	TArray<FPellmoorNeedsModifier> Modifiers;

	/** Factor on the owner's walking speed while the effect is active. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effect")
	float MovementSpeedMultiplier = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effect|Stacking")
	EPellmoorNeedsStacking Stacking = EPellmoorNeedsStacking::Refresh;

	/** Most stacks under Stack; values below 1 count as 1. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effect|Stacking")
	int32 MaxStacks = 5;

	/** Under Extend: the most remaining time extending can reach; 0 or less means no limit. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effect|Stacking")
	float MaxDuration = 0.f;

	/** DisplayName, or the plain Id when DisplayName is empty. */
	FText GetDisplayText() const;
};

/** A running status effect. */
USTRUCT(BlueprintType)
struct PELLMOORNEEDS_API FPellmoorNeedsActiveEffect
{
	GENERATED_BODY()

	UPROPERTY(BlueprintReadOnly, Category = "Effect")
	FName Id;

	/** At least 1. */
	UPROPERTY(BlueprintReadOnly, Category = "Effect")
	int32 Stacks = 1;

	/** Seconds given when last added; 0 or less is permanent. */
	UPROPERTY(BlueprintReadOnly, Category = "Effect")
	float Duration = 0.f;

	/** Component clock time at which a timed effect ends. */
	UPROPERTY()
	float ExpireTime = 0.f;

	/** Held by a condition (a need threshold, exhaustion, a heat source or volume) rather than for a time. */
	UPROPERTY(BlueprintReadOnly, Category = "Effect")
	bool bFromCondition = false;
};

/** Switches for whole parts of the needs system. */
USTRUCT(BlueprintType)
struct PELLMOORNEEDS_API FPellmoorNeedsFeatures
{
	GENERATED_BODY()

	/** The need named by the component's HealthNeed. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Features")
	bool bHealth = true;

	/** The need named by the component's StaminaNeed; switching it off also ends exhaustion. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Features")
	bool bStamina = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Features")
	bool bHunger = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Features")
	bool bThirst = true;

	/** Every temperature need and the sampling of the environment temperature. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Features")
	bool bTemperature = true;

	/** Further needs switched off by name. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Features")
	TArray<FName> DisabledNeeds;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Features")
	bool bStatusEffects = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Features")
	bool bSleep = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Features")
	bool bConsumables = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Features")
	bool bHUD = true;

	/** The HUD's screen vignette. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Features")
	bool bScreenEffects = true;
};

/** Colours and corner radii of the HUD. Radii are in Slate units. */
USTRUCT(BlueprintType)
struct PELLMOORNEEDS_API FPellmoorNeedsTheme
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Theme")
	FLinearColor PanelColor = FLinearColor(0.01f, 0.012f, 0.016f, 0.62f);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Theme")
	FLinearColor TrackColor = FLinearColor(1.f, 1.f, 1.f, 0.09f);

	/** Trail that follows a falling bar. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Theme")
	FLinearColor TrailColor = FLinearColor(1.f, 0.93f, 0.85f, 0.55f);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Theme")
	FLinearColor TextColor = FLinearColor(0.95f, 0.95f, 0.93f, 1.f);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Theme")
	FLinearColor TextShadowColor = FLinearColor(0.f, 0.f, 0.f, 0.65f);

	/** Pulse and tint of a low need. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Theme")
	FLinearColor LowColor = FLinearColor(1.f, 0.22f, 0.16f, 1.f);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Theme")
	FLinearColor BuffColor = FLinearColor(0.38f, 0.86f, 0.46f, 1.f);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Theme")
	FLinearColor DebuffColor = FLinearColor(0.95f, 0.32f, 0.26f, 1.f);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Theme")
	FLinearColor StatusBackgroundColor = FLinearColor(0.01f, 0.012f, 0.016f, 0.7f);

	/** Cold zone of a temperature bar. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Theme")
	FLinearColor ColdColor = FLinearColor(0.35f, 0.68f, 1.f, 1.f);

	/** Hot zone of a temperature bar. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Theme")
	FLinearColor HotColor = FLinearColor(1.f, 0.42f, 0.15f, 1.f);

	/** Damage and low-health vignette. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Theme")
	FLinearColor DamageVignetteColor = FLinearColor(0.55f, 0.f, 0.f, 1.f);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Theme")
	FLinearColor ColdVignetteColor = FLinearColor(0.55f, 0.78f, 1.f, 1.f);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Theme")
	float BarCornerRadius = 5.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Theme")
	float PanelCornerRadius = 10.f;
};
