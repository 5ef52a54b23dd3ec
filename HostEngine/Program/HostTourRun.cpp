#include "HostTourRun.h"

#include "Engine/World.h"
#include "HostDemoFrameRenderer.h"
#include "HostDemoSession.h"
#include "HostFrame.h"
#include "HostFrameSink.h"
#include "HostScriptedTour.h"
#include "HostTourCards.h"

#include <chrono>
#include <cstdio>

namespace
{
	constexpr float FrameSeconds = 1.f / 60.f;
	// The objectives the tour ticks off; its seventh card has none and stays.
	constexpr int32 TourObjectives = 6;

	float GameTime(const FHostDemoSession& Session)
	{
		const UWorld* World = Session.GetLocalWorld();
		return World != nullptr ? World->GetTimeSeconds() : 0.f;
	}

	// Draws the player's view and hands it to the sink.
	void Capture(const FHostDemoSession& Session, FHostDemoFrameRenderer& Renderer, FHostFrame& Frame, IHostFrameSink& Sink, const FString& Label)
	{
		if (Renderer.Render(Session, Frame) && !Sink.Present(Frame, Label))
		{
			std::printf("warning: the frame \"%s\" could not be written\n", *Label);
		}
	}
}

int32 RunHostTour(const FHostTourRunOptions& Options)
{
	const auto WallStart = std::chrono::steady_clock::now();
	FHostDemoSession Session;
	FHostDemoSessionOptions SessionOptions;
	SessionOptions.NetMode = Options.bDedicatedServer ? EHostDemoNetMode::DedicatedServerClient : EHostDemoNetMode::Standalone;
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
	FHostDemoFrameRenderer Renderer;
	FHostFrame Frame;
	FHostPngFrameSink Sink(Options.FramesFolder);
	FString Action;
	while (!Player.IsFinished() && GameTime(Session) < Options.GameTimeLimit)
	{
		if (Player.GetActionName() != Action)
		{
			Action = Player.GetActionName();
			std::printf("[%6.2f s] player: %s\n", GameTime(Session), *Action);
		}
		Player.Tick(FrameSeconds);
		Session.Step(FrameSeconds);
		if (Cards.Update())
		{
			const FHostTourCards::FTicked& Ticked = Cards.GetTicked().Last();
			std::printf("[%6.2f s] objective %d of %d done: %s\n", Ticked.GameTime, Cards.GetObjectivesDone(), TourObjectives, *Ticked.Title);
			Capture(Session, Renderer, Frame, Sink, FString::Printf(TEXT("done %s"), *Ticked.Title));
		}
		else if (Player.GetActionName() != Action && !Player.IsFinished())
		{
			Capture(Session, Renderer, Frame, Sink, Action);
		}
	}
	Capture(Session, Renderer, Frame, Sink, FString::Printf(TEXT("last card %s"), *Cards.GetShownTitle()));
	const bool bComplete = Cards.GetObjectivesDone() >= TourObjectives;
	std::printf("== %d of %d objectives done in %.1f s of game time (%.1f s wall time); the card shows \"%s\"\n", Cards.GetObjectivesDone(), TourObjectives, GameTime(Session), std::chrono::duration<double>(std::chrono::steady_clock::now() - WallStart).count(), *Cards.GetShownTitle());
	std::printf("== %d frames written to %s\n", Sink.GetFramesWritten(), *Sink.GetFolder());
	return bComplete ? 0 : 1;
}
