/*
 * Carries the needs from the authority to the clients and turns what arrives into local events. On
 * the sending side NetValues follows NeedList index by index, and an entry is rewritten when its
 * value has moved by a full step, stands at a limit or is forced, which keeps slow changes from
 * being sent constantly. On the receiving side the handlers for needs, effects, death and
 * exhaustion compare the new data with what this machine held before, queue the differences and
 * flush them last. The owner receives the full lists and other clients the public health pair;
 * both end up in the local NeedList.
 */
#include "PellmoorNeedsComponent.h"
#include "GameFramework/Actor.h"
#include "Net/UnrealNetwork.h"
#include "PellmoorNeedsRules.h"

namespace
{
	/** The index of the first entry of each name, so that a handler finds every entry at once instead of by a search. */
	template <typename EntryType>
	void IndexByName(const TArray<EntryType>& Entries, TMap<FName, int32>& OutIndex)
	{
		OutIndex.Reset();
		for (int32 Index = 0; Index < Entries.Num(); ++Index)
		{
			// The first of two equal names wins, as in FindNeedIndex, so both lookups agree.
			if (!OutIndex.Contains(Entries[Index].Name))
			{
				OutIndex.Add(Entries[Index].Name, Index);
			}
		}
	}

	int32 FindIndexed(const TMap<FName, int32>& Index, FName Name)
	{
		const int32* Found = Index.Find(Name);
		return Found ? *Found : INDEX_NONE;
	}

	/** Out of step with the list: every entry is rewritten, forced or not. */
	void RewriteNetValues(const TArray<FPellmoorNeedsDefinition>& NeedList, TArray<FPellmoorNeedsNetValue>& NetValues)
	{
		NetValues.SetNum(NeedList.Num());
		for (int32 Index = 0; Index < NeedList.Num(); ++Index)
		{
			NetValues[Index].Name = NeedList[Index].Name;
			NetValues[Index].Value = NeedList[Index].Value;
		}
	}

	/** Refreshes the sent value of one need whose entry is in step with it; State holds the need's range and step. */
	void SendInStepNetValue(float Value, const FPellmoorNeedsRuntimeState& State, FPellmoorNeedsNetValue& Entry, bool bForce)
	{
		// An equal value is left alone even when forced, as there is nothing new to send.
		if (Entry.Value == Value)
		{
			return;
		}
		// The limits bypass the step so that a need is seen to be exactly full or empty: with a
		// step of 1 and a maximum of 100, a move from 99.5 to 100 is sent although it is only half
		// a step.
		const bool bAtLimit = Value <= State.MinValue || Value >= State.MaxValue;
		if (bForce || bAtLimit || FMath::Abs(Entry.Value - Value) >= State.NetStep)
		{
			Entry.Value = Value;
		}
	}
}

void UPellmoorNeedsComponent::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	// REPNOTIFY_Always runs the handler even if the received value equals the local one, which
	// matters where local code may already have changed the property; those handlers therefore
	// filter out repeats themselves.
	DOREPLIFETIME_CONDITION_NOTIFY(UPellmoorNeedsComponent, NeedList, COND_OwnerOnly, REPNOTIFY_Always);
	DOREPLIFETIME_CONDITION_NOTIFY(UPellmoorNeedsComponent, NetValues, COND_OwnerOnly, REPNOTIFY_Always);
	DOREPLIFETIME_CONDITION_NOTIFY(UPellmoorNeedsComponent, ActiveEffects, COND_OwnerOnly, REPNOTIFY_Always);
	DOREPLIFETIME_CONDITION_NOTIFY(UPellmoorNeedsComponent, CustomEffects, COND_OwnerOnly, REPNOTIFY_OnChanged);
	DOREPLIFETIME_CONDITION_NOTIFY(UPellmoorNeedsComponent, PublicHealth, COND_SkipOwner, REPNOTIFY_Always);
	DOREPLIFETIME_CONDITION_NOTIFY(UPellmoorNeedsComponent, PublicMaxHealth, COND_SkipOwner, REPNOTIFY_Always);
	DOREPLIFETIME_CONDITION_NOTIFY(UPellmoorNeedsComponent, bDead, COND_None, REPNOTIFY_Always);
	DOREPLIFETIME_CONDITION_NOTIFY(UPellmoorNeedsComponent, LastKiller, COND_None, REPNOTIFY_OnChanged);
	DOREPLIFETIME_CONDITION_NOTIFY(UPellmoorNeedsComponent, bExhausted, COND_OwnerOnly, REPNOTIFY_Always);
	DOREPLIFETIME_CONDITION_NOTIFY(UPellmoorNeedsComponent, NetSpeedMultiplier, COND_OwnerOnly, REPNOTIFY_OnChanged);
	DOREPLIFETIME_CONDITION_NOTIFY(UPellmoorNeedsComponent, NetEnvironmentTemperature, COND_OwnerOnly, REPNOTIFY_OnChanged);
	DOREPLIFETIME_CONDITION_NOTIFY(UPellmoorNeedsComponent, NetClock, COND_OwnerOnly, REPNOTIFY_Always);
	DOREPLIFETIME_CONDITION_NOTIFY(UPellmoorNeedsComponent, ActiveFeatures, COND_OwnerOnly, REPNOTIFY_OnChanged);
}

bool UPellmoorNeedsComponent::CanSendNetValues() const
{
	const AActor* Owner = GetOwner();
	// An actor has authority in a standalone game too, so the net mode is what rules that case
	// out. On a dedicated server the flag already settles it.
	return Owner && Owner->HasAuthority() && (bOnDedicatedServer || GetNetMode() != NM_Standalone);
}

void UPellmoorNeedsComponent::UpdateNetValue(int32 NeedIndex, bool bForce)
{
	if (!CanSendNetValues() || !NeedList.IsValidIndex(NeedIndex))
	{
		return;
	}
	// An entry is in step when it has the same index and the same name. If not, one need cannot be
	// patched alone, and the rewrite already covers the requested one.
	if (NetValues.Num() != NeedList.Num() || NetValues[NeedIndex].Name != NeedList[NeedIndex].Name)
	{
		RewriteNetValues(NeedList, NetValues);
		return;
	}
	// MirrorNeeds comes first because MirroredState is read for the range and step right after it.
	MirrorNeeds();
	SendInStepNetValue(NeedList[NeedIndex].Value, MirroredState(NeedIndex), NetValues[NeedIndex], bForce);
}

void UPellmoorNeedsComponent::UpdateAllNetValues(bool bForce)
{
	if (CanSendNetValues())
	{
		SendAllNetValues(bForce);
	}
}

// One permission check covers both sends, which is why the inner methods do not check again.
void UPellmoorNeedsComponent::SendTickValues(bool bForce)
{
	if (CanSendNetValues())
	{
		SendAllNetValues(bForce);
		SendPublicHealth(bForce);
	}
}

void UPellmoorNeedsComponent::SendAllNetValues(bool bForce)
{
	if (NetValues.Num() != NeedList.Num())
	{
		RewriteNetValues(NeedList, NetValues);
		return;
	}
	// The names, ranges and steps come from the runtime states' copies, the values from the list.
	MirrorNeeds();
	for (int32 Index = 0; Index < NeedList.Num(); ++Index)
	{
		const FPellmoorNeedsRuntimeState& State = MirroredState(Index);
		// An entry out of step rewrites them all, those already sent included.
		if (NetValues[Index].Name != State.Name)
		{
			RewriteNetValues(NeedList, NetValues);
			return;
		}
		SendInStepNetValue(NeedList[Index].Value, State, NetValues[Index], bForce);
	}
}

void UPellmoorNeedsComponent::SendForcedAndFlush()
{
	// The replicated values are written before the events go out, so code that reacts to an event
	// finds them up to date.
	UpdateAllNetValues(true);
	UpdatePublicHealth(true);
	FlushEvents();
}

void UPellmoorNeedsComponent::UpdatePublicHealth(bool bForce)
{
	if (CanSendNetValues())
	{
		SendPublicHealth(bForce);
	}
}

// Does not ask whether this machine may send; callers check CanSendNetValues first.
void UPellmoorNeedsComponent::SendPublicHealth(bool bForce)
{
	const int32 HealthIndex = FindNeedIndexCached(HealthNeed, HealthIndexCache);
	if (HealthIndex == INDEX_NONE)
	{
		return;
	}
	MirrorNeeds();
	const FPellmoorNeedsRuntimeState& Range = MirroredState(HealthIndex);
	const float Health = NeedList[HealthIndex].Value;
	// The maximum is written before the early return, so a new maximum goes out even when health
	// itself has not moved.
	PublicMaxHealth = Range.MaxValue;
	if (PublicHealth == Health)
	{
		return;
	}
	// No limit rule here: a small last step to the minimum or maximum waits for the next forced send.
	if (bForce || FMath::Abs(PublicHealth - Health) >= PellmoorNeedsRules::PublicHealthStep(Range.MinValue, Range.MaxValue))
	{
		PublicHealth = Health;
	}
}

// ReceivedIndex must have been built from the current NetValues. Without an entry the need's own
// Value is the fallback, so the caller decides the fallback by what it stores there beforehand.
float UPellmoorNeedsComponent::ReceivedNeedValue(const FPellmoorNeedsDefinition& Need, const TMap<FName, int32>& ReceivedIndex) const
{
	const int32 Entry = FindIndexed(ReceivedIndex, Need.Name);
	return Entry != INDEX_NONE ? NetValues[Entry].Value : Need.Value;
}

// Replication overwrites NeedList before its handler runs, so the old values survive only here.
// Entries keep the list's order, which lets one index address both the snapshot and the runtime
// states of that moment.
void UPellmoorNeedsComponent::TakeNeedValueSnapshot()
{
	NeedValueSnapshot.Reset();
	for (const FPellmoorNeedsDefinition& Need : NeedList)
	{
		FPellmoorNeedsNetValue& Entry = NeedValueSnapshot.AddDefaulted_GetRef();
		Entry.Name = Need.Name;
		Entry.Value = Need.Value;
	}
}

void UPellmoorNeedsComponent::OnRep_NeedList()
{
	// The needs this machine held before keep their value and flags as the baseline, so a list that changes along
	// with the values (a lower maximum, a replaced need, a feature switch, a loaded save) raises what it implies.
	const TArray<FPellmoorNeedsNetValue> Previous = MoveTemp(NeedValueSnapshot);
	const TArray<FPellmoorNeedsRuntimeState> PreviousStates = MoveTemp(RuntimeStates);
	RuntimeStates.Reset();
	SyncNeedState();
	TMap<FName, int32> PreviousIndex;
	IndexByName(Previous, PreviousIndex);
	TMap<FName, int32> ReceivedIndex;
	IndexByName(NetValues, ReceivedIndex);
	for (int32 Index = 0; Index < NeedList.Num(); ++Index)
	{
		FPellmoorNeedsDefinition& Need = NeedList[Index];
		const int32 Old = FindIndexed(PreviousIndex, Need.Name);
		if (Old == INDEX_NONE)
		{
			// A need seen for the first time has no old value to compare with, so no change event
			// is queued for it.
			Need.Value = PellmoorNeedsRules::ClampValue(Need, ReceivedNeedValue(Need, ReceivedIndex));
			UpdateThresholds(Index, false);
			continue;
		}
		if (PreviousStates.IsValidIndex(Old))
		{
			// The old flags are put back under the need's new index, so that the threshold update
			// below starts from what this machine last knew.
			RuntimeStates[Index] = PreviousStates[Old];
		}
		const float OldValue = Previous[Old].Value;
		// Makes the held value the fallback in place of the one in the received list. If 70 was
		// held, the list says 100 and NetValues has no entry, the need stays at 70 without an
		// event; with an entry of 40 it goes to 40 and reports a change from 70.
		Need.Value = OldValue;
		const float NewValue = PellmoorNeedsRules::ClampValue(Need, ReceivedNeedValue(Need, ReceivedIndex));
		Need.Value = NewValue;
		if (NewValue != OldValue)
		{
			QueueEvent(EPellmoorNeedsEventKind::NeedChanged, Need.Name, NewValue, OldValue);
		}
		UpdateThresholds(Index, true);
	}
	++NeedsRevision;
	bInitialized = true;
	TakeNeedValueSnapshot();
	FlushEvents();
}

void UPellmoorNeedsComponent::OnRep_NetValues()
{
	if (RuntimeStates.Num() != NeedList.Num())
	{
		SyncNeedState();
	}
	// The name map is rebuilt only when the revision or the count has changed; value updates in
	// between reuse it.
	if (NeedIndexByNameRevision != NeedsRevision || NeedIndexByNameCount != NeedList.Num())
	{
		IndexByName(NeedList, NeedIndexByName);
		NeedIndexByNameRevision = NeedsRevision;
		NeedIndexByNameCount = NeedList.Num();
	}
	for (const FPellmoorNeedsNetValue& Entry : NetValues)
	{
		const int32 Index = Entry.Name.IsNone() ? INDEX_NONE : FindIndexed(NeedIndexByName, Entry.Name);
		if (Index == INDEX_NONE)
		{
			continue;
		}
		FPellmoorNeedsDefinition& Need = NeedList[Index];
		const float Value = PellmoorNeedsRules::ClampValue(Need, Entry.Value);
		// The comparison comes after clamping, so a received value beyond the range raises no
		// event when the need already stands at that limit.
		if (Value == Need.Value)
		{
			continue;
		}
		const float OldValue = Need.Value;
		Need.Value = Value;
		QueueEvent(EPellmoorNeedsEventKind::NeedChanged, Need.Name, Value, OldValue);
		UpdateThresholds(Index, true);
	}
	// Before the first list arrived there is no baseline to keep up to date.
	if (NeedValueSnapshot.Num() > 0)
	{
		TakeNeedValueSnapshot();
	}
	FlushEvents();
}

// Compares the received effects with the snapshot of the last call, by id. Removals are queued
// before additions, and an effect going from 1 stack to 2 is reported as EffectAdded with 2.
void UPellmoorNeedsComponent::OnRep_ActiveEffects()
{
	for (const FPellmoorNeedsActiveEffect& Before : EffectSnapshot)
	{
		if (!ActiveEffects.ContainsByPredicate([&Before](const FPellmoorNeedsActiveEffect& Effect) { return Effect.Id == Before.Id; }))
		{
			QueueEvent(EPellmoorNeedsEventKind::EffectRemoved, Before.Id);
		}
	}
	for (const FPellmoorNeedsActiveEffect& Effect : ActiveEffects)
	{
		const FPellmoorNeedsActiveEffect* Before = EffectSnapshot.FindByPredicate([&Effect](const FPellmoorNeedsActiveEffect& Entry) { return Entry.Id == Effect.Id; });
		// A changed Duration alone is no news; new stacks, a new expiry or a new holder are.
		const bool bUnchanged = Before && Before->Stacks == Effect.Stacks && Before->ExpireTime == Effect.ExpireTime && Before->bFromCondition == Effect.bFromCondition;
		if (!bUnchanged)
		{
			QueueEvent(EPellmoorNeedsEventKind::EffectAdded, Effect.Id, static_cast<float>(Effect.Stacks));
		}
	}
	// Replaced only after both loops have used it, and before the flush, so it is already the
	// baseline for the next update.
	EffectSnapshot = ActiveEffects;
	++EffectsRevision;
	FlushEvents();
}

void UPellmoorNeedsComponent::OnRep_PublicHealth()
{
	const int32 HealthIndex = FindNeedIndex(HealthNeed);
	if (HealthIndex == INDEX_NONE)
	{
		return;
	}
	if (RuntimeStates.Num() != NeedList.Num())
	{
		SyncNeedState();
	}
	FPellmoorNeedsDefinition& Health = NeedList[HealthIndex];
	bool bRangeChanged = false;
	// A maximum that does not lie above the need's minimum is ignored and the range stays as it
	// is.
	if (PublicMaxHealth > Health.MinValue && PublicMaxHealth != Health.MaxValue)
	{
		Health.MaxValue = PublicMaxHealth;
		bRangeChanged = true;
	}
	// Clamping has to follow the new maximum: when it rises from 100 to 150 with a health of 140,
	// the old range would cut the value to 100.
	const float Value = PellmoorNeedsRules::ClampValue(Health, PublicHealth);
	if (Value != Health.Value)
	{
		const float OldValue = Health.Value;
		Health.Value = Value;
		QueueEvent(EPellmoorNeedsEventKind::NeedChanged, Health.Name, Value, OldValue);
		UpdateThresholds(HealthIndex, true);
	}
	else if (bRangeChanged)
	{
		// A new maximum alone moves the fill fraction: the low and full flags follow it.
		UpdateThresholds(HealthIndex, true);
	}
	FlushEvents();
}

void UPellmoorNeedsComponent::OnRep_Dead()
{
	// The handler can run without a real change, so bLastDead keeps a death or revival from being
	// announced twice.
	if (bDead == bLastDead)
	{
		return;
	}
	bLastDead = bDead;
	if (bDead)
	{
		QueueEvent(EPellmoorNeedsEventKind::Death, NAME_None, 0.f, 0.f, LastKiller);
	}
	else
	{
		QueueEvent(EPellmoorNeedsEventKind::Revived);
	}
	FlushEvents();
}

void UPellmoorNeedsComponent::OnRep_Exhausted()
{
	// Same filter as for death; the event carries 1 for exhausted and 0 for recovered.
	if (bExhausted == bLastExhausted)
	{
		return;
	}
	bLastExhausted = bExhausted;
	QueueEvent(EPellmoorNeedsEventKind::ExhaustedChanged, NAME_None, bExhausted ? 1.f : 0.f);
	FlushEvents();
}

void UPellmoorNeedsComponent::OnRep_NetClock()
{
	Clock = NetClock;
}

void UPellmoorNeedsComponent::OnRep_Features()
{
	// Invalidates what was cached under the old revision, such as the name map, before listeners
	// are told.
	++NeedsRevision;
	OnFeaturesChanged.Broadcast();
}
