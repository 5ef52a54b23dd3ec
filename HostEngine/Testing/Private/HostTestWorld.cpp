/*
 * Builds a playable world for a test in a fixed order: engine, world, game instance, game mode,
 * actors, the caller's preparation, local player, begin play. Step then advances world, tickables
 * and viewport frame by frame, and TearDown undoes the setup. A null World means that the world
 * was never made or is already torn down, and the methods then do nothing or return null.
 */
#include "HostTesting/HostTestWorld.h"

#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "Engine/GameViewportClient.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "Tickable.h"

namespace
{
	// Test worlds share one engine object, rooted so that the garbage collection in TearDown does
	// not take it.
	void EnsureEngine()
	{
		if (GEngine == nullptr)
		{
			GEngine = NewObject<UEngine>();
			GEngine->AddToRoot();
		}
	}
}

FHostTestWorld::FHostTestWorld(const FHostTestWorldOptions& Options)
{
	EnsureEngine();
	World = UWorld::CreateWorld(Options.WorldType, true, Options.MapName);
	if (World == nullptr)
	{
		return;
	}
	World->SetHostNetMode(Options.NetMode);
	// A local player needs a game instance even when none was asked for, as CreateLocalPlayer is
	// called on it below.
	if (Options.bWithGameInstance || Options.bWithLocalPlayer)
	{
		GameInstance = NewObject<UGameInstance>(GEngine);
		// Rooted because the plain pointer member does not keep it alive; TearDown undoes this.
		GameInstance->AddToRoot();
		World->SetGameInstance(GameInstance);
		GameInstance->Init();
	}
	UClass* GameModeClass = Options.GameModeClass.Get();
	if (GameModeClass == nullptr && Options.bWithLocalPlayer)
	{
		GameModeClass = AGameModeBase::StaticClass();
	}
	if (GameModeClass != nullptr)
	{
		World->SetGameMode(GameModeClass);
	}
	World->InitializeActorsForPlay();
	if (Options.PrepareWorld)
	{
		Options.PrepareWorld(World);
	}
	if (Options.bWithLocalPlayer)
	{
		FString Error;
		GameInstance->CreateLocalPlayer(0, Error, true);
	}
	if (Options.bBeginPlay)
	{
		World->BeginPlay();
	}
}

FHostTestWorld::~FHostTestWorld()
{
	TearDown();
}

APlayerController* FHostTestWorld::GetPlayerController() const
{
	return World != nullptr ? World->GetFirstPlayerController() : nullptr;
}

APawn* FHostTestWorld::GetPlayerPawn() const
{
	const APlayerController* Controller = GetPlayerController();
	return Controller != nullptr ? Controller->GetPawn() : nullptr;
}

void FHostTestWorld::BeginPlay()
{
	if (World != nullptr)
	{
		World->BeginPlay();
	}
}

void FHostTestWorld::Step(float DeltaSeconds, int32 Frames)
{
	for (int32 Frame = 0; Frame < Frames && World != nullptr; ++Frame)
	{
		World->Tick(LEVELTICK_All, DeltaSeconds);
		FTickableGameObject::TickObjects(nullptr, LEVELTICK_All, World->IsPaused(), DeltaSeconds);
		TickViewport(DeltaSeconds);
	}
}

void FHostTestWorld::TickViewport(float RealDeltaSeconds) const
{
	if (UGameViewportClient* const Viewport = World != nullptr ? World->GetGameViewport() : nullptr)
	{
		Viewport->HostTickAndPaint(RealDeltaSeconds);
	}
}

void FHostTestWorld::StepFor(float Seconds, float DeltaSeconds)
{
	if (!(DeltaSeconds > 0.f) || !(Seconds > 0.f))
	{
		return;
	}
	Step(DeltaSeconds, FMath::RoundToInt(Seconds / DeltaSeconds));
}

void FHostTestWorld::TearDown()
{
	if (World == nullptr)
	{
		return;
	}
	World->DestroyWorld(true);
	World = nullptr;
	// The game instance is shut down after its world is destroyed; once unrooted and marked, it
	// can go in the collection below.
	if (GameInstance != nullptr)
	{
		GameInstance->Shutdown();
		GameInstance->RemoveFromRoot();
		GameInstance->MarkPendingKill();
		GameInstance = nullptr;
	}
	CollectGarbage();
}
