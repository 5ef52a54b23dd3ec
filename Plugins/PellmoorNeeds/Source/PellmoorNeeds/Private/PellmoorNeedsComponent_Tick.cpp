#include "PellmoorNeedsComponent.h"
#include "GameFramework/Actor.h"
#include "PellmoorNeedsRules.h"

#include <limits>

namespace
{
	constexpr float MinutesPerSecond = 1.f / 60.f;
	constexpr float ClockPublishPeriod = 2.f;
	/** Between these forced sends the replicated values move only by enough. */
	constexpr float NetSendPeriod = 0.5f;

	/** Decays and drains; regenerates once RegenDelay has passed since the last drain. Constant decay is no drain. */
	float StepStandardNeed(float Value, FPellmoorNeedsRuntimeState& State, float Minutes, float Clock, float DecayMultiplier)
	{
		Value -= State.Standard.DecayPerMinute * DecayMultiplier * Minutes;
		if (State.Drain > 0.f)
		{
			State.LastDrainTime = Clock;
			Value -= State.Drain * Minutes;
		}
		if (Clock - State.LastDrainTime >= State.Standard.RegenDelay)
		{
			Value += (State.Standard.RegenPerMinute + State.RegenBonus) * Minutes;
		}
		return Value;
	}

	/** Floats as unsigned keys in the order of their values, so that the floats between two can be bisected. */
	uint32 OrderKey(float Value)
	{
		uint32 Bits = 0;
		FMemory::Memcpy(&Bits, &Value, sizeof(Bits));
		return (Bits & 0x80000000u) ? ~Bits : (Bits | 0x80000000u);
	}

	float FromOrderKey(uint32 Key)
	{
		const uint32 Bits = (Key & 0x80000000u) ? (Key & 0x7fffffffu) : ~Key;
		float Value = 0.f;
		FMemory::Memcpy(&Value, &Bits, sizeof(Value));
		return Value;
	}

	/**
	 * The last float of [Low, High] that passes a test true up to some value and false after it; Low must pass. The
	 * estimate, where the test probably turns, narrows the search to a few tries before it bisects.
	 */
	template <typename TestType>
	float LastPassing(float Low, float High, float Estimate, TestType Test)
	{
		if (Test(High))
		{
			return High;
		}
		uint32 Pass = OrderKey(Low);
		uint32 Fail = OrderKey(High);
		// From the estimate, steps doubling in length towards where the test turns bracket it closely.
		const uint32 Guess = OrderKey(FMath::Clamp(Estimate, Low, High));
		if (Guess > Pass && Guess < Fail)
		{
			const bool bGuessPasses = Test(FromOrderKey(Guess));
			(bGuessPasses ? Pass : Fail) = Guess;
			for (uint32 Step = 1; Fail - Pass > Step; Step *= 2)
			{
				const uint32 Probe = bGuessPasses ? Pass + Step : Fail - Step;
				const bool bProbePasses = Test(FromOrderKey(Probe));
				(bProbePasses ? Pass : Fail) = Probe;
				if (bProbePasses != bGuessPasses)
				{
					break;
				}
			}
		}
		while (Fail - Pass > 1)
		{
			const uint32 Middle = Pass + (Fail - Pass) / 2;
			(Test(FromOrderKey(Middle)) ? Pass : Fail) = Middle;
		}
		return FromOrderKey(Pass);
	}

	/** Low and full as bounds on a standard need's value within its finite range; an empty set gives an infinite bound. */
	void DeriveThresholdBounds(const FPellmoorNeedsDefinition& Need, FPellmoorNeedsRuntimeState& State)
	{
		const double Width = PellmoorNeedsRules::RangeWidth(Need.MinValue, Need.MaxValue);
		const auto IsLow = [&Need](float Value) { return PellmoorNeedsRules::IsLowAt(Need, Value); };
		const auto IsNotFull = [&Need](float Value) { return !PellmoorNeedsRules::IsFullAt(Need, Value); };
		State.Standard.LowValue = IsLow(Need.MinValue)
			? LastPassing(Need.MinValue, Need.MaxValue, static_cast<float>(Need.MinValue + Need.LowPercent * Width), IsLow)
			: -std::numeric_limits<float>::infinity();
		if (PellmoorNeedsRules::IsFullAt(Need, Need.MinValue))
		{
			State.Standard.FullValue = Need.MinValue;
			return;
		}
		const float LastNotFull = LastPassing(Need.MinValue, Need.MaxValue, static_cast<float>(Need.MinValue + Need.FullPercent * Width), IsNotFull);
		State.Standard.FullValue = LastNotFull < Need.MaxValue ? FromOrderKey(OrderKey(LastNotFull) + 1) : std::numeric_limits<float>::infinity();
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
	MirrorNeeds();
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
		FPellmoorNeedsRuntimeState& State = MirroredState(Index);
		if (State.bSwitchedOff)
		{
			continue;
		}
		FPellmoorNeedsDefinition& Need = NeedList[Index];
		const float NewValue = State.bTemperature
			? StepTemperatureNeed(Need.Value, State, Minutes)
			: StepStandardNeed(Need.Value, State, Minutes, Clock, DecayMultiplier);
		// A rate or multiplier that is not a number leaves the need as it was instead of emptying it; an infinite
		// one moves it to the end of its range, as any large rate does.
		if (FMath::IsNaN(NewValue))
		{
			continue;
		}
		if (!State.bPackedStep)
		{
			SetValue(Index, NewValue);
			continue;
		}
		// SetValue and UpdateThresholds over the packed state; the flags are only stored when one of them turns.
		const float Clamped = NewValue < State.MinValue ? State.MinValue : (NewValue > State.MaxValue ? State.MaxValue : NewValue);
		const bool bAtMinimum = Clamped <= State.MinValue + PellmoorNeedsRules::Tolerance;
		if (Clamped != Need.Value)
		{
			const float OldValue = Need.Value;
			Need.Value = Clamped;
			QueueEvent(EPellmoorNeedsEventKind::NeedChanged, State.Name, Clamped, OldValue);
			if (State.bTemperature)
			{
				SetTemperatureFlags(State, Clamped, true);
			}
			else
			{
				SetStandardFlags(State, bAtMinimum, Clamped <= State.Standard.LowValue, Clamped >= State.Standard.FullValue);
			}
		}
		if (bAtMinimum && !bDead && IsHealthAtMinimum(Index))
		{
			HandleDeath(PendingKiller.Get());
		}
	}
}

void UPellmoorNeedsComponent::SetStandardFlags(FPellmoorNeedsRuntimeState& State, bool bEmpty, bool bLow, bool bFull)
{
	if (bEmpty != State.bEmpty || bLow != State.bLow || bFull != State.bFull)
	{
		SetThresholdFlags(State, bEmpty, bLow, bFull, true);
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
	// Whoever changes a need's range or value ends here, so the step's copy of the need is taken again here too.
	MirrorNeed(Index);
	const FPellmoorNeedsDefinition& Need = NeedList[Index];
	const float Value = Need.Value;
	if (Need.Type == EPellmoorNeedsType::Temperature)
	{
		SetTemperatureFlags(RuntimeStates[Index], Value, bQueueEvents);
		return;
	}
	SetThresholdFlags(RuntimeStates[Index], PellmoorNeedsRules::IsAtMinimum(Need), PellmoorNeedsRules::IsLowAt(Need, Value),
		PellmoorNeedsRules::IsFullAt(Need, Value), bQueueEvents);
}

void UPellmoorNeedsComponent::SetTemperatureFlags(FPellmoorNeedsRuntimeState& State, float Value, bool bQueueEvents)
{
	// Below the comfort band counts as empty, above it as full, and either as low.
	const bool bCold = Value < State.Temperature.ComfortMin;
	const bool bHot = Value > State.Temperature.ComfortMax;
	SetThresholdFlags(State, bCold, bCold || bHot, bHot, bQueueEvents);
}

void UPellmoorNeedsComponent::SetThresholdFlags(FPellmoorNeedsRuntimeState& State, bool bEmpty, bool bLow, bool bFull, bool bQueueEvents)
{
	if (bQueueEvents)
	{
		if (bEmpty && !State.bEmpty)
		{
			QueueEvent(EPellmoorNeedsEventKind::NeedEmpty, State.Name);
		}
		else if (!bEmpty && State.bEmpty)
		{
			QueueEvent(EPellmoorNeedsEventKind::NeedRestored, State.Name);
		}
		if (bLow && !State.bLow)
		{
			QueueEvent(EPellmoorNeedsEventKind::NeedLow, State.Name);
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

void UPellmoorNeedsComponent::MirrorNeeds()
{
	if (RuntimeStates.Num() != NeedList.Num())
	{
		SyncNeedState();
	}
	if (MirroredRevision == NeedsRevision && MirroredCount == NeedList.Num())
	{
		return;
	}
	MirroredRevision = NeedsRevision;
	MirroredCount = NeedList.Num();
	for (int32 Index = 0; Index < NeedList.Num(); ++Index)
	{
		MirrorNeed(Index);
	}
}

void UPellmoorNeedsComponent::MirrorNeed(int32 Index)
{
	const FPellmoorNeedsDefinition& Need = NeedList[Index];
	FPellmoorNeedsRuntimeState& State = RuntimeStates[Index];
	State.Name = Need.Name;
	State.MinValue = Need.MinValue;
	State.MaxValue = Need.MaxValue;
	State.NetStep = PellmoorNeedsRules::NetValueStep(Need.MinValue, Need.MaxValue);
	State.bSwitchedOff = Need.bSwitchedOff;
	State.bTemperature = Need.Type == EPellmoorNeedsType::Temperature;
	State.bMirrored = true;
	if (State.bTemperature)
	{
		State.Temperature = FPellmoorNeedsTemperatureStep{Need.AdaptPerMinute, Need.ComfortMin, Need.ComfortMax};
		State.bPackedStep = true;
		return;
	}
	State.Standard = FPellmoorNeedsStandardStep{Need.DecayPerMinute, Need.RegenPerMinute, Need.RegenDelay, 0.f, 0.f};
	// Bounds stand for the fraction tests only over a finite range, where the fraction grows with the value.
	State.bPackedStep = FMath::IsFinite(Need.MinValue) && FMath::IsFinite(Need.MaxValue) && Need.MinValue <= Need.MaxValue;
	if (State.bPackedStep)
	{
		DeriveThresholdBounds(Need, State);
	}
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
