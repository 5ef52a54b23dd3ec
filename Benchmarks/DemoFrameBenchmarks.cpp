#include <benchmark/benchmark.h>

#include "BenchmarkCounters.h"
#include "CoreMinimal.h"
#include "Engine/GameViewportClient.h"
#include "FrameLoop.h"
#include "HostFrame.h"
#include "HostSlateRenderer.h"
#include "HostDemoSession.h"
#include "Misc/Paths.h"

namespace
{
	constexpr int32 DemoWidth = 1280;
	constexpr int32 DemoHeight = 720;
	const FColor DemoClearColor(38, 44, 52, 255);

	/**
	 * One 60 Hz frame of the demo as its player sees it: the example map's world tick (character, consumables,
	 * campfire, volumes), the tour and every tickable, the UI frame of the needs HUD and the tour's card, and the host
	 * renderer drawing it at 1280 x 720.
	 */
	void BM_DemoFrame_ExampleMap(benchmark::State& State)
	{
		FPaths::SetHostProjectDir(TEXT(PELLMOOR_PROJECT_DIR));
		FHostDemoSession Session;
		FHostDemoSessionOptions Options;
		Options.Width = DemoWidth;
		Options.Height = DemoHeight;
		FString Error;
		UGameViewportClient* const Viewport = Session.Start(Options, Error) ? Session.GetViewport() : nullptr;
		if (Viewport == nullptr)
		{
			State.SkipWithError("the example map did not open");
			return;
		}
		FHostFrame Frame(DemoWidth, DemoHeight);
		FHostSlateRenderer Renderer;
		auto DemoFrame = [&]()
		{
			Session.Step(PellmoorFrameLoop::FrameTime);
			Frame.Clear(DemoClearColor);
			Renderer.DrawElements(Viewport->HostGetElementList(), Frame);
		};
		State.counters[PellmoorBenchmarkCounters::AllocsPerTick] = PellmoorFrameLoop::AllocationsPerFrame(DemoFrame);
		State.counters[PellmoorBenchmarkCounters::FramePixels] = (double)DemoWidth * DemoHeight;
		for (auto _ : State)
		{
			DemoFrame();
			benchmark::DoNotOptimize(Frame.GetData());
			benchmark::ClobberMemory();
		}
	}
}

BENCHMARK(BM_DemoFrame_ExampleMap)->Unit(benchmark::kMicrosecond);
