/*
 * Links a controller to the pawn it drives and keeps both sides of that link in step. Possess
 * checks authority, and OnPossess releases earlier links before making the new one. SetPawn is the
 * shared step that stores the pawn, caches it as a character and moves the tick dependency, so
 * that the controller ticks before its pawn.
 */
#include "GameFramework/Controller.h"

#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameFramework/PawnMovementComponent.h"
#include "GameFramework/PlayerController.h"

AController::AController(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
	SetHidden(true);
	SetCanBeDamaged(false);
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("TransformComponent0"));
}

void AController::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	if (UWorld* World = GetWorld(); World != nullptr && IsValid(this))
	{
		World->AddController(this);
	}
}

void AController::Destroyed()
{
	// The pawn is released first, while the controller is still listed in the world and has not
	// ended play.
	UnPossess();
	if (UWorld* World = GetWorld())
	{
		World->RemoveController(this);
	}
	Super::Destroyed();
}

void AController::Possess(APawn* InPawn)
{
	if (!HasAuthority() || InPawn == nullptr)
	{
		return;
	}
	OnPossess(InPawn);
}

void AController::OnPossess(APawn* InPawn)
{
	// Possessing the pawn already held skips the release. GameModeBase relies on this, as it calls
	// SetPawn before Possess.
	if (Pawn != nullptr && Pawn != InPawn)
	{
		UnPossess();
	}
	AController* Previous = InPawn->GetController();
	if (Previous != nullptr && Previous != this)
	{
		Previous->UnPossess();
	}
	InPawn->PossessedBy(this);
	SetPawn(InPawn);
	SetControlRotation(InPawn->GetActorRotation());
	InPawn->Restart();
}

void AController::UnPossess()
{
	if (Pawn == nullptr)
	{
		return;
	}
	OnUnPossess();
}

void AController::OnUnPossess()
{
	APawn* OldPawn = Pawn;
	// Another controller may have taken the pawn already; it is then left alone and only this side
	// of the link is cleared.
	if (OldPawn->GetController() == this)
	{
		OldPawn->UnPossessed();
	}
	SetPawn(nullptr);
}

void AController::SetPawn(APawn* InPawn)
{
	if (Pawn != nullptr)
	{
		// The old dependency must go before Pawn is overwritten, or the old pawn would keep
		// waiting on this controller.
		RemovePawnTickDependency(Pawn);
	}
	Pawn = InPawn;
	Character = Cast<ACharacter>(InPawn);
	if (Pawn != nullptr)
	{
		AddPawnTickDependency(Pawn);
	}
}

void AController::PawnPendingDestroy(APawn* InPawn)
{
	if (InPawn == Pawn)
	{
		UnPossess();
	}
}

void AController::SetControlRotation(const FRotator& NewRotation)
{
	ControlRotation = NewRotation;
}

void AController::GetPlayerViewPoint(FVector& OutLocation, FRotator& OutRotation) const
{
	if (Pawn != nullptr)
	{
		Pawn->GetActorEyesViewPoint(OutLocation, OutRotation);
		return;
	}
	OutLocation = GetActorLocation();
	OutRotation = GetControlRotation();
}

bool AController::IsLocalController() const
{
	const ENetMode NetMode = GetNetMode();
	if (NetMode == NM_Standalone)
	{
		return true;
	}
	if (NetMode == NM_Client && GetLocalRole() == ROLE_AutonomousProxy)
	{
		return true;
	}
	// Covers controllers run by the authority itself. A remote player's controller on the server
	// has an AutonomousProxy remote role and so is not local.
	return GetRemoteRole() != ROLE_AutonomousProxy && GetLocalRole() == ROLE_Authority;
}

bool AController::IsLocalPlayerController() const
{
	return IsPlayerController() && IsLocalController();
}

bool AController::IsPlayerController() const
{
	return IsA(APlayerController::StaticClass());
}

void AController::SetIgnoreMoveInput(bool bNewMoveInput)
{
	// This is a counter, so requests nest: true, true, false leaves 1 and input is still ignored.
	// Surplus false calls stop at 0.
	IgnoreMoveInput = bNewMoveInput ? IgnoreMoveInput + 1 : FMath::Max(IgnoreMoveInput - 1, 0);
}

void AController::SetIgnoreLookInput(bool bNewLookInput)
{
	IgnoreLookInput = bNewLookInput ? IgnoreLookInput + 1 : FMath::Max(IgnoreLookInput - 1, 0);
}

void AController::ResetIgnoreInputFlags()
{
	ResetIgnoreMoveInput();
	ResetIgnoreLookInput();
}

void AController::AddPawnTickDependency(APawn* NewPawn)
{
	if (NewPawn == nullptr || !PrimaryActorTick.bCanEverTick)
	{
		return;
	}
	UPawnMovementComponent* Movement = NewPawn->GetMovementComponent();
	if (Movement != nullptr && Movement->PrimaryComponentTick.bCanEverTick)
	{
		// The movement component has its own tick function, so it needs its own prerequisite
		// besides the pawn's.
		Movement->PrimaryComponentTick.AddPrerequisite(this, PrimaryActorTick);
	}
	NewPawn->PrimaryActorTick.AddPrerequisite(this, PrimaryActorTick);
}

void AController::RemovePawnTickDependency(APawn* InOldPawn)
{
	if (InOldPawn == nullptr)
	{
		return;
	}
	UPawnMovementComponent* Movement = InOldPawn->GetMovementComponent();
	if (Movement != nullptr)
	{
		Movement->PrimaryComponentTick.RemovePrerequisite(this, PrimaryActorTick);
	}
	InOldPawn->PrimaryActorTick.RemovePrerequisite(this, PrimaryActorTick);
}
