#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.h"

class APlayerController;
union SDL_Event;

// Host only: turns a window's SDL events into the input feed of one local player. Keys and buttons go down and up
// as their events arrive (key repeats are not events of the engine's keys); mouse motion and the wheel are summed
// over a frame and fed once, when the frame's events are done; losing the keyboard focus lets every held key up,
// as the engine does when its window is deactivated. Mouse motion is fed only while the mouse looks around (the
// window holds it), so a pointer crossing the window on its way elsewhere turns nobody.
class HOSTWINDOW_API FHostWindowInput
{
public:
	// Feeds one event to Controller; events the engine has no key for are ignored.
	void HandleEvent(const SDL_Event& Event, APlayerController* Controller);
	// Feeds what the frame's events summed; call once per frame, after its events.
	void EndFrame(APlayerController* Controller);
	// Whether mouse motion is fed from now on; it is not until this is set.
	void SetMouseLook(bool bEnabled) { bMouseLook = bEnabled; }

	// Every key the player was fed, each once, in the order first pressed.
	const TArray<FKey>& GetPressedKeys() const { return PressedKeys; }
	// How far the mouse moved over the window so far, in pixels along each axis added up.
	float GetMouseTravel() const { return MouseTravel; }

private:
	void Press(APlayerController* Controller, const FKey& Key);
	void Release(APlayerController* Controller, const FKey& Key);
	void ControllerAxis(APlayerController* Controller, int32 Axis, int32 RawValue);
	void ReleaseAll(APlayerController* Controller);

	float MouseDeltaX = 0.0f;
	float MouseDeltaY = 0.0f;
	float WheelDelta = 0.0f;
	float MouseTravel = 0.0f;
	bool bMouseLook = false;
	TArray<FKey> PressedKeys;
};
