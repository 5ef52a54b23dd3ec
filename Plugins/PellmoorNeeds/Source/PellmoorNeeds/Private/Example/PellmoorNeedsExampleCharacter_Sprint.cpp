/*
 * Turns sprint input into walk speed and needs state. The key handlers only set flags;
 * UpdateSprint weighs them against movement, death and the needs, and calls SetSprintState when
 * the result changes. An owning client also reports the change to the server, which checks the
 * needs again.
 */
#include "Example/PellmoorNeedsExampleCharacter.h"

#include "GameFramework/CharacterMovementComponent.h"
#include "PellmoorNeedsComponent.h"

namespace
{
// Squared horizontal speed above which the character counts as moving (10 units per second).
constexpr float MovingSpeedSquared = 100.f;
constexpr float PendingInputThreshold = 0.0001f;
} // namespace

void APellmoorNeedsExampleCharacter::StartSprint()
{
	bSprintKeyHeld = true;
}

void APellmoorNeedsExampleCharacter::StopSprint()
{
	bSprintKeyHeld = false;
}

void APellmoorNeedsExampleCharacter::ToggleSprint()
{
	// Shares the flag with the shift key, so a click while shift is held turns sprinting off.
	bSprintKeyHeld = !bSprintKeyHeld;
	bSprintToggled = bSprintKeyHeld;
}

bool APellmoorNeedsExampleCharacter::IsSprintActive() const
{
	return bSprintActive;
}

void APellmoorNeedsExampleCharacter::UpdateSprint(bool bDead)
{
	const FVector Velocity = GetVelocity();
	const FVector Pending = GetPendingMovementInputVector();
	const bool bMoving = Velocity.X * Velocity.X + Velocity.Y * Velocity.Y > MovingSpeedSquared || FMath::Abs(Pending.X) > PendingInputThreshold ||
		FMath::Abs(Pending.Y) > PendingInputThreshold || FMath::Abs(Pending.Z) > PendingInputThreshold;
	// A toggle has no key release to end it, so standing still does; a held key survives a stop.
	if (bSprintToggled && !bMoving)
	{
		bSprintKeyHeld = false;
		bSprintToggled = false;
	}
	const bool bCan = !bDead && (Needs == nullptr || Needs->CanSprint());
	if (IsLocallyControlled())
	{
		const bool bWant = bSprintKeyHeld && bCan && bMoving;
		if (bWant != bSprintActive)
		{
			SetSprintState(bWant);
		}
		return;
	}
	// A remote player's sprint starts only through its request; the server ends it when the needs forbid it.
	if (bSprintActive && !bCan)
	{
		SetSprintState(false);
	}
}

void APellmoorNeedsExampleCharacter::SetSprintState(bool bSprint)
{
	bSprintActive = bSprint;
	if (UCharacterMovementComponent* Movement = GetCharacterMovement())
	{
		Movement->MaxWalkSpeed = bSprint ? SprintSpeed : WalkSpeed;
	}
	if (Needs != nullptr)
	{
		Needs->SetSprinting(bSprint);
	}
	if (!HasAuthority() && IsLocallyControlled())
	{
		ServerSetSprint(bSprint);
	}
}

void APellmoorNeedsExampleCharacter::ServerSetSprint_Implementation(bool bSprint)
{
	// A refused request still runs SetSprintState(false), which puts the server's walk speed back
	// to WalkSpeed.
	SetSprintState(bSprint && (Needs == nullptr || Needs->CanSprint()));
}
