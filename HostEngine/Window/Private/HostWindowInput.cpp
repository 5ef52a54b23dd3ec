/*
 * Turns SDL events into calls on the input feed for one controller. Keys, buttons and controller
 * axes go through at once, while mouse motion and wheel steps add up in members until EndFrame
 * sends and clears them. EndFrame therefore has to follow the last event of a frame, or the sums
 * run on into the next one.
 */
#include "HostWindowInput.h"

#include "HostInputFeed.h"
#include "HostWindowAxis.h"
#include "HostWindowKeys.h"

#include <SDL.h>

void FHostWindowInput::HandleEvent(const SDL_Event& Event, APlayerController* Controller)
{
	switch (Event.type)
	{
	case SDL_KEYDOWN:
		if (Event.key.repeat == 0)
		{
			Press(Controller, HostWindowKeys::FromKeyCode(Event.key.keysym.sym));
		}
		break;
	case SDL_KEYUP:
		Release(Controller, HostWindowKeys::FromKeyCode(Event.key.keysym.sym));
		break;
	case SDL_MOUSEBUTTONDOWN:
		Press(Controller, HostWindowKeys::FromMouseButton(Event.button.button));
		break;
	case SDL_MOUSEBUTTONUP:
		Release(Controller, HostWindowKeys::FromMouseButton(Event.button.button));
		break;
	case SDL_MOUSEMOTION:
		// Motion dropped here is left out of MouseTravel too.
		if (!bMouseLook)
		{
			break;
		}
		MouseDeltaX += (float)Event.motion.xrel;
		// The engine's MouseY grows as the mouse moves up; SDL's grows downwards.
		MouseDeltaY -= (float)Event.motion.yrel;
		MouseTravel += FMath::Abs((float)Event.motion.xrel) + FMath::Abs((float)Event.motion.yrel);
		break;
	case SDL_MOUSEWHEEL:
		// A flipped wheel reports the opposite sign, so it is turned back and up stays positive.
		WheelDelta += (float)(Event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -Event.wheel.y : Event.wheel.y);
		break;
	case SDL_CONTROLLERBUTTONDOWN:
		Press(Controller, HostWindowKeys::FromControllerButton(Event.cbutton.button));
		break;
	case SDL_CONTROLLERBUTTONUP:
		Release(Controller, HostWindowKeys::FromControllerButton(Event.cbutton.button));
		break;
	case SDL_CONTROLLERAXISMOTION:
		ControllerAxis(Controller, Event.caxis.axis, Event.caxis.value);
		break;
	case SDL_WINDOWEVENT:
		if (Event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
		{
			ReleaseAll(Controller);
		}
		break;
	default:
		break;
	}
}

void FHostWindowInput::EndFrame(APlayerController* Controller)
{
	if (MouseDeltaX != 0.0f)
	{
		FHostInputFeed::SetAxis(Controller, EKeys::MouseX, HostWindowAxis::Apply(EKeys::MouseX, MouseDeltaX));
	}
	if (MouseDeltaY != 0.0f)
	{
		FHostInputFeed::SetAxis(Controller, EKeys::MouseY, HostWindowAxis::Apply(EKeys::MouseY, MouseDeltaY));
	}
	if (WheelDelta != 0.0f)
	{
		// The key is tapped once however far the wheel turned, and the axis carries the amount:
		// three notches up give one MouseScrollUp and an axis value of 3.
		FHostInputFeed::TapKey(Controller, WheelDelta > 0.0f ? EKeys::MouseScrollUp : EKeys::MouseScrollDown);
		FHostInputFeed::SetAxis(Controller, EKeys::MouseWheelAxis, WheelDelta);
	}
	MouseDeltaX = 0.0f;
	MouseDeltaY = 0.0f;
	WheelDelta = 0.0f;
}

void FHostWindowInput::Press(APlayerController* Controller, const FKey& Key)
{
	// Only a press for which the feed returns true is recorded.
	if (FHostInputFeed::PressKey(Controller, Key))
	{
		PressedKeys.AddUnique(Key);
	}
}

void FHostWindowInput::Release(APlayerController* Controller, const FKey& Key)
{
	FHostInputFeed::ReleaseKey(Controller, Key);
}

void FHostWindowInput::ControllerAxis(APlayerController* Controller, int32 Axis, int32 RawValue)
{
	const FKey AxisKey = HostWindowKeys::FromControllerAxis(Axis);
	const float Value = HostWindowKeys::ControllerAxisValue(Axis, RawValue);
	FHostInputFeed::SetAxis(Controller, AxisKey, HostWindowAxis::Apply(AxisKey, Value));
	const FKey Button = HostWindowKeys::TriggerButtonOfAxis(Axis);
	if (!Button.IsValid())
	{
		return;
	}
	// The threshold is about 0.118, so a trigger at 0.2 is down and one at 0.1 is up. Press runs
	// again for each axis event past it; AddUnique keeps the key listed once.
	if (Value > HostWindowKeys::TriggerButtonThreshold)
	{
		Press(Controller, Button);
		return;
	}
	Release(Controller, Button);
}

void FHostWindowInput::ReleaseAll(APlayerController* Controller)
{
	FHostInputFeed::ReleaseAllKeys(Controller);
	// Motion not yet sent is dropped with the keys. MouseTravel and PressedKeys stay, as they
	// cover the whole run.
	MouseDeltaX = 0.0f;
	MouseDeltaY = 0.0f;
	WheelDelta = 0.0f;
}
