#include "PellmoorNeedsComponent.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"
#include "PellmoorNeedsRules.h"

namespace
{
	/** Speed changes up to this are taken as the component's own writes, not as someone else's. */
	constexpr float SpeedTolerance = 0.01f;

	/** Sprinting means moving faster than the walking reference by this factor plus SprintSpeedMargin. */
	constexpr float SprintSpeedFactor = 1.05f;
	constexpr float SprintSpeedMargin = 1.f;

	constexpr float SecondsPerMinute = 60.f;

	/** Writes Target unless the speed is already within the tolerance of it. */
	void WriteSpeed(float& Speed, float Target)
	{
		if (FMath::Abs(Target - Speed) > SpeedTolerance)
		{
			Speed = Target;
		}
	}

	/** Takes the current speed as the unscaled one when nothing was applied yet or someone else changed it since. */
	void AdoptOutsideSpeed(float Current, float Applied, float& Unscaled)
	{
		if (Applied < 0.f || FMath::Abs(Current - Applied) > SpeedTolerance)
		{
			Unscaled = Current;
		}
	}

	/** Puts the unscaled speed back unless someone else changed the speed since it was applied. */
	void RestoreSpeed(float& Speed, float Applied, float Unscaled)
	{
		if (Applied >= 0.f && FMath::Abs(Speed - Applied) <= SpeedTolerance)
		{
			Speed = Unscaled;
		}
	}

	/**
	 * On the server, a pawn that a remote player drives: its sprint flag arrives from that player's machine, so the
	 * flag alone must not decide that it is not sprinting.
	 */
	bool IsDrivenByRemotePlayer(const APawn& Pawn)
	{
		return Pawn.GetLocalRole() == ROLE_Authority && Pawn.IsPlayerControlled() && !Pawn.IsLocallyControlled();
	}
}

APawn* UPellmoorNeedsComponent::GetOwnerPawn() const
{
	// What the owner is does not change; a controller's pawn does, so it is asked each time.
	AActor* Owner = GetOwner();
	if (Owner != CachedOwner)
	{
		CachedOwner = Owner;
		CachedOwnerPawn = Cast<APawn>(Owner);
		CachedOwnerCharacter = Cast<ACharacter>(CachedOwnerPawn);
		CachedOwnerController = CachedOwnerPawn ? nullptr : Cast<AController>(Owner);
	}
	if (CachedOwnerPawn)
	{
		return CachedOwnerPawn;
	}
	return CachedOwnerController ? CachedOwnerController->GetPawn() : nullptr;
}

ACharacter* UPellmoorNeedsComponent::GetOwnerCharacter() const
{
	APawn* Pawn = GetOwnerPawn();
	if (!Pawn)
	{
		return nullptr;
	}
	if (Pawn == CachedOwnerPawn)
	{
		return CachedOwnerCharacter;
	}
	if (CachedPawn.Get() != Pawn)
	{
		CachedPawn = Pawn;
		CachedCharacter = Cast<ACharacter>(Pawn);
	}
	return CachedCharacter;
}

UCharacterMovementComponent* UPellmoorNeedsComponent::GetCharacterMovementOfOwner() const
{
	const ACharacter* Character = GetOwnerCharacter();
	return Character ? Character->GetCharacterMovement() : nullptr;
}

bool UPellmoorNeedsComponent::IsSprinting() const
{
	return ComputeSprinting(FindActiveStaminaIndex());
}

bool UPellmoorNeedsComponent::ComputeSprinting(int32 StaminaIndex) const
{
	if (bDead || bExhausted || StaminaIndex == INDEX_NONE)
	{
		return false;
	}
	const APawn* Pawn = GetOwnerPawn();
	if (!Pawn)
	{
		return false;
	}
	const UCharacterMovementComponent* Movement = GetCharacterMovementOfOwner();
	const float Reference = WalkSpeed > 0.f ? WalkSpeed : BaseWalkSpeed;
	// Without a request only the detection finds a sprint, and it needs a movement component, a walking speed to
	// compare with and, in Manual detection, a pawn a remote player drives: asked before the velocity, which searches.
	const bool bDetectable = Movement && Reference > 0.f
		&& (SprintDetection != EPellmoorNeedsSprintDetection::Manual || IsDrivenByRemotePlayer(*Pawn));
	if (!bSprintRequested && !bDetectable)
	{
		return false;
	}
	const float Speed = Pawn->GetVelocity().Size2D();
	if (!(Speed >= MinSprintSpeed))
	{
		return false;
	}
	if (Movement && !Movement->IsMovingOnGround())
	{
		return false;
	}
	if (bSprintRequested)
	{
		return true;
	}
	return Speed > Reference * NetSpeedMultiplier * SprintSpeedFactor + SprintSpeedMargin;
}

void UPellmoorNeedsComponent::AddSprintDrain(int32 StaminaIndex)
{
	// A rate that is not a number drains nothing instead of freezing the stamina need for the step.
	if (StaminaIndex != INDEX_NONE && FMath::IsFinite(SprintStaminaPerSecond) && ComputeSprinting(StaminaIndex))
	{
		RuntimeStates[StaminaIndex].Drain += SprintStaminaPerSecond * SecondsPerMinute;
	}
}

bool UPellmoorNeedsComponent::CanSprint() const
{
	if (bDead || bExhausted)
	{
		return false;
	}
	const int32 Index = FindActiveNeedIndex(StaminaNeed);
	return Index == INDEX_NONE || !PellmoorNeedsRules::IsAtMinimum(NeedList[Index]);
}

bool UPellmoorNeedsComponent::CanJump() const
{
	if (bDead)
	{
		return false;
	}
	const int32 Index = FindActiveNeedIndex(StaminaNeed);
	const float Cost = GetJumpStaminaCost();
	if (!bBlockJumpWithoutStamina || Index == INDEX_NONE || Cost <= 0.f)
	{
		return true;
	}
	return NeedList[Index].Value - NeedList[Index].MinValue >= Cost - PellmoorNeedsRules::Tolerance;
}

bool UPellmoorNeedsComponent::IsExhausted() const
{
	return bExhausted;
}

float UPellmoorNeedsComponent::GetMovementSpeedMultiplier() const
{
	return NetSpeedMultiplier;
}

bool UPellmoorNeedsComponent::ConsumeStamina(float Amount)
{
	if (!PassesAuthorityGuard(TEXT("ConsumeStamina")))
	{
		return false;
	}
	// An amount that is not a number would empty the need; it is refused like one that cannot be paid.
	if (bDead || FMath::IsNaN(Amount))
	{
		return false;
	}
	const int32 Index = FindActiveNeedIndex(StaminaNeed);
	if (Index == INDEX_NONE || Amount <= 0.f)
	{
		return true;
	}
	if (NeedList[Index].Value - NeedList[Index].MinValue < Amount - PellmoorNeedsRules::Tolerance)
	{
		return false;
	}
	SpendStamina(Index, Amount);
	return true;
}

void UPellmoorNeedsComponent::SpendStamina(int32 Index, float Amount)
{
	SyncNeedState();
	RuntimeStates[Index].LastDrainTime = Clock;
	SetValue(Index, NeedList[Index].Value - Amount);
	UpdateNetValue(Index, true);
	FlushEvents();
}

float UPellmoorNeedsComponent::GetJumpStaminaCost() const
{
	return FMath::IsFinite(JumpStaminaCost) && JumpStaminaCost > 0.f ? JumpStaminaCost : 0.f;
}

void UPellmoorNeedsComponent::SetSprinting(bool bSprinting)
{
	bSprintRequested = bSprinting;
	const AActor* Owner = GetOwner();
	if (Owner && Owner->GetLocalRole() != ROLE_Authority && GetOwnerRole() == ROLE_AutonomousProxy)
	{
		ServerSetSprinting(bSprinting);
	}
}

void UPellmoorNeedsComponent::ServerSetSprinting_Implementation(bool bSprinting)
{
	bSprintRequested = bSprinting;
}

void UPellmoorNeedsComponent::HandleMovementModeChanged(ACharacter* Character, EMovementMode PrevMovementMode, uint8)
{
	const float Cost = GetJumpStaminaCost();
	const AActor* Owner = GetOwner();
	if (!Character || bDead || Cost <= 0.f || !Owner || Owner->GetLocalRole() != ROLE_Authority)
	{
		return;
	}
	const UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
	if (!Movement || Movement->MovementMode != MOVE_Falling)
	{
		return;
	}
	// Only a jump off the ground costs stamina: not a walk off a ledge, not a jump from falling or swimming.
	const bool bLeftGround = PrevMovementMode == MOVE_Walking || PrevMovementMode == MOVE_NavWalking;
	if (!bLeftGround || !Character->bPressedJump || !(Movement->Velocity.Z > 0.f))
	{
		return;
	}
	const int32 Index = FindActiveNeedIndex(StaminaNeed);
	if (Index != INDEX_NONE)
	{
		SpendStamina(Index, Cost);
	}
}

void UPellmoorNeedsComponent::ApplyMovementSpeed()
{
	UCharacterMovementComponent* Movement = GetCharacterMovementOfOwner();
	if (Movement != BoundMovementComponent.Get())
	{
		RestoreMovementSpeed();
		BoundMovementComponent = Movement;
		if (!Movement)
		{
			return;
		}
		if (!(BaseWalkSpeed > 0.f))
		{
			BaseWalkSpeed = Movement->MaxWalkSpeed;
		}
	}
	else if (!Movement)
	{
		return;
	}

	AdoptOutsideSpeed(Movement->MaxWalkSpeed, AppliedWalkSpeed, UnscaledWalkSpeed);
	AdoptOutsideSpeed(Movement->MaxWalkSpeedCrouched, AppliedCrouchSpeed, UnscaledCrouchSpeed);
	const float Factor = bApplyMovementSpeed ? NetSpeedMultiplier : 1.f;
	WriteSpeed(Movement->MaxWalkSpeed, Factor * UnscaledWalkSpeed);
	WriteSpeed(Movement->MaxWalkSpeedCrouched, Factor * UnscaledCrouchSpeed);
	AppliedWalkSpeed = Movement->MaxWalkSpeed;
	AppliedCrouchSpeed = Movement->MaxWalkSpeedCrouched;
}

void UPellmoorNeedsComponent::RestoreMovementSpeed()
{
	if (UCharacterMovementComponent* Movement = BoundMovementComponent.Get())
	{
		RestoreSpeed(Movement->MaxWalkSpeed, AppliedWalkSpeed, UnscaledWalkSpeed);
		RestoreSpeed(Movement->MaxWalkSpeedCrouched, AppliedCrouchSpeed, UnscaledCrouchSpeed);
	}
	BoundMovementComponent.Reset();
	AppliedWalkSpeed = -1.f;
	AppliedCrouchSpeed = -1.f;
}

void UPellmoorNeedsComponent::UpdateExhaustion(int32 StaminaIndex)
{
	if (StaminaIndex == INDEX_NONE)
	{
		// Exhaustion cannot outlive the stamina need, however that need went away.
		if (bExhausted)
		{
			EndExhaustion();
		}
		return;
	}
	const FPellmoorNeedsDefinition& Stamina = NeedList[StaminaIndex];
	if (!bExhausted && PellmoorNeedsRules::IsAtMinimum(Stamina))
	{
		bExhausted = true;
		bLastExhausted = true;
		QueueEvent(EPellmoorNeedsEventKind::ExhaustedChanged, NAME_None, 1.f);
		bSprintRequested = false;
	}
	else if (bExhausted && PellmoorNeedsRules::FillFraction(Stamina) >= ExhaustedRecoverPercent)
	{
		EndExhaustion();
	}
}

void UPellmoorNeedsComponent::EndExhaustion()
{
	bExhausted = false;
	bLastExhausted = false;
	QueueEvent(EPellmoorNeedsEventKind::ExhaustedChanged, NAME_None, 0.f);
}

float UPellmoorNeedsComponent::ComputeSpeedMultiplier()
{
	if (bDead)
	{
		return 1.f;
	}
	const FPellmoorNeedsThresholdSums& Sums = WalkThresholds();
	FPellmoorNeedsSpeedKey Key;
	Key.Thresholds = Sums.Key;
	Key.Effects = MakeEffectKey();
	if (Key == SpeedKey)
	{
		return CachedSpeedMultiplier;
	}
	const float Factor = ApplyEffectSpeedFactors(Sums.SpeedFactor);
	CachedSpeedMultiplier = Factor >= 0.f ? Factor : 0.f;
	SpeedKey = Key;
	return CachedSpeedMultiplier;
}
