#pragma once

#include "CharacterGrid.h"
#include "CoreMinimal.h"
#include "Example/PellmoorNeedsExampleCampfire.h"
#include "Example/PellmoorNeedsExampleConsumable.h"
#include "HostTesting/HostTestWorld.h"

// The example actors placed over the characters' grid (40 x 25 characters, 200 units apart), none touching another.
namespace PellmoorExampleActorGrid
{
	constexpr int CampfireCount = 10;
	constexpr int ConsumableCount = 100;

	/** Ten lit fires, 1,600 units apart. */
	inline void SpawnCampfires(FHostTestWorld& World)
	{
		for (int Index = 0; Index < CampfireCount; ++Index)
		{
			World.Spawn<APellmoorNeedsExampleCampfire>(PellmoorCharacterGrid::GridPoint(Index, 5, 1600.f) + FVector(800.f, 800.f, 0.f));
		}
	}

	/** A hundred consumables, 400 units apart and at least 280 from any fire. */
	inline void SpawnConsumables(FHostTestWorld& World, bool bAnimate)
	{
		for (int Index = 0; Index < ConsumableCount; ++Index)
		{
			FActorSpawnParameters Parameters;
			Parameters.bDeferConstruction = true;
			const FVector Location = PellmoorCharacterGrid::GridPoint(Index, 20, 400.f) + FVector(200.f, 200.f, 0.f);
			APellmoorNeedsExampleConsumable* Consumable = World.Spawn<APellmoorNeedsExampleConsumable>(Location, FRotator::ZeroRotator, Parameters);
			Consumable->bAnimate = bAnimate;
			Consumable->FinishSpawning(FTransform(Location));
		}
	}
}
