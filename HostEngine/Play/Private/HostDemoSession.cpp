/*
 * Runs the project's default map either in one standalone world or on a dedicated server with one
 * client, and steps it frame by frame. Start finds the map and game mode, registers the content,
 * builds the one owner that the net mode calls for, and steps it until the local player has a
 * pawn. Both kinds of owner are given a callback to PlaceMap, which loads the map file into a
 * world. The getters ask whichever owner is set, so callers need not know the mode.
 */
#include "HostDemoSession.h"

#include "Engine/GameInstance.h"
#include "Engine/GameViewportClient.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "HostContentAssets.h"
#include "HostGameMaps.h"
#include "HostLevelLoader.h"
#include "HostTesting/HostNetSession.h"
#include "HostTesting/HostTestWorld.h"
#include "Misc/Paths.h"
#include "UObject/HostAssetRegistry.h"

namespace
{
	// Bounds the wait for a pawn: 120 frames of 1/60 s give the join at most two simulated
	// seconds.
	constexpr int32 MaxJoinFrames = 120;
	constexpr float JoinFrameSeconds = 1.f / 60.f;
}

FHostDemoSession::FHostDemoSession() = default;

FHostDemoSession::~FHostDemoSession()
{
	TearDown();
}

bool FHostDemoSession::Start(const FHostDemoSessionOptions& Options, FString& OutError)
{
	// Clears an earlier run first. This has to come before RegisterFolder below, because TearDown
	// empties the asset registry.
	TearDown();
	const FString DefaultMap = FHostGameMaps::GetGameDefaultMap();
	UClass* GameModeClass = FHostGameMaps::GetGlobalDefaultGameModeClass();
	if (!FHostLevelLoader::FindMapFile(DefaultMap, MapFile, MapName))
	{
		OutError = FString::Printf(TEXT("GameDefaultMap '%s' names no map of the project's content"), *DefaultMap);
		return false;
	}
	if (GameModeClass == nullptr)
	{
		OutError = TEXT("GlobalDefaultGameMode names no game mode class");
		return false;
	}
	FHostContentAssets::RegisterFolder(FPaths::ProjectContentDir(), LoadErrors);
	if (Options.NetMode == EHostDemoNetMode::Standalone)
	{
		FHostTestWorldOptions WorldOptions;
		WorldOptions.MapName = FName(*MapName);
		WorldOptions.bWithLocalPlayer = true;
		WorldOptions.GameModeClass = GameModeClass;
		// The callback captures this, and PlaceMap reads MapFile, which FindMapFile has already
		// filled. A standalone world is its own authority, hence true.
		WorldOptions.PrepareWorld = [this](UWorld* World) { PlaceMap(World, true); };
		Standalone.Reset(new FHostTestWorld(WorldOptions));
	}
	else
	{
		FHostNetSessionOptions NetOptions;
		NetOptions.ServerNetMode = NM_DedicatedServer;
		NetOptions.NumClients = 1;
		NetOptions.GameModeClass = GameModeClass;
		NetOptions.MapName = FName(*MapName);
		NetOptions.PrepareWorld = [this](UWorld* World, bool bServer) { PlaceMap(World, bServer); };
		Net.Reset(new FHostNetSession(NetOptions));
	}
	if (UGameViewportClient* Viewport = GetViewport())
	{
		Viewport->HostSetViewportSize(Options.Width, Options.Height);
	}
	// A client's controller and pawn arrive with the server's first packets.
	for (int32 Frame = 0; Frame < MaxJoinFrames && !HasPossessedPawn(); ++Frame)
	{
		Step(JoinFrameSeconds);
	}
	// Failing here leaves the worlds standing; they go with TearDown, the next Start or the
	// destructor.
	if (!HasPossessedPawn())
	{
		OutError = TEXT("the local player has no pawn");
		return false;
	}
	return true;
}

bool FHostDemoSession::HasPossessedPawn() const
{
	const APlayerController* Controller = GetLocalController();
	return Controller != nullptr && Controller->GetPawn() != nullptr;
}

void FHostDemoSession::PlaceMap(UWorld* World, bool bAuthority)
{
	FHostLevelLoadOptions LoadOptions;
	LoadOptions.bNetClient = !bAuthority;
	FHostLevelLoadResult Result;
	FHostLevelLoader::LoadMapFile(World, MapFile, LoadOptions, Result);
	LoadErrors.Append(Result.Errors);
	// Only the authority's placements are recorded, so a client's load of the same map does not
	// touch them. They are the locations at load and do not follow an actor that moves later.
	if (!bAuthority)
	{
		return;
	}
	for (const AActor* Actor : Result.Actors)
	{
		PlacedLocations.Add(Actor->GetFName(), Actor->GetActorLocation());
	}
}

void FHostDemoSession::Step(float DeltaSeconds)
{
	if (Standalone)
	{
		Standalone->Step(DeltaSeconds);
	}
	if (Net)
	{
		Net->Step(DeltaSeconds);
	}
}

UWorld* FHostDemoSession::GetLocalWorld() const
{
	if (Standalone)
	{
		return Standalone->GetWorld();
	}
	// Client 0 is the only client, as Start asks for one.
	return Net ? Net->GetClientWorld(0) : nullptr;
}

UWorld* FHostDemoSession::GetAuthorityWorld() const
{
	if (Standalone)
	{
		return Standalone->GetWorld();
	}
	return Net ? Net->GetServerWorld() : nullptr;
}

APlayerController* FHostDemoSession::GetLocalController() const
{
	const UWorld* World = GetLocalWorld();
	const UGameInstance* GameInstance = World != nullptr ? World->GetGameInstance() : nullptr;
	return GameInstance != nullptr ? GameInstance->GetFirstLocalPlayerController(World) : nullptr;
}

UGameViewportClient* FHostDemoSession::GetViewport() const
{
	const UWorld* World = GetLocalWorld();
	return World != nullptr ? World->GetGameViewport() : nullptr;
}

bool FHostDemoSession::GetPlacedLocation(FName ActorName, FVector& OutLocation) const
{
	const FVector* Location = PlacedLocations.Find(ActorName);
	if (Location == nullptr)
	{
		return false;
	}
	OutLocation = *Location;
	return true;
}

void FHostDemoSession::TearDown()
{
	// The owners of the worlds are destroyed before the registry is emptied. The registry is
	// reached through a global accessor, so clearing it is not limited to what this session
	// registered.
	Standalone.Reset();
	Net.Reset();
	PlacedLocations.Reset();
	FHostAssetRegistry::Get().Clear();
}
