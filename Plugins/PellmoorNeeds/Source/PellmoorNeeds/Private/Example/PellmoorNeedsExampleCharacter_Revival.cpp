#include "Example/PellmoorNeedsExampleCharacter.h"

#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "PellmoorNeedsComponent.h"
#include "TimerManager.h"

namespace
{
constexpr float MinReviveDelay = 0.1f;
} // namespace

void APellmoorNeedsExampleCharacter::HandleNeedsDeath(AActor* Killer)
{
	(void)Killer;
	const bool bWasSprinting = bSprintActive;
	bSprintKeyHeld = false;
	bSprintToggled = false;
	UCharacterMovementComponent* Movement = GetCharacterMovement();
	// The needs component ends its own sprint request on death; neither it nor the server is told.
	if (bWasSprinting)
	{
		bSprintActive = false;
		if (Movement != nullptr)
		{
			Movement->MaxWalkSpeed = WalkSpeed;
		}
	}
	if (Movement != nullptr)
	{
		Movement->DisableMovement();
	}
	if (HasAuthority() && bAutoRevive && GetWorld() != nullptr)
	{
		// A delay that is not a number falls back to the shortest one.
		const float Delay = FMath::Max(ReviveDelay, MinReviveDelay);
		GetWorldTimerManager().SetTimer(ReviveTimerHandle, this, &APellmoorNeedsExampleCharacter::ReviveTimerElapsed, Delay, false);
	}
}

void APellmoorNeedsExampleCharacter::ReviveTimerElapsed()
{
	if (Needs != nullptr && Needs->IsDead())
	{
		Needs->Revive(1.f, true);
	}
}

void APellmoorNeedsExampleCharacter::HandleNeedsRevived()
{
	if (UCharacterMovementComponent* Movement = GetCharacterMovement())
	{
		Movement->SetMovementMode(MOVE_Walking, 0);
	}
}
