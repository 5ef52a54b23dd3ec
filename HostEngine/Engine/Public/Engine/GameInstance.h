#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "Subsystems/SubsystemCollection.h"
#include "Subsystems/GameInstanceSubsystem.h"
#include "GameInstance.generated.h"

class APlayerController;
class UGameViewportClient;
class ULocalPlayer;
class UWorld;

// The running game across worlds: its local players and game instance subsystems.
UCLASS(Config = Game, Transient, BlueprintType, Blueprintable)
class ENGINE_API UGameInstance : public UObject
{
	GENERATED_BODY()

public:
	UGameInstance(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Creates the game instance subsystems.
	virtual void Init();
	// Deinitialises the subsystems and releases the local players.
	virtual void Shutdown();

	virtual UWorld* GetWorld() const override;

	// Adds a local player and, when asked and the game instance has a world, joins it to that world.
	ULocalPlayer* CreateLocalPlayer(int32 ControllerId, FString& OutError, bool bSpawnPlayerController);
	int32 AddLocalPlayer(ULocalPlayer* NewPlayer, int32 ControllerId);
	bool RemoveLocalPlayer(ULocalPlayer* ExistingPlayer);
	int32 GetNumLocalPlayers() const { return LocalPlayers.Num(); }
	ULocalPlayer* GetLocalPlayerByIndex(const int32 Index) const;
	ULocalPlayer* GetFirstGamePlayer() const { return GetLocalPlayerByIndex(0); }
	const TArray<ULocalPlayer*>& GetLocalPlayers() const { return LocalPlayers; }
	APlayerController* GetFirstLocalPlayerController(const UWorld* World = nullptr) const;

	template <typename TSubsystemClass>
	TSubsystemClass* GetSubsystem() const
	{
		return SubsystemCollection.GetSubsystem<TSubsystemClass>(TSubsystemClass::StaticClass());
	}

	// The viewport of this machine's screen; made with the first local player (a dedicated server has none).
	UGameViewportClient* GetGameViewportClient() const { return ViewportClient; }

	// The world this game instance plays in; UWorld::SetGameInstance keeps it.
	void SetHostWorld(UWorld* InWorld) { HostWorld = InWorld; }

protected:
	UPROPERTY()
	TArray<ULocalPlayer*> LocalPlayers;

	UPROPERTY()
	UGameViewportClient* ViewportClient = nullptr;

private:
	FSubsystemCollection<UGameInstanceSubsystem> SubsystemCollection;
	TWeakObjectPtr<UWorld> HostWorld;
};
