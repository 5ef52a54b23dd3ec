/*
 * Brings players into the game. Login spawns a controller, and PostLogin gives it a pawn through
 * RestartPlayer if it has none. That path picks a start transform, spawns the default pawn there
 * and ends in FinishRestartPlayer, which possesses the pawn and sets the view. StartPlay is
 * separate: it has the world settings begin play for the world's actors.
 */
#include "GameFramework/GameModeBase.h"

#include "Engine/Player.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/WorldSettings.h"

AGameModeBase::AGameModeBase(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	DefaultPawnClass = APawn::StaticClass();
	PlayerControllerClass = APlayerController::StaticClass();
}

void AGameModeBase::InitGame(const FString& MapName, const FString& Options, FString& ErrorMessage)
{
	(void)MapName;
	(void)Options;
	ErrorMessage.Empty();
}

void AGameModeBase::StartPlay()
{
	if (AWorldSettings* Settings = GetWorldSettings())
	{
		Settings->NotifyBeginPlay();
	}
}

APlayerController* AGameModeBase::Login(UPlayer* NewPlayer, ENetRole InRemoteRole, const FString& Portal, const FString& Options, FString& ErrorMessage)
{
	(void)NewPlayer;
	(void)Portal;
	ErrorMessage.Empty();
	APlayerController* NewPlayerController = SpawnPlayerController(InRemoteRole, Options);
	// Failure is reported twice, as a null result and as a message; the message was emptied first,
	// so text in it belongs to this call.
	if (NewPlayerController == nullptr)
	{
		ErrorMessage = TEXT("Failed to spawn player controller");
	}
	return NewPlayerController;
}

APlayerController* AGameModeBase::SpawnPlayerController(ENetRole InRemoteRole, const FString& Options)
{
	(void)Options;
	UWorld* World = GetWorld();
	UClass* ControllerClass = PlayerControllerClass.Get();
	if (World == nullptr || ControllerClass == nullptr)
	{
		return nullptr;
	}
	FActorSpawnParameters Parameters;
	Parameters.Instigator = GetInstigator();
	APlayerController* NewPlayerController = World->SpawnActor<APlayerController>(ControllerClass, FVector::ZeroVector, FRotator::ZeroRotator, Parameters);
	// Only an AutonomousProxy request changes anything; with other roles the controller keeps the
	// remote role it got from its own defaults.
	if (NewPlayerController != nullptr && InRemoteRole == ROLE_AutonomousProxy)
	{
		NewPlayerController->SetAutonomousProxy(true);
	}
	return NewPlayerController;
}

void AGameModeBase::PostLogin(APlayerController* NewPlayer)
{
	// A player who already has a pawn keeps it and is not restarted.
	if (NewPlayer != nullptr && NewPlayer->GetPawn() == nullptr)
	{
		RestartPlayer(NewPlayer);
	}
}

void AGameModeBase::RestartPlayer(AController* NewPlayer)
{
	if (NewPlayer == nullptr || NewPlayer->IsActorBeingDestroyed())
	{
		return;
	}
	AActor* StartSpot = FindPlayerStart(NewPlayer);
	FTransform SpawnTransform = StartSpot != nullptr ? StartSpot->GetActorTransform() : FTransform::Identity;
	RestartPlayerAtTransform(NewPlayer, SpawnTransform);
}

void AGameModeBase::RestartPlayerAtTransform(AController* NewPlayer, const FTransform& SpawnTransform)
{
	if (NewPlayer == nullptr || NewPlayer->IsActorBeingDestroyed())
	{
		return;
	}
	// An existing pawn is reused where it stands: the transform then supplies only the view
	// rotation.
	if (NewPlayer->GetPawn() == nullptr)
	{
		APawn* NewPawn = SpawnDefaultPawnAtTransform(NewPlayer, SpawnTransform);
		if (IsValid(NewPawn))
		{
			// The pawn is stored before possession because FinishRestartPlayer takes it from
			// GetPawn.
			NewPlayer->SetPawn(NewPawn);
		}
	}
	if (IsValid(NewPlayer->GetPawn()))
	{
		FinishRestartPlayer(NewPlayer, SpawnTransform.Rotator());
	}
}

AActor* AGameModeBase::FindPlayerStart(AController* Player, const FString& IncomingName)
{
	(void)Player;
	(void)IncomingName;
	// The world settings actor serves as the start spot for every player, whatever controller or
	// name is passed.
	return GetWorldSettings();
}

UClass* AGameModeBase::GetDefaultPawnClassForController(AController* InController)
{
	(void)InController;
	return DefaultPawnClass.Get();
}

APawn* AGameModeBase::SpawnDefaultPawnFor(AController* NewPlayer, AActor* StartSpot)
{
	const FTransform SpawnTransform = StartSpot != nullptr ? StartSpot->GetActorTransform() : FTransform::Identity;
	return SpawnDefaultPawnAtTransform(NewPlayer, SpawnTransform);
}

APawn* AGameModeBase::SpawnDefaultPawnAtTransform(AController* NewPlayer, const FTransform& SpawnTransform)
{
	UWorld* World = GetWorld();
	UClass* PawnClass = GetDefaultPawnClassForController(NewPlayer);
	if (World == nullptr || PawnClass == nullptr)
	{
		return nullptr;
	}
	FActorSpawnParameters Parameters;
	Parameters.Instigator = GetInstigator();
	// An occupied start spot must not leave a player without a pawn, so the spawn is shifted if
	// possible and goes ahead regardless.
	Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AdjustIfPossibleButAlwaysSpawn;
	return World->SpawnActor<APawn>(PawnClass, SpawnTransform, Parameters);
}

void AGameModeBase::FinishRestartPlayer(AController* NewPlayer, const FRotator& StartRotation)
{
	NewPlayer->Possess(NewPlayer->GetPawn());
	if (IsValid(NewPlayer->GetPawn()))
	{
		// Has to follow Possess, which sets the control rotation from the pawn. Roll is dropped so
		// the view starts level: (10, 90, 15) becomes (10, 90, 0).
		NewPlayer->SetControlRotation(FRotator(StartRotation.Pitch, StartRotation.Yaw, 0.f));
	}
}
