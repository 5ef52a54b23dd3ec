#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.h"

// Host only: the engine's keys for what SDL reports. Arguments are SDL's own values (SDL_Keycode, SDL_BUTTON_*,
// SDL_GameControllerButton, SDL_GameControllerAxis), so callers need no SDL types; an unknown value gives
// EKeys::Invalid, which the input feed refuses.
namespace HostWindowKeys
{
	// Keys by the character they type, as the engine names them on desktop platforms.
	HOSTWINDOW_API FKey FromKeyCode(int32 KeyCode);
	HOSTWINDOW_API FKey FromMouseButton(int32 Button);
	HOSTWINDOW_API FKey FromControllerButton(int32 Button);
	// The analog axis of a stick or trigger.
	HOSTWINDOW_API FKey FromControllerAxis(int32 Axis);
	// The digital button a trigger also is, pressed past the trigger threshold; EKeys::Invalid for a stick axis.
	HOSTWINDOW_API FKey TriggerButtonOfAxis(int32 Axis);

	// A controller axis in the engine's range: sticks in [-1, 1] with up and right positive, triggers in [0, 1].
	HOSTWINDOW_API float ControllerAxisValue(int32 Axis, int32 RawValue);
	// How far a trigger must be pulled for its button to be down, as the engine's gamepad layer reads it.
	constexpr float TriggerButtonThreshold = 30.0f / 255.0f;
}
