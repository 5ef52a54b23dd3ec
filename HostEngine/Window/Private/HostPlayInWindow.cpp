/*
 * Runs the play loop of a window: take the events, match the frame to the window's size, let the
 * game draw, present, then sleep off what is left of a sixtieth of a second. One frame buffer
 * serves the whole run. The measured length of each pass, sleep included, becomes the time step of
 * the next.
 */
#include "HostFrame.h"
#include "HostWindow.h"

#include <SDL.h>

#include <cstdio>

namespace
{
	constexpr double FrameSeconds = 1.0 / 60.0;
	// A frame after a stall (the window dragged, the machine busy) advances the game by this much at most.
	constexpr double MaxDeltaSeconds = 0.25;

	void PrintFedInput(const FHostWindowInput& Input)
	{
		std::printf("== Window input fed:");
		for (const FKey& Key : Input.GetPressedKeys())
		{
			std::printf(" %s", *Key.ToString());
		}
		std::printf("%s; mouse moved %.0f px\n", Input.GetPressedKeys().Num() == 0 ? " no keys" : "", Input.GetMouseTravel());
	}
}

int32 HostPlayInWindow(IHostWindowGame& Game, const FHostWindowOptions& Options)
{
	FHostWindow Window;
	FString Error;
	if (!Window.Open(Options, Error))
	{
		std::printf("error: the window did not open: %s\n", *Error);
		return 1;
	}
	std::printf("== Window open: %d x %d, \"%s\"\n", Options.Width, Options.Height, *Options.Title);
	const double Frequency = (double)SDL_GetPerformanceFrequency();
	const Uint64 Start = SDL_GetPerformanceCounter();
	Uint64 Last = Start;
	// No pass has been measured yet, so the first frame gets the nominal step.
	double Delta = FrameSeconds;
	int32 Frames = 0;
	FHostFrame Frame;
	while (Window.PumpEvents(Game.GetInputController()))
	{
		const FIntPoint Size = Window.GetSize();
		if (Size.X != Frame.GetWidth() || Size.Y != Frame.GetHeight())
		{
			Frame.Resize(Size.X, Size.Y);
		}
		Game.RunFrame((float)Delta, Frame);
		Window.Present(Frame);
		++Frames;

		const double Spent = (double)(SDL_GetPerformanceCounter() - Last) / Frequency;
		if (Spent < FrameSeconds)
		{
			// The cast drops the fraction: with 10 ms spent, the 6.67 ms left become a delay of 6.
			SDL_Delay((Uint32)((FrameSeconds - Spent) * 1000.0));
		}
		const Uint64 Now = SDL_GetPerformanceCounter();
		Delta = FMath::Min((double)(Now - Last) / Frequency, MaxDeltaSeconds);
		Last = Now;
		// Checked against the real clock, so a stall counts here in full although Delta is capped.
		if (Options.MaxSeconds > 0.0f && (double)(Now - Start) / Frequency >= (double)Options.MaxSeconds)
		{
			break;
		}
	}
	std::printf("== Window closed after %d frames (%.1f s)\n", Frames, (double)(Last - Start) / Frequency);
	PrintFedInput(Window.GetInput());
	return 0;
}
