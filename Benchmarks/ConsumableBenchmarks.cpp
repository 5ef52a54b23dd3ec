#include <benchmark/benchmark.h>

#include "CharacterGrid.h"
#include "CoreMinimal.h"
#include "ExampleActorGrid.h"
#include "FrameLoop.h"
#include "HostTesting/HostTestWorld.h"
#include "PellmoorNeedsComponent.h"

namespace
{
	using PellmoorFrameLoop::FrameTime;

	// What a bobbing consumable moves each frame: its height and its yaw.
	constexpr int AnimatedFloatsPerConsumable = 2;

	FHostTestWorldOptions WorldOptions(ENetMode NetMode)
	{
		FHostTestWorldOptions Options;
		Options.NetMode = NetMode;
		return Options;
	}

	/** The 1,000 characters with 100 consumables and 10 lit campfires among them. */
	void RunPopulatedWorld(benchmark::State& State, ENetMode NetMode)
	{
		FHostTestWorld World(WorldOptions(NetMode));
		PellmoorExampleActorGrid::SpawnCampfires(World);
		PellmoorExampleActorGrid::SpawnConsumables(World, true);
		const TArray<UPellmoorNeedsComponent*> Characters =
			PellmoorCharacterGrid::SpawnCharacterGrid(World, PellmoorBenchmarkCounters::WorldCharacters, 40, 200.f);
		PellmoorFrameLoop::RunFrames(State, PellmoorBenchmarkCounters::WorldCharacters * Characters[0]->GetNeeds().Num(),
			[&World] { World.Step(FrameTime); },
			[&Characters] { PellmoorCharacterGrid::ResetAll(Characters); });
	}

	/** The server frame: there the consumables never tick and the fires only warm. */
	void BM_WorldFrame_ThousandCharactersHundredConsumablesTenCampfires(benchmark::State& State)
	{
		RunPopulatedWorld(State, NM_DedicatedServer);
	}

	/** The same world on a machine with a view, where the consumables bob and spin and the fires flicker. */
	void BM_WorldFrame_Standalone_ThousandCharactersHundredConsumablesTenCampfires(benchmark::State& State)
	{
		RunPopulatedWorld(State, NM_Standalone);
	}

	/** A frame of a standalone world holding only the 100 consumables. */
	void RunHundredConsumables(benchmark::State& State, bool bAnimate)
	{
		FHostTestWorld World(WorldOptions(NM_Standalone));
		PellmoorExampleActorGrid::SpawnConsumables(World, bAnimate);
		PellmoorFrameLoop::RunFrames(State, PellmoorExampleActorGrid::ConsumableCount * AnimatedFloatsPerConsumable, [&World] { World.Step(FrameTime); }, [] {});
	}

	void BM_WorldFrame_HundredConsumablesBobbing(benchmark::State& State)
	{
		RunHundredConsumables(State, true);
	}

	/** The same consumables with bAnimate off: they never tick, so the difference to the bobbing run is the animation. */
	void BM_WorldFrame_HundredConsumablesStill(benchmark::State& State)
	{
		RunHundredConsumables(State, false);
	}
}

BENCHMARK(BM_WorldFrame_ThousandCharactersHundredConsumablesTenCampfires)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldFrame_Standalone_ThousandCharactersHundredConsumablesTenCampfires)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldFrame_HundredConsumablesBobbing);
BENCHMARK(BM_WorldFrame_HundredConsumablesStill);
