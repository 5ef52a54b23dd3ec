#include <benchmark/benchmark.h>

#include "BenchmarkCounters.h"
#include "CoreMinimal.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "FrameLoop.h"
#include "HostDemoSession.h"
#include "HostFrame.h"
#include "HostGameFrame.h"
#include "HostWorldRenderer.h"
#include "Misc/Paths.h"

namespace
{
	constexpr int32 FrameWidth = 1280;
	constexpr int32 FrameHeight = 720;

	/**
	 * The demo as the headless run plays it: the example map standalone, the player at the start with the needs HUD
	 * and the tour's first card on screen, at 1280 x 720.
	 */
	struct FDemoScene
	{
		FDemoScene()
		{
			FPaths::SetHostProjectDir(TEXT(PELLMOOR_PROJECT_DIR));
			FHostDemoSessionOptions Options;
			Options.Width = FrameWidth;
			Options.Height = FrameHeight;
			FString Error;
			bStarted = Session.Start(Options, Error);
			// The first card slides in.
			for (int32 Index = 0; bStarted && Index < 120; ++Index)
			{
				Session.Step(PellmoorFrameLoop::FrameTime);
			}
		}

		// The world's frame: the world ticks, then the viewport's widgets (the HUD, the card) tick and paint.
		void TickFrame() { Session.Step(PellmoorFrameLoop::FrameTime); }

		FHostDemoSession Session;
		FHostFrame Frame{FrameWidth, FrameHeight};
		bool bStarted = false;
	};

	// One whole demo frame: the world's frame, then the plain view of the world and the UI drawn by the host.
	void BM_DemoFrame_ExampleMap(benchmark::State& State)
	{
		FDemoScene Scene;
		FHostGameFrame GameFrame;
		const auto Frame = [&]() {
			Scene.TickFrame();
			GameFrame.Draw(*Scene.Session.GetLocalWorld(), Scene.Frame);
		};
		if (!Scene.bStarted)
		{
			State.SkipWithError("the example map did not open");
			return;
		}
		State.counters[PellmoorBenchmarkCounters::AllocsPerTick] = PellmoorFrameLoop::AllocationsPerFrame(Frame);
		for (auto _ : State)
		{
			Frame();
			benchmark::DoNotOptimize(Scene.Frame.GetData());
			benchmark::ClobberMemory();
		}
		State.counters[PellmoorBenchmarkCounters::FramePixels] = (double)FrameWidth * FrameHeight;
	}

	// The world's frame alone: what the demo costs before anything is drawn.
	void BM_DemoFrame_ExampleMapTickOnly(benchmark::State& State)
	{
		FDemoScene Scene;
		if (!Scene.bStarted)
		{
			State.SkipWithError("the example map did not open");
			return;
		}
		State.counters[PellmoorBenchmarkCounters::AllocsPerTick] = PellmoorFrameLoop::AllocationsPerFrame([&Scene]() { Scene.TickFrame(); });
		for (auto _ : State)
		{
			Scene.TickFrame();
			benchmark::ClobberMemory();
		}
	}

	// The plain view of the example map from the player's camera alone, at 1280 x 720.
	void BM_WorldView_ExampleMap(benchmark::State& State)
	{
		FDemoScene Scene;
		FHostWorldRenderer Renderer;
		FHostWorldView View;
		const UWorld* World = Scene.Session.GetLocalWorld();
		if (!Scene.bStarted || !FHostWorldView::FromPlayer(Scene.Session.GetLocalController(), View))
		{
			State.SkipWithError("the example map did not open");
			return;
		}
		State.counters[PellmoorBenchmarkCounters::AllocsPerTick] = PellmoorFrameLoop::AllocationsPerFrame([&]() { Renderer.Draw(*World, View, Scene.Frame); });
		for (auto _ : State)
		{
			Renderer.Draw(*World, View, Scene.Frame);
			benchmark::DoNotOptimize(Scene.Frame.GetData());
			benchmark::ClobberMemory();
		}
		State.counters[PellmoorBenchmarkCounters::FramePixels] = (double)FrameWidth * FrameHeight;
	}
}

BENCHMARK(BM_DemoFrame_ExampleMap)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DemoFrame_ExampleMapTickOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldView_ExampleMap)->Unit(benchmark::kMicrosecond);
