/*
 * Lists the replicated properties and handles the receiving side, where roles are swapped and
 * PostNetInit starts the play that FinishSpawning held back.
 */
#include "GameFramework/Actor.h"

#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"
#include "Net/UnrealNetwork.h"

void AActor::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(AActor, Owner);
	DOREPLIFETIME(AActor, Instigator);
}

void AActor::ExchangeNetRoles(bool bRemoteOwner)
{
	// Runs at most once, since a second swap would undo the first. Authority/SimulatedProxy
	// becomes SimulatedProxy/Authority on the receiver.
	if (bExchangedRoles || !bRemoteOwner)
	{
		return;
	}
	Swap(Role, RemoteRole);
	bExchangedRoles = true;
}

void AActor::PostNetInit()
{
	const UWorld* World = GetWorld();
	if (World != nullptr && World->HasBegunPlay() && !HasActorBegunPlay())
	{
		DispatchBeginPlay();
	}
}

void APawn::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(APawn, Controller);
}

void AController::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(AController, Pawn);
}

void AController::OnRep_Pawn()
{
	// Character is not replicated, so it is derived from the Pawn that arrived.
	Character = Cast<ACharacter>(Pawn);
}
