/*
 * Lets a pawn sleep through its needs component and builds the prompt that offers it. UseBed does
 * the sleeping and reports a failure reason, PellmoorInteract takes the same path without the
 * reason, and PellmoorGetInteraction only asks whether sleep is possible.
 */
#include "PellmoorNeedsBedComponent.h"
#include "GameFramework/Pawn.h"
#include "PellmoorNeedsComponent.h"
#include "PellmoorNeedsLibrary.h"

#define LOCTEXT_NAMESPACE "PellmoorNeeds"

namespace
{
	/** A Blueprint may hold a bed until it is collected: destroyed, or on a destroyed actor, it is gone. */
	bool IsDestroyed(const UActorComponent& Bed)
	{
		const AActor* Owner = Bed.GetOwner();
		return Bed.IsPendingKill() || (Owner && (Owner->IsPendingKill() || Owner->IsActorBeingDestroyed()));
	}
}

UPellmoorNeedsBedComponent::UPellmoorNeedsBedComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
	Action = LOCTEXT("SleepAction", "Sleep");
}

bool UPellmoorNeedsBedComponent::UseBed(APawn* Sleeper, FText& FailReason)
{
	if (IsDestroyed(*this))
	{
		// Replaces whatever text the caller passed in, so no stale reason is shown.
		FailReason = FText::GetEmpty();
		return false;
	}
	UPellmoorNeedsComponent* Needs = UPellmoorNeedsLibrary::FindNeedsComponent(Sleeper);
	if (!Needs)
	{
		FailReason = LOCTEXT("NoNeeds", "Nothing to rest.");
		return false;
	}
	return Needs->Sleep(SleepHours, FailReason);
}

// The example character finds this function by name and fills the parameter called Interactor, so
// renaming either breaks that interaction.
void UPellmoorNeedsBedComponent::PellmoorInteract(APawn* Interactor)
{
	FText Ignored;
	UseBed(Interactor, Ignored);
}

bool UPellmoorNeedsBedComponent::PellmoorGetInteraction(APawn* Interactor, FText& Prompt)
{
	const UPellmoorNeedsComponent* Needs = UPellmoorNeedsLibrary::FindNeedsComponent(Interactor);
	const float Hours = UPellmoorNeedsComponent::GetSleepableHours(SleepHours);
	if (!Needs || Needs->IsDead() || !Needs->GetFeatures().bSleep || Hours <= 0.f || IsDestroyed(*this))
	{
		return false;
	}
	FText Reason;
	if (Needs->CanSleep(Reason))
	{
		// Hours are rounded for display only: 7.6 reads as 8.
		Prompt = FText::Format(LOCTEXT("SleepPrompt", "{0} ({1} hours)"), Action, FText::AsNumber(FMath::RoundToInt(Hours)));
	}
	else
	{
		// Blocked sleep still returns true, so the player sees the reason; false leaves Prompt
		// untouched.
		Prompt = FText::Format(LOCTEXT("SleepBlocked", "{0}: {1}"), Action, Reason);
	}
	return true;
}

#undef LOCTEXT_NAMESPACE
