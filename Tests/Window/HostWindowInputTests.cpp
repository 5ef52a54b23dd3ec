/*
 * Feeds hand-made SDL events to the window input and checks what the player controller sees of
 * them. The helpers build zeroed events with just the fields a test needs. The fixture's Frame
 * passes the events on, ends the input frame and steps the world, in that order, and the tests
 * then read key states and raw axis values from the controller. State carries over from one Frame
 * to the next within a test, so the order of the calls matters.
 */
#include <gtest/gtest.h>

#include "CoreMinimal.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerInput.h"
#include "HostTesting/HostTestWorld.h"
#include "HostWindowInput.h"

#include <SDL.h>

namespace
{
	// A nonzero Repeat marks the event as keyboard auto-repeat rather than a fresh press.
	SDL_Event KeyEvent(Uint32 Type, SDL_Keycode Code, Uint8 Repeat = 0)
	{
		SDL_Event Event{};
		Event.type = Type;
		Event.key.keysym.sym = Code;
		Event.key.repeat = Repeat;
		return Event;
	}

	SDL_Event MotionEvent(Sint32 X, Sint32 Y)
	{
		SDL_Event Event{};
		Event.type = SDL_MOUSEMOTION;
		Event.motion.xrel = X;
		Event.motion.yrel = Y;
		return Event;
	}

	SDL_Event WheelEvent(Sint32 Y, Uint32 Direction)
	{
		SDL_Event Event{};
		Event.type = SDL_MOUSEWHEEL;
		Event.wheel.y = Y;
		Event.wheel.direction = Direction;
		return Event;
	}

	// SDL_Event is a union in which mouse and controller buttons lie at different places. Both are
	// written so that one helper serves both kinds, and Type decides which one is meant.
	SDL_Event ButtonEvent(Uint32 Type, Uint8 Button)
	{
		SDL_Event Event{};
		Event.type = Type;
		Event.button.button = Button;
		Event.cbutton.button = Button;
		return Event;
	}

	SDL_Event AxisEvent(Uint8 Axis, Sint16 Value)
	{
		SDL_Event Event{};
		Event.type = SDL_CONTROLLERAXISMOTION;
		Event.caxis.axis = Axis;
		Event.caxis.value = Value;
		return Event;
	}

	SDL_Event FocusLostEvent()
	{
		SDL_Event Event{};
		Event.type = SDL_WINDOWEVENT;
		Event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
		return Event;
	}

	FHostTestWorldOptions PlayerWorld()
	{
		FHostTestWorldOptions Options;
		Options.bWithLocalPlayer = true;
		return Options;
	}
}

// A local player fed by one window input, a frame at a time.
class FHostWindowInputTest : public ::testing::Test
{
protected:
	FHostWindowInputTest() : World(PlayerWorld()) {}

	void SetUp() override
	{
		Controller = World.GetPlayerController();
		// A fatal failure in SetUp keeps the test body from running, so the tests can use
		// Controller and PlayerInput without checking them again.
		ASSERT_NE(Controller, nullptr);
		ASSERT_NE(Controller->PlayerInput, nullptr);
	}

	// One frame: its events, then the world's frame, which reads what they fed.
	void Frame(std::initializer_list<SDL_Event> Events)
	{
		for (const SDL_Event& Event : Events)
		{
			Input.HandleEvent(Event, Controller);
		}
		// Motion is summed while events are handled and fed here, so this has to come after the
		// last event and before the step that reads it.
		Input.EndFrame(Controller);
		World.Step(1.0f / 60.0f);
	}

	float Raw(const FKey& Key) const
	{
		return Controller->PlayerInput->GetRawKeyValue(Key);
	}

	FHostTestWorld World;
	APlayerController* Controller = nullptr;
	FHostWindowInput Input;
};

TEST_F(FHostWindowInputTest, KeysGoDownAndUpWithTheirEventsAndRepeatsAreNotPresses)
{
	Frame({KeyEvent(SDL_KEYDOWN, SDLK_w)});
	EXPECT_TRUE(Controller->IsInputKeyDown(EKeys::W));
	EXPECT_TRUE(Controller->WasInputKeyJustPressed(EKeys::W));
	// The key stays down through the repeats, but the press belongs to the frame before and must
	// not be reported again.
	Frame({KeyEvent(SDL_KEYDOWN, SDLK_w, 1), KeyEvent(SDL_KEYDOWN, SDLK_w, 1)});
	EXPECT_TRUE(Controller->IsInputKeyDown(EKeys::W));
	EXPECT_FALSE(Controller->WasInputKeyJustPressed(EKeys::W));
	Frame({KeyEvent(SDL_KEYUP, SDLK_w)});
	EXPECT_FALSE(Controller->IsInputKeyDown(EKeys::W));
	EXPECT_TRUE(Controller->WasInputKeyJustReleased(EKeys::W));

	// A repeat whose press was never seen (the key went down before the window had focus) presses nothing.
	Frame({KeyEvent(SDL_KEYDOWN, SDLK_e, 1)});
	EXPECT_FALSE(Controller->IsInputKeyDown(EKeys::E));
	// A tap within one frame is both events.
	Frame({KeyEvent(SDL_KEYDOWN, SDLK_e), KeyEvent(SDL_KEYUP, SDLK_e)});
	EXPECT_TRUE(Controller->WasInputKeyJustPressed(EKeys::E));
	EXPECT_FALSE(Controller->IsInputKeyDown(EKeys::E));
	// Keys the engine has no name for here are dropped.
	Frame({KeyEvent(SDL_KEYDOWN, SDLK_KP_5), KeyEvent(SDL_KEYDOWN, SDLK_SPACE)});
	EXPECT_TRUE(Controller->IsInputKeyDown(EKeys::SpaceBar));

	// Keys are listed in the order they were first pressed. The repeats of W, the lone repeat of E
	// and the unmapped keypad key add no entries.
	EXPECT_EQ(Input.GetPressedKeys(), (TArray<FKey>{EKeys::W, EKeys::E, EKeys::SpaceBar}));
}

TEST_F(FHostWindowInputTest, MouseMotionIsSummedOverTheFrameAndFedOnceUpPositive)
{
	// A pointer only passing over the window is no look input.
	Frame({MotionEvent(30, 10)});
	EXPECT_FLOAT_EQ(Raw(EKeys::MouseX), 0.0f);
	EXPECT_FLOAT_EQ(Input.GetMouseTravel(), 0.0f);

	// From here on motion counts; the 30 and 10 fed above must not turn up in any later sum.
	Input.SetMouseLook(true);
	Frame({MotionEvent(30, 10), MotionEvent(70, -30)});
	// 30 + 70 = 100 pixels, times the sensitivity of 0.07, gives 7.
	EXPECT_NEAR(Raw(EKeys::MouseX), 100.0f * 0.07f, 1e-4f);
	// SDL counts downwards as positive: 10 - 30 = -20, which is turned round to 20 and scaled to
	// 1.4.
	EXPECT_NEAR(Raw(EKeys::MouseY), 20.0f * 0.07f, 1e-4f);
	// An empty frame has to bring the axes back to zero, or the view would keep turning after the
	// mouse stops.
	Frame({});
	EXPECT_FLOAT_EQ(Raw(EKeys::MouseX), 0.0f);
	EXPECT_FLOAT_EQ(Raw(EKeys::MouseY), 0.0f);
	// Travel adds up the unsigned, unscaled pixels of both axes: 30 + 10 + 70 + 30 = 140.
	EXPECT_FLOAT_EQ(Input.GetMouseTravel(), 140.0f);

	Frame({WheelEvent(2, SDL_MOUSEWHEEL_NORMAL)});
	EXPECT_FLOAT_EQ(Raw(EKeys::MouseWheelAxis), 2.0f);
	EXPECT_TRUE(Controller->WasInputKeyJustPressed(EKeys::MouseScrollUp));
	// A flipped wheel reports the opposite sign, so 1 is read as -1 and presses the scroll down
	// key.
	Frame({WheelEvent(1, SDL_MOUSEWHEEL_FLIPPED)});
	EXPECT_FLOAT_EQ(Raw(EKeys::MouseWheelAxis), -1.0f);
	EXPECT_TRUE(Controller->WasInputKeyJustPressed(EKeys::MouseScrollDown));

	Frame({ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT)});
	EXPECT_TRUE(Controller->IsInputKeyDown(EKeys::RightMouseButton));
	Frame({ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT)});
	EXPECT_FALSE(Controller->IsInputKeyDown(EKeys::RightMouseButton));
}

TEST_F(FHostWindowInputTest, GamepadSticksHoldTheirValueAndTriggersAreButtonsPastTheThreshold)
{
	// Up is negative in SDL, so the minimum becomes 1. The other stick's 2000 / 32767 is about
	// 0.06, well short of the 0.25 dead zone.
	Frame({AxisEvent(SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN), AxisEvent(SDL_CONTROLLER_AXIS_RIGHTX, 2000)});
	EXPECT_FLOAT_EQ(Raw(EKeys::Gamepad_LeftY), 1.0f);
	// A stick resting a little off centre is inside the dead zone.
	EXPECT_FLOAT_EQ(Raw(EKeys::Gamepad_RightX), 0.0f);
	// SDL reports an axis when it changes, so a stick held still sends no events and its last
	// value has to be fed again in each frame.
	Frame({});
	EXPECT_FLOAT_EQ(Raw(EKeys::Gamepad_LeftY), 1.0f);
	Frame({AxisEvent(SDL_CONTROLLER_AXIS_LEFTY, 0)});
	EXPECT_FLOAT_EQ(Raw(EKeys::Gamepad_LeftY), 0.0f);

	// About 0.09 of the trigger's range, which is not yet a press.
	Frame({AxisEvent(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 3000)});
	EXPECT_FALSE(Controller->IsInputKeyDown(EKeys::Gamepad_RightTrigger));
	// Both values are past the threshold, and the later one in the frame is the one the axis
	// shows.
	Frame({AxisEvent(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 20000), AxisEvent(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767)});
	EXPECT_TRUE(Controller->IsInputKeyDown(EKeys::Gamepad_RightTrigger));
	EXPECT_FLOAT_EQ(Raw(EKeys::Gamepad_RightTriggerAxis), 1.0f);
	Frame({AxisEvent(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 100)});
	EXPECT_FALSE(Controller->IsInputKeyDown(EKeys::Gamepad_RightTrigger));

	// The guide button maps to no key and must not disturb the A press fed in the same frame.
	Frame({ButtonEvent(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A), ButtonEvent(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_GUIDE)});
	EXPECT_TRUE(Controller->IsInputKeyDown(EKeys::Gamepad_FaceButton_Bottom));
	Frame({ButtonEvent(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A)});
	EXPECT_FALSE(Controller->IsInputKeyDown(EKeys::Gamepad_FaceButton_Bottom));
}

TEST_F(FHostWindowInputTest, LosingTheFocusLetsEveryHeldKeyUpAndDropsTheFramesMotion)
{
	// Needed for the last check: without mouse look the motion would be ignored anyway, and a zero
	// would prove nothing.
	Input.SetMouseLook(true);
	Frame({KeyEvent(SDL_KEYDOWN, SDLK_w), KeyEvent(SDL_KEYDOWN, SDLK_LSHIFT), AxisEvent(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767)});
	ASSERT_TRUE(Controller->IsInputKeyDown(EKeys::LeftShift));
	// The motion comes before the loss of focus, so what was already summed has to be thrown away,
	// not just what follows.
	Frame({MotionEvent(50, 0), FocusLostEvent()});
	EXPECT_FALSE(Controller->IsInputKeyDown(EKeys::W));
	EXPECT_FALSE(Controller->IsInputKeyDown(EKeys::LeftShift));
	EXPECT_FALSE(Controller->IsInputKeyDown(EKeys::Gamepad_LeftTrigger));
	EXPECT_FLOAT_EQ(Raw(EKeys::MouseX), 0.0f);
	// The key comes up again without a press of its own being lost: its next press is a press.
	Frame({KeyEvent(SDL_KEYUP, SDLK_w), KeyEvent(SDL_KEYDOWN, SDLK_w)});
	EXPECT_TRUE(Controller->WasInputKeyJustPressed(EKeys::W));
}

TEST(HostWindowInput, WithoutAPlayerNothingIsFedAndNothingBreaks)
{
	// A plain TEST with its own input, since the fixture insists on a player. Each kind of event
	// is handled with a null controller.
	FHostWindowInput Input;
	Input.SetMouseLook(true);
	Input.HandleEvent(KeyEvent(SDL_KEYDOWN, SDLK_w), nullptr);
	Input.HandleEvent(MotionEvent(5, 5), nullptr);
	Input.HandleEvent(AxisEvent(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767), nullptr);
	Input.HandleEvent(FocusLostEvent(), nullptr);
	Input.EndFrame(nullptr);
	// A key that reached no player is not recorded as pressed either.
	EXPECT_EQ(Input.GetPressedKeys().Num(), 0);
}
