/*
 * Checks the tables and formulas that turn SDL codes and values into engine keys and axis values.
 * The key tests pass a mapping function and a list of expected names to one shared helper. The
 * axis tests cover two separate stages: first the raw SDL integer is brought into the engine's
 * range, then dead zone or sensitivity is applied to the result.
 */
#include <gtest/gtest.h>

#include "CoreMinimal.h"
#include "HostWindowAxis.h"
#include "HostWindowKeys.h"

#include <SDL.h>

#include <limits>

namespace
{
	struct FCodeCase
	{
		int32 Code;
		const char* KeyName;
	};

	// Takes the mapping as a function pointer, so keyboard, mouse, controller button, axis and
	// trigger mappings share the same checks.
	void ExpectKeys(FKey (*Map)(int32), std::initializer_list<FCodeCase> Cases)
	{
		for (const FCodeCase& Case : Cases)
		{
			const FKey Key = Map(Case.Code);
			// Both sides become std::string so that the text is compared, not the pointers, and a
			// failure prints both names.
			EXPECT_EQ(std::string(*Key.ToString()), std::string(Case.KeyName)) << "SDL value " << Case.Code;
			// A code without a key must give an invalid key as well as the name None; callers can
			// then drop it by validity alone.
			EXPECT_EQ(Key.IsValid(), Case.KeyName[0] != '\0' && std::string(Case.KeyName) != "None") << "SDL value " << Case.Code;
		}
	}
}

TEST(HostWindowKeys, KeyboardKeysAreTheEngineKeysOfTheCharactersTheyType)
{
	ExpectKeys(&HostWindowKeys::FromKeyCode, {
		{SDLK_w, "W"}, {SDLK_a, "A"}, {SDLK_s, "S"}, {SDLK_d, "D"}, {SDLK_e, "E"}, {SDLK_z, "Z"},
		{SDLK_SPACE, "SpaceBar"}, {SDLK_LSHIFT, "LeftShift"}, {SDLK_RSHIFT, "RightShift"}, {SDLK_ESCAPE, "Escape"},
		{SDLK_F1, "F1"}, {SDLK_F2, "F2"}, {SDLK_F12, "F12"}, {SDLK_0, "Zero"}, {SDLK_9, "Nine"},
		{SDLK_UP, "Up"}, {SDLK_LEFT, "Left"}, {SDLK_RETURN, "Enter"}, {SDLK_LGUI, "LeftCommand"},
		// Keys the engine names but the host does not know, and values no key has, give no key.
		{SDLK_KP_5, "None"}, {SDLK_SEMICOLON, "None"}, {0, "None"}, {-1, "None"},
	});
}

TEST(HostWindowKeys, MouseAndGamepadButtons)
{
	ExpectKeys(&HostWindowKeys::FromMouseButton, {
		{SDL_BUTTON_LEFT, "LeftMouseButton"}, {SDL_BUTTON_RIGHT, "RightMouseButton"},
		{SDL_BUTTON_MIDDLE, "MiddleMouseButton"}, {SDL_BUTTON_X1, "None"}, {0, "None"},
	});
	// SDL names the face buttons by letter and the engine by position, so A is the bottom one and
	// Y the top one.
	ExpectKeys(&HostWindowKeys::FromControllerButton, {
		{SDL_CONTROLLER_BUTTON_A, "Gamepad_FaceButton_Bottom"}, {SDL_CONTROLLER_BUTTON_B, "Gamepad_FaceButton_Right"},
		{SDL_CONTROLLER_BUTTON_X, "Gamepad_FaceButton_Left"}, {SDL_CONTROLLER_BUTTON_Y, "Gamepad_FaceButton_Top"},
		{SDL_CONTROLLER_BUTTON_BACK, "Gamepad_Special_Left"}, {SDL_CONTROLLER_BUTTON_START, "Gamepad_Special_Right"},
		{SDL_CONTROLLER_BUTTON_LEFTSTICK, "Gamepad_LeftThumbstick"}, {SDL_CONTROLLER_BUTTON_RIGHTSTICK, "Gamepad_RightThumbstick"},
		{SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "Gamepad_LeftShoulder"}, {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "Gamepad_RightShoulder"},
		{SDL_CONTROLLER_BUTTON_DPAD_UP, "Gamepad_DPad_Up"}, {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "Gamepad_DPad_Down"},
		{SDL_CONTROLLER_BUTTON_DPAD_LEFT, "Gamepad_DPad_Left"}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "Gamepad_DPad_Right"},
		// The guide button belongs to the system; the rest have no engine key here.
		{SDL_CONTROLLER_BUTTON_GUIDE, "None"}, {SDL_CONTROLLER_BUTTON_TOUCHPAD, "None"}, {SDL_CONTROLLER_BUTTON_INVALID, "None"}, {99, "None"},
	});
	// SDL_CONTROLLER_AXIS_MAX is the number of axes, one past the last real one, and so tests the
	// upper bound of the mapping.
	ExpectKeys(&HostWindowKeys::FromControllerAxis, {
		{SDL_CONTROLLER_AXIS_LEFTX, "Gamepad_LeftX"}, {SDL_CONTROLLER_AXIS_LEFTY, "Gamepad_LeftY"},
		{SDL_CONTROLLER_AXIS_RIGHTX, "Gamepad_RightX"}, {SDL_CONTROLLER_AXIS_RIGHTY, "Gamepad_RightY"},
		{SDL_CONTROLLER_AXIS_TRIGGERLEFT, "Gamepad_LeftTriggerAxis"}, {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, "Gamepad_RightTriggerAxis"},
		{SDL_CONTROLLER_AXIS_INVALID, "None"}, {SDL_CONTROLLER_AXIS_MAX, "None"},
	});
	// A trigger is both an axis and a button, and this mapping gives the button half. Sticks have
	// no such button and give no key.
	ExpectKeys(&HostWindowKeys::TriggerButtonOfAxis, {
		{SDL_CONTROLLER_AXIS_TRIGGERLEFT, "Gamepad_LeftTrigger"}, {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, "Gamepad_RightTrigger"},
		{SDL_CONTROLLER_AXIS_LEFTX, "None"}, {SDL_CONTROLLER_AXIS_INVALID, "None"},
	});
}

TEST(HostWindowKeys, ControllerAxesInTheEngineRangeWithUpPositive)
{
	struct FCase
	{
		int32 Axis;
		int32 Raw;
		float Expected;
	};
	// The divisor is 32767, so the minimum of -32768 would come out slightly beyond -1 and has to
	// be clamped. The int32 minimum on a Y axis also guards the sign change: negating it as an
	// int32 would overflow, so it must be clamped or converted first.
	const FCase Cases[] = {
		{SDL_CONTROLLER_AXIS_LEFTX, 0, 0.0f},
		{SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX, 1.0f},
		{SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MIN, -1.0f},
		{SDL_CONTROLLER_AXIS_RIGHTX, 16384, 16384.0f / 32767.0f},
		// Stick pushed up: SDL reports it negative.
		{SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN, 1.0f},
		{SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MAX, -1.0f},
		{SDL_CONTROLLER_AXIS_RIGHTY, -16384, 16384.0f / 32767.0f},
		{SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MAX, 1.0f},
		{SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0, 0.0f},
		// Values out of a device's range are held to it.
		{SDL_CONTROLLER_AXIS_TRIGGERLEFT, -5000, 0.0f},
		{SDL_CONTROLLER_AXIS_LEFTX, std::numeric_limits<int32>::max(), 1.0f},
		{SDL_CONTROLLER_AXIS_LEFTY, std::numeric_limits<int32>::min(), 1.0f},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_FLOAT_EQ(HostWindowKeys::ControllerAxisValue(Case.Axis, Case.Raw), Case.Expected) << "axis " << Case.Axis << " raw " << Case.Raw;
	}
}

TEST(HostWindowAxis, TheEngineDefaultDeadZonesAndMouseSensitivity)
{
	struct FCase
	{
		const FKey* Key;
		float Value;
		float Expected;
	};
	// NaN compares false with everything, so a plain threshold or clamp does not reliably catch
	// it; it needs handling of its own.
	const float NaN = std::numeric_limits<float>::quiet_NaN();
	// The dead zone is 0.25 and its edge still counts as inside. Beyond it the value is rescaled:
	// (0.625 - 0.25) / (1 - 0.25) = 0.5, with the sign kept. Mouse pixels are multiplied by 0.07,
	// so 100 gives 7.
	const FCase Cases[] = {
		// Sticks: nothing inside the dead zone, the rest rescaled to reach 1 at the edge.
		{&EKeys::Gamepad_LeftX, 0.1f, 0.0f},
		{&EKeys::Gamepad_LeftY, -0.25f, 0.0f},
		{&EKeys::Gamepad_RightX, 0.625f, 0.5f},
		{&EKeys::Gamepad_RightY, -0.625f, -0.5f},
		{&EKeys::Gamepad_LeftX, 1.0f, 1.0f},
		{&EKeys::Gamepad_LeftY, -1.0f, -1.0f},
		// The mouse: pixels at the default sensitivity.
		{&EKeys::MouseX, 100.0f, 7.0f},
		{&EKeys::MouseY, -10.0f, -0.7f},
		// Other axes pass as they are; what is not a number is no input.
		{&EKeys::Gamepad_LeftTriggerAxis, 0.1f, 0.1f},
		{&EKeys::MouseWheelAxis, 2.0f, 2.0f},
		{&EKeys::MouseX, NaN, 0.0f},
		{&EKeys::Gamepad_LeftX, NaN, 0.0f},
	};
	for (const FCase& Case : Cases)
	{
		// A tolerance is used because factors such as 0.07 have no exact binary form.
		EXPECT_NEAR(HostWindowAxis::Apply(*Case.Key, Case.Value), Case.Expected, 1e-5f) << *Case.Key->ToString() << " " << Case.Value;
	}
}
