/*
 * Constructs the light components and implements their setters, which keep the old value when
 * given a number that is not finite.
 */
#include "Components/LightComponent.h"
#include "Components/LightComponentBase.h"
#include "Components/LocalLightComponent.h"
#include "Components/PointLightComponent.h"

ULightComponentBase::ULightComponentBase(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
}

ULightComponent::ULightComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
}

void ULightComponent::SetIntensity(float NewIntensity)
{
	// NaN and infinity are ignored; zero and negative values are stored as given.
	if (FMath::IsFinite(NewIntensity))
	{
		Intensity = NewIntensity;
	}
}

void ULightComponent::SetLightColor(FLinearColor NewLightColor, bool bSRGB)
{
	// Stored with 8 bits per channel, so fine differences are lost.
	LightColor = NewLightColor.ToFColor(bSRGB);
}

ULocalLightComponent::ULocalLightComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
}

void ULocalLightComponent::SetAttenuationRadius(float NewRadius)
{
	if (FMath::IsFinite(NewRadius))
	{
		AttenuationRadius = NewRadius;
	}
}

UPointLightComponent::UPointLightComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	// Runs after the base constructors and so replaces the intensity they left.
	Intensity = 5000.f;
}
