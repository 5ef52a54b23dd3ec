#include <benchmark/benchmark.h>

#include "BenchmarkCounters.h"
#include "Components/CapsuleComponent.h"
#include "CoreMinimal.h"
#include "FrameLoop.h"
#include "GameFramework/Character.h"
#include "HostTesting/HostTestWorld.h"

namespace
{
	constexpr int CharacterCount = 1000;
	constexpr int Columns = 40;
	// Farther apart than two capsules are wide, so that no two characters touch.
	constexpr float Spacing = 100.f;

	enum class ECapsules
	{
		Registered,
		// Taken out of the world after spawning: the same actors and ticks without the overlap update's shapes.
		Unregistered,
	};

	void RunCharacterWorld(benchmark::State& State, ECapsules Capsules)
	{
		FHostTestWorldOptions Options;
		Options.NetMode = NM_DedicatedServer;
		FHostTestWorld World(Options);
		for (int Index = 0; Index < CharacterCount; ++Index)
		{
			ACharacter* Character = World.Spawn<ACharacter>(FVector(Spacing * (Index % Columns), Spacing * (Index / Columns), 90.f));
			if (Capsules == ECapsules::Unregistered)
			{
				Character->GetCapsuleComponent()->UnregisterComponent();
			}
		}
		const auto Frame = [&World] { World.Step(PellmoorFrameLoop::FrameTime); };
		const double Allocations = PellmoorFrameLoop::AllocationsPerFrame(Frame);
		for (auto _ : State)
		{
			Frame();
		}
		State.counters[PellmoorBenchmarkCounters::AllocsPerTick] = Allocations;
	}

	// One whole 60 Hz frame of a server world of characters standing on a grid: their capsules are registered
	// primitives, so the frame holds the overlap update of 1,000 capsules and the ticks of their movement.
	void BM_WorldFrame_ThousandCapsuleCharacters(benchmark::State& State)
	{
		RunCharacterWorld(State, ECapsules::Registered);
	}

	// The same world without the capsules: what the overlap update costs is the difference.
	void BM_WorldFrame_ThousandCharactersNoCapsules(benchmark::State& State)
	{
		RunCharacterWorld(State, ECapsules::Unregistered);
	}
}

BENCHMARK(BM_WorldFrame_ThousandCapsuleCharacters)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldFrame_ThousandCharactersNoCapsules)->Unit(benchmark::kMicrosecond);
