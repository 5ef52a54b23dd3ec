#include "PellmoorNeedsComponent.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "PellmoorNeedsRules.h"
#include "PellmoorTemperatureSubsystem.h"

#define LOCTEXT_NAMESPACE "PellmoorNeeds"

namespace
{
	/** No sleep lasts longer than a week. */
	constexpr float MaxSleepHours = 24.f * 7.f;

	/** Sleep works on these needs and this effect by name, whatever the component calls its stamina and exhaustion. */
	struct FSleepNames
	{
		FName Hunger = FName(TEXT("Hunger"));
		FName Thirst = FName(TEXT("Thirst"));
		FName Stamina = FName(TEXT("Stamina"));
		FName Exhausted = FName(TEXT("Exhausted"));
	};

	const FSleepNames& Names()
	{
		static const FSleepNames SleepNames;
		return SleepNames;
	}

	FText CannotSleepText()
	{
		return LOCTEXT("SleepDead", "You can't sleep now.");
	}
}

float UPellmoorNeedsComponent::GetSleepableHours(float Hours)
{
	return FMath::IsFinite(Hours) && Hours > 0.f ? FMath::Min(Hours, MaxSleepHours) : 0.f;
}

bool UPellmoorNeedsComponent::CanSleep(FText& Reason) const
{
	Reason = FText::GetEmpty();
	if (!ActiveFeatures.bSleep || bDead)
	{
		Reason = CannotSleepText();
		return false;
	}
	// Missing or switched-off hunger and thirst never block; a value at the minimum passes.
	const auto IsBelowMinimum = [this](FName NeedName)
	{
		return FindActiveNeedIndex(NeedName) != INDEX_NONE && GetNeedValue(NeedName) < MinNeedToSleep;
	};
	if (IsBelowMinimum(Names().Hunger))
	{
		Reason = LOCTEXT("SleepHungry", "Too hungry to sleep. Eat something first.");
		return false;
	}
	if (IsBelowMinimum(Names().Thirst))
	{
		Reason = LOCTEXT("SleepThirsty", "Too thirsty to sleep. Drink something first.");
		return false;
	}
	return true;
}

bool UPellmoorNeedsComponent::Sleep(float Hours, FText& FailReason)
{
	FailReason = FText::GetEmpty();
	if (!PassesAuthorityGuard(TEXT("Sleep")))
	{
		return false;
	}
	const float SleptHours = GetSleepableHours(Hours);
	if (SleptHours <= 0.f || !CanSleep(FailReason))
	{
		return false;
	}
	if (!RestFor(SleptHours))
	{
		FailReason = CannotSleepText();
		return false;
	}
	RecordSleep(SleptHours);
	// Without a remote owner the call would run here, on the server, and count the sleep twice.
	if (HasRemoteOwningPlayer())
	{
		ClientSlept(SleptHours);
	}
	return true;
}

bool UPellmoorNeedsComponent::RestFor(float Hours)
{
	// Each step flushes its own events, and their handlers may kill the sleeper.
	Heal(Hours * SleepHealthPerHour);
	if (bDead)
	{
		return false;
	}
	SetNeedValue(Names().Stamina, GetNeedMax(Names().Stamina));
	if (bDead)
	{
		return false;
	}
	ModifyNeed(Names().Hunger, -(SleepHungerPerHour * Hours));
	if (bDead)
	{
		return false;
	}
	ModifyNeed(Names().Thirst, -(SleepThirstPerHour * Hours));
	if (bDead)
	{
		return false;
	}
	RemoveStatusEffect(Names().Exhausted);
	return !bDead;
}

void UPellmoorNeedsComponent::RecordSleep(float Hours)
{
	if (UPellmoorTemperatureSubsystem* Temperature = UPellmoorTemperatureSubsystem::Get(this))
	{
		Temperature->AdvanceTimeOfDay(Hours);
	}
	++SleepCount;
	LastSleepHours = Hours;
	// Handlers that sleep again are heard up to the event queue's depth; deeper sleeps still count.
	if (SleptBroadcastDepth >= PellmoorNeedsRules::MaxEventPasses)
	{
		return;
	}
	++SleptBroadcastDepth;
	OnSlept.Broadcast(Hours);
	--SleptBroadcastDepth;
}

bool UPellmoorNeedsComponent::HasRemoteOwningPlayer() const
{
	AActor* Owner = GetOwner();
	const APawn* Pawn = Cast<APawn>(Owner);
	const APlayerController* Player = Cast<APlayerController>(Pawn ? Pawn->GetController() : Owner);
	return Player && !Player->IsLocalController();
}

void UPellmoorNeedsComponent::ClientSlept_Implementation(float Hours)
{
	// The authority counted its sleep when it slept.
	const float SleptHours = GetSleepableHours(Hours);
	if (HasNeedsAuthority() || SleptHours <= 0.f)
	{
		return;
	}
	RecordSleep(SleptHours);
}

#undef LOCTEXT_NAMESPACE
