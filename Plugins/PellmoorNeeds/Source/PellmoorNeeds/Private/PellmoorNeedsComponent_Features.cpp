#include "PellmoorNeedsComponent.h"
#include "PellmoorNeedsPreset.h"
#include "PellmoorNeedsSettings.h"

void UPellmoorNeedsComponent::SetFeatures(const FPellmoorNeedsFeatures& NewFeatures)
{
	if (!PassesAuthorityGuard(TEXT("SetFeatures")))
	{
		return;
	}
	ChangeFeatures(NewFeatures);
}

void UPellmoorNeedsComponent::ApplyFeaturePreset(UPellmoorNeedsPreset* Preset)
{
	if (!Preset || !PassesAuthorityGuard(TEXT("SetFeatures")))
	{
		return;
	}
	ChangeFeatures(Preset->Features);
}

const FPellmoorNeedsFeatures& UPellmoorNeedsComponent::GetFeatures() const
{
	return ActiveFeatures;
}

const FPellmoorNeedsFeatures& UPellmoorNeedsComponent::ChooseFeatures(const UPellmoorNeedsSettings& Settings) const
{
	if (bOverrideFeatures)
	{
		return FeatureOverride;
	}
	if (FeaturePreset)
	{
		return FeaturePreset->Features;
	}
	if (const UPellmoorNeedsPreset* SettingsPreset = Settings.FeaturePreset.LoadSynchronous())
	{
		return SettingsPreset->Features;
	}
	return Settings.Features;
}

void UPellmoorNeedsComponent::ChangeFeatures(const FPellmoorNeedsFeatures& NewFeatures)
{
	ActiveFeatures = NewFeatures;
	bFeaturesResolved = true;
	RefreshNeedList();
	SendForcedAndFlush();
	OnFeaturesChanged.Broadcast();
}

void UPellmoorNeedsComponent::RefreshNeedList()
{
	ApplyNeedFeatures();
	// A health need switched on, added or updated at its minimum must not leave the character alive and unkillable.
	KillIfHealthAtMinimum();
	++NeedsRevision;
}

void UPellmoorNeedsComponent::ApplyNeedFeatures()
{
	for (FPellmoorNeedsDefinition& Need : NeedList)
	{
		Need.bSwitchedOff = IsSwitchedOffByFeatures(Need);
	}
	// Whatever removed the stamina need (its switch, a disabled-needs entry, a type switched off), exhaustion ends with it.
	if (bExhausted && FindActiveNeedIndex(StaminaNeed) == INDEX_NONE)
	{
		EndExhaustion();
	}
	if (!ActiveFeatures.bTemperature)
	{
		TemperatureEffects.Reset();
	}
}

bool UPellmoorNeedsComponent::IsSwitchedOffByFeatures(const FPellmoorNeedsDefinition& Need) const
{
	static const FName HungerName(TEXT("Hunger"));
	static const FName ThirstName(TEXT("Thirst"));
	const FPellmoorNeedsFeatures& Features = ActiveFeatures;
	return (!Features.bHealth && Need.Name == HealthNeed)
		|| (!Features.bStamina && Need.Name == StaminaNeed)
		|| (!Features.bHunger && Need.Name == HungerName)
		|| (!Features.bThirst && Need.Name == ThirstName)
		|| (!Features.bTemperature && Need.Type == EPellmoorNeedsType::Temperature)
		|| Features.DisabledNeeds.Contains(Need.Name);
}
