/*
 * Binds the probe pawn's handlers and records what they receive, so tests can read back which
 * handlers ran, in what order, and what movement was pending when the pawn ticked.
 */
#include "InputProbes.h"

#include "Components/InputComponent.h"

AInputProbePawn::AInputProbePawn(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	// Without this Tick would not run and PendingInputAtTick would stay zero.
	PrimaryActorTick.bCanEverTick = true;
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
}

void AInputProbePawn::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
	Super::SetupPlayerInputComponent(PlayerInputComponent);
	// Counted before the null check, so a call without a component shows up too.
	++SetupCount;
	SetupComponent = PlayerInputComponent;
	if (PlayerInputComponent == nullptr)
	{
		return;
	}
	PlayerInputComponent->BindKey(EKeys::E, IE_Pressed, this, &AInputProbePawn::OnInteractPressed);
	PlayerInputComponent->BindKey(EKeys::E, IE_Released, this, &AInputProbePawn::OnInteractReleased);
	// The first flag after the key is Shift; the others are Ctrl, Alt and Cmd.
	PlayerInputComponent->BindKey(FInputChord(EKeys::E, true, false, false, false), IE_Pressed, this, &AInputProbePawn::OnShiftInteract);
	PlayerInputComponent->BindAxisKey(EKeys::Gamepad_LeftY, this, &AInputProbePawn::OnForward);
	PlayerInputComponent->BindAxisKey(EKeys::MouseX, this, &AInputProbePawn::OnMouseX);
}

void AInputProbePawn::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	PendingInputAtTick = GetPendingMovementInputVector();
}

void AInputProbePawn::OnForward(float Value)
{
	// %g drops trailing zeros, so 0.5 is logged as "0.5" and 0 as "0".
	Log.Add(FString::Printf(TEXT("Forward:%g"), Value));
	AddMovementInput(FVector(1.f, 0.f, 0.f), Value);
}

AInputProbeGameMode::AInputProbeGameMode(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	DefaultPawnClass = AInputProbePawn::StaticClass();
}
