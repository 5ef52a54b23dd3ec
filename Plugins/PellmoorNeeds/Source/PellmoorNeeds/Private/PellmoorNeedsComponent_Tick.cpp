#include "PellmoorNeedsComponent.h"
#include "GameFramework/Actor.h"
#include "PellmoorNeedsRules.h"

namespace
{
	constexpr float MinutesPerSecond = 1.f / 60.f;
	constexpr float ClockPublishPeriod = 2.f;
	/** Between these forced sends the replicated values move only by enough. */
	constexpr float NetSendPeriod = 0.5f;

	/** Decays and drains; regenerates once RegenDelay has passed since the last drain. Constant decay is no drain. */
	float StepStandardNeed(const FPellmoorNeedsDefinition& Need, FPellmoorNeedsRuntimeState& State, float Minutes, float Clock, float DecayMultiplier)
	{
		float Value = Need.Value - Need.DecayPerMinute * DecayMultiplier * Minutes;
		if (State.Drain > 0.f)
		{
			State.LastDrainTime = Clock;
			Value -= State.Drain * Minutes;
		}
		if (Clock - State.LastDrainTime >= Need.RegenDelay)
		{
			Value += (Need.RegenPerMinute + State.RegenBonus) * Minutes;
		}
		return Value;
	}
}

void UPellmoorNeedsComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (const AActor* Owner = GetOwner())
	{
		if (Owner->GetLocalRole() == ROLE_Authority)
		{
			BindOwnerEvents();
			SimulateTick(DeltaTime);
		}
		else if (GetOwnerRole() == ROLE_AutonomousProxy && FMath::IsFinite(DeltaTime))
		{
			Clock += DeltaTime;
			ApplyMovementSpeed();
		}
	}
	UpdateHUD();
}

void UPellmoorNeedsComponent::SimulateTick(float DeltaTime)
{
	if (!bInitialized || !(DeltaTime > 0.f) || !FMath::IsFinite(DeltaTime))
	{
		return;
	}
	NoteEffectDefinitions();
	if (!bPaused)
	{
		Clock += DeltaTime;
		if (!bDead)
		{
			StepNeeds(DeltaTime);
		}
		// Timed effects run out while dead too.
		ExpireEffects();
	}

	NetSpeedMultiplier = ComputeSpeedMultiplier();
	ApplyMovementSpeed();
	NetTimer += DeltaTime;
	const bool bForceSend = NetTimer >= NetSendPeriod;
	if (bForceSend)
	{
		NetTimer = 0.f;
	}
	SendTickValues(bForceSend);

	ClockTimer += DeltaTime;
	if (ClockTimer >= ClockPublishPeriod)
	{
		NetClock = Clock;
		ClockTimer = 0.f;
	}
	FlushEvents();
}

void UPellmoorNeedsComponent::StepNeeds(float DeltaTime)
{
	if (ActiveFeatures.bTemperature)
	{
		SampleEnvironmentTemperature(DeltaTime);
	}
	SyncNeedState();
	for (FPellmoorNeedsRuntimeState& State : RuntimeStates)
	{
		State.Drain = 0.f;
		State.RegenBonus = 0.f;
		State.TemperatureShift = 0.f;
	}

	const int32 HealthIndex = FindActiveHealthIndex();
	const int32 StaminaIndex = FindActiveStaminaIndex();
	if (HealthIndex != INDEX_NONE)
	{
		GatherThresholdHealth(HealthIndex);
	}
	GatherEffectModifiers();
	AddSprintDrain(StaminaIndex);

	MoveNeeds(DeltaTime * MinutesPerSecond);
	if (bDead)
	{
		return;
	}
	UpdateExhaustion(StaminaIndex);
	UpdateConditionEffects();
}

void UPellmoorNeedsComponent::GatherThresholdHealth(int32 HealthIndex)
{
	const FPellmoorNeedsThresholdSums& Sums = WalkThresholds();
	FPellmoorNeedsRuntimeState& Health = RuntimeStates[HealthIndex];
	Health.Drain += Sums.HealthDrain;
	Health.RegenBonus += Sums.HealthRegen;
}

void UPellmoorNeedsComponent::MoveNeeds(float Minutes)
{
	for (int32 Index = 0; Index < NeedList.Num() && !bDead; ++Index)
	{
		const FPellmoorNeedsDefinition& Need = NeedList[Index];
		if (Need.bSwitchedOff)
		{
			continue;
		}
		FPellmoorNeedsRuntimeState& State = RuntimeStates[Index];
		const float NewValue = Need.Type == EPellmoorNeedsType::Temperature
			? StepTemperatureNeed(Need, State, Minutes)
			: StepStandardNeed(Need, State, Minutes, Clock, DecayMultiplier);
		// A rate or multiplier that is not a number leaves the need as it was instead of emptying it; an infinite
		// one moves it to the end of its range, as any large rate does.
		if (!FMath::IsNaN(NewValue))
		{
			SetValue(Index, NewValue);
		}
	}
}

void UPellmoorNeedsComponent::SetValue(int32 Index, float NewValue)
{
	if (!NeedList.IsValidIndex(Index))
	{
		return;
	}
	if (RuntimeStates.Num() != NeedList.Num())
	{
		SyncNeedState();
	}
	FPellmoorNeedsDefinition& Need = NeedList[Index];
	const float Clamped = PellmoorNeedsRules::ClampValue(Need, NewValue);
	if (Clamped != Need.Value)
	{
		const float OldValue = Need.Value;
		Need.Value = Clamped;
		QueueEvent(EPellmoorNeedsEventKind::NeedChanged, Need.Name, Clamped, OldValue);
		UpdateThresholds(Index, true);
	}
	// Tested also when the value did not change: health already at its minimum must still kill a living character.
	// The value test comes first, being the one every step asks of every need and that is rarely true.
	if (!bDead && PellmoorNeedsRules::IsAtMinimum(Need) && IsHealthAtMinimum(Index))
	{
		HandleDeath(PendingKiller.Get());
	}
}

void UPellmoorNeedsComponent::UpdateThresholds(int32 Index, bool bQueueEvents)
{
	if (!NeedList.IsValidIndex(Index) || !RuntimeStates.IsValidIndex(Index))
	{
		return;
	}
	const FPellmoorNeedsDefinition& Need = NeedList[Index];
	FPellmoorNeedsRuntimeState& State = RuntimeStates[Index];
	const float Value = Need.Value;
	bool bEmpty = false;
	bool bLow = false;
	bool bFull = false;
	if (Need.Type == EPellmoorNeedsType::Temperature)
	{
		bEmpty = Value < Need.ComfortMin;
		bFull = Value > Need.ComfortMax;
		bLow = bEmpty || bFull;
	}
	else
	{
		const float Fraction = PellmoorNeedsRules::FillFraction(Need);
		bEmpty = PellmoorNeedsRules::IsAtMinimum(Need);
		bLow = Fraction <= Need.LowPercent;
		bFull = Fraction >= Need.FullPercent - PellmoorNeedsRules::Tolerance;
	}

	if (bQueueEvents)
	{
		if (bEmpty && !State.bEmpty)
		{
			QueueEvent(EPellmoorNeedsEventKind::NeedEmpty, Need.Name);
		}
		else if (!bEmpty && State.bEmpty)
		{
			QueueEvent(EPellmoorNeedsEventKind::NeedRestored, Need.Name);
		}
		if (bLow && !State.bLow)
		{
			QueueEvent(EPellmoorNeedsEventKind::NeedLow, Need.Name);
		}
	}
	if (bEmpty != State.bEmpty || bLow != State.bLow || bFull != State.bFull)
	{
		++FlagsRevision;
	}
	State.bEmpty = bEmpty;
	State.bLow = bLow;
	State.bFull = bFull;
}

void UPellmoorNeedsComponent::SetNeedsPaused(bool bPause)
{
	if (!PassesAuthorityGuard(TEXT("SetNeedsPaused")))
	{
		return;
	}
	bPaused = bPause;
}

bool UPellmoorNeedsComponent::AreNeedsPaused() const
{
	return bPaused;
}
