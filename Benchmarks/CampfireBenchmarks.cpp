#include <benchmark/benchmark.h>

#include "CharacterGrid.h"
#include "CoreMinimal.h"
#include "EngineUtils.h"
#include "ExampleActorGrid.h"
#include "FrameLoop.h"
#include "HostTesting/HostTestWorld.h"
#include "PellmoorNeedsComponent.h"

namespace
{
	using PellmoorExampleActorGrid::CampfireCount;
	using PellmoorExampleActorGrid::SpawnCampfires;
	using PellmoorFrameLoop::FrameTime;

	constexpr int CharacterCount = 1000;
	// What a lit fire's flicker moves each frame: the light's intensity and the flame's three scale factors.
	constexpr int FlickerFloatsPerFire = 4;

	FHostTestWorldOptions WorldOptions(ENetMode NetMode)
	{
		FHostTestWorldOptions Options;
		Options.NetMode = NetMode;
		return Options;
	}

	/** The whole server frame: on a dedicated server the fires only warm, they do not flicker. */
	void BM_WorldFrame_ThousandCharactersTenCampfires(benchmark::State& State)
	{
		FHostTestWorld World(WorldOptions(NM_DedicatedServer));
		SpawnCampfires(World);
		const TArray<UPellmoorNeedsComponent*> Characters = PellmoorCharacterGrid::SpawnCharacterGrid(World, CharacterCount, 40, 200.f);
		PellmoorFrameLoop::RunFrames(State, CharacterCount * Characters[0]->GetNeeds().Num(),
			[&World] { World.Step(FrameTime); },
			[&Characters] { PellmoorCharacterGrid::ResetAll(Characters); });
	}

	/** A frame of a machine with a view, where the ten fires and nothing else run; lit, they flicker. */
	void RunTenCampfires(benchmark::State& State, bool bLit)
	{
		FHostTestWorld World(WorldOptions(NM_Standalone));
		SpawnCampfires(World);
		if (!bLit)
		{
			for (TActorIterator<APellmoorNeedsExampleCampfire> It(World.GetWorld()); It; ++It)
			{
				It->SetLit(false);
			}
		}
		PellmoorFrameLoop::RunFrames(State, CampfireCount * FlickerFloatsPerFire, [&World] { World.Step(FrameTime); }, [] {});
	}

	void BM_WorldFrame_TenLitCampfiresFlickering(benchmark::State& State)
	{
		RunTenCampfires(State, true);
	}

	/** The same fires put out: their actors still tick, so the difference to the lit run is the flicker itself. */
	void BM_WorldFrame_TenCampfiresOut(benchmark::State& State)
	{
		RunTenCampfires(State, false);
	}
}

BENCHMARK(BM_WorldFrame_ThousandCharactersTenCampfires)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldFrame_TenLitCampfiresFlickering);
BENCHMARK(BM_WorldFrame_TenCampfiresOut);
