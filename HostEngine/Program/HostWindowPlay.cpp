/*
 * Plays the demo session in a window. The game object here owns the session and the frame drawer,
 * and HostPlayInWindow is given that object to drive, with the size and time limit read from the
 * command line.
 */
#include "HostWindowPlay.h"

#include "Engine/World.h"
#include "HostDemoSession.h"
#include "HostGameFrame.h"
#include "HostWindow.h"
#include "Misc/CommandLine.h"
#include "Misc/Parse.h"

#include <cstdio>

namespace
{
	// Each frame: the world's frame, then what its player sees, drawn at the window's size.
	class FHostWindowGame final : public IHostWindowGame
	{
	public:
		// The project's default map, opened as the game opens it (FHostDemoSession).
		bool Start()
		{
			FString Error;
			if (!Session.Start(FHostDemoSessionOptions(), Error))
			{
				std::printf("error: %s\n", *Error);
				return false;
			}
			// Load errors are printed as warnings and the game still runs; only a failed
			// Session.Start stops it.
			for (const FString& LoadError : Session.GetLoadErrors())
			{
				std::printf("warning: %s\n", *LoadError);
			}
			std::printf("== Playing %s\n", *Session.GetMapName());
			return true;
		}

		virtual APlayerController* GetInputController() const override
		{
			return Session.GetLocalController();
		}

		virtual void RunFrame(float DeltaSeconds, FHostFrame& Frame) override
		{
			UWorld* const World = Session.GetLocalWorld();
			if (World == nullptr)
			{
				return;
			}
			// The viewport gets its size before the step, so game code that runs in the step sees
			// the size the frame is then drawn at.
			FHostGameFrame::SizeViewport(*World, Frame);
			Session.Step(DeltaSeconds);
			GameFrame.Draw(*World, Frame);
		}

	private:
		FHostDemoSession Session;
		FHostGameFrame GameFrame;
	};
}

bool HostWindowRequested()
{
	return FParse::Param(FCommandLine::Get(), TEXT("Window"));
}

int32 HostPlayWindowed()
{
	FHostWindowOptions Options;
	FParse::Value(FCommandLine::Get(), TEXT("ResX="), Options.Width);
	FParse::Value(FCommandLine::Get(), TEXT("ResY="), Options.Height);
	FParse::Value(FCommandLine::Get(), TEXT("WindowSeconds="), Options.MaxSeconds);
	FHostWindowGame Game;
	// The session starts before HostPlayInWindow is called, so a failed start returns 1 without
	// reaching it.
	if (!Game.Start())
	{
		return 1;
	}
	return HostPlayInWindow(Game, Options);
}
