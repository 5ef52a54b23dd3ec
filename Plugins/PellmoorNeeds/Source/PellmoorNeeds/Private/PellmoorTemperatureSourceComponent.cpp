/*
 * A placeable heat or cold source whose influence fades with distance. It enters the temperature
 * subsystem's list while registered, and the subsystem then asks it for its strength at each
 * sampled location. Strength runs from 0 to 1 and is multiplied by Temperature to give the degrees
 * added. The enabled flag is replicated and is checked when sampling, so switching a source off
 * does not remove it from the list.
 */
#include "PellmoorTemperatureSourceComponent.h"
#include "Net/UnrealNetwork.h"
#include "PellmoorTemperatureSubsystem.h"

namespace
{
	/** Keeps the fall between the two radii finite when they (nearly) meet. */
	constexpr float MinFalloffSpan = 0.0001f;
}

UPellmoorTemperatureSourceComponent::UPellmoorTemperatureSourceComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
	SetIsReplicatedByDefault(true);
}

void UPellmoorTemperatureSourceComponent::OnRegister()
{
	Super::OnRegister();
	// In a world without the subsystem, such as an editor world, the source simply stays unlisted.
	if (UPellmoorTemperatureSubsystem* Subsystem = UPellmoorTemperatureSubsystem::Get(this))
	{
		Subsystem->RegisterSource(this);
	}
}

void UPellmoorTemperatureSourceComponent::OnUnregister()
{
	// Leaves the list before the base class unregisters the component, mirroring the order in
	// OnRegister.
	if (UPellmoorTemperatureSubsystem* Subsystem = UPellmoorTemperatureSubsystem::Get(this))
	{
		Subsystem->UnregisterSource(this);
	}
	Super::OnUnregister();
}

void UPellmoorTemperatureSourceComponent::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(UPellmoorTemperatureSourceComponent, bSourceEnabled);
}

float UPellmoorTemperatureSourceComponent::GetStrengthAtLocation(const FVector& Location) const
{
	// Written as a negated comparison so that a radius that is not a number also gives 0; the
	// distance test below does the same.
	if (!bSourceEnabled || !(Radius > 0.f))
	{
		return 0.f;
	}
	const float Distance = FVector::Dist(Location, GetComponentLocation());
	if (!(Distance < Radius))
	{
		return 0.f;
	}
	// Keeps the inner radius within 0 to Radius, so the full strength zone never reaches beyond
	// the source.
	const float Inner = InnerRadius > 0.f ? FMath::Min(InnerRadius, Radius) : 0.f;
	if (Distance <= Inner || Falloff == EPellmoorNeedsTemperatureFalloff::None)
	{
		return 1.f;
	}
	// With radii 100 and 500, a distance of 400 gives 1 - 300 / 400 = 0.25. Smooth turns that into
	// about 0.16, easing both ends of the fall.
	const float Linear = 1.f - (Distance - Inner) / FMath::Max(Radius - Inner, MinFalloffSpan);
	return Falloff == EPellmoorNeedsTemperatureFalloff::Smooth ? FMath::SmoothStep(0.f, 1.f, Linear) : Linear;
}

float UPellmoorTemperatureSourceComponent::GetTemperatureAtLocation(const FVector& Location) const
{
	return GetStrengthAtLocation(Location) * Temperature;
}

bool UPellmoorTemperatureSourceComponent::IsSourceEnabled() const
{
	return bSourceEnabled;
}

void UPellmoorTemperatureSourceComponent::SetSourceEnabled(bool bEnabled)
{
	bSourceEnabled = bEnabled;
}
