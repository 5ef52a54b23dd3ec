/*
 * Translates SDL's codes for keys, mouse buttons and gamepad controls into engine keys, and raw
 * axis readings into engine ranges. Keyboard codes are looked up in a list of pairs, while
 * controller buttons and axes index straight into arrays whose order has to match SDL's enums. A
 * trigger appears both as an analog axis and as a button, and the caller feeds the two. Nothing
 * here keeps state between calls.
 */
#include "HostWindowKeys.h"

#include <SDL.h>

namespace
{
	struct FKeyCodeName
	{
		SDL_Keycode Code;
		// The address of the key, not a copy: a copy made while statics are set up could read an
		// EKeys object whose constructor has not run yet.
		const FKey* Key;
	};

	const FKeyCodeName KeyCodeNames[] = {
		{SDLK_BACKSPACE, &EKeys::BackSpace}, {SDLK_TAB, &EKeys::Tab}, {SDLK_RETURN, &EKeys::Enter},
		{SDLK_PAUSE, &EKeys::Pause}, {SDLK_CAPSLOCK, &EKeys::CapsLock}, {SDLK_ESCAPE, &EKeys::Escape},
		{SDLK_SPACE, &EKeys::SpaceBar}, {SDLK_PAGEUP, &EKeys::PageUp}, {SDLK_PAGEDOWN, &EKeys::PageDown},
		{SDLK_END, &EKeys::End}, {SDLK_HOME, &EKeys::Home}, {SDLK_LEFT, &EKeys::Left}, {SDLK_UP, &EKeys::Up},
		{SDLK_RIGHT, &EKeys::Right}, {SDLK_DOWN, &EKeys::Down}, {SDLK_INSERT, &EKeys::Insert},
		{SDLK_DELETE, &EKeys::Delete},
		{SDLK_0, &EKeys::Zero}, {SDLK_1, &EKeys::One}, {SDLK_2, &EKeys::Two}, {SDLK_3, &EKeys::Three},
		{SDLK_4, &EKeys::Four}, {SDLK_5, &EKeys::Five}, {SDLK_6, &EKeys::Six}, {SDLK_7, &EKeys::Seven},
		{SDLK_8, &EKeys::Eight}, {SDLK_9, &EKeys::Nine},
		{SDLK_a, &EKeys::A}, {SDLK_b, &EKeys::B}, {SDLK_c, &EKeys::C}, {SDLK_d, &EKeys::D}, {SDLK_e, &EKeys::E},
		{SDLK_f, &EKeys::F}, {SDLK_g, &EKeys::G}, {SDLK_h, &EKeys::H}, {SDLK_i, &EKeys::I}, {SDLK_j, &EKeys::J},
		{SDLK_k, &EKeys::K}, {SDLK_l, &EKeys::L}, {SDLK_m, &EKeys::M}, {SDLK_n, &EKeys::N}, {SDLK_o, &EKeys::O},
		{SDLK_p, &EKeys::P}, {SDLK_q, &EKeys::Q}, {SDLK_r, &EKeys::R}, {SDLK_s, &EKeys::S}, {SDLK_t, &EKeys::T},
		{SDLK_u, &EKeys::U}, {SDLK_v, &EKeys::V}, {SDLK_w, &EKeys::W}, {SDLK_x, &EKeys::X}, {SDLK_y, &EKeys::Y},
		{SDLK_z, &EKeys::Z},
		{SDLK_F1, &EKeys::F1}, {SDLK_F2, &EKeys::F2}, {SDLK_F3, &EKeys::F3}, {SDLK_F4, &EKeys::F4},
		{SDLK_F5, &EKeys::F5}, {SDLK_F6, &EKeys::F6}, {SDLK_F7, &EKeys::F7}, {SDLK_F8, &EKeys::F8},
		{SDLK_F9, &EKeys::F9}, {SDLK_F10, &EKeys::F10}, {SDLK_F11, &EKeys::F11}, {SDLK_F12, &EKeys::F12},
		{SDLK_LSHIFT, &EKeys::LeftShift}, {SDLK_RSHIFT, &EKeys::RightShift},
		{SDLK_LCTRL, &EKeys::LeftControl}, {SDLK_RCTRL, &EKeys::RightControl},
		{SDLK_LALT, &EKeys::LeftAlt}, {SDLK_RALT, &EKeys::RightAlt},
		{SDLK_LGUI, &EKeys::LeftCommand}, {SDLK_RGUI, &EKeys::RightCommand},
	};

	// Indexed by SDL_GameControllerButton.
	const FKey* const ControllerButtons[] = {
		&EKeys::Gamepad_FaceButton_Bottom, &EKeys::Gamepad_FaceButton_Right, &EKeys::Gamepad_FaceButton_Left,
		&EKeys::Gamepad_FaceButton_Top, &EKeys::Gamepad_Special_Left, nullptr, &EKeys::Gamepad_Special_Right,
		&EKeys::Gamepad_LeftThumbstick, &EKeys::Gamepad_RightThumbstick, &EKeys::Gamepad_LeftShoulder,
		&EKeys::Gamepad_RightShoulder, &EKeys::Gamepad_DPad_Up, &EKeys::Gamepad_DPad_Down,
		&EKeys::Gamepad_DPad_Left, &EKeys::Gamepad_DPad_Right,
	};

	// Indexed by SDL_GameControllerAxis.
	const FKey* const ControllerAxes[] = {
		&EKeys::Gamepad_LeftX, &EKeys::Gamepad_LeftY, &EKeys::Gamepad_RightX, &EKeys::Gamepad_RightY,
		&EKeys::Gamepad_LeftTriggerAxis, &EKeys::Gamepad_RightTriggerAxis,
	};

	// Count is deduced from the array, so the bounds check follows the table when entries are
	// added or removed.
	template <int32 Count>
	FKey FromTable(const FKey* const (&Table)[Count], int32 Index)
	{
		// The null entry sits at index 5, SDL's guide button, and ends as an invalid key just like
		// an index outside the table.
		if (Index < 0 || Index >= Count || Table[Index] == nullptr)
		{
			return EKeys::Invalid;
		}
		return *Table[Index];
	}

	bool IsTrigger(int32 Axis)
	{
		return Axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || Axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
	}
}

FKey HostWindowKeys::FromKeyCode(int32 KeyCode)
{
	// A code missing from the list, such as that of a punctuation key, falls through to the
	// invalid key.
	for (const FKeyCodeName& Entry : KeyCodeNames)
	{
		if (Entry.Code == KeyCode)
		{
			return *Entry.Key;
		}
	}
	return EKeys::Invalid;
}

FKey HostWindowKeys::FromMouseButton(int32 Button)
{
	switch (Button)
	{
	case SDL_BUTTON_LEFT:
		return EKeys::LeftMouseButton;
	case SDL_BUTTON_RIGHT:
		return EKeys::RightMouseButton;
	case SDL_BUTTON_MIDDLE:
		return EKeys::MiddleMouseButton;
	// The side buttons, SDL_BUTTON_X1 and SDL_BUTTON_X2, end here too.
	default:
		return EKeys::Invalid;
	}
}

FKey HostWindowKeys::FromControllerButton(int32 Button)
{
	return FromTable(ControllerButtons, Button);
}

FKey HostWindowKeys::FromControllerAxis(int32 Axis)
{
	return FromTable(ControllerAxes, Axis);
}

// For a stick axis the invalid key tells FHostWindowInput::ControllerAxis to stop after feeding
// the analog value.
FKey HostWindowKeys::TriggerButtonOfAxis(int32 Axis)
{
	if (Axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT)
	{
		return EKeys::Gamepad_LeftTrigger;
	}
	return Axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT ? EKeys::Gamepad_RightTrigger : EKeys::Invalid;
}

float HostWindowKeys::ControllerAxisValue(int32 Axis, int32 RawValue)
{
	// Raw values run from -32768 to 32767, so the lowest one divides to slightly under -1 and the
	// clamp brings it back to -1.
	const float Value = FMath::Clamp((float)RawValue / (float)SDL_JOYSTICK_AXIS_MAX, -1.0f, 1.0f);
	if (IsTrigger(Axis))
	{
		// A trigger rests at 0, so a negative reading counts as not pulled.
		return FMath::Max(Value, 0.0f);
	}
	// SDL's stick axes grow downwards; the engine's grow upwards.
	const bool bVertical = Axis == SDL_CONTROLLER_AXIS_LEFTY || Axis == SDL_CONTROLLER_AXIS_RIGHTY;
	// A stick pushed fully up reads -32768 on its vertical axis and comes out as 1.
	return bVertical ? -Value : Value;
}
