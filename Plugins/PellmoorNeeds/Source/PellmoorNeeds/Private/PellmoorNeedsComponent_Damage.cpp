/*
 * Carries health from damage through death to revival. Engine damage and direct calls meet in
 * ApplyDamageInternal, which lowers the health need; HandleDeath then marks the death once, and
 * Revive is the way back, since Heal refuses the dead. PendingKiller holds the one to credit while
 * a value changes. Events are queued during the work and flushed last, so handlers see the
 * finished state.
 */
#include "PellmoorNeedsComponent.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"
#include "PellmoorNeedsRules.h"

namespace
{
	/** A revival brings back at least this fraction of the health range. */
	constexpr float MinRevivePercent = 0.01f;
}

// Index must be valid for NeedList. Any need other than the health need gives false, as does an
// unset HealthNeed.
bool UPellmoorNeedsComponent::IsHealthAtMinimum(int32 Index) const
{
	const FPellmoorNeedsDefinition& Need = NeedList[Index];
	return !HealthNeed.IsNone() && Need.Name == HealthNeed && PellmoorNeedsRules::IsAtMinimum(Need);
}

void UPellmoorNeedsComponent::KillIfHealthAtMinimum()
{
	const int32 HealthIndex = FindActiveNeedIndex(HealthNeed);
	// A health need that is not active gives INDEX_NONE here and so cannot kill.
	if (!bDead && HealthIndex != INDEX_NONE && HasNeedsAuthority() && IsHealthAtMinimum(HealthIndex))
	{
		HandleDeath(PendingKiller.Get());
	}
}

void UPellmoorNeedsComponent::HandleDeath(AActor* Killer)
{
	if (bDead)
	{
		return;
	}
	bDead = true;
	bLastDead = true;
	LastKiller = Killer;
	bSprintRequested = false;
	if (bClearStatusEffectsOnDeath)
	{
		// Walks backwards because a removal shifts the later entries down. The removals are queued
		// ahead of Death, so handlers hear of them first.
		for (int32 Index = ActiveEffects.Num() - 1; Index >= 0; --Index)
		{
			RemoveEffectAt(Index);
		}
	}
	QueueEvent(EPellmoorNeedsEventKind::Death, NAME_None, 0.f, 0.f, Killer);
}

float UPellmoorNeedsComponent::ApplyDamage(float Damage, AActor* DamageCauser)
{
	if (!PassesAuthorityGuard(TEXT("ApplyDamage")))
	{
		return 0.f;
	}
	return ApplyDamageInternal(Damage, DamageCauser, DamageCauser);
}

void UPellmoorNeedsComponent::HandleTakeAnyDamage(AActor*, float Damage, const UDamageType*, AController* InstigatedBy, AActor* DamageCauser)
{
	const AActor* Owner = GetOwner();
	if (!bTakeEngineDamage || !Owner || Owner->GetLocalRole() != ROLE_Authority)
	{
		return;
	}
	// Credit goes to the instigator's pawn, then to its controller if it has no pawn, and to the
	// causer only without an instigator. A projectile that hits is therefore reported as the
	// causer, while the pawn that fired it is the killer.
	AActor* Killer = DamageCauser;
	if (InstigatedBy)
	{
		APawn* InstigatorPawn = InstigatedBy->GetPawn();
		Killer = InstigatorPawn ? static_cast<AActor*>(InstigatorPawn) : InstigatedBy;
	}
	ApplyDamageInternal(Damage, DamageCauser, Killer);
}

float UPellmoorNeedsComponent::ApplyDamageInternal(float Damage, AActor* Causer, AActor* Killer)
{
	const int32 HealthIndex = FindActiveNeedIndex(HealthNeed);
	// Written as a negated comparison so that NaN is refused along with zero and negative damage.
	if (bDead || HealthIndex == INDEX_NONE || !(Damage > 0.f) || !FMath::IsFinite(Damage))
	{
		return 0.f;
	}
	const float Multiplier = FMath::IsFinite(DamageMultiplier) ? FMath::Max(DamageMultiplier, 0.f) : 0.f;
	const float Scaled = Multiplier * Damage;
	const FPellmoorNeedsDefinition& Health = NeedList[HealthIndex];
	// Only what lies above the minimum can be removed: with a value of 30, a minimum of 0 and 50
	// scaled damage, Removed is 30, and that is what the event and the caller get.
	const float Removed = FMath::Min(Health.Value - Health.MinValue, Scaled);
	if (!(Removed > 0.f))
	{
		// Nothing to remove; but a living character whose health already sits at its minimum dies by this blow.
		if (IsHealthAtMinimum(HealthIndex))
		{
			PendingKiller = Killer;
			KillIfHealthAtMinimum();
			PendingKiller.Reset();
			UpdatePublicHealth(true);
			FlushEvents();
		}
		return 0.f;
	}

	// RuntimeStates is indexed by need position next, so it is brought in step with the list
	// first.
	SyncNeedState();
	RuntimeStates[HealthIndex].LastDrainTime = Clock;
	// Queued before the value changes, so a Death caused by this blow reaches handlers after its
	// Damaged event.
	QueueEvent(EPellmoorNeedsEventKind::Damaged, NAME_None, Removed, 0.f, Causer);
	const float NewValue = Health.Value - Scaled;
	// Set only around the change, so a death found by KillIfHealthAtMinimum meanwhile is credited
	// to this blow and not to a later, unrelated drop.
	PendingKiller = Killer;
	SetValue(HealthIndex, NewValue);
	PendingKiller.Reset();
	UpdateNetValue(HealthIndex, true);
	UpdatePublicHealth(true);
	FlushEvents();
	return Removed;
}

void UPellmoorNeedsComponent::Kill(AActor* Killer)
{
	if (!PassesAuthorityGuard(TEXT("Kill")) || bDead)
	{
		return;
	}
	PendingKiller = Killer;
	const int32 HealthIndex = FindNeedIndex(HealthNeed);
	if (HealthIndex != INDEX_NONE && NeedList[HealthIndex].Value > NeedList[HealthIndex].MinValue)
	{
		SetValue(HealthIndex, NeedList[HealthIndex].MinValue);
	}
	// Still alive here when there is no health need, or when health already sat at its minimum and
	// no value changed; death is then declared directly.
	if (!bDead)
	{
		HandleDeath(Killer);
	}
	PendingKiller.Reset();
	SendForcedAndFlush();
}

float UPellmoorNeedsComponent::Heal(float Amount)
{
	if (!PassesAuthorityGuard(TEXT("Heal")))
	{
		return 0.f;
	}
	const int32 HealthIndex = FindNeedIndex(HealthNeed);
	if (bDead || HealthIndex == INDEX_NONE || !(Amount > 0.f) || !FMath::IsFinite(Amount))
	{
		return 0.f;
	}
	const float OldValue = NeedList[HealthIndex].Value;
	SetValue(HealthIndex, OldValue + Amount);
	// Taken before the flush: a handler may remove or reorder needs.
	const float Added = NeedList[HealthIndex].Value - OldValue;
	UpdateNetValue(HealthIndex, true);
	UpdatePublicHealth(true);
	FlushEvents();
	return Added;
}

void UPellmoorNeedsComponent::Revive(float HealthPercent, bool bResetOtherNeeds)
{
	if (!PassesAuthorityGuard(TEXT("Revive")))
	{
		return;
	}
	const bool bWasDead = bDead;
	bDead = false;
	bLastDead = false;
	LastKiller = nullptr;
	// NaN and anything below 0.01 become 0.01, and anything above 1 becomes 1, so a call with 0
	// still revives.
	const float Percent = FMath::IsNaN(HealthPercent) ? MinRevivePercent : FMath::Clamp(HealthPercent, MinRevivePercent, 1.f);

	SyncNeedState();
	for (int32 Index = 0; Index < NeedList.Num(); ++Index)
	{
		RuntimeStates[Index].LastDrainTime = FPellmoorNeedsRuntimeState::NoDrainTime;
		if (NeedList[Index].Name == HealthNeed)
		{
			SetValue(Index, RevivedHealth(Index, Percent));
		}
		else if (bResetOtherNeeds)
		{
			SetValue(Index, NeedList[Index].StartValue);
		}
	}
	// Without the reset of the other needs, an exhausted character comes back still exhausted.
	if (bResetOtherNeeds && bExhausted)
	{
		EndExhaustion();
	}
	// Reviving a living character still sets its health, but sends no Revived event.
	if (bWasDead)
	{
		QueueEvent(EPellmoorNeedsEventKind::Revived);
	}
	SendForcedAndFlush();
}

float UPellmoorNeedsComponent::RevivedHealth(int32 HealthIndex, float Percent)
{
	FPellmoorNeedsDefinition& Health = NeedList[HealthIndex];
	// On a range too narrow for the percent, the revived value must still clear the death test, or the revival
	// would end in another death; a range that holds no living value at all is widened just enough.
	const float Lowest = PellmoorNeedsRules::LowestAboveMinimum(Health);
	if (Health.MaxValue < Lowest)
	{
		Health.MaxValue = Lowest;
		++NeedsRevision;
	}
	return FMath::Max(PellmoorNeedsRules::ValueAtFraction(Health, Percent), Lowest);
}

bool UPellmoorNeedsComponent::IsDead() const
{
	return bDead;
}
