#pragma once

#include "CoreMinimal.h"
#include "Templates/UniquePtr.h"

class APlayerController;
class FHostNetSession;
class FHostTestWorld;
class UGameViewportClient;
class UWorld;

// How the demo runs: a standalone game, or the owning client of a dedicated server in the same process.
enum class EHostDemoNetMode : uint8
{
	Standalone,
	DedicatedServerClient
};

struct HOSTPLAY_API FHostDemoSessionOptions
{
	EHostDemoNetMode NetMode = EHostDemoNetMode::Standalone;
	// The viewport in pixels.
	int32 Width = 1280;
	int32 Height = 720;
};

/**
 * The demo as the engine starts it, without a window: the project's assets registered, its default map
 * (GameDefaultMap) opened with the default game mode (GlobalDefaultGameMode) in every world, the local player
 * logged in. The project directory must be set (FPaths::SetHostProjectDir) and its modules loaded first.
 */
class HOSTPLAY_API FHostDemoSession
{
public:
	FHostDemoSession();
	~FHostDemoSession();

	// False with the reason when the map settings, the game mode or the map file are missing; settings the map
	// refuses are in GetLoadErrors and do not stop the game.
	bool Start(const FHostDemoSessionOptions& Options, FString& OutError);

	// One frame of DeltaSeconds on every machine, the UI included.
	void Step(float DeltaSeconds);

	// The world and controller of the local player (the client's when there is a server).
	UWorld* GetLocalWorld() const;
	APlayerController* GetLocalController() const;
	UGameViewportClient* GetViewport() const;
	// The world that holds the authority's state.
	UWorld* GetAuthorityWorld() const;
	// Where the map placed the actor of that name, as loaded on the authority; false for a name it does not hold.
	bool GetPlacedLocation(FName ActorName, FVector& OutLocation) const;

	const TArray<FString>& GetLoadErrors() const { return LoadErrors; }
	const FString& GetMapName() const { return MapName; }

	void TearDown();

private:
	void PlaceMap(UWorld* World, bool bAuthority);
	bool HasPossessedPawn() const;

	TUniquePtr<FHostTestWorld> Standalone;
	TUniquePtr<FHostNetSession> Net;
	TMap<FName, FVector> PlacedLocations;
	TArray<FString> LoadErrors;
	FString MapFile;
	FString MapName;
};
