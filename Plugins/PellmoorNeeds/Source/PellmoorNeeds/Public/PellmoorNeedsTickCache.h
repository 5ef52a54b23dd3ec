#pragma once

#include "CoreMinimal.h"

/**
 * What the needs component's step derives from state that changes far less often than it ticks: each part is kept
 * with the key it was derived under and derived again when the key differs.
 */

/** The index of the first need of one name, valid while the list revision and length stay as they were. */
struct FPellmoorNeedsIndexCache
{
	FName Name;
	int32 Revision = -1;
	int32 Num = -1;
	int32 Index = INDEX_NONE;
};

/** The state the walk over the need thresholds reads. */
struct FPellmoorNeedsThresholdKey
{
	int32 NeedsRevision = -1;
	int32 FlagsRevision = -1;
	int32 NeedCount = -1;
	int32 StateCount = -1;

	bool operator==(const FPellmoorNeedsThresholdKey& Other) const
	{
		return NeedsRevision == Other.NeedsRevision && FlagsRevision == Other.FlagsRevision && NeedCount == Other.NeedCount
			&& StateCount == Other.StateCount;
	}
};

/** What the empty and full needs add up to, by one walk over the list in list order. */
struct FPellmoorNeedsThresholdSums
{
	FPellmoorNeedsThresholdKey Key;

	/** Health damage and regeneration per minute. */
	float HealthDrain = 0.f;
	float HealthRegen = 0.f;

	/** Product of the needs' movement-speed factors, before the effects'. */
	float SpeedFactor = 1.f;

	/** Condition status effects the needs call for, each once, in list order. */
	TArray<FName> ConditionEffects;
};

/** The own, custom and project effect definitions: where each array's storage is and how long it is. */
struct FPellmoorNeedsEffectDefinitions
{
	const void* Arrays[3] = {nullptr, nullptr, nullptr};
	int32 Counts[3] = {-1, -1, -1};

	bool operator==(const FPellmoorNeedsEffectDefinitions& Other) const
	{
		return Arrays[0] == Other.Arrays[0] && Arrays[1] == Other.Arrays[1] && Arrays[2] == Other.Arrays[2]
			&& Counts[0] == Other.Counts[0] && Counts[1] == Other.Counts[1] && Counts[2] == Other.Counts[2];
	}
};

/** The running effects and the definitions they are found in. */
struct FPellmoorNeedsEffectKey
{
	int32 EffectsRevision = -1;
	int32 EffectCount = -1;
	int32 NeedsRevision = -1;
	int32 NeedCount = -1;
	int32 DefinitionsRevision = -1;
	bool bStatusEffects = false;

	bool operator==(const FPellmoorNeedsEffectKey& Other) const
	{
		return EffectsRevision == Other.EffectsRevision && EffectCount == Other.EffectCount && NeedsRevision == Other.NeedsRevision
			&& NeedCount == Other.NeedCount && DefinitionsRevision == Other.DefinitionsRevision && bStatusEffects == Other.bStatusEffects;
	}
};

/** One modifier of a running effect, resolved: the need it moves and its per-minute amount for all stacks. */
struct FPellmoorNeedsModifierTarget
{
	int32 NeedIndex = INDEX_NONE;
	float PerMinute = 0.f;
	bool bTemperature = false;
};

/** The movement-speed factor as last computed, and what it was computed from. */
struct FPellmoorNeedsSpeedKey
{
	FPellmoorNeedsThresholdKey Thresholds;
	FPellmoorNeedsEffectKey Effects;

	bool operator==(const FPellmoorNeedsSpeedKey& Other) const
	{
		return Thresholds == Other.Thresholds && Effects == Other.Effects;
	}
};

/** What the condition effects were last brought in line with. */
struct FPellmoorNeedsConditionKey
{
	FPellmoorNeedsThresholdKey Thresholds;
	FPellmoorNeedsEffectKey Effects;
	FName ExhaustedStatusEffect;
	int32 TemperatureEffectsRevision = -1;
	bool bExhausted = false;
	bool bTemperature = false;

	bool operator==(const FPellmoorNeedsConditionKey& Other) const
	{
		return Thresholds == Other.Thresholds && Effects == Other.Effects && ExhaustedStatusEffect == Other.ExhaustedStatusEffect
			&& TemperatureEffectsRevision == Other.TemperatureEffectsRevision && bExhausted == Other.bExhausted
			&& bTemperature == Other.bTemperature;
	}
};
