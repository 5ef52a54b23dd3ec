#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "Engine/World.h"
#include "Templates/Function.h"
#include "Templates/SubclassOf.h"

class AGameModeBase;
class APawn;
class APlayerController;
class UGameInstance;

// How a test world is made.
struct HOSTTESTING_API FHostTestWorldOptions
{
	EWorldType::Type WorldType = EWorldType::Game;
	ENetMode NetMode = NM_Standalone;
	FName MapName = FName(TEXT("HostTestMap"));
	// A game instance (with its subsystems) that owns the world.
	bool bWithGameInstance = false;
	// One local player: implies a game instance and a game mode; the game mode spawns and possesses its pawn.
	bool bWithLocalPlayer = false;
	// Spawned as the world's game mode; AGameModeBase when a local player is asked for and this is unset.
	TSubclassOf<AGameModeBase> GameModeClass;
	// Begin play at once; otherwise actors spawned first play when BeginPlay is called, like placed actors.
	bool bBeginPlay = true;
	// Called once the world and its game mode exist, before the local player joins: where a map's actors are placed.
	TFunction<void(UWorld* World)> PrepareWorld;
};

// A game world for one test: created and initialised on construction, stepped frame by frame, torn down (EndPlay
// for every actor, subsystems deinitialised, objects collected) on destruction or TearDown.
class HOSTTESTING_API FHostTestWorld
{
public:
	explicit FHostTestWorld(const FHostTestWorldOptions& Options = FHostTestWorldOptions());
	~FHostTestWorld();
	FHostTestWorld(const FHostTestWorld&) = delete;
	FHostTestWorld& operator=(const FHostTestWorld&) = delete;

	UWorld* GetWorld() const { return World; }
	UGameInstance* GetGameInstance() const { return GameInstance; }
	APlayerController* GetPlayerController() const;
	APawn* GetPlayerPawn() const;

	void BeginPlay();

	template <class T>
	T* Spawn(const FVector& Location = FVector::ZeroVector, const FRotator& Rotation = FRotator::ZeroRotator, const FActorSpawnParameters& Parameters = FActorSpawnParameters())
	{
		return World != nullptr ? World->SpawnActor<T>(T::StaticClass(), Location, Rotation, Parameters) : nullptr;
	}
	template <class T>
	T* Spawn(UClass* Class, const FVector& Location = FVector::ZeroVector, const FRotator& Rotation = FRotator::ZeroRotator, const FActorSpawnParameters& Parameters = FActorSpawnParameters())
	{
		return World != nullptr ? World->SpawnActor<T>(Class, Location, Rotation, Parameters) : nullptr;
	}

	// Runs Frames frames of DeltaSeconds each: the world's frame, the tickables that name no world, then the UI.
	void Step(float DeltaSeconds, int32 Frames = 1);
	// The UI part of a frame, after the world's: the viewport (when the world has one) ticks its widgets with the
	// real frame time, lays them out and paints them into its element list.
	void TickViewport(float RealDeltaSeconds) const;

	// Runs as many frames of DeltaSeconds as fit in Seconds (rounded to the nearest frame).
	void StepFor(float Seconds, float DeltaSeconds);

	void TearDown();

private:
	UWorld* World = nullptr;
	UGameInstance* GameInstance = nullptr;
};
