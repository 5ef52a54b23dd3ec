/*
 * Records needs events by raising a public counter in each handler, mostly ignoring the arguments.
 * Nothing here resets the counters, so they are running totals until their reader clears them.
 */
#include "Example/PellmoorNeedsTestListener.h"

#include "PellmoorNeedsComponent.h"

UPellmoorNeedsTestListener::UPellmoorNeedsTestListener(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
}

void UPellmoorNeedsTestListener::HandleChanged(FName NeedName, float NewValue, float OldValue)
{
	(void)NeedName;
	(void)NewValue;
	(void)OldValue;
	++ChangedCount;
}

void UPellmoorNeedsTestListener::HandleEmpty(FName NeedName)
{
	(void)NeedName;
	// Counted before the effect is added, so an event raised during AddStatusEffect already finds
	// the new count.
	++EmptyCount;
	UPellmoorNeedsComponent* Watched = WatchedComponent.Get();
	// The weak pointer does not keep the component alive; once it is destroyed, the call is only
	// counted.
	if (!EffectOnEmpty.IsNone() && IsValid(Watched))
	{
		Watched->AddStatusEffect(EffectOnEmpty, 0.f, 1);
	}
}

void UPellmoorNeedsTestListener::HandleRestored(FName NeedName)
{
	(void)NeedName;
	++RestoredCount;
}

void UPellmoorNeedsTestListener::HandleLow(FName NeedName)
{
	(void)NeedName;
	++LowCount;
}

void UPellmoorNeedsTestListener::HandleEffectAdded(FName EffectId, int32 Stacks)
{
	(void)EffectId;
	(void)Stacks;
	++EffectAddedCount;
}

void UPellmoorNeedsTestListener::HandleEffectRemoved(FName EffectId)
{
	++EffectRemovedCount;
	// Repeated removals of one effect stay as separate entries, so the array grows in step with
	// the counter.
	RemovedEffectIds.Add(EffectId);
}

void UPellmoorNeedsTestListener::HandleDeath(AActor* Killer)
{
	(void)Killer;
	++DeathCount;
}

void UPellmoorNeedsTestListener::HandleRevived()
{
	++RevivedCount;
}

void UPellmoorNeedsTestListener::HandleDamaged(float Damage, AActor* DamageCauser)
{
	(void)Damage;
	(void)DamageCauser;
	++DamagedCount;
}

void UPellmoorNeedsTestListener::HandleExhausted(bool bExhausted)
{
	// The conditional selects the counter itself, so each call raises exactly one of the two.
	++(bExhausted ? ExhaustedCount : ExhaustionEndedCount);
}

void UPellmoorNeedsTestListener::HandleItemConsumed(FName ItemId)
{
	(void)ItemId;
	++ItemConsumedCount;
}
