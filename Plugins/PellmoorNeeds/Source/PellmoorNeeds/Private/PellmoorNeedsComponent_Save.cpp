/*
 * Turns the component's state into a save record and back, directly or through a save slot. A
 * record holds the value and maximum of each need, the effects not held by a condition, the custom
 * effect definitions, the death flag and the temperature offset; other need settings stay those of
 * the current list. Loading needs authority and follows a fixed order of revival, definitions,
 * needs, effects and finally a saved death, because later steps depend on earlier ones. Numbers
 * that are not finite are logged and left out or replaced by the value held, so the rest of the
 * record still loads.
 */
#include "PellmoorNeedsComponent.h"
#include "Kismet/GameplayStatics.h"
#include "PellmoorNeedsRules.h"
#include "PellmoorNeedsLog.h"
#include "PellmoorNeedsSaveGame.h"
#include "PellmoorNeedsSlotName.h"

namespace
{
	/** Custom definitions a record brings, but those without an id or with numbers the simulation cannot use. */
	TArray<FPellmoorNeedsStatusEffect> UsableDefinitions(const TArray<FPellmoorNeedsStatusEffect>& Saved)
	{
		TArray<FPellmoorNeedsStatusEffect> Usable;
		Usable.Reserve(Saved.Num());
		for (const FPellmoorNeedsStatusEffect& Definition : Saved)
		{
			if (Definition.Id.IsNone())
			{
				UE_LOG(LogPellmoorNeeds, Warning, TEXT("Save record: a custom status effect without an id is left out"));
				continue;
			}
			if (!PellmoorNeedsRules::AreFinite(Definition))
			{
				UE_LOG(LogPellmoorNeeds, Warning, TEXT("Save record: custom status effect %s holds a number that is not finite and is left out"), *Definition.Id.ToString());
				continue;
			}
			Usable.Add(Definition);
		}
		return Usable;
	}

	/** The engine takes any slot name as a file name; the component takes only names that are safe as one. */
	bool IsUsableSlotName(const FString& SlotName)
	{
		if (PellmoorNeedsSlotName::IsSafe(SlotName))
		{
			return true;
		}
		UE_LOG(LogPellmoorNeeds, Warning, TEXT("Refused save slot name \"%s\": a slot name is 1 to %d letters, digits, spaces, '_', '-' and '.', without \"..\" and without '.' or a space at either end"),
			*SlotName, PellmoorNeedsSlotName::MaxLength);
		return false;
	}
}

FPellmoorNeedsSaveData UPellmoorNeedsComponent::GetSaveData() const
{
	FPellmoorNeedsSaveData Data;
	Data.Needs.Reserve(NeedList.Num());
	for (const FPellmoorNeedsDefinition& Need : NeedList)
	{
		FPellmoorNeedsSaveEntry& Entry = Data.Needs.AddDefaulted_GetRef();
		Entry.Name = Need.Name;
		Entry.Value = Need.Value;
		Entry.MaxValue = Need.MaxValue;
	}
	for (const FPellmoorNeedsActiveEffect& Effect : ActiveEffects)
	{
		// Effects held by a condition are not saved; loading likewise leaves the current ones in
		// place.
		if (Effect.bFromCondition)
		{
			continue;
		}
		FPellmoorNeedsEffectSaveEntry& Entry = Data.StatusEffects.AddDefaulted_GetRef();
		Entry.Id = Effect.Id;
		Entry.Duration = Effect.Duration;
		Entry.Stacks = Effect.Stacks;
		// Time is saved as what remains, not as a clock reading, because the clock may stand
		// elsewhere on loading: an expiry at 130 with the clock at 100 is saved as 30. A permanent
		// effect saves 0.
		Entry.RemainingTime = Effect.Duration > 0.f ? FMath::Max(Effect.ExpireTime - Clock, 0.f) : 0.f;
	}
	Data.CustomStatusEffects = CustomEffects;
	Data.bIsDead = bDead;
	Data.TemperatureOffset = TemperatureOffset;
	return Data;
}

bool UPellmoorNeedsComponent::SaveToSlot(const FString& SlotName, int32 UserIndex)
{
	UPellmoorNeedsSaveGame* SaveGame = Cast<UPellmoorNeedsSaveGame>(UGameplayStatics::CreateSaveGameObject(UPellmoorNeedsSaveGame::StaticClass()));
	if (!SaveGame || !IsUsableSlotName(SlotName))
	{
		return false;
	}
	SaveGame->Data = GetSaveData();
	return UGameplayStatics::SaveGameToSlot(SaveGame, SlotName, UserIndex);
}

bool UPellmoorNeedsComponent::LoadFromSlot(const FString& SlotName, int32 UserIndex)
{
	// The slot name is checked before it reaches the engine's file functions.
	if (!PassesAuthorityGuard(TEXT("LoadFromSlot")) || !IsUsableSlotName(SlotName) || !UGameplayStatics::DoesSaveGameExist(SlotName, UserIndex))
	{
		return false;
	}
	const UPellmoorNeedsSaveGame* SaveGame = Cast<UPellmoorNeedsSaveGame>(UGameplayStatics::LoadGameFromSlot(SlotName, UserIndex));
	return SaveGame && LoadSaveData(SaveGame->Data);
}

// Returns false only when the authority guard refuses; a record with unusable entries is loaded as
// far as possible and still returns true.
bool UPellmoorNeedsComponent::LoadSaveData(const FPellmoorNeedsSaveData& Data)
{
	if (!PassesAuthorityGuard(TEXT("LoadSaveData")))
	{
		return false;
	}
	// Revival must precede the needs, because ApplySavedNeeds skips the health value while bDead
	// is set.
	if (!Data.bIsDead && bDead)
	{
		bDead = false;
		bLastDead = false;
		LastKiller = nullptr;
		QueueEvent(EPellmoorNeedsEventKind::Revived);
	}
	// Replaced before the saved effects are applied, since each of those is dropped unless its
	// definition is found.
	CustomEffects = UsableDefinitions(Data.CustomStatusEffects);
	if (FMath::IsFinite(Data.TemperatureOffset))
	{
		TemperatureOffset = Data.TemperatureOffset;
	}
	else
	{
		UE_LOG(LogPellmoorNeeds, Warning, TEXT("Save record: the temperature offset is not finite; the offset of %g is kept"), TemperatureOffset);
	}
	TemperatureTimer = PellmoorNeedsRules::SampleAtOnce;
	ApplySavedNeeds(Data.Needs);
	// Health at its minimum is death on every path: an alive record does not leave a character alive at zero health.
	KillIfHealthAtMinimum();
	ApplySavedEffects(Data.StatusEffects);
	MarkEffectsDirty();
	// A dead record kills a living character, with health at its minimum first and no killer
	// named. A character who is already dead is not put through death again.
	if (Data.bIsDead && !bDead)
	{
		const int32 HealthIndex = FindNeedIndex(HealthNeed);
		if (HealthIndex != INDEX_NONE)
		{
			SetValue(HealthIndex, NeedList[HealthIndex].MinValue);
		}
		HandleDeath(nullptr);
	}
	SendForcedAndFlush();
	return true;
}

// Saved names that are not in the list are ignored, and needs the record does not mention keep
// their current value.
void UPellmoorNeedsComponent::ApplySavedNeeds(const TArray<FPellmoorNeedsSaveEntry>& SavedNeeds)
{
	SyncNeedState();
	for (const FPellmoorNeedsSaveEntry& Saved : SavedNeeds)
	{
		const int32 Index = FindNeedIndex(Saved.Name);
		if (Index == INDEX_NONE)
		{
			continue;
		}
		FPellmoorNeedsDefinition& Need = NeedList[Index];
		if (FMath::IsFinite(Saved.MaxValue))
		{
			// The maximum is restored before the value: a saved 140 of 150 would otherwise be cut
			// to 100 in a need whose list entry allows 100.
			Need.MaxValue = PellmoorNeedsRules::WidenedMax(Need.MinValue, Saved.MaxValue);
		}
		else
		{
			UE_LOG(LogPellmoorNeeds, Warning, TEXT("Save record: the maximum of need %s is not finite; its maximum of %g is kept"), *Need.Name.ToString(), Need.MaxValue);
		}
		MirrorNeed(Index);
		RuntimeStates[Index].LastDrainTime = FPellmoorNeedsRuntimeState::NoDrainTime;
		// A dead character gets the saved maximum of health but not its value.
		if (bDead && Need.Name == HealthNeed)
		{
			continue;
		}
		// A value that is not a number keeps the one held, brought into the range the maximum may have narrowed.
		if (!FMath::IsFinite(Saved.Value))
		{
			UE_LOG(LogPellmoorNeeds, Warning, TEXT("Save record: the value of need %s is not finite; its value of %g is kept"), *Need.Name.ToString(), Need.Value);
		}
		SetValue(Index, FMath::IsFinite(Saved.Value) ? Saved.Value : Need.Value);
		UpdateThresholds(Index, true);
	}
}

void UPellmoorNeedsComponent::ApplySavedEffects(const TArray<FPellmoorNeedsEffectSaveEntry>& SavedEffects)
{
	// Runs backwards because a removal shifts the entries behind it, which would make a forward
	// loop skip one.
	for (int32 Index = ActiveEffects.Num() - 1; Index >= 0; --Index)
	{
		if (!ActiveEffects[Index].bFromCondition)
		{
			RemoveEffectAt(Index);
		}
	}
	for (const FPellmoorNeedsEffectSaveEntry& Saved : SavedEffects)
	{
		ApplySavedEffect(Saved);
	}
}

void UPellmoorNeedsComponent::ApplySavedEffect(const FPellmoorNeedsEffectSaveEntry& Saved)
{
	const FPellmoorNeedsStatusEffect* Definition = FindEffectDefinition(Saved.Id);
	// A duration of zero or less means permanent, so only a timed effect can be dropped for having
	// no time left. A duration that is not a number compares as false here and is caught by the
	// finite check below.
	const bool bTimed = Saved.Duration > 0.f;
	if (!Definition || bDead || (bTimed && Saved.RemainingTime <= 0.f))
	{
		return;
	}
	// A time that is not a number would make an effect that never runs out, or one that is never permanent.
	if (!FMath::IsFinite(Saved.Duration) || !FMath::IsFinite(Saved.RemainingTime))
	{
		UE_LOG(LogPellmoorNeeds, Warning, TEXT("Save record: status effect %s has a time that is not finite and is left out"), *Saved.Id.ToString());
		return;
	}
	// The effect may still be held by a condition or have come up earlier in the record; the saved
	// entry takes its place, so an id appears once and the last one wins.
	const int32 Existing = FindActiveEffectIndex(Saved.Id);
	if (Existing != INDEX_NONE)
	{
		ActiveEffects.RemoveAt(Existing);
	}
	FPellmoorNeedsActiveEffect& Entry = ActiveEffects.AddDefaulted_GetRef();
	Entry.Id = Saved.Id;
	// A saved count beyond the definition's cap would overflow when stacks are added later.
	Entry.Stacks = PellmoorNeedsRules::EffectiveStacks(Saved.Stacks, *Definition);
	if (Saved.Stacks > Entry.Stacks)
	{
		UE_LOG(LogPellmoorNeeds, Warning, TEXT("Save record: status effect %s has %d stacks, more than its cap; it keeps %d"), *Saved.Id.ToString(), Saved.Stacks, Entry.Stacks);
	}
	// The full duration is kept at least as long as the time left: a saved 10 with 25 remaining
	// becomes 25.
	Entry.Duration = bTimed ? FMath::Max(Saved.Duration, Saved.RemainingTime) : 0.f;
	// The expiry is counted from the present clock: 30 remaining at a clock of 200 expires at 230.
	// A permanent effect just stores the clock.
	Entry.ExpireTime = PellmoorNeedsRules::SaturatedSum(Clock, bTimed ? Saved.RemainingTime : 0.f);
	Entry.bFromCondition = false;
	QueueEvent(EPellmoorNeedsEventKind::EffectAdded, Entry.Id, static_cast<float>(Entry.Stacks));
}
