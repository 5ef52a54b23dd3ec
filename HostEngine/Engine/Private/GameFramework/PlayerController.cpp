#include "GameFramework/PlayerController.h"

#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"

APlayerController::APlayerController(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	PrimaryActorTick.bTickEvenWhenPaused = true;
	bReplicates = true;
	bOnlyRelevantToOwner = true;
}

void APlayerController::TickActor(float DeltaTime, ELevelTick TickType, FActorTickFunction& ThisTickFunction)
{
	if (!IsValid(this))
	{
		return;
	}
	if (TickType != LEVELTICK_PauseTick && IsLocalController())
	{
		PlayerTick(DeltaTime);
	}
	Super::TickActor(DeltaTime, TickType, ThisTickFunction);
}

void APlayerController::Destroyed()
{
	if (Player != nullptr && Player->PlayerController == this)
	{
		Player->PlayerController = nullptr;
	}
	Super::Destroyed();
}

bool APlayerController::IsLocalController() const
{
	if (bIsLocalPlayerController)
	{
		return true;
	}
	if (GetNetMode() == NM_DedicatedServer)
	{
		return false;
	}
	return Super::IsLocalController();
}

void APlayerController::GetPlayerViewPoint(FVector& OutLocation, FRotator& OutRotation) const
{
	const APawn* ControlledPawn = GetPawn();
	OutLocation = ControlledPawn != nullptr ? ControlledPawn->GetPawnViewLocation() : GetActorLocation();
	OutRotation = GetControlRotation();
}

ULocalPlayer* APlayerController::GetLocalPlayer() const
{
	return Cast<ULocalPlayer>(Player);
}

void APlayerController::SetPlayer(UPlayer* InPlayer)
{
	Player = InPlayer;
	if (InPlayer == nullptr)
	{
		bIsLocalPlayerController = false;
		return;
	}
	InPlayer->PlayerController = this;
	bIsLocalPlayerController = InPlayer->IsA(ULocalPlayer::StaticClass());
}

void APlayerController::AddYawInput(float Val)
{
	RotationInput.Yaw += !IsLookInputIgnored() ? Val * InputYawScale : 0.f;
}

void APlayerController::AddPitchInput(float Val)
{
	RotationInput.Pitch += !IsLookInputIgnored() ? Val * InputPitchScale : 0.f;
}

void APlayerController::AddRollInput(float Val)
{
	RotationInput.Roll += !IsLookInputIgnored() ? Val * InputRollScale : 0.f;
}

void APlayerController::PlayerTick(float DeltaTime)
{
	UpdateRotation(DeltaTime);
}

void APlayerController::UpdateRotation(float DeltaTime)
{
	FRotator ViewRotation = GetControlRotation();
	ViewRotation.Pitch = FMath::ClampAngle(ViewRotation.Pitch + RotationInput.Pitch, -89.9f, 89.9f);
	ViewRotation.Yaw = FRotator::NormalizeAxis(ViewRotation.Yaw + RotationInput.Yaw);
	ViewRotation.Roll = FRotator::NormalizeAxis(ViewRotation.Roll + RotationInput.Roll);
	RotationInput = FRotator::ZeroRotator;
	SetControlRotation(ViewRotation);
	if (APawn* ControlledPawn = GetPawn())
	{
		ControlledPawn->FaceRotation(ViewRotation, DeltaTime);
	}
}

void APlayerController::OnPossess(APawn* InPawn)
{
	Super::OnPossess(InPawn);
	if (InPawn != nullptr && InPawn->GetController() == this)
	{
		InPawn->SetupPlayerInputComponent(nullptr);
	}
}
