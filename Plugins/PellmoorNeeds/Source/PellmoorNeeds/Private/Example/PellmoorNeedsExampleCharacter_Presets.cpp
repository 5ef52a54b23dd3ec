/*
 * Switches the needs preset by index: a client checks the index, then sends it to the server,
 * where SwitchPreset runs again with its own checks before applying.
 */
#include "Example/PellmoorNeedsExampleCharacter.h"

#include "PellmoorNeedsComponent.h"
#include "PellmoorNeedsPreset.h"

void APellmoorNeedsExampleCharacter::SwitchPreset(int32 Index)
{
	if (!SwitchablePresets.IsValidIndex(Index) || SwitchablePresets[Index] == nullptr || Needs == nullptr)
	{
		return;
	}
	if (!HasAuthority())
	{
		ServerSwitchPreset(Index);
		return;
	}
	Needs->ApplyFeaturePreset(SwitchablePresets[Index]);
}

void APellmoorNeedsExampleCharacter::ServerSwitchPreset_Implementation(int32 Index)
{
	if (HasAuthority())
	{
		SwitchPreset(Index);
	}
}
