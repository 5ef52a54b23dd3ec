#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Info.h"
#include "Templates/SubclassOf.h"
#include "GameModeBase.generated.h"

class APawn;
class AController;
class APlayerController;
class UPlayer;

// The rules of a game on the authority: which pawn and controller a player gets, and when play starts.
UCLASS(Config = Game, NotPlaceable, BlueprintType, Blueprintable, Transient)
class ENGINE_API AGameModeBase : public AInfo
{
	GENERATED_BODY()

public:
	AGameModeBase(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TSubclassOf<APawn> DefaultPawnClass;

	UPROPERTY()
	TSubclassOf<APlayerController> PlayerControllerClass;

	virtual void InitGame(const FString& MapName, const FString& Options, FString& ErrorMessage);
	// Begins play for the world's actors.
	virtual void StartPlay();

	// A new player joins: the controller is spawned, then the player's pawn is spawned and possessed.
	virtual APlayerController* Login(UPlayer* NewPlayer, ENetRole InRemoteRole, const FString& Portal, const FString& Options, FString& ErrorMessage);
	virtual void PostLogin(APlayerController* NewPlayer);
	virtual APlayerController* SpawnPlayerController(ENetRole InRemoteRole, const FString& Options);

	virtual void RestartPlayer(AController* NewPlayer);
	virtual void RestartPlayerAtTransform(AController* NewPlayer, const FTransform& SpawnTransform);
	// The host has no player starts; the world settings actor stands in for one, at the origin.
	virtual AActor* FindPlayerStart(AController* Player, const FString& IncomingName = FString());
	virtual UClass* GetDefaultPawnClassForController(AController* InController);
	virtual APawn* SpawnDefaultPawnFor(AController* NewPlayer, AActor* StartSpot);
	virtual APawn* SpawnDefaultPawnAtTransform(AController* NewPlayer, const FTransform& SpawnTransform);
	virtual void FinishRestartPlayer(AController* NewPlayer, const FRotator& StartRotation);
};
