/*
 * Gives by-name access to the needs: adding, removing, changing and resetting them, and reading
 * them back. The changing calls pass the authority guard and refuse numbers that are not finite,
 * then work on the list entry and the runtime state at the same index. After an edit the net
 * values and the public health are refreshed with force, so that a small change is not held back
 * by the send step. The queries have no guard and answer from whatever list this machine holds,
 * with zero or false for an unknown name.
 */
#include "PellmoorNeedsComponent.h"
#include "PellmoorNeedsRules.h"

namespace
{
	bool AreFinite(const FPellmoorNeedsThresholdEffects& Effects)
	{
		return FMath::IsFinite(Effects.HealthDamagePerMinute) && FMath::IsFinite(Effects.HealthRegenPerMinute)
			&& FMath::IsFinite(Effects.MovementSpeedMultiplier);
	}

	/** Every number of the record that the simulation uses; Value is never taken from a caller's record. */
	bool AreFinite(const FPellmoorNeedsDefinition& Need)
	{
		const float Numbers[] = {Need.MinValue, Need.MaxValue, Need.StartValue, Need.DecayPerMinute, Need.RegenPerMinute,
			Need.RegenDelay, Need.LowPercent, Need.FullPercent, Need.ComfortMin, Need.ComfortMax, Need.AdaptPerMinute};
		for (const float Number : Numbers)
		{
			if (!FMath::IsFinite(Number))
			{
				return false;
			}
		}
		return AreFinite(Need.WhenEmpty) && AreFinite(Need.WhenFull);
	}
}

// A new need starts at its start value, while an existing one keeps the value it holds, cut to the
// new range: 80 held under a new maximum of 50 becomes 50. A Value in the caller's record is
// ignored both times.
void UPellmoorNeedsComponent::AddOrUpdateNeed(const FPellmoorNeedsDefinition& Need)
{
	if (!PassesAuthorityGuard(TEXT("AddOrUpdateNeed")) || Need.Name.IsNone() || !AreFinite(Need))
	{
		return;
	}
	const int32 Existing = FindNeedIndex(Need.Name);
	FPellmoorNeedsDefinition Copy = Need;
	Copy.MaxValue = PellmoorNeedsRules::WidenedMax(Copy.MinValue, Copy.MaxValue);
	if (Existing == INDEX_NONE)
	{
		Copy.Value = PellmoorNeedsRules::ClampValue(Copy, Copy.StartValue);
		const int32 Index = NeedList.Add(MoveTemp(Copy));
		SyncNeedState();
		UpdateThresholds(Index, false);
	}
	else
	{
		Copy.Value = PellmoorNeedsRules::ClampValue(Copy, NeedList[Existing].Value);
		NeedList[Existing] = MoveTemp(Copy);
		UpdateThresholds(Existing, true);
	}
	RefreshNeedList();
	SendForcedAndFlush();
}

bool UPellmoorNeedsComponent::RemoveNeed(FName NeedName)
{
	if (!PassesAuthorityGuard(TEXT("RemoveNeed")))
	{
		return false;
	}
	const int32 Index = FindNeedIndex(NeedName);
	if (Index == INDEX_NONE)
	{
		return false;
	}
	NeedList.RemoveAt(Index);
	if (RuntimeStates.IsValidIndex(Index))
	{
		// The state goes from the same index as the need. Trimming the last state instead would
		// hand every later need its neighbour's flags and drain time.
		RuntimeStates.RemoveAt(Index);
	}
	SyncNeedState();
	// Needs behind the removed one have moved down by one, so indexes cached under the old
	// revision no longer hold.
	++NeedsRevision;
	UpdateAllNetValues(true);
	UpdatePublicHealth(true);
	return true;
}

// Returns the change that really took place after clamping: adding 30 to a need at 90 of 100
// returns 10. A refused call returns 0, and so does a need already at its limit.
float UPellmoorNeedsComponent::ModifyNeed(FName NeedName, float Delta)
{
	if (!PassesAuthorityGuard(TEXT("ModifyNeed")) || !FMath::IsFinite(Delta))
	{
		return 0.f;
	}
	const int32 Index = FindNeedIndex(NeedName);
	// A dead character's health is locked here, so it cannot climb from its minimum while bDead
	// still stands.
	if (Index == INDEX_NONE || Delta == 0.f || (bDead && NeedName == HealthNeed))
	{
		return 0.f;
	}
	SyncNeedState();
	const float OldValue = NeedList[Index].Value;
	if (Delta < 0.f)
	{
		// The drain is stamped before the value moves, and also when the need is already at its
		// minimum and nothing can be taken.
		RuntimeStates[Index].LastDrainTime = Clock;
	}
	SetValue(Index, OldValue + Delta);
	const float Applied = NeedList[Index].Value - OldValue;
	UpdateNetValue(Index, true);
	UpdatePublicHealth(true);
	FlushEvents();
	return Applied;
}

void UPellmoorNeedsComponent::SetNeedValue(FName NeedName, float NewValue)
{
	if (!PassesAuthorityGuard(TEXT("SetNeedValue")) || !FMath::IsFinite(NewValue))
	{
		return;
	}
	const int32 Index = FindNeedIndex(NeedName);
	if (Index == INDEX_NONE || (bDead && NeedName == HealthNeed))
	{
		return;
	}
	SyncNeedState();
	// Setting a lower value counts as a drain, just like a negative delta; raising the value
	// leaves the last drain time alone.
	if (NewValue < NeedList[Index].Value)
	{
		RuntimeStates[Index].LastDrainTime = Clock;
	}
	SetValue(Index, NewValue);
	UpdateNetValue(Index, true);
	UpdatePublicHealth(true);
	FlushEvents();
}

void UPellmoorNeedsComponent::SetNeedMax(FName NeedName, float NewMax, bool bKeepPercent)
{
	if (!PassesAuthorityGuard(TEXT("SetNeedMax")) || !FMath::IsFinite(NewMax))
	{
		return;
	}
	const int32 Index = FindNeedIndex(NeedName);
	if (Index == INDEX_NONE)
	{
		return;
	}
	FPellmoorNeedsDefinition& Need = NeedList[Index];
	// The fraction must be read before the maximum changes. With a minimum of 0, a value of 50 out
	// of 100 and a new maximum of 200, keeping the percentage gives 100; otherwise the value stays
	// 50 and is now a quarter full.
	const float Fraction = PellmoorNeedsRules::FillFraction(Need);
	Need.MaxValue = PellmoorNeedsRules::WidenedMax(Need.MinValue, NewMax);
	// Passing the need's own value is not idle: SetValue brings it into a range that may have
	// narrowed.
	SetValue(Index, bKeepPercent ? PellmoorNeedsRules::ValueAtFraction(Need, Fraction) : Need.Value);
	// The thresholds move with the range even when the value stays.
	UpdateThresholds(Index, true);
	UpdateNetValue(Index, true);
	UpdatePublicHealth(true);
	FlushEvents();
}

void UPellmoorNeedsComponent::ResetNeeds()
{
	if (!PassesAuthorityGuard(TEXT("ResetNeeds")))
	{
		return;
	}
	for (int32 Index = 0; Index < NeedList.Num(); ++Index)
	{
		// Reset does not revive: a dead character's health stays as it is while the other needs
		// return to their start values.
		if (bDead && NeedList[Index].Name == HealthNeed)
		{
			continue;
		}
		SetValue(Index, NeedList[Index].StartValue);
		RuntimeStates[Index].LastDrainTime = FPellmoorNeedsRuntimeState::NoDrainTime;
	}
	SendForcedAndFlush();
}

// OutNeed receives a copy, and is left untouched when the need is not found.
bool UPellmoorNeedsComponent::GetNeed(FName NeedName, FPellmoorNeedsDefinition& OutNeed) const
{
	const int32 Index = FindNeedIndex(NeedName);
	if (Index == INDEX_NONE)
	{
		return false;
	}
	OutNeed = NeedList[Index];
	return true;
}

// Zero can mean an unknown need or one that really stands at zero; HasNeed tells them apart.
float UPellmoorNeedsComponent::GetNeedValue(FName NeedName) const
{
	const int32 Index = FindNeedIndex(NeedName);
	return Index != INDEX_NONE ? NeedList[Index].Value : 0.f;
}

float UPellmoorNeedsComponent::GetNeedMax(FName NeedName) const
{
	const int32 Index = FindNeedIndex(NeedName);
	return Index != INDEX_NONE ? NeedList[Index].MaxValue : 0.f;
}

float UPellmoorNeedsComponent::GetNeedPercent(FName NeedName) const
{
	const int32 Index = FindNeedIndex(NeedName);
	return Index != INDEX_NONE ? PellmoorNeedsRules::FillFraction(NeedList[Index]) : 0.f;
}

// This is the live list, not a copy: references to its entries do not survive a later add, removal
// or rebuild.
const TArray<FPellmoorNeedsDefinition>& UPellmoorNeedsComponent::GetNeeds() const
{
	return NeedList;
}

float UPellmoorNeedsComponent::GetHealth() const
{
	return GetNeedValue(HealthNeed);
}

float UPellmoorNeedsComponent::GetMaxHealth() const
{
	return GetNeedMax(HealthNeed);
}

float UPellmoorNeedsComponent::GetHealthPercent() const
{
	return GetNeedPercent(HealthNeed);
}

bool UPellmoorNeedsComponent::HasNeed(FName NeedName) const
{
	return FindNeedIndex(NeedName) != INDEX_NONE;
}

// Unlike HasNeed, this is false for a need that exists but is switched off.
bool UPellmoorNeedsComponent::IsNeedActive(FName NeedName) const
{
	return FindActiveNeedIndex(NeedName) != INDEX_NONE;
}

bool UPellmoorNeedsComponent::IsNeedEmpty(FName NeedName) const
{
	const int32 Index = FindNeedIndex(NeedName);
	if (Index == INDEX_NONE)
	{
		return false;
	}
	const FPellmoorNeedsDefinition& Need = NeedList[Index];
	// For a temperature, empty means colder than the comfort range. With a ComfortMin of 36, a
	// value of 35 counts as empty even if the range itself goes down to 20.
	return Need.Type == EPellmoorNeedsType::Temperature ? Need.Value < Need.ComfortMin
														: PellmoorNeedsRules::IsAtMinimum(Need);
}

bool UPellmoorNeedsComponent::IsNeedFull(FName NeedName) const
{
	const int32 Index = FindNeedIndex(NeedName);
	return Index != INDEX_NONE && PellmoorNeedsRules::IsAtMaximum(NeedList[Index]);
}

bool UPellmoorNeedsComponent::IsNeedLow(FName NeedName) const
{
	const int32 Index = FindNeedIndex(NeedName);
	return Index != INDEX_NONE && NeedList[Index].IsLow();
}
