#pragma once

#include "CoreMinimal.h"

class UObject;
struct FHostContentSetting;

namespace HostContentSettings
{
	// Reads a vector or rotator in the property-text form, "(X=1,Y=2,Z=3)" or "(Pitch=0,Yaw=90,Roll=0)".
	bool ReadVector(const FString& Text, FVector& OutValue);
	bool ReadRotator(const FString& Text, FRotator& OutValue);

	/**
	 * Applies one setting to an actor or component: a reflected property by name, or one of the editor's fields
	 * the host keeps outside reflection (a scene component's RelativeLocation, RelativeRotation and
	 * RelativeScale3D, a primitive's CollisionProfileName, a pawn's AutoPossessPlayer). False, with the reason and
	 * the object unchanged, for an unknown key or a value that does not read.
	 */
	bool Apply(UObject* Object, const FHostContentSetting& Setting, FString& OutReason);
}
