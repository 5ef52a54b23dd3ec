#include "GameFramework/PlayerController.h"

#include "Camera/CameraTypes.h"
#include "Components/InputComponent.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerInput.h"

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
	if (TickType == LEVELTICK_PauseTick && IsLocalController())
	{
		TickPlayerInput(DeltaTime, true);
	}
	else if (IsLocalController())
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
	APawn* ControlledPawn = GetPawn();
	if (ControlledPawn == nullptr)
	{
		OutLocation = GetActorLocation();
		OutRotation = GetControlRotation();
		return;
	}
	FMinimalViewInfo View;
	ControlledPawn->CalcCamera(0.f, View);
	OutLocation = View.Location;
	OutRotation = View.Rotation;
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
	if (!bIsLocalPlayerController)
	{
		return;
	}
	InitInputSystem();
	if (GetPawn() != nullptr)
	{
		ClientRestart(GetPawn());
	}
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
	TickPlayerInput(DeltaTime, false);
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
	if (IsLocalPlayerController())
	{
		ClientRestart(InPawn);
	}
}

void APlayerController::OnRep_Pawn()
{
	Super::OnRep_Pawn();
	if (IsLocalPlayerController() && GetPawn() != nullptr)
	{
		ClientRestart(GetPawn());
	}
}

void APlayerController::ClientRestart(APawn* NewPawn)
{
	if (NewPawn == nullptr || NewPawn != GetPawn() || NewPawn->GetController() != this)
	{
		return;
	}
	NewPawn->PawnClientRestart();
}

void APlayerController::InitInputSystem()
{
	if (PlayerInput == nullptr)
	{
		PlayerInput = NewObject<UPlayerInput>(this, UPlayerInput::StaticClass());
	}
	SetupInputComponent();
}

void APlayerController::SetupInputComponent()
{
	if (InputComponent == nullptr)
	{
		InputComponent = NewObject<UInputComponent>(this, UInputComponent::StaticClass(), TEXT("PC_InputComponent0"));
		InputComponent->RegisterComponent();
	}
}

void APlayerController::PushInputComponent(UInputComponent* Input)
{
	if (Input == nullptr)
	{
		return;
	}
	CurrentInputStack.RemoveAll([Input](const TWeakObjectPtr<UInputComponent>& Entry) { return Entry.Get() == Input || !Entry.IsValid(); });
	int32 InsertAt = 0;
	for (int32 Index = CurrentInputStack.Num() - 1; Index >= 0; --Index)
	{
		if (CurrentInputStack[Index]->Priority <= Input->Priority)
		{
			InsertAt = Index + 1;
			break;
		}
	}
	CurrentInputStack.Insert(Input, InsertAt);
}

bool APlayerController::PopInputComponent(UInputComponent* Input)
{
	if (Input == nullptr || CurrentInputStack.RemoveAll([Input](const TWeakObjectPtr<UInputComponent>& Entry) { return Entry.Get() == Input; }) == 0)
	{
		return false;
	}
	Input->ClearBindingValues();
	return true;
}

void APlayerController::TickPlayerInput(const float DeltaSeconds, const bool bGamePaused)
{
	if (PlayerInput != nullptr)
	{
		ProcessPlayerInput(DeltaSeconds, bGamePaused);
	}
}

void APlayerController::ProcessPlayerInput(const float DeltaTime, const bool bGamePaused)
{
	// Kept between frames, so that the stack allocates nothing once it has grown.
	InputStackScratch.Reset();
	BuildInputStack(InputStackScratch);
	PlayerInput->ProcessInputStack(InputStackScratch, DeltaTime, bGamePaused);
}

void APlayerController::BuildInputStack(TArray<UInputComponent*>& InputStack)
{
	if (APawn* ControlledPawn = GetPawn())
	{
		if (ControlledPawn->InputComponent != nullptr)
		{
			InputStack.Add(ControlledPawn->InputComponent);
		}
		for (UActorComponent* Component : ControlledPawn->GetComponents())
		{
			UInputComponent* PawnInput = Cast<UInputComponent>(Component);
			if (PawnInput != nullptr && PawnInput != ControlledPawn->InputComponent)
			{
				InputStack.Add(PawnInput);
			}
		}
	}
	if (InputComponent != nullptr)
	{
		InputStack.Add(InputComponent);
	}
	for (const TWeakObjectPtr<UInputComponent>& Entry : CurrentInputStack)
	{
		if (UInputComponent* Input = Entry.Get())
		{
			InputStack.Add(Input);
		}
	}
}

bool APlayerController::InputKey(FKey Key, EInputEvent EventType, float AmountDepressed, bool bGamepad)
{
	return PlayerInput != nullptr && PlayerInput->InputKey(Key, EventType, AmountDepressed, bGamepad);
}

bool APlayerController::InputAxis(FKey Key, float Delta, float DeltaTime, int32 NumSamples, bool bGamepad)
{
	return PlayerInput != nullptr && PlayerInput->InputAxis(Key, Delta, DeltaTime, NumSamples, bGamepad);
}

bool APlayerController::IsInputKeyDown(FKey Key) const
{
	return PlayerInput != nullptr && PlayerInput->IsPressed(Key);
}

bool APlayerController::WasInputKeyJustPressed(FKey Key) const
{
	return PlayerInput != nullptr && PlayerInput->WasJustPressed(Key);
}

bool APlayerController::WasInputKeyJustReleased(FKey Key) const
{
	return PlayerInput != nullptr && PlayerInput->WasJustReleased(Key);
}

float APlayerController::GetInputAnalogKeyState(FKey Key) const
{
	return PlayerInput != nullptr ? PlayerInput->GetKeyValue(Key) : 0.f;
}
