/*
 * Builds the working list of needs from the project settings and the component's own entries, and
 * answers the lookups that turn a need's name into an index. Building merges and clamps the
 * definitions first, then gives the list a parallel array of runtime states, because the flags,
 * the death check and the net values that follow read both at the same index. NeedsRevision goes
 * up when the list stands, so an index cached under an older revision can be told apart. The
 * threshold walk turns the empty and full flags of those states into summed effects.
 */
#include "PellmoorNeedsComponent.h"
#include "PellmoorNeedsRules.h"
#include "PellmoorNeedsSettings.h"

namespace
{
	/** Keeps the range at least the tolerance wide (a range that is not a number too) and starts at the start value. */
	void ClampBuiltNeed(FPellmoorNeedsDefinition& Need)
	{
		// The range is widened first because the clamp on the next line works within it.
		Need.MaxValue = PellmoorNeedsRules::WidenedMax(Need.MinValue, Need.MaxValue);
		Need.Value = PellmoorNeedsRules::ClampValue(Need, Need.StartValue);
	}
}

void UPellmoorNeedsComponent::BuildNeedList()
{
	const UPellmoorNeedsSettings& Settings = *UPellmoorNeedsSettings::Get();
	const bool bAuthority = HasNeedsAuthority();
	if (bAuthority && !bFeaturesResolved)
	{
		bFeaturesResolved = true;
		ActiveFeatures = ChooseFeatures(Settings);
	}

	CollectNeeds(Settings);
	ApplyNeedFeatures();
	// SyncNeedState matches the arrays by count alone, so without this reset a rebuilt need would
	// inherit the flags of whichever need held its index before.
	RuntimeStates.Reset();
	SyncNeedState();
	for (int32 Index = 0; Index < NeedList.Num(); ++Index)
	{
		UpdateThresholds(Index, false);
	}
	// A list that starts with health at its minimum would otherwise leave a living character that cannot die.
	KillIfHealthAtMinimum();
	SeedEnvironmentTemperature(Settings, bAuthority);

	++NeedsRevision;
	bInitialized = true;

	UpdateAllNetValues(true);
	const int32 HealthIndex = FindNeedIndex(HealthNeed);
	// Only a networked authority with an owner publishes: ownerless and standalone components never write these.
	if (CanSendNetValues() && HealthIndex != INDEX_NONE)
	{
		PublicMaxHealth = NeedList[HealthIndex].MaxValue;
		PublicHealth = NeedList[HealthIndex].Value;
	}
}

void UPellmoorNeedsComponent::CollectNeeds(const UPellmoorNeedsSettings& Settings)
{
	NeedList.Reset();
	if (bUseDefaultNeeds)
	{
		for (const FPellmoorNeedsDefinition& Need : Settings.DefaultNeeds)
		{
			// Among defaults of the same name the first one wins.
			if (Need.Name.IsNone() || ExcludedDefaultNeeds.Contains(Need.Name) || FindNeedIndex(Need.Name) != INDEX_NONE)
			{
				continue;
			}
			NeedList.Add(Need);
		}
	}
	for (const FPellmoorNeedsDefinition& Need : Needs)
	{
		if (Need.Name.IsNone())
		{
			continue;
		}
		const int32 Existing = FindNeedIndex(Need.Name);
		if (Existing != INDEX_NONE)
		{
			// The component's own entry replaces the default as a whole but keeps its place in the
			// list; of two own entries with one name, the later wins.
			NeedList[Existing] = Need;
		}
		else
		{
			NeedList.Add(Need);
		}
	}
	for (FPellmoorNeedsDefinition& Need : NeedList)
	{
		ClampBuiltNeed(Need);
	}
}

int32 UPellmoorNeedsComponent::FindNeedIndex(FName NeedName) const
{
	if (NeedName.IsNone())
	{
		return INDEX_NONE;
	}
	for (int32 Index = 0; Index < NeedList.Num(); ++Index)
	{
		if (NeedList[Index].Name == NeedName)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

int32 UPellmoorNeedsComponent::FindActiveNeedIndex(FName NeedName) const
{
	const int32 Index = FindNeedIndex(NeedName);
	return Index != INDEX_NONE && !NeedList[Index].bSwitchedOff ? Index : INDEX_NONE;
}

int32 UPellmoorNeedsComponent::RefindNeedIndex(FName NeedName, FPellmoorNeedsIndexCache& Cache) const
{
	// A miss is stored as well, so an absent need is remembered for this revision and count.
	Cache.Name = NeedName;
	Cache.Revision = NeedsRevision;
	Cache.Num = NeedList.Num();
	Cache.Index = FindNeedIndex(NeedName);
	return Cache.Index;
}

int32 UPellmoorNeedsComponent::FindActiveHealthIndex() const
{
	const int32 Index = FindNeedIndexCached(HealthNeed, HealthIndexCache);
	return Index != INDEX_NONE && !IsSwitchedOffAt(Index) ? Index : INDEX_NONE;
}

int32 UPellmoorNeedsComponent::FindActiveStaminaIndex() const
{
	const int32 Index = FindNeedIndexCached(StaminaNeed, StaminaIndexCache);
	return Index != INDEX_NONE && !IsSwitchedOffAt(Index) ? Index : INDEX_NONE;
}

// Speed factors multiply while drain and regeneration add up: two empty needs with 5 and 3 damage
// per minute and factors 0.8 and 0.5 give a drain of 8 and a factor of 0.4. A status effect named
// by both is listed once.
const FPellmoorNeedsThresholdSums& UPellmoorNeedsComponent::RewalkThresholds(const FPellmoorNeedsThresholdKey& Key)
{
	ThresholdSums.Key = Key;
	ThresholdSums.HealthDrain = 0.f;
	ThresholdSums.HealthRegen = 0.f;
	ThresholdSums.SpeedFactor = 1.f;
	ThresholdSums.ConditionEffects.Reset();
	const int32 Count = FMath::Min(NeedList.Num(), RuntimeStates.Num());
	for (int32 Index = 0; Index < Count; ++Index)
	{
		const FPellmoorNeedsDefinition& Need = NeedList[Index];
		const FPellmoorNeedsRuntimeState& State = RuntimeStates[Index];
		if (Need.bSwitchedOff)
		{
			continue;
		}
		for (const FPellmoorNeedsThresholdEffects* Effects : {State.bEmpty ? &Need.WhenEmpty : nullptr, State.bFull ? &Need.WhenFull : nullptr})
		{
			if (!Effects)
			{
				continue;
			}
			ThresholdSums.HealthDrain += Effects->HealthDamagePerMinute;
			ThresholdSums.HealthRegen += Effects->HealthRegenPerMinute;
			ThresholdSums.SpeedFactor *= Effects->MovementSpeedMultiplier;
			if (!Effects->StatusEffect.IsNone())
			{
				ThresholdSums.ConditionEffects.AddUnique(Effects->StatusEffect);
			}
		}
	}
	return ThresholdSums;
}

// Grows or trims at the end only. Whoever removes a need from the middle must remove its state at
// the same index first.
void UPellmoorNeedsComponent::SyncNeedState()
{
	if (RuntimeStates.Num() < NeedList.Num())
	{
		RuntimeStates.AddDefaulted(NeedList.Num() - RuntimeStates.Num());
	}
	else if (RuntimeStates.Num() > NeedList.Num())
	{
		RuntimeStates.SetNum(NeedList.Num());
	}
}
