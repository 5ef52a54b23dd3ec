#include "PellmoorNeedsComponent.h"

namespace
{
	/** Keys that add a status effect and keys that cure one; the effect id follows the prefix. */
	const TCHAR* const EffectPrefix = TEXT("Effect.");
	const TCHAR* const CurePrefix = TEXT("Cure.");
	constexpr int32 EffectPrefixLength = 7;
	constexpr int32 CurePrefixLength = 5;

	/** Without a need of this name, the key feeds the first temperature need. */
	const FName WarmthKey(TEXT("Warmth"));

	/** Amounts this close to zero change nothing. */
	constexpr float NegligibleAmount = 1e-8f;

	/** An item feeds a need that is this close to its maximum in vain. */
	constexpr float FullMargin = 0.01f;

	FName IdAfterPrefix(const FString& KeyText, int32 PrefixLength)
	{
		return FName(*KeyText.RightChop(PrefixLength));
	}
}

bool UPellmoorNeedsComponent::CanConsumeItem(FName, const TMap<FName, float>& Effects) const
{
	if (bDead)
	{
		return false;
	}
	if (bAllowConsumingWhenFull || !ActiveFeatures.bConsumables)
	{
		return true;
	}
	bool bRelevant = false;
	bool bRoom = false;
	for (const TPair<FName, float>& Pair : Effects)
	{
		const FString KeyText = Pair.Key.ToString();
		if (KeyText.StartsWith(CurePrefix, ESearchCase::IgnoreCase) && FindActiveEffectIndex(IdAfterPrefix(KeyText, CurePrefixLength)) != INDEX_NONE)
		{
			return true;
		}
		// Amounts that are not finite change nothing, so they neither feed a need nor make the item refused.
		if (!FMath::IsFinite(Pair.Value) || Pair.Value <= 0.f || Pair.Key == WarmthKey)
		{
			continue;
		}
		const int32 Index = FindNeedIndex(Pair.Key);
		if (Index == INDEX_NONE || NeedList[Index].bSwitchedOff || NeedList[Index].Type == EPellmoorNeedsType::Temperature)
		{
			continue;
		}
		bRelevant = true;
		bRoom = bRoom || NeedList[Index].Value < NeedList[Index].MaxValue - FullMargin;
	}
	return !bRelevant || bRoom;
}

bool UPellmoorNeedsComponent::ApplyItemEffects(FName ItemId, const TMap<FName, float>& Effects)
{
	if (!PassesAuthorityGuard(TEXT("ApplyItemEffects")))
	{
		return false;
	}
	if (bDead || !ActiveFeatures.bConsumables)
	{
		return false;
	}
	bool bChanged = false;
	for (const TPair<FName, float>& Pair : Effects)
	{
		// Each pair is applied whatever the earlier ones did, so the change flag is combined after the call.
		const FString KeyText = Pair.Key.ToString();
		if (KeyText.StartsWith(EffectPrefix, ESearchCase::IgnoreCase))
		{
			const bool bAdded = AddItemEffect(IdAfterPrefix(KeyText, EffectPrefixLength), Pair.Value);
			bChanged = bChanged || bAdded;
		}
		else if (KeyText.StartsWith(CurePrefix, ESearchCase::IgnoreCase))
		{
			const bool bCured = CureItemEffect(IdAfterPrefix(KeyText, CurePrefixLength));
			bChanged = bChanged || bCured;
		}
		else
		{
			const bool bMoved = ApplyItemAmount(Pair.Key, Pair.Value);
			bChanged = bChanged || bMoved;
		}
	}
	if (bChanged)
	{
		QueueEvent(EPellmoorNeedsEventKind::ItemConsumed, ItemId);
	}
	UpdatePublicHealth(true);
	FlushEvents();
	return bChanged;
}

bool UPellmoorNeedsComponent::AddItemEffect(FName EffectId, float Duration)
{
	// A duration that is not finite is refused rather than taken for the definition's own duration.
	if (!FMath::IsFinite(Duration))
	{
		return false;
	}
	const FPellmoorNeedsStatusEffect* Definition = FindEffectDefinition(EffectId);
	if (!Definition)
	{
		WarnMissingEffect(EffectId);
		return false;
	}
	return AddStatusEffectInternal(*Definition, FMath::Max(Duration, 0.f), 1, false);
}

bool UPellmoorNeedsComponent::CureItemEffect(FName EffectId)
{
	const int32 Index = FindActiveEffectIndex(EffectId);
	if (Index == INDEX_NONE)
	{
		return false;
	}
	RemoveEffectAt(Index);
	return true;
}

bool UPellmoorNeedsComponent::ApplyItemAmount(FName Key, float Amount)
{
	int32 Index = FindNeedIndex(Key);
	if (Index == INDEX_NONE && Key == WarmthKey)
	{
		Index = NeedList.IndexOfByPredicate([](const FPellmoorNeedsDefinition& Need) { return Need.Type == EPellmoorNeedsType::Temperature; });
	}
	// An amount that is not finite would empty or fill the need; it is refused instead.
	if (Index == INDEX_NONE || NeedList[Index].bSwitchedOff || !FMath::IsFinite(Amount) || FMath::Abs(Amount) <= NegligibleAmount || bDead)
	{
		return false;
	}
	SyncNeedState();
	if (Amount < 0.f)
	{
		RuntimeStates[Index].LastDrainTime = Clock;
	}
	const float OldValue = NeedList[Index].Value;
	SetValue(Index, OldValue + Amount);
	if (NeedList[Index].Value == OldValue)
	{
		return false;
	}
	UpdateNetValue(Index, true);
	return true;
}
