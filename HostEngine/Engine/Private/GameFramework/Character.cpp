/*
 * Builds the character's capsule, movement component and mesh, and keeps the jump state that the
 * movement component acts on. Jump only records a key press. Each movement tick then calls
 * CheckJumpInput, which may start or extend a jump, and ClearJumpInput, which ages the press and
 * ends it after the maximum hold time.
 */
#include "GameFramework/Character.h"

#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/CollisionProfile.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/Controller.h"

FName ACharacter::MeshComponentName(TEXT("CharacterMesh0"));
FName ACharacter::CharacterMovementComponentName(TEXT("CharMoveComp"));
FName ACharacter::CapsuleComponentName(TEXT("CollisionCylinder"));

ACharacter::ACharacter(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	CapsuleComponent = CreateDefaultSubobject<UCapsuleComponent>(ACharacter::CapsuleComponentName);
	CapsuleComponent->InitCapsuleSize(34.0f, 88.0f);
	CapsuleComponent->SetCollisionProfileName(UCollisionProfile::Pawn_ProfileName);
	CapsuleComponent->SetCanEverAffectNavigation(false);
	RootComponent = CapsuleComponent;

	CharacterMovement = CreateDefaultSubobject<UCharacterMovementComponent>(ACharacter::CharacterMovementComponentName);
	// Assigned directly, not through SetUpdatedComponent; the pointers derived from it are filled
	// in when the movement component registers.
	CharacterMovement->UpdatedComponent = CapsuleComponent;

	Mesh = CreateDefaultSubobject<USkeletalMeshComponent>(ACharacter::MeshComponentName);
	Mesh->SetupAttachment(CapsuleComponent);
	Mesh->SetCollisionProfileName(FName(TEXT("CharacterMesh")));
	Mesh->SetGenerateOverlapEvents(false);
	Mesh->SetCanEverAffectNavigation(false);
}

void ACharacter::ServerMove_Implementation(FVector ClientLocation, FVector ClientVelocity, FRotator ClientControlRotation)
{
	constexpr float WorldBound = 1048576.f;
	// NaN makes a greater-than test false, so the bounds below could not be relied on to catch it.
	// One bad value drops the whole update, including the rotation.
	const bool bFinite = !ClientLocation.ContainsNaN() && !ClientVelocity.ContainsNaN() && !ClientControlRotation.ContainsNaN();
	if (!bFinite || ClientLocation.GetAbsMax() > WorldBound || ClientVelocity.GetAbsMax() > WorldBound)
	{
		return;
	}
	SetActorLocation(ClientLocation);
	if (CharacterMovement != nullptr)
	{
		CharacterMovement->Velocity = ClientVelocity;
	}
	if (AController* const OwningController = GetController())
	{
		OwningController->SetControlRotation(ClientControlRotation);
		FaceRotation(ClientControlRotation);
	}
}

void ACharacter::Restart()
{
	Super::Restart();
	// Cleared by hand because ResetJumpState keeps the count while the character is falling.
	JumpCurrentCount = 0;
	ResetJumpState();
	if (CharacterMovement != nullptr)
	{
		CharacterMovement->SetDefaultMovementMode();
	}
}

void ACharacter::Jump()
{
	bPressedJump = true;
	JumpKeyHoldTime = 0.0f;
}

void ACharacter::StopJumping()
{
	bPressedJump = false;
	ResetJumpState();
}

bool ACharacter::CanJump() const
{
	return CanJumpInternal();
}

bool ACharacter::CanJumpInternal_Implementation() const
{
	if (bIsCrouched || CharacterMovement == nullptr || !CharacterMovement->IsJumpAllowed())
	{
		return false;
	}
	if (!bWasJumping || GetJumpMaxHoldTime() <= 0.0f)
	{
		// Falling without having jumped uses up the first jump. With JumpMaxCount 1, 1 < 1 refuses
		// the jump; with 2, 1 < 2 allows one in the air.
		if (JumpCurrentCount == 0 && CharacterMovement->IsFalling())
		{
			return JumpCurrentCount + 1 < JumpMaxCount;
		}
		return JumpCurrentCount < JumpMaxCount;
	}
	const bool bJumpKeyHeld = bPressedJump && JumpKeyHoldTime < GetJumpMaxHoldTime();
	// A held jump may go on although its count has reached the limit, because that count is its
	// own.
	return bJumpKeyHeld && (JumpCurrentCount < JumpMaxCount || (bWasJumping && JumpCurrentCount == JumpMaxCount));
}

void ACharacter::CheckJumpInput(float DeltaTime)
{
	(void)DeltaTime;
	if (CharacterMovement == nullptr || !bPressedJump)
	{
		return;
	}
	// A first jump that starts in the air counts as if the character had jumped once already.
	if (JumpCurrentCount == 0 && CharacterMovement->IsFalling())
	{
		++JumpCurrentCount;
	}
	const bool bDidJump = CanJump() && CharacterMovement->DoJump(false);
	// Only the first tick of a jump counts and notifies; later ticks of the same hold just renew
	// the upward velocity.
	if (bDidJump && !bWasJumping)
	{
		++JumpCurrentCount;
		OnJumped();
	}
	bWasJumping = bDidJump;
}

void ACharacter::ClearJumpInput(float DeltaTime)
{
	if (!bPressedJump)
	{
		bWasJumping = false;
		return;
	}
	JumpKeyHoldTime += DeltaTime;
	// With a maximum hold time of zero the press ends on its first tick. The next call then clears
	// bWasJumping.
	if (JumpKeyHoldTime >= GetJumpMaxHoldTime())
	{
		bPressedJump = false;
	}
}

void ACharacter::ResetJumpState()
{
	bPressedJump = false;
	bWasJumping = false;
	JumpKeyHoldTime = 0.0f;
	if (CharacterMovement != nullptr && !CharacterMovement->IsFalling())
	{
		JumpCurrentCount = 0;
	}
}

void ACharacter::OnMovementModeChanged(EMovementMode PrevMovementMode, uint8 PreviousCustomMode)
{
	// A jump changes the mode to falling while the key is still pressed, and resetting then would
	// cut the hold short. Other changes, such as landing, reset the state.
	if (!bPressedJump || CharacterMovement == nullptr || !CharacterMovement->IsFalling())
	{
		ResetJumpState();
	}
	MovementModeChangedDelegate.Broadcast(this, PrevMovementMode, PreviousCustomMode);
}
