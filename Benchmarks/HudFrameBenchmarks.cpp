#include <benchmark/benchmark.h>

#include "BenchmarkCounters.h"
#include "CoreMinimal.h"
#include "Engine/GameViewportClient.h"
#include "FrameLoop.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/Pawn.h"
#include "HostFrame.h"
#include "HostSlateRenderer.h"
#include "HostTesting/HostTestWorld.h"
#include "PellmoorNeedsComponent.h"

namespace
{
	constexpr int32 FrameWidth = 1920;
	constexpr int32 FrameHeight = 1080;
	const FColor ClearColor(38, 44, 52, 255);

	/**
	 * The example character of the example game mode with its default HUD in a busy state: empty thirst pulsing with
	 * Dehydrated, a timed Well Fed effect, low health beating in the vignette.
	 */
	struct FHudScene
	{
		FHudScene()
			: World(Options())
		{
			const APawn* const Pawn = World.GetPlayerPawn();
			Needs = Pawn ? Pawn->FindComponentByClass<UPellmoorNeedsComponent>() : nullptr;
			Viewport = World.GetWorld()->GetGameViewport();
			check(Needs && Viewport);
			Needs->SetNeedValue(TEXT("Thirst"), 0.0f);
			Needs->SetNeedValue(TEXT("Health"), 25.0f);
			Needs->AddStatusEffect(TEXT("WellFed"), 1.0e6f, 1);
			World.Step(PellmoorFrameLoop::FrameTime, 3);
		}

		static FHostTestWorldOptions Options()
		{
			FHostTestWorldOptions Result;
			Result.bWithLocalPlayer = true;
			Result.GameModeClass = StaticLoadClass(AGameModeBase::StaticClass(), nullptr, TEXT("/Script/PellmoorNeeds.PellmoorNeedsExampleGameMode"));
			return Result;
		}

		// The UI part of a frame: the HUD's widgets tick, are laid out and paint into the viewport's element list.
		void UiFrame() { Viewport->HostTickAndPaint(PellmoorFrameLoop::FrameTime); }

		FHostTestWorld World;
		UPellmoorNeedsComponent* Needs = nullptr;
		UGameViewportClient* Viewport = nullptr;
	};

	void BM_HudFrame_DefaultHud(benchmark::State& State)
	{
		FHudScene Scene;
		State.counters[PellmoorBenchmarkCounters::AllocsPerTick] = PellmoorFrameLoop::AllocationsPerFrame([&Scene]() { Scene.UiFrame(); });
		for (auto _ : State)
		{
			Scene.UiFrame();
			benchmark::ClobberMemory();
		}
		State.counters["Elements"] = Scene.Viewport->HostGetElementList().Num();
	}

	// The same frame drawn by the host renderer into a cleared 1920 x 1080 frame, compared with the plain fill.
	void BM_HudFrame_DefaultHudRendered(benchmark::State& State)
	{
		FHudScene Scene;
		Scene.Viewport->HostSetViewportSize(FrameWidth, FrameHeight);
		FHostFrame Frame(FrameWidth, FrameHeight);
		FHostSlateRenderer Renderer;
		const auto Draw = [&]() {
			Scene.UiFrame();
			Frame.Clear(ClearColor);
			Renderer.DrawElements(Scene.Viewport->HostGetElementList(), Frame);
		};
		State.counters[PellmoorBenchmarkCounters::AllocsPerTick] = PellmoorFrameLoop::AllocationsPerFrame(Draw);
		for (auto _ : State)
		{
			Draw();
			benchmark::DoNotOptimize(Frame.GetData());
			benchmark::ClobberMemory();
		}
		State.counters[PellmoorBenchmarkCounters::FramePixels] = (double)FrameWidth * FrameHeight;
	}
}

BENCHMARK(BM_HudFrame_DefaultHud)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HudFrame_DefaultHudRendered)->Unit(benchmark::kMicrosecond);
