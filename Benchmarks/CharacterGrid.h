#pragma once

#include "Components/SceneComponent.h"
#include "CoreMinimal.h"
#include "GameFramework/Pawn.h"
#include "HostTesting/HostTestWorld.h"
#include "PellmoorNeedsComponent.h"

// Characters standing on a grid, for the world benchmarks whose heat depends on where each one stands.
namespace PellmoorCharacterGrid
{
	inline FVector GridPoint(int Index, int Columns, float Spacing)
	{
		return FVector(static_cast<float>(Index % Columns) * Spacing, static_cast<float>(Index / Columns) * Spacing, 0.f);
	}

	/** A pawn with a root at the location, carrying a needs component with the default needs. */
	inline UPellmoorNeedsComponent* SpawnCharacterAt(FHostTestWorld& World, const FVector& Location)
	{
		APawn* Pawn = World.Spawn<APawn>();
		USceneComponent* Root = NewObject<USceneComponent>(Pawn);
		Pawn->SetRootComponent(Root);
		Root->RegisterComponent();
		Pawn->SetActorLocation(Location);
		UPellmoorNeedsComponent* Needs = NewObject<UPellmoorNeedsComponent>(Pawn);
		Needs->RegisterComponent();
		return Needs;
	}

	/** Count characters on a grid of that many columns, Spacing units apart. */
	inline TArray<UPellmoorNeedsComponent*> SpawnCharacterGrid(FHostTestWorld& World, int Count, int Columns, float Spacing)
	{
		TArray<UPellmoorNeedsComponent*> Characters;
		for (int Index = 0; Index < Count; ++Index)
		{
			Characters.Add(SpawnCharacterAt(World, GridPoint(Index, Columns, Spacing)));
		}
		return Characters;
	}

	inline void ResetAll(const TArray<UPellmoorNeedsComponent*>& Characters)
	{
		for (UPellmoorNeedsComponent* Needs : Characters)
		{
			Needs->ResetNeeds();
		}
	}
}
