/*
 * Binds the player's keys and axes and turns them into view rotation and movement requests.
 * Gamepad sticks and the mouse arrive through bound axis callbacks, while the movement keys are
 * polled by UpdateKeyboardMovement, which acts only in frames where it is called. Both movement
 * paths meet in AddMoveInput and all look callbacks in AddLookInput, so the checks on the
 * controller and on the values sit there. Jump, interact, preset and sprint keys go straight to
 * their handlers.
 */
#include "Example/PellmoorNeedsExampleCharacter.h"

#include "Components/InputComponent.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "InputCoreTypes.h"
#include "Math/RotationMatrix.h"

namespace
{
// Axis values at or below this size count as no input.
constexpr float MoveInputThreshold = 1e-8f;
constexpr float MouseLookScale = 2.5f;
// Pitch turns at three quarters of the yaw rate: with GamepadLookRate at 100 and the stick fully
// tilted, yaw gains 100 per second and pitch 75.
constexpr float GamepadPitchRateFactor = 0.75f;

// Two keys for the same direction count once and opposite directions cancel: W with Up gives 1, W
// with S gives 0.
float KeyAxis(const APlayerController& Controller, const FKey& Positive, const FKey& PositiveAlternative, const FKey& Negative, const FKey& NegativeAlternative)
{
	const float Plus = Controller.IsInputKeyDown(Positive) || Controller.IsInputKeyDown(PositiveAlternative) ? 1.f : 0.f;
	const float Minus = Controller.IsInputKeyDown(Negative) || Controller.IsInputKeyDown(NegativeAlternative) ? 1.f : 0.f;
	return Plus - Minus;
}
} // namespace

void APellmoorNeedsExampleCharacter::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
	Super::SetupPlayerInputComponent(PlayerInputComponent);
	if (PlayerInputComponent == nullptr)
	{
		return;
	}
	// Axis bindings fire every frame, also with a value of 0 while the stick rests, so the
	// handlers must tolerate empty input.
	PlayerInputComponent->BindAxisKey(EKeys::Gamepad_LeftY, this, &APellmoorNeedsExampleCharacter::MoveForward);
	PlayerInputComponent->BindAxisKey(EKeys::Gamepad_LeftX, this, &APellmoorNeedsExampleCharacter::MoveRight);
	PlayerInputComponent->BindAxisKey(EKeys::MouseX, this, &APellmoorNeedsExampleCharacter::LookYawMouse);
	PlayerInputComponent->BindAxisKey(EKeys::MouseY, this, &APellmoorNeedsExampleCharacter::LookPitchMouse);
	PlayerInputComponent->BindAxisKey(EKeys::Gamepad_RightX, this, &APellmoorNeedsExampleCharacter::LookYawGamepad);
	PlayerInputComponent->BindAxisKey(EKeys::Gamepad_RightY, this, &APellmoorNeedsExampleCharacter::LookPitchGamepad);

	// The release needs its own binding, since StopJumping is what ends a held jump.
	PlayerInputComponent->BindKey(EKeys::SpaceBar, IE_Pressed, this, &ACharacter::Jump);
	PlayerInputComponent->BindKey(EKeys::SpaceBar, IE_Released, this, &ACharacter::StopJumping);
	PlayerInputComponent->BindKey(EKeys::Gamepad_FaceButton_Bottom, IE_Pressed, this, &ACharacter::Jump);
	PlayerInputComponent->BindKey(EKeys::Gamepad_FaceButton_Bottom, IE_Released, this, &ACharacter::StopJumping);
	PlayerInputComponent->BindKey(EKeys::E, IE_Pressed, this, &APellmoorNeedsExampleCharacter::Interact);
	PlayerInputComponent->BindKey(EKeys::Gamepad_FaceButton_Left, IE_Pressed, this, &APellmoorNeedsExampleCharacter::Interact);

	// The preset keys leave the key to other bindings.
	static const FKey PresetKeys[] = {EKeys::F1, EKeys::F2, EKeys::F3, EKeys::F4};
	// The index travels as delegate payload, so F1 calls SwitchPreset(0) and F4 calls
	// SwitchPreset(3). KeyBindings stores a copy, so the flags and the delegate are set before
	// Add.
	for (int32 Index = 0; Index < static_cast<int32>(UE_ARRAY_COUNT(PresetKeys)); ++Index)
	{
		FInputKeyBinding Binding(FInputChord(PresetKeys[Index], false, false, false, false), IE_Pressed);
		Binding.bConsumeInput = false;
		Binding.bExecuteWhenPaused = false;
		Binding.KeyDelegate.GetDelegateForManualSet().BindUObject(this, &APellmoorNeedsExampleCharacter::SwitchPreset, Index);
		PlayerInputComponent->KeyBindings.Add(Binding);
	}

	PlayerInputComponent->BindKey(EKeys::LeftShift, IE_Pressed, this, &APellmoorNeedsExampleCharacter::StartSprint);
	PlayerInputComponent->BindKey(EKeys::LeftShift, IE_Released, this, &APellmoorNeedsExampleCharacter::StopSprint);
	PlayerInputComponent->BindKey(EKeys::Gamepad_LeftThumbstick, IE_Pressed, this, &APellmoorNeedsExampleCharacter::ToggleSprint);
}

void APellmoorNeedsExampleCharacter::MoveForward(float Value)
{
	AddMoveInput(Value, 0.f);
}

void APellmoorNeedsExampleCharacter::MoveRight(float Value)
{
	AddMoveInput(0.f, Value);
}

void APellmoorNeedsExampleCharacter::LookYawMouse(float Value)
{
	// A mouse value is already the distance moved in this frame; multiplying by frame time would
	// make the turn depend on the frame rate.
	AddLookInput(Value * MouseLookScale * MouseSensitivity, 0.f);
}

void APellmoorNeedsExampleCharacter::LookPitchMouse(float Value)
{
	AddLookInput(0.f, Value * MouseLookScale * MouseSensitivity);
}

void APellmoorNeedsExampleCharacter::LookYawGamepad(float Value)
{
	// A stick value is a tilt held over time, so it is scaled by frame time to turn equally fast
	// at any frame rate.
	AddLookInput(Value * GamepadLookRate * GetFrameTime(), 0.f);
}

void APellmoorNeedsExampleCharacter::LookPitchGamepad(float Value)
{
	AddLookInput(0.f, Value * GamepadLookRate * (GetFrameTime() * GamepadPitchRateFactor));
}

float APellmoorNeedsExampleCharacter::GetFrameTime() const
{
	const UWorld* World = GetWorld();
	return World != nullptr ? World->GetDeltaSeconds() : 0.f;
}

void APellmoorNeedsExampleCharacter::AddLookInput(float Yaw, float Pitch)
{
	APlayerController* PlayerController = Cast<APlayerController>(GetController());
	// A look rate or sensitivity that is not a number (or overflows) would spoil the view rotation for good.
	if (PlayerController == nullptr || PlayerController->IsLookInputIgnored() || !FMath::IsFinite(Yaw) || !FMath::IsFinite(Pitch))
	{
		return;
	}
	// Added, not assigned, so mouse and gamepad input of one frame sum up. Writing RotationInput
	// directly bypasses the scales that AddYawInput and AddPitchInput apply.
	PlayerController->RotationInput.Yaw += Yaw;
	PlayerController->RotationInput.Pitch += bInvertLook ? -Pitch : Pitch;
}

void APellmoorNeedsExampleCharacter::AddMoveInput(float Forward, float Right)
{
	const AController* OwnController = GetController();
	const bool bForward = FMath::Abs(Forward) > MoveInputThreshold;
	const bool bRight = FMath::Abs(Right) > MoveInputThreshold;
	if (OwnController == nullptr || (!bForward && !bRight))
	{
		return;
	}
	// Only yaw is used, so looking up or down does not tilt the walking direction. At yaw 90,
	// forward is world +Y and right is world -X.
	const FRotationMatrix YawMatrix(FRotator(0.f, OwnController->GetControlRotation().Yaw, 0.f));
	if (bForward)
	{
		// The last argument keeps the movement unforced, so ignored move input stays ignored for
		// the gamepad too.
		AddMovementInput(YawMatrix.GetUnitAxis(EAxis::X), Forward, false);
	}
	if (bRight)
	{
		AddMovementInput(YawMatrix.GetUnitAxis(EAxis::Y), Right, false);
	}
}

void APellmoorNeedsExampleCharacter::UpdateKeyboardMovement()
{
	const APlayerController* PlayerController = Cast<APlayerController>(GetController());
	// Key states exist only where the player sits; the server's controller for a remote player has
	// none to poll.
	if (PlayerController == nullptr || !PlayerController->IsLocalController() || PlayerController->IsMoveInputIgnored())
	{
		return;
	}
	const float Forward = KeyAxis(*PlayerController, EKeys::W, EKeys::Up, EKeys::S, EKeys::Down);
	const float Right = KeyAxis(*PlayerController, EKeys::D, EKeys::Right, EKeys::A, EKeys::Left);
	AddMoveInput(Forward, Right);
}
