/*
 * Samples the temperature around the owner up to four times a second and moves temperature needs
 * towards it. StepNeeds samples before it moves the needs, so a step uses the newest reading. The
 * simulation works with the local value, while the getter returns the net value, which follows in
 * coarser steps.
 */
#include "PellmoorNeedsComponent.h"
#include "GameFramework/Pawn.h"
#include "PellmoorNeedsRules.h"
#include "PellmoorNeedsSettings.h"
#include "PellmoorTemperatureSubsystem.h"

namespace
{
	constexpr float TemperatureSamplePeriod = 0.25f;
	/** The replicated environment temperature moves in steps of at least this. */
	constexpr float NetTemperatureStep = 0.1f;
}

void UPellmoorNeedsComponent::SeedEnvironmentTemperature(const UPellmoorNeedsSettings& Settings, bool bAuthority)
{
	const FPellmoorNeedsDefinition* FirstTemperature = NeedList.FindByPredicate(
		[](const FPellmoorNeedsDefinition& Need) { return Need.Type == EPellmoorNeedsType::Temperature; });
	// Starting level with the first temperature need keeps that need from adapting before the
	// first sample.
	LocalEnvironmentTemperature = FirstTemperature ? FirstTemperature->Value : Settings.AmbientTemperature;
	if (bAuthority)
	{
		NetEnvironmentTemperature = LocalEnvironmentTemperature;
	}
}

void UPellmoorNeedsComponent::SampleEnvironmentTemperature(float DeltaTime)
{
	TemperatureTimer += DeltaTime;
	if (TemperatureTimer < TemperatureSamplePeriod)
	{
		return;
	}
	TemperatureTimer = 0.f;
	// SampleWorldTemperature refills this list, so it is emptied first; a reading rejected below
	// still leaves the list renewed.
	TemperatureEffects.Reset();
	++TemperatureEffectsRevision;

	const float Temperature = SampleWorldTemperature() + TemperatureOffset;
	if (!FMath::IsFinite(Temperature))
	{
		return;
	}
	LocalEnvironmentTemperature = Temperature;
	// Compared with the last published value, so slow drift adds up: from 20, 20.06 is held back
	// and 20.12 is sent.
	if (FMath::Abs(NetEnvironmentTemperature - Temperature) >= NetTemperatureStep)
	{
		NetEnvironmentTemperature = Temperature;
	}
}

float UPellmoorNeedsComponent::SampleWorldTemperature()
{
	const UPellmoorTemperatureSubsystem* Subsystem = UPellmoorTemperatureSubsystem::Get(this);
	if (Subsystem == nullptr)
	{
		return UPellmoorNeedsSettings::Get()->AmbientTemperature;
	}
	const AActor* Sampled = GetOwnerPawn();
	if (Sampled == nullptr)
	{
		Sampled = GetOwner();
	}
	return Sampled != nullptr
		? Subsystem->GetTemperatureAndEffectsAtLocation(Sampled->GetActorLocation(), &TemperatureEffects)
		: Subsystem->GetAmbientTemperature();
}

void UPellmoorNeedsComponent::SetTemperatureOffset(float NewOffset)
{
	if (!PassesAuthorityGuard(TEXT("SetTemperatureOffset")) || !FMath::IsFinite(NewOffset))
	{
		return;
	}
	TemperatureOffset = NewOffset;
	TemperatureTimer = PellmoorNeedsRules::SampleAtOnce;
}

float UPellmoorNeedsComponent::GetEnvironmentTemperature() const
{
	return NetEnvironmentTemperature;
}

float UPellmoorNeedsComponent::StepTemperatureNeed(float Value, const FPellmoorNeedsRuntimeState& State, float Minutes) const
{
	const float Environment = LocalEnvironmentTemperature;
	const float Adapt = State.Temperature.AdaptPerMinute * Minutes;
	// Adaptation stops at the environment: with 20 outside and Adapt 0.5, 36 becomes 35.5 and 20.3
	// becomes 20. The shifts added afterwards may carry the value past it.
	Value = Environment > Value ? FMath::Min(Value + Adapt, Environment) : FMath::Max(Value - Adapt, Environment);
	return Value + (State.TemperatureShift + State.RegenBonus - State.Drain) * Minutes;
}
