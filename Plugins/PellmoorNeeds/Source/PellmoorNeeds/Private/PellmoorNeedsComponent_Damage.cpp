#include "PellmoorNeedsComponent.h"
#include "GameFramework/Actor.h"
#include "PellmoorNeedsLimits.h"

bool UPellmoorNeedsComponent::IsHealthAtMinimum(int32 Index) const
{
	const FPellmoorNeedsDefinition& Need = NeedList[Index];
	return !HealthNeed.IsNone() && Need.Name == HealthNeed && Need.Value <= Need.MinValue + PellmoorNeedsLimits::Tolerance;
}

void UPellmoorNeedsComponent::KillIfHealthAtMinimum()
{
	const int32 HealthIndex = FindActiveNeedIndex(HealthNeed);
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
	// Clearing every active status effect, last to first, goes here when bClearStatusEffectsOnDeath is set.
	QueueEvent(EPellmoorNeedsEventKind::Death, NAME_None, 0.f, 0.f, Killer);
}
