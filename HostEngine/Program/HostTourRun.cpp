/*
 * Plays the demo session without a window under a scripted player and reports how far its tour
 * got. The command line gives the options, the session starts with them, and a fixed-step loop
 * then lets the player act, steps the session and asks the cards whether an objective was ticked
 * off. A frame is captured when an objective is done, when the player's action changes otherwise,
 * and once after the loop. The exit code is 0 only if enough objectives were done.
 */
#include "HostTourRun.h"

#include "Engine/World.h"
#include "HostDemoSession.h"
#include "HostFrame.h"
#include "HostFrameSink.h"
#include "HostGameFrame.h"
#include "HostScriptedTour.h"
#include "HostTourCards.h"
#include "Misc/CommandLine.h"
#include "Misc/Parse.h"
#include "Misc/Paths.h"

#include <chrono>
#include <cstdio>

namespace
{
	// Each pass of the loop advances by this step, however long the pass takes in real time.
	constexpr float FrameSeconds = 1.f / 60.f;
	// The objectives the tour ticks off; its seventh card has none and stays.
	constexpr int32 TourObjectives = 6;

	// Reads 0 while the session has no local world, so a time can be printed at any point.
	float GameTime(const FHostDemoSession& Session)
	{
		const UWorld* World = Session.GetLocalWorld();
		return World != nullptr ? World->GetTimeSeconds() : 0.f;
	}

	struct FTourOptions
	{
		bool bDedicatedServer = false;
		FString FramesFolder;
		int32 Width = 1280;
		int32 Height = 720;
		// The longest the tour may take, in seconds of game time.
		float GameTimeLimit = 300.f;
	};

	FTourOptions ReadOptions()
	{
		FTourOptions Options;
		const TCHAR* const Line = FCommandLine::Get();
		Options.bDedicatedServer = FParse::Param(Line, TEXT("HostNet"));
		if (!FParse::Value(Line, TEXT("HostFrames="), Options.FramesFolder))
		{
			Options.FramesFolder = FPaths::ProjectSavedDir() + TEXT("TourFrames");
		}
		// FParse::Value leaves its target alone when the key is absent, so the defaults of
		// FTourOptions survive.
		FParse::Value(Line, TEXT("ResX="), Options.Width);
		FParse::Value(Line, TEXT("ResY="), Options.Height);
		return Options;
	}

	// Draws what the player sees and hands it to the sink.
	void Capture(const FHostDemoSession& Session, FHostGameFrame& GameFrame, FHostFrame& Frame, IHostFrameSink& Sink, const FString& Label)
	{
		const UWorld* World = Session.GetLocalWorld();
		if (World == nullptr)
		{
			return;
		}
		GameFrame.Draw(*World, Frame);
		if (!Sink.Present(Frame, Label))
		{
			// A failed write is only reported; it does not end the tour or change the exit code.
			std::printf("warning: the frame \"%s\" could not be written\n", *Label);
		}
	}
}

bool HostTourRequested()
{
	return FParse::Param(FCommandLine::Get(), TEXT("HostTour"));
}

int32 HostPlayTour()
{
	const FTourOptions Options = ReadOptions();
	// Taken before the session starts, so the wall time printed at the end includes loading.
	const auto WallStart = std::chrono::steady_clock::now();
	FHostDemoSession Session;
	FHostDemoSessionOptions SessionOptions;
	SessionOptions.NetMode = Options.bDedicatedServer ? EHostDemoNetMode::DedicatedServerClient : EHostDemoNetMode::Standalone;
	SessionOptions.Width = Options.Width;
	SessionOptions.Height = Options.Height;
	FString Error;
	if (!Session.Start(SessionOptions, Error))
	{
		std::printf("error: %s\n", *Error);
		return 1;
	}
	for (const FString& LoadError : Session.GetLoadErrors())
	{
		std::printf("warning: %s\n", *LoadError);
	}
	std::printf("== Playing %s headless, %s, with a scripted player\n", *Session.GetMapName(), Options.bDedicatedServer ? TEXT("as the owning client of a dedicated server") : TEXT("standalone"));

	FHostTourCards Cards(Session);
	FHostScriptedTour Player(Session, Cards);
	FHostGameFrame GameFrame;
	FHostFrame Frame(Options.Width, Options.Height);
	FHostPngFrameSink Sink(Options.FramesFolder);
	FString Action;
	while (!Player.IsFinished() && GameTime(Session) < Options.GameTimeLimit)
	{
		// Action keeps the name from the last change, so a line is printed only when the player
		// turns to something new.
		if (Player.GetActionName() != Action)
		{
			Action = Player.GetActionName();
			std::printf("[%6.2f s] player: %s\n", GameTime(Session), *Action);
		}
		// The player acts first and the session steps after, so Cards.Update sees the outcome of
		// this pass.
		Player.Tick(FrameSeconds);
		Session.Step(FrameSeconds);
		if (Cards.Update())
		{
			const FHostTourCards::FTicked& Ticked = Cards.GetTicked().Last();
			std::printf("[%6.2f s] objective %d of %d done: %s\n", Ticked.GameTime, Cards.GetObjectivesDone(), TourObjectives, *Ticked.Title);
			Capture(Session, GameFrame, Frame, Sink, FString::Printf(TEXT("done %s"), *Ticked.Title));
		}
		else if (Player.GetActionName() != Action && !Player.IsFinished())
		{
			// Action still holds the old name here, so the frame shows the end of that action and
			// is labelled with it; the next pass prints the new one.
			Capture(Session, GameFrame, Frame, Sink, Action);
		}
	}
	// Also reached when the time limit ended the loop, so the last frame shows the card the tour
	// stopped at.
	Capture(Session, GameFrame, Frame, Sink, FString::Printf(TEXT("last card %s"), *Cards.GetShownTitle()));
	const bool bComplete = Cards.GetObjectivesDone() >= TourObjectives;
	std::printf("== %d of %d objectives done in %.1f s of game time (%.1f s wall time); the card shows \"%s\"\n", Cards.GetObjectivesDone(), TourObjectives, GameTime(Session), std::chrono::duration<double>(std::chrono::steady_clock::now() - WallStart).count(), *Cards.GetShownTitle());
	std::printf("== %d frames written to %s\n", Sink.GetFramesWritten(), *Sink.GetFolder());
	return bComplete ? 0 : 1;
}
