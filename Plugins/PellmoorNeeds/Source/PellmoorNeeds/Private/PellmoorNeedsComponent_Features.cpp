#include "PellmoorNeedsComponent.h"
#include "PellmoorNeedsPreset.h"
#include "PellmoorNeedsRules.h"
#include "PellmoorNeedsSettings.h"

namespace
{
	bool AreSameFeatures(const FPellmoorNeedsFeatures& A, const FPellmoorNeedsFeatures& B)
	{
		return A.bHealth == B.bHealth && A.bStamina == B.bStamina && A.bHunger == B.bHunger && A.bThirst == B.bThirst
			&& A.bTemperature == B.bTemperature && A.DisabledNeeds == B.DisabledNeeds && A.bStatusEffects == B.bStatusEffects
			&& A.bSleep == B.bSleep && A.bConsumables == B.bConsumables && A.bHUD == B.bHUD && A.bScreenEffects == B.bScreenEffects;
	}
}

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
	// Chosen by the call even when nothing changes, so that a later build does not choose again.
	bFeaturesResolved = true;
	if (AreSameFeatures(ActiveFeatures, NewFeatures))
	{
		return;
	}
	ActiveFeatures = NewFeatures;
	RefreshNeedList();
	SendForcedAndFlush();
	// Handlers that change the features again are heard up to the queue's depth; deeper changes still apply.
	if (FeaturesChangeDepth >= PellmoorNeedsRules::MaxEventPasses)
	{
		return;
	}
	++FeaturesChangeDepth;
	OnFeaturesChanged.Broadcast();
	--FeaturesChangeDepth;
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
	// The runtime states' copies of the switches are out of date until the step takes them again.
	MirroredRevision = INDEX_NONE;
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
