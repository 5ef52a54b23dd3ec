/*
 * Fills the settings with the built-in needs and effects on construction and gives access through
 * the class default object, so readers of Get need no null check.
 */
#include "PellmoorNeedsSettings.h"
#include "PellmoorNeedsDefaults.h"

UPellmoorNeedsSettings::UPellmoorNeedsSettings(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	DefaultNeeds = FPellmoorNeedsDefaults::MakeDefaultNeeds();
	DefaultStatusEffects = FPellmoorNeedsDefaults::MakeDefaultStatusEffects();
}

const UPellmoorNeedsSettings* UPellmoorNeedsSettings::Get()
{
	return GetDefault<UPellmoorNeedsSettings>();
}

FName UPellmoorNeedsSettings::GetCategoryName() const
{
	return TEXT("Plugins");
}
