#pragma once

#include "CoreMinimal.h"
#include "PellmoorNeedsTypes.h"

/** Builders of the survival set every project gets without configuring anything. */
struct FPellmoorNeedsDefaults
{
	/** Health, Stamina, Hunger, Thirst and Temperature, in that order. */
	static TArray<FPellmoorNeedsDefinition> MakeDefaultNeeds();

	/** The eleven built-in buffs and debuffs, starting with WellFed and ending with Dehydrated. */
	static TArray<FPellmoorNeedsStatusEffect> MakeDefaultStatusEffects();

	/** Unloaded reference to the plugin's icon texture of the given name under "/PellmoorNeeds/Icons/". */
	static TSoftObjectPtr<UTexture2D> DefaultIconPath(const FString& IconName);
};
