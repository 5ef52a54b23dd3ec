#include "GameFramework/Pawn.h"

#include "Components/InputComponent.h"
#include "Engine/World.h"
#include "GameFramework/Controller.h"
#include "GameFramework/PawnMovementComponent.h"
#include "GameFramework/PlayerController.h"

APawn::APawn(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
	PrimaryActorTick.TickGroup = TG_PrePhysics;
	bReplicates = true;
	SetReplicateMovement(true);
}

void APawn::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (EndPlayReason == EEndPlayReason::Destroyed)
	{
		DetachFromControllerPendingDestroy();
	}
	Super::EndPlay(EndPlayReason);
}

void APawn::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	UWorld* World = GetWorld();
	if (AutoPossessPlayer == EAutoReceiveInput::Disabled || World == nullptr || GetNetMode() == NM_Client)
	{
		return;
	}
	World->RegisterPawnForAutoPossess(this);
}

FVector APawn::GetVelocity() const
{
	const UPawnMovementComponent* Movement = GetMovementComponent();
	return Movement != nullptr ? Movement->Velocity : Super::GetVelocity();
}

bool APawn::ShouldTakeDamage(float Damage, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser) const
{
	(void)DamageEvent;
	(void)EventInstigator;
	(void)DamageCauser;
	return GetLocalRole() == ROLE_Authority && CanBeDamaged() && Damage != 0.f;
}

float APawn::TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser)
{
	if (!ShouldTakeDamage(DamageAmount, DamageEvent, EventInstigator, DamageCauser))
	{
		return 0.f;
	}
	return Super::TakeDamage(DamageAmount, DamageEvent, EventInstigator, DamageCauser);
}

void APawn::PossessedBy(AController* NewController)
{
	SetOwner(NewController);
	Controller = NewController;
	// A player's pawn on a network is driven by its owning client.
	if (Cast<APlayerController>(NewController) != nullptr && GetNetMode() != NM_Standalone)
	{
		SetReplicates(true);
		SetAutonomousProxy(true);
	}
}

void APawn::UnPossessed()
{
	SetOwner(nullptr);
	Controller = nullptr;
	DestroyPlayerInputComponent();
	ConsumeMovementInputVector();
}

void APawn::PawnClientRestart()
{
	Restart();
	const APlayerController* PlayerController = Cast<APlayerController>(Controller);
	if (PlayerController == nullptr || !PlayerController->IsLocalController() || InputComponent != nullptr)
	{
		return;
	}
	InputComponent = CreatePlayerInputComponent();
	if (InputComponent != nullptr)
	{
		SetupPlayerInputComponent(InputComponent);
		InputComponent->RegisterComponent();
	}
}

UInputComponent* APawn::CreatePlayerInputComponent()
{
	return NewObject<UInputComponent>(this, UInputComponent::StaticClass(), TEXT("PawnInputComponent0"));
}

void APawn::DestroyPlayerInputComponent()
{
	if (InputComponent != nullptr)
	{
		InputComponent->DestroyComponent();
		InputComponent = nullptr;
	}
}

void APawn::OnRep_Controller()
{
	APlayerController* PlayerController = Cast<APlayerController>(Controller);
	if (PlayerController != nullptr && PlayerController->IsLocalPlayerController())
	{
		PlayerController->ClientRestart(this);
	}
}

bool APawn::IsControlled() const
{
	return Controller != nullptr;
}

bool APawn::IsLocallyControlled() const
{
	return Controller != nullptr && Controller->IsLocalController();
}

bool APawn::IsPlayerControlled() const
{
	return Controller != nullptr && Controller->IsPlayerController();
}

UPawnMovementComponent* APawn::GetMovementComponent() const
{
	return FindComponentByClass<UPawnMovementComponent>();
}

void APawn::AddMovementInput(FVector WorldDirection, float ScaleValue, bool bForce)
{
	UPawnMovementComponent* Movement = GetMovementComponent();
	if (Movement != nullptr)
	{
		Movement->AddInputVector(WorldDirection * ScaleValue, bForce);
		return;
	}
	Internal_AddMovementInput(WorldDirection * ScaleValue, bForce);
}

FVector APawn::ConsumeMovementInputVector()
{
	UPawnMovementComponent* Movement = GetMovementComponent();
	return Movement != nullptr ? Movement->ConsumeInputVector() : Internal_ConsumeMovementInputVector();
}

void APawn::Internal_AddMovementInput(FVector WorldAccel, bool bForce)
{
	if (bForce || !IsMoveInputIgnored())
	{
		ControlInputVector += WorldAccel;
	}
}

FVector APawn::Internal_ConsumeMovementInputVector()
{
	LastControlInputVector = ControlInputVector;
	ControlInputVector = FVector::ZeroVector;
	return LastControlInputVector;
}

bool APawn::IsMoveInputIgnored() const
{
	return Controller != nullptr && Controller->IsMoveInputIgnored();
}

void APawn::AddControllerPitchInput(float Val)
{
	APlayerController* PlayerController = Cast<APlayerController>(Controller);
	if (Val != 0.f && PlayerController != nullptr && PlayerController->IsLocalPlayerController())
	{
		PlayerController->AddPitchInput(Val);
	}
}

void APawn::AddControllerYawInput(float Val)
{
	APlayerController* PlayerController = Cast<APlayerController>(Controller);
	if (Val != 0.f && PlayerController != nullptr && PlayerController->IsLocalPlayerController())
	{
		PlayerController->AddYawInput(Val);
	}
}

void APawn::AddControllerRollInput(float Val)
{
	APlayerController* PlayerController = Cast<APlayerController>(Controller);
	if (Val != 0.f && PlayerController != nullptr && PlayerController->IsLocalPlayerController())
	{
		PlayerController->AddRollInput(Val);
	}
}

FRotator APawn::GetControlRotation() const
{
	return Controller != nullptr ? Controller->GetControlRotation() : FRotator::ZeroRotator;
}

FRotator APawn::GetViewRotation() const
{
	return Controller != nullptr ? Controller->GetControlRotation() : GetActorRotation();
}

FVector APawn::GetPawnViewLocation() const
{
	return GetActorLocation() + FVector(0.f, 0.f, BaseEyeHeight);
}

void APawn::GetActorEyesViewPoint(FVector& OutLocation, FRotator& OutRotation) const
{
	OutLocation = GetPawnViewLocation();
	OutRotation = GetViewRotation();
}

void APawn::FaceRotation(FRotator NewControlRotation, float DeltaTime)
{
	(void)DeltaTime;
	if (!bUseControllerRotationPitch && !bUseControllerRotationYaw && !bUseControllerRotationRoll)
	{
		return;
	}
	const FRotator Current = GetActorRotation();
	const FRotator Target(bUseControllerRotationPitch ? NewControlRotation.Pitch : Current.Pitch, bUseControllerRotationYaw ? NewControlRotation.Yaw : Current.Yaw,
		bUseControllerRotationRoll ? NewControlRotation.Roll : Current.Roll);
	SetActorRotation(Target);
}

void APawn::DetachFromControllerPendingDestroy()
{
	if (Controller != nullptr && Controller->GetPawn() == this)
	{
		Controller->PawnPendingDestroy(this);
	}
	Controller = nullptr;
}
