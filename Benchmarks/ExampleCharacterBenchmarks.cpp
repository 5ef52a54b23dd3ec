/*
 * Times frames of a world in which a local player's character walks and turns under steady input,
 * using the shared frame loop for warm-up, allocation count and timing.
 */
#include <benchmark/benchmark.h>

#include "CoreMinimal.h"
#include "Example/PellmoorNeedsExampleCharacter.h"
#include "Example/PellmoorNeedsExampleGameMode.h"
#include "FrameLoop.h"
#include "HostInputFeed.h"
#include "HostTesting/HostTestWorld.h"
#include "PellmoorNeedsComponent.h"

namespace
{
	/** One standalone frame of a local player on the example character, walking and turning: input, look, move, needs. */
	void BM_WorldFrame_LocalPlayerExampleCharacter(benchmark::State& State)
	{
		FHostTestWorldOptions Options;
		Options.bWithLocalPlayer = true;
		Options.GameModeClass = APellmoorNeedsExampleGameMode::StaticClass();
		FHostTestWorld World(Options);
		APlayerController* Controller = World.GetPlayerController();
		// The game mode set above has to give the player this character class; the cast returns
		// null for other pawns.
		UPellmoorNeedsComponent* Needs = Cast<APellmoorNeedsExampleCharacter>(World.GetPlayerPawn())->Needs;
		// Input is set once, ahead of the loop, so the warm-up and the timed frames run under the
		// same input.
		FHostInputFeed::PressKey(Controller, EKeys::W);
		FHostInputFeed::SetAxis(Controller, EKeys::Gamepad_RightX, 0.25f);
		// The number of needs picks the floor: five needs would be compared with BM_FloorLoop/5.
		PellmoorFrameLoop::RunFrames(State, Needs->GetNeeds().Num(),
			[&World] { World.Step(PellmoorFrameLoop::FrameTime); },
			[Needs] { Needs->ResetNeeds(); });
	}
}

BENCHMARK(BM_WorldFrame_LocalPlayerExampleCharacter)->Unit(benchmark::kMicrosecond);
