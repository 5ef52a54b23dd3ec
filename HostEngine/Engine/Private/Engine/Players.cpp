/*
 * Ties local players to the game instance that holds them. The instance keeps the player list,
 * creates the viewport client when the first player is added and points at the current world. A
 * player reaches instance and world through its outer object, so it keeps no world pointer of its
 * own. CreateLocalPlayer adds the player, then asks the world for a controller, and takes the
 * player out again if that fails.
 */
#include "Engine/GameInstance.h"
#include "Engine/GameViewportClient.h"
#include "Engine/LocalPlayer.h"
#include "Engine/Player.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"

UPlayer::UPlayer(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
}

APlayerController* UPlayer::GetPlayerController(const UWorld* InWorld) const
{
	// A null InWorld means no filter, so the stored controller comes back whatever world it is in.
	if (InWorld == nullptr || PlayerController == nullptr)
	{
		return PlayerController;
	}
	return PlayerController->GetWorld() == InWorld ? PlayerController : nullptr;
}

ULocalPlayer::ULocalPlayer(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
}

UWorld* ULocalPlayer::GetWorld() const
{
	const UGameInstance* GameInstance = GetGameInstance();
	return GameInstance != nullptr ? GameInstance->GetWorld() : nullptr;
}

UGameInstance* ULocalPlayer::GetGameInstance() const
{
	// Depends on the player having been created with the instance as its outer; with another kind
	// of outer this is null, and GetWorld then returns null too.
	return Cast<UGameInstance>(GetOuter());
}

bool ULocalPlayer::SpawnPlayActor(const FString& URL, FString& OutError, UWorld* InWorld)
{
	(void)URL;
	if (InWorld == nullptr)
	{
		OutError = TEXT("No world to join");
		return false;
	}
	PlayerController = InWorld->SpawnPlayActor(this, ROLE_SimulatedProxy, OutError);
	return PlayerController != nullptr;
}

UGameInstance::UGameInstance(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
}

void UGameInstance::Init()
{
	SubsystemCollection.Initialize(this);
}

void UGameInstance::Shutdown()
{
	// Subsystems are taken down while the viewport client and the player list are still in place.
	SubsystemCollection.Deinitialize();
	if (ViewportClient != nullptr)
	{
		ViewportClient->RemoveAllViewportWidgets();
	}
	for (ULocalPlayer* Player : LocalPlayers)
	{
		if (Player != nullptr)
		{
			// The controllers are unlinked here but not destroyed, unlike in RemoveLocalPlayer.
			Player->PlayerController = nullptr;
		}
	}
	LocalPlayers.Reset();
}

UWorld* UGameInstance::GetWorld() const
{
	return HostWorld.Get();
}

ULocalPlayer* UGameInstance::CreateLocalPlayer(int32 ControllerId, FString& OutError, bool bSpawnPlayerController)
{
	OutError.Empty();
	// Runs before anything is created, so a refused ID leaves the player list as it was.
	for (const ULocalPlayer* Existing : LocalPlayers)
	{
		if (Existing != nullptr && Existing->GetControllerId() == ControllerId)
		{
			OutError = FString::Printf(TEXT("A local player already exists for controller ID %d"), ControllerId);
			return nullptr;
		}
	}
	ULocalPlayer* NewPlayer = NewObject<ULocalPlayer>(this, ULocalPlayer::StaticClass());
	AddLocalPlayer(NewPlayer, ControllerId);
	UWorld* World = GetWorld();
	// Having no world is not a failure: the player is kept without a controller. A failed spawn
	// undoes the add and leaves the reason in OutError.
	if (bSpawnPlayerController && World != nullptr && !NewPlayer->SpawnPlayActor(FString(), OutError, World))
	{
		RemoveLocalPlayer(NewPlayer);
		return nullptr;
	}
	return NewPlayer;
}

int32 UGameInstance::AddLocalPlayer(ULocalPlayer* NewPlayer, int32 ControllerId)
{
	if (NewPlayer == nullptr)
	{
		return INDEX_NONE;
	}
	NewPlayer->SetControllerId(ControllerId);
	if (ViewportClient == nullptr)
	{
		ViewportClient = NewObject<UGameViewportClient>(this, UGameViewportClient::StaticClass(), TEXT("GameViewport"), RF_Transient);
		ViewportClient->Init(this);
	}
	// Adding the same player again returns its existing index, but its controller ID has been
	// replaced by then.
	return LocalPlayers.AddUnique(NewPlayer);
}

bool UGameInstance::RemoveLocalPlayer(ULocalPlayer* ExistingPlayer)
{
	if (ExistingPlayer == nullptr)
	{
		return false;
	}
	if (APlayerController* Controller = ExistingPlayer->PlayerController)
	{
		Controller->SetPlayer(nullptr);
		Controller->Destroy();
	}
	ExistingPlayer->PlayerController = nullptr;
	// False means the player was not in the list; its controller has been destroyed all the same.
	return LocalPlayers.Remove(ExistingPlayer) > 0;
}

ULocalPlayer* UGameInstance::GetLocalPlayerByIndex(const int32 Index) const
{
	return LocalPlayers.IsValidIndex(Index) ? LocalPlayers[Index] : nullptr;
}

APlayerController* UGameInstance::GetFirstLocalPlayerController(const UWorld* World) const
{
	for (const ULocalPlayer* Player : LocalPlayers)
	{
		APlayerController* Controller = Player != nullptr ? Player->GetPlayerController(World) : nullptr;
		if (IsValid(Controller))
		{
			return Controller;
		}
	}
	return nullptr;
}
