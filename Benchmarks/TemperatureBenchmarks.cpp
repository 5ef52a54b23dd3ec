/*
 * Measures temperature handling in a populated host world: 1000 characters, 50 heat sources and 10
 * volumes. Both benchmarks build an FTemperatureWorld. One steps whole world frames through the
 * frame loop helper, while the other calls the subsystem's location query directly and reports its
 * allocations as a counter.
 */
#include <benchmark/benchmark.h>

#include "CharacterGrid.h"
#include "CoreMinimal.h"
#include "FrameLoop.h"
#include "HostTesting/HostTestWorld.h"
#include "PellmoorNeedsComponent.h"
#include "PellmoorTemperatureSourceComponent.h"
#include "PellmoorTemperatureSubsystem.h"
#include "PellmoorTemperatureVolume.h"

namespace
{
	using PellmoorCharacterGrid::GridPoint;
	using PellmoorFrameLoop::FrameTime;

	constexpr int CharacterCount = 1000;
	constexpr int SourceCount = 50;
	constexpr int VolumeCount = 10;
	// Characters stand on a 40 x 25 grid, 200 units apart: 8000 by 5000 units.
	constexpr int GridColumns = 40;
	constexpr float GridSpacing = 200.f;

	/** A dedicated server with the day/night cycle on, its heat sources and volumes spread over the characters' grid. */
	class FTemperatureWorld
	{
	public:
		FTemperatureWorld()
			: World(ServerOptions())
		{
			UPellmoorTemperatureSubsystem* Subsystem = UPellmoorTemperatureSubsystem::Get(World.GetWorld());
			Subsystem->SetDayNightCycleEnabled(true);
			for (int Index = 0; Index < VolumeCount; ++Index)
			{
				// Five columns 1600 units apart span the characters' 8000 units; ten volumes fill
				// two rows.
				APellmoorTemperatureVolume* Volume = World.Spawn<APellmoorTemperatureVolume>(GridPoint(Index, 5, 1600.f) + FVector(800.f, 800.f, 0.f));
				Volume->SetActorScale3D(FVector(0.6f, 0.6f, 1.f));
				// Indexes 0, 3, 6 and 9 become offsets of -4 and the other six overrides of -10,
				// with priorities cycling through 0 to 3.
				Volume->Mode = Index % 3 == 0 ? EPellmoorNeedsVolumeMode::Offset : EPellmoorNeedsVolumeMode::Override;
				Volume->Temperature = Index % 3 == 0 ? -4.f : -10.f;
				Volume->Priority = Index % 4;
				Volume->StatusEffect = Index % 2 == 0 ? FName(TEXT("Cold")) : NAME_None;
			}
			for (int Index = 0; Index < SourceCount; ++Index)
			{
				AActor* Campfire = World.Spawn<AActor>();
				UPellmoorTemperatureSourceComponent* Source = NewObject<UPellmoorTemperatureSourceComponent>(Campfire);
				Source->StatusEffect = TEXT("Warm");
				Campfire->SetRootComponent(Source);
				// Half the character spacing, so no campfire stands on a character's grid point.
				// The location is set before registration, so the source registers at its final
				// place.
				Source->SetWorldLocation(GridPoint(Index, 10, 800.f) + FVector(100.f, 100.f, 0.f));
				Source->RegisterComponent();
			}
			Characters = PellmoorCharacterGrid::SpawnCharacterGrid(World, CharacterCount, GridColumns, GridSpacing);
		}

		// Static because it runs in the initializer list, before World exists.
		static FHostTestWorldOptions ServerOptions()
		{
			FHostTestWorldOptions Options;
			Options.NetMode = NM_DedicatedServer;
			return Options;
		}

		// Declared before Characters, so the pointers into this world are destroyed first.
		FHostTestWorld World;
		TArray<UPellmoorNeedsComponent*> Characters;
	};

	void BM_WorldFrame_ThousandCharactersFiftySourcesTenVolumes(benchmark::State& State)
	{
		FTemperatureWorld Scene;
		// The needs count of the first character stands for all of them.
		PellmoorFrameLoop::RunFrames(State, CharacterCount * Scene.Characters[0]->GetNeeds().Num(),
			[&Scene] { Scene.World.Step(FrameTime); },
			[&Scene] { PellmoorCharacterGrid::ResetAll(Scene.Characters); });
	}

	/** One sample with its effect list, at points that walk the grid: the cost a needs component pays four times a second. */
	void BM_TemperatureSample_FiftySourcesTenVolumes(benchmark::State& State)
	{
		FTemperatureWorld Scene;
		const UPellmoorTemperatureSubsystem* Subsystem = UPellmoorTemperatureSubsystem::Get(Scene.World.GetWorld());
		TArray<FName> Effects;
		int Point = 0;
		const auto Sample = [&]
		{
			Effects.Reset();
			// DoNotOptimize keeps the compiler from dropping a call whose result is otherwise
			// unused.
			benchmark::DoNotOptimize(Subsystem->GetTemperatureAndEffectsAtLocation(GridPoint(Point, GridColumns, GridSpacing), &Effects));
			Point = (Point + 1) % CharacterCount;
		};
		// Counted ahead of the timed loop, which then carries on from wherever Point stands.
		const double Allocations = PellmoorFrameLoop::AllocationsPerFrame(Sample);
		for (auto _ : State)
		{
			Sample();
		}
		State.counters[PellmoorBenchmarkCounters::AllocsPerTick] = Allocations;
	}
}

BENCHMARK(BM_WorldFrame_ThousandCharactersFiftySourcesTenVolumes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TemperatureSample_FiftySourcesTenVolumes);
