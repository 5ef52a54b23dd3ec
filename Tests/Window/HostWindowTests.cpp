/*
 * Opens real SDL windows on the dummy video driver and checks presenting, reading back, event
 * pumping and the play loop. Small games implement the loop's interface: each counts its frames,
 * pushes SDL events or changes a virtual device in one frame and looks for the effect in a later
 * one, then pushes a quit event to end the loop. SDL's event queue and the driver's environment
 * variable are shared by the whole process, so the tests are not independent of them.
 */
#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "CoreMinimal.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerInput.h"
#include "HostFrame.h"
#include "HostTesting/HostTestWorld.h"
#include "HostWindow.h"

#include <SDL.h>

#include <cstdlib>

namespace
{
	// Windows on SDL's dummy video driver: a real window surface with no display behind it.
	class FHostWindowTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// The last argument overwrites an existing value. This runs before each test, which
			// also undoes the driver name that one of the tests sets to make opening fail.
			setenv("SDL_VIDEODRIVER", "dummy", 1);
		}

		static FHostWindowOptions Small()
		{
			FHostWindowOptions Options;
			Options.Width = 64;
			Options.Height = 48;
			return Options;
		}
	};

	// Gives each pixel of a 64 by 48 frame its own colour, so a shifted, flipped or mixed-up
	// picture shows. The largest values are 63 * 4 = 252 and 47 * 5 = 235, so nothing wraps at
	// that size. The pointer runs on from row to row, which relies on rows lying back to back at
	// four bytes a pixel.
	FHostFrame Gradient(int32 Width, int32 Height)
	{
		FHostFrame Frame(Width, Height);
		uint8* Pixel = Frame.GetData();
		for (int32 Y = 0; Y < Height; ++Y)
		{
			for (int32 X = 0; X < Width; ++X, Pixel += 4)
			{
				Pixel[0] = (uint8)(X * 4);
				Pixel[1] = (uint8)(Y * 5);
				Pixel[2] = (uint8)(255 - X);
				Pixel[3] = 255;
			}
		}
		return Frame;
	}

	// Counts its frames, checks the size it is given and feeds a test world's player.
	class FCountingGame final : public IHostWindowGame
	{
	public:
		explicit FCountingGame(APlayerController* InController) : Controller(InController) {}

		virtual APlayerController* GetInputController() const override { return Controller; }

		// The first frame pushes a W press and returns; the loop has to deliver it before the
		// second frame, which looks for it and asks to quit. SDL_PushEvent copies the event, so a
		// local one is enough.
		virtual void RunFrame(float DeltaSeconds, FHostFrame& Frame) override
		{
			++Frames;
			// Once false it stays false, so a single delta outside the range above 0 and up to
			// 0.25 seconds fails the test.
			bDeltasPositive = bDeltasPositive && DeltaSeconds > 0.0f && DeltaSeconds <= 0.25f;
			LastSize = FIntPoint(Frame.GetWidth(), Frame.GetHeight());
			Frame.Clear(FColor(200, 100, 50, 255));
			SDL_Event Event{};
			if (Frames == 1)
			{
				Event.type = SDL_KEYDOWN;
				Event.key.keysym.sym = SDLK_w;
				SDL_PushEvent(&Event);
				return;
			}
			bKeyArrived = Controller != nullptr && Controller->IsInputKeyDown(EKeys::W);
			Event.type = SDL_QUIT;
			SDL_PushEvent(&Event);
		}

		APlayerController* Controller = nullptr;
		int32 Frames = 0;
		bool bDeltasPositive = true;
		bool bKeyArrived = false;
		FIntPoint LastSize = FIntPoint(0, 0);
	};
}

TEST_F(FHostWindowTest, ShowsTheFrameItIsGivenPixelForPixel)
{
	FHostWindow Window;
	FString Error;
	ASSERT_TRUE(Window.Open(Small(), Error)) << *Error;
	EXPECT_EQ(Window.GetSize(), FIntPoint(64, 48));
	const FHostFrame Frame = Gradient(64, 48);
	Window.Present(Frame);
	FHostFrame Shown;
	ASSERT_TRUE(Window.ReadBack(Shown));
	ASSERT_EQ(Shown.GetWidth(), 64);
	ASSERT_EQ(Shown.GetHeight(), 48);
	for (const FIntPoint& At : {FIntPoint(0, 0), FIntPoint(63, 0), FIntPoint(10, 20), FIntPoint(63, 47)})
	{
		const FColor Expected = Frame.GetPixel(At.X, At.Y);
		const FColor Actual = Shown.GetPixel(At.X, At.Y);
		// Alpha is set to 255 on the shown side because only the colour channels are compared.
		EXPECT_EQ(FColor(Actual.R, Actual.G, Actual.B, 255), Expected) << At.X << "," << At.Y;
	}
}

TEST_F(FHostWindowTest, AFrameOfAnotherSizeIsScaledAndAnEmptyOneChangesNothing)
{
	FHostWindow Window;
	FString Error;
	ASSERT_TRUE(Window.Open(Small(), Error)) << *Error;
	FHostFrame Half(32, 24);
	Half.Clear(FColor(10, 220, 30, 255));
	Window.Present(Half);
	// An empty frame must leave the picture from the previous call in place.
	Window.Present(FHostFrame());
	FHostFrame Shown;
	ASSERT_TRUE(Window.ReadBack(Shown));
	// This corner lies outside the 32 by 24 source, so it has the colour only if the frame was
	// scaled up to the window.
	const FColor Corner = Shown.GetPixel(63, 47);
	EXPECT_EQ(FColor(Corner.R, Corner.G, Corner.B, 255), FColor(10, 220, 30, 255));
}

TEST_F(FHostWindowTest, ClosingOneWindowLeavesAnotherShowingItsFrames)
{
	FHostWindow First;
	FHostWindow Second;
	FString Error;
	ASSERT_TRUE(First.Open(Small(), Error)) << *Error;
	ASSERT_TRUE(Second.Open(Small(), Error)) << *Error;
	// SDL's video subsystem is shared by the process, so closing one window must not shut it down
	// under the other.
	First.Close();
	FHostFrame Frame(64, 48);
	Frame.Clear(FColor(1, 2, 3, 255));
	Second.Present(Frame);
	FHostFrame Shown;
	ASSERT_TRUE(Second.ReadBack(Shown));
	const FColor Pixel = Shown.GetPixel(5, 5);
	EXPECT_EQ(FColor(Pixel.R, Pixel.G, Pixel.B, 255), FColor(1, 2, 3, 255));
	EXPECT_TRUE(Second.PumpEvents(nullptr));
}

TEST_F(FHostWindowTest, RefusesWhatCannotOpenAndDoesNothingClosed)
{
	FHostWindow Window;
	FString Error;
	FHostWindowOptions Options = Small();
	Options.Width = 0;
	EXPECT_FALSE(Window.Open(Options, Error));
	EXPECT_FALSE(Error.IsEmpty());
	EXPECT_FALSE(Window.IsOpen());
	// Returns false when no window is open, so a loop that runs on this result ends.
	EXPECT_FALSE(Window.PumpEvents(nullptr));
	Window.Present(Gradient(8, 8));
	FHostFrame Shown;
	EXPECT_FALSE(Window.ReadBack(Shown));
	EXPECT_EQ(Window.GetSize(), FIntPoint(0, 0));
}

TEST_F(FHostWindowTest, PlayRunsFramesAtTheWindowSizeFeedsThePlayerAndEndsWhenAskedToClose)
{
	FHostTestWorldOptions WorldOptions;
	WorldOptions.bWithLocalPlayer = true;
	FHostTestWorld World(WorldOptions);
	FCountingGame Game(World.GetPlayerController());
	EXPECT_EQ(HostPlayInWindow(Game, Small()), 0);
	// One frame to push the key and one to see it and quit.
	EXPECT_EQ(Game.Frames, 2);
	EXPECT_TRUE(Game.bKeyArrived);
	EXPECT_TRUE(Game.bDeltasPositive);
	EXPECT_EQ(Game.LastSize, FIntPoint(64, 48));
}

namespace
{
	// Plugs in a virtual gamepad, pushes its stick up and presses A, lets go, and unplugs it, one step a frame.
	class FVirtualGamepadGame final : public IHostWindowGame
	{
	public:
		explicit FVirtualGamepadGame(FHostTestWorld& InWorld) : World(InWorld) {}

		virtual APlayerController* GetInputController() const override { return World.GetPlayerController(); }

		virtual void RunFrame(float DeltaSeconds, FHostFrame& Frame) override
		{
			// Steps the world first, so the checks below read input the player has already
			// processed.
			World.Step(DeltaSeconds);
			const APlayerController* Controller = World.GetPlayerController();
			// The cases see the count before it is raised. Frames 2, 4 and 6 have no case: they
			// leave the loop time to turn a change of the device into events and feed them to the
			// player before it is checked.
			switch (Frames++)
			{
			case 0:
				DeviceIndex = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
				Joystick = DeviceIndex >= 0 ? SDL_JoystickOpen(DeviceIndex) : nullptr;
				break;
			case 1:
				SDL_JoystickSetVirtualButton(Joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
				SDL_JoystickSetVirtualAxis(Joystick, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
				break;
			case 3:
				bButtonArrived = Controller->IsInputKeyDown(EKeys::Gamepad_FaceButton_Bottom);
				StickValue = Controller->PlayerInput->GetRawKeyValue(EKeys::Gamepad_LeftY);
				SDL_JoystickSetVirtualButton(Joystick, SDL_CONTROLLER_BUTTON_A, SDL_RELEASED);
				break;
			case 5:
				bButtonReleased = !Controller->IsInputKeyDown(EKeys::Gamepad_FaceButton_Bottom);
				SDL_JoystickClose(Joystick);
				SDL_JoystickDetachVirtual(DeviceIndex);
				break;
			case 7:
				// A variable with an initialiser can stand here without braces only because no
				// case label follows; a case added below would not compile.
				SDL_Event Quit{};
				Quit.type = SDL_QUIT;
				SDL_PushEvent(&Quit);
				break;
			}
			(void)Frame;
		}

		// Held by reference, so the world has to outlive the game.
		FHostTestWorld& World;
		int32 Frames = 0;
		int DeviceIndex = -1;
		SDL_Joystick* Joystick = nullptr;
		bool bButtonArrived = false;
		bool bButtonReleased = false;
		float StickValue = 0.0f;
	};
}

TEST_F(FHostWindowTest, AGamepadPluggedInWhilePlayingFeedsThePlayerUntilUnplugged)
{
	FHostTestWorldOptions WorldOptions;
	WorldOptions.bWithLocalPlayer = true;
	FHostTestWorld World(WorldOptions);
	FVirtualGamepadGame Game(World);
	EXPECT_EQ(HostPlayInWindow(Game, Small()), 0);
	// Checked before the input results, so a virtual device that could not be attached is reported
	// with SDL's own error.
	ASSERT_GE(Game.DeviceIndex, 0) << SDL_GetError();
	EXPECT_TRUE(Game.bButtonArrived);
	EXPECT_FLOAT_EQ(Game.StickValue, 1.0f);
	EXPECT_TRUE(Game.bButtonReleased);
	// The quit is pushed in frame 7, counted from 0, which makes eight frames.
	EXPECT_EQ(Game.Frames, 8);
}

TEST_F(FHostWindowTest, PlayEndsByItselfAfterItsTime)
{
	FCountingGame Game(nullptr);
	FHostWindowOptions Options = Small();
	Options.MaxSeconds = 0.01f;
	EXPECT_EQ(HostPlayInWindow(Game, Options), 0);
	// The game asks to quit only in its second frame, so stopping after one shows that the time
	// limit ended the loop.
	EXPECT_EQ(Game.Frames, 1);
}

TEST_F(FHostWindowTest, PlayWithoutAWindowReportsIt)
{
	// Replaces the driver chosen in SetUp, so that SDL finds none and the window cannot open. The
	// loop then returns 1 without running a frame.
	setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
	FCountingGame Game(nullptr);
	EXPECT_EQ(HostPlayInWindow(Game, Small()), 1);
	EXPECT_EQ(Game.Frames, 0);
}

TEST_F(FHostWindowTest, FramesAllocateNothingAfterTheFirst)
{
	if (!PellmoorAllocations::IsCounting())
	{
		GTEST_SKIP() << "a sanitizer owns the allocator";
	}
	FHostTestWorldOptions WorldOptions;
	WorldOptions.bWithLocalPlayer = true;
	FHostTestWorld World(WorldOptions);
	APlayerController* const Controller = World.GetPlayerController();
	FHostWindow Window;
	FString Error;
	ASSERT_TRUE(Window.Open(Small(), Error)) << *Error;
	const FHostFrame Frame = Gradient(64, 48);
	// Even indices press W and odd ones release it, so the key path does real work in each frame
	// along with mouse motion, the world step and presenting.
	const auto PlayFrame = [&](int32 Index) {
		SDL_Event Event{};
		Event.type = Index % 2 == 0 ? SDL_KEYDOWN : SDL_KEYUP;
		Event.key.keysym.sym = SDLK_w;
		SDL_PushEvent(&Event);
		// Clears the union, or bytes of the key event would remain in the motion event.
		Event = SDL_Event{};
		Event.type = SDL_MOUSEMOTION;
		Event.motion.xrel = 3;
		SDL_PushEvent(&Event);
		Window.PumpEvents(Controller);
		World.Step(1.0f / 60.0f);
		Window.Present(Frame);
	};
	// Warm-up frames, in which buffers may still be allocated. They end on a release, so the
	// counted run, starting again at index 0, begins with a proper press.
	for (int32 Index = 0; Index < 4; ++Index)
	{
		PlayFrame(Index);
	}
	const uint64_t Before = PellmoorAllocations::Count();
	for (int32 Index = 0; Index < 60; ++Index)
	{
		PlayFrame(Index);
	}
	EXPECT_EQ(PellmoorAllocations::Count() - Before, 0u);
}
