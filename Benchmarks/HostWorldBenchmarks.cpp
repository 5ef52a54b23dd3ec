#include <benchmark/benchmark.h>

#include "BenchmarkCounters.h"
#include "CoreMinimal.h"
#include "GameFramework/Character.h"
#include "HostTesting/HostTestWorld.h"
#include "SteadyFrames.h"

namespace
{
	constexpr int CharacterCount = 1000;
	constexpr int Columns = 40;
	// Farther apart than two capsules are wide, so that no two characters touch.
	constexpr float Spacing = 100.f;

	// One whole 60 Hz frame of a server world of characters standing on a grid: their capsules are registered
	// primitives, so the frame holds the overlap update of 1,000 capsules and the ticks of their movement.
	void BM_WorldFrame_ThousandCapsuleCharacters(benchmark::State& State)
	{
		FHostTestWorldOptions Options;
		Options.NetMode = NM_DedicatedServer;
		FHostTestWorld World(Options);
		for (int Index = 0; Index < CharacterCount; ++Index)
		{
			World.Spawn<ACharacter>(FVector(Spacing * (Index % Columns), Spacing * (Index / Columns), 90.f));
		}
		const auto Frame = [&World] { World.Step(PellmoorSteadyFrames::FrameTime); };
		const double Allocations = PellmoorSteadyFrames::AllocationsPerFrame(Frame);
		for (auto _ : State)
		{
			Frame();
		}
		State.counters[PellmoorBenchmarkCounters::AllocsPerTick] = Allocations;
	}
}

BENCHMARK(BM_WorldFrame_ThousandCapsuleCharacters)->Unit(benchmark::kMicrosecond);
