#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.h"

class APlayerController;

/**
 * Host only: feeds a player controller's input as a device would, for tests and for a window or a scripted player.
 * What is fed arrives with the controller's next frame. Every call returns false and changes nothing for a null
 * controller, one without player input (not a local player's), a key the engine does not know, or a value that is
 * not finite.
 */
class ENGINE_API FHostInputFeed
{
public:
	// The key goes down; false when it is down already.
	static bool PressKey(APlayerController* Controller, const FKey& Key);
	// The key comes up; false when it is not down.
	static bool ReleaseKey(APlayerController* Controller, const FKey& Key);
	// Down and up again within one frame: both events arrive with the next frame.
	static bool TapKey(APlayerController* Controller, const FKey& Key);
	// An analog axis: a stick stays at the value until it is set again; mouse motion counts for the next frame only.
	static bool SetAxis(APlayerController* Controller, const FKey& Key, float Value);
	// Every held key comes up.
	static void ReleaseAllKeys(APlayerController* Controller);
};
