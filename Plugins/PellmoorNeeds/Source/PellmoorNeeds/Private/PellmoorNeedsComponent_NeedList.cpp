#include "PellmoorNeedsComponent.h"
#include "PellmoorNeedsLimits.h"
#include "PellmoorNeedsSettings.h"

namespace
{
	/** Keeps the range at least the tolerance wide (a range that is not a number too) and starts at the start value. */
	void ClampBuiltNeed(FPellmoorNeedsDefinition& Need)
	{
		if (!(Need.MaxValue >= Need.MinValue + PellmoorNeedsLimits::Tolerance))
		{
			Need.MaxValue = Need.MinValue + PellmoorNeedsLimits::Tolerance;
		}
		Need.Value = Need.StartValue < Need.MinValue ? Need.MinValue : FMath::Min(Need.StartValue, Need.MaxValue);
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
