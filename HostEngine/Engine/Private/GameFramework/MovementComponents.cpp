/*
 * Turns player input into character motion over a flat ground height taken from the world
 * settings. Each tick, TickComponent consumes the pawn's input, lets the character start a jump,
 * derives an acceleration and calls PerformMovement. That updates Velocity for the current mode,
 * moves UpdatedComponent, handles falling or landing and finally turns the character. An owning
 * client then sends the result to the server. Velocity, Acceleration and MovementMode are shared
 * by these steps, so their order matters.
 */
#include "Components/CapsuleComponent.h"
#include "Components/PrimitiveComponent.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/Controller.h"
#include "GameFramework/MovementComponent.h"
#include "GameFramework/PawnMovementComponent.h"
#include "GameFramework/WorldSettings.h"

namespace
{
	// Shorter time steps are treated as no time at all, both for a whole tick and for the
	// remainder in the braking loop.
	constexpr float MinTickTime = 1.e-6f;
	// While a braking deceleration applies, speeds at or below this become zero, so a stopping
	// character does not creep.
	constexpr float BrakeToStopVelocity = 10.f;
	constexpr float BrakingSubStepTime = 1.0f / 33.0f;
	// Height slack for deciding whether the feet are on the ground, so that small rounding errors
	// do not start a fall.
	constexpr float GroundTolerance = 0.5f;

	// Turns an angle toward another by the shorter way round, by at most DeltaRate degrees. From
	// 350 to 10 with a rate of 5, the plain gap of 340 is not under 180, so it turns upward by
	// min(20, 5) to 355. With a rate of 30 it adds 20, and 370 wraps to 10. A rate of 0 locks the
	// axis, and 360 or more jumps to the target.
	float FixedTurn(float Current, float Desired, float DeltaRate)
	{
		if (DeltaRate == 0.f)
		{
			return FRotator::ClampAxis(Current);
		}
		if (DeltaRate >= 360.f)
		{
			return FRotator::ClampAxis(Desired);
		}
		float Result = FRotator::ClampAxis(Current);
		Current = Result;
		Desired = FRotator::ClampAxis(Desired);
		if (Current > Desired)
		{
			Result = (Current - Desired < 180.f) ? Result - FMath::Min(Current - Desired, FMath::Abs(DeltaRate)) : Result + FMath::Min(Desired + 360.f - Current, FMath::Abs(DeltaRate));
		}
		else
		{
			Result = (Desired - Current < 180.f) ? Result + FMath::Min(Desired - Current, FMath::Abs(DeltaRate)) : Result - FMath::Min(Current + 360.f - Desired, FMath::Abs(DeltaRate));
		}
		return FRotator::ClampAxis(Result);
	}
}

UMovementComponent::UMovementComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	PrimaryComponentTick.TickGroup = TG_PrePhysics;
	PrimaryComponentTick.bCanEverTick = true;
	// Without this flag AActor::InitializeComponents would pass over the component and
	// InitializeComponent would not run.
	bWantsInitializeComponent = true;
	bAutoActivate = true;
}

void UMovementComponent::OnRegister()
{
	Super::OnRegister();
	if (UpdatedComponent == nullptr && bAutoRegisterUpdatedComponent && GetOwner() != nullptr)
	{
		SetUpdatedComponent(GetOwner()->GetRootComponent());
		return;
	}
	// Repeats the assignment on purpose. ACharacter sets UpdatedComponent directly in its
	// constructor, and only this call derives UpdatedPrimitive, PawnOwner and CharacterOwner from
	// it.
	SetUpdatedComponent(UpdatedComponent);
}

void UMovementComponent::InitializeComponent()
{
	Super::InitializeComponent();
	// A second chance for an owner that had no root yet when the component registered.
	if (UpdatedComponent == nullptr && bAutoRegisterUpdatedComponent && GetOwner() != nullptr)
	{
		SetUpdatedComponent(GetOwner()->GetRootComponent());
	}
}

void UMovementComponent::RegisterComponentTickFunctions(bool bRegister)
{
	Super::RegisterComponentTickFunctions(bRegister);
	AActor* Owner = GetOwner();
	if (bRegister && bTickBeforeOwner && PrimaryComponentTick.bCanEverTick && Owner != nullptr && Owner->CanEverTick())
	{
		// Makes the owner tick after this component, so its Tick sees the position already moved
		// this frame.
		Owner->PrimaryActorTick.AddPrerequisite(this, PrimaryComponentTick);
	}
}

void UMovementComponent::SetUpdatedComponent(USceneComponent* NewUpdatedComponent)
{
	UpdatedComponent = NewUpdatedComponent;
	// Null when the updated component is not a primitive, so users of UpdatedPrimitive must test
	// it separately from UpdatedComponent.
	UpdatedPrimitive = Cast<UPrimitiveComponent>(NewUpdatedComponent);
}

float UMovementComponent::GetGravityZ() const
{
	const UWorld* World = GetWorld();
	return World != nullptr ? World->GetGravityZ() : 0.f;
}

void UMovementComponent::StopMovementImmediately()
{
	Velocity = FVector::ZeroVector;
	UpdateComponentVelocity();
}

void UMovementComponent::UpdateComponentVelocity()
{
	if (UpdatedComponent != nullptr)
	{
		// Velocity is the working value; the component's copy is what others read, for example
		// through AActor::GetVelocity. Code that changes Velocity must call this to publish it.
		UpdatedComponent->ComponentVelocity = Velocity;
	}
}

// Delta is relative to the current world location, while NewRotation is absolute. True means there
// was a component to move, not that a sweep went the whole way.
bool UMovementComponent::MoveUpdatedComponent(const FVector& Delta, const FRotator& NewRotation, bool bSweep, FHitResult* OutHit, ETeleportType Teleport)
{
	if (UpdatedComponent == nullptr)
	{
		return false;
	}
	UpdatedComponent->SetWorldLocationAndRotation(UpdatedComponent->GetComponentLocation() + Delta, NewRotation, bSweep, OutHit, Teleport);
	return true;
}

UPawnMovementComponent::UPawnMovementComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
}

void UPawnMovementComponent::SetUpdatedComponent(USceneComponent* NewUpdatedComponent)
{
	Super::SetUpdatedComponent(NewUpdatedComponent);
	// The pawn is found through the moved component's owner, so clearing the component also cuts
	// off input: the methods below then return zero or do nothing.
	PawnOwner = NewUpdatedComponent != nullptr ? Cast<APawn>(NewUpdatedComponent->GetOwner()) : nullptr;
}

void UPawnMovementComponent::AddInputVector(FVector WorldVector, bool bForce)
{
	if (PawnOwner != nullptr)
	{
		PawnOwner->Internal_AddMovementInput(WorldVector, bForce);
	}
}

FVector UPawnMovementComponent::GetPendingInputVector() const
{
	return PawnOwner != nullptr ? PawnOwner->GetPendingMovementInputVector() : FVector::ZeroVector;
}

FVector UPawnMovementComponent::GetLastInputVector() const
{
	return PawnOwner != nullptr ? PawnOwner->GetLastMovementInputVector() : FVector::ZeroVector;
}

FVector UPawnMovementComponent::ConsumeInputVector()
{
	return PawnOwner != nullptr ? PawnOwner->Internal_ConsumeMovementInputVector() : FVector::ZeroVector;
}

bool UPawnMovementComponent::IsMoveInputIgnored() const
{
	return UpdatedComponent == nullptr || (PawnOwner != nullptr && PawnOwner->IsMoveInputIgnored());
}

UCharacterMovementComponent::UCharacterMovementComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
}

void UCharacterMovementComponent::SetUpdatedComponent(USceneComponent* NewUpdatedComponent)
{
	Super::SetUpdatedComponent(NewUpdatedComponent);
	CharacterOwner = Cast<ACharacter>(PawnOwner);
}

void UCharacterMovementComponent::BeginPlay()
{
	Super::BeginPlay();
	SetDefaultMovementMode();
}

void UCharacterMovementComponent::SetDefaultMovementMode()
{
	// Being in the default mode already means no new ground check and no snap. Without a character
	// owner the method always goes on.
	if (CharacterOwner != nullptr && MovementMode == DefaultLandMovementMode)
	{
		return;
	}
	SetMovementMode(DefaultLandMovementMode);
	if (!IsMovingOnGround() || UpdatedComponent == nullptr)
	{
		return;
	}
	const FVector Location = UpdatedComponent->GetComponentLocation();
	const float StandingZ = GetGroundHeight() + GetHalfHeight();
	// With ground at 0 and a half height of 88, the standing height is 88. At 100 the character
	// starts falling; at 88.4 it is within tolerance and snapped to 88. A start below the ground
	// is lifted to 88 as well.
	if (Location.Z > StandingZ + GroundTolerance)
	{
		SetMovementMode(MOVE_Falling);
		return;
	}
	UpdatedComponent->SetWorldLocation(FVector(Location.X, Location.Y, StandingZ));
}

void UCharacterMovementComponent::SetMovementMode(EMovementMode NewMovementMode, uint8 NewCustomMode)
{
	// The custom mode has meaning only with MOVE_Custom. Forcing it to 0 otherwise keeps a stale
	// number from reaching listeners as the previous custom mode.
	if (NewMovementMode != MOVE_Custom)
	{
		NewCustomMode = 0;
	}
	if (MovementMode == NewMovementMode && (NewMovementMode != MOVE_Custom || NewCustomMode == CustomMovementMode))
	{
		return;
	}
	const EMovementMode PrevMovementMode = MovementMode;
	const uint8 PrevCustomMode = CustomMovementMode;
	// Both fields change before the notification, so handlers read the new mode from the component
	// and get the old one as arguments. Setting the same mode again notifies nobody.
	MovementMode = NewMovementMode;
	CustomMovementMode = NewCustomMode;
	OnMovementModeChanged(PrevMovementMode, PrevCustomMode);
}

void UCharacterMovementComponent::OnMovementModeChanged(EMovementMode PreviousMovementMode, uint8 PreviousCustomMode)
{
	if (MovementMode == MOVE_Walking || MovementMode == MOVE_NavWalking)
	{
		Velocity.Z = 0.f;
	}
	else if (MovementMode == MOVE_Falling)
	{
		if (CharacterOwner != nullptr)
		{
			CharacterOwner->Falling();
		}
	}
	else if (MovementMode == MOVE_None)
	{
		Velocity = FVector::ZeroVector;
		Acceleration = FVector::ZeroVector;
		if (CharacterOwner != nullptr)
		{
			CharacterOwner->ResetJumpState();
		}
	}
	// The velocity adjusted above is published before the character broadcasts the change, so its
	// listeners read the matching value.
	UpdateComponentVelocity();
	if (CharacterOwner != nullptr)
	{
		CharacterOwner->OnMovementModeChanged(PreviousMovementMode, PreviousCustomMode);
	}
}

void UCharacterMovementComponent::DisableMovement()
{
	SetMovementMode(MOVE_None);
}

bool UCharacterMovementComponent::IsMovingOnGround() const
{
	return (MovementMode == MOVE_Walking || MovementMode == MOVE_NavWalking) && UpdatedComponent != nullptr;
}

bool UCharacterMovementComponent::IsCrouching() const
{
	return CharacterOwner != nullptr && CharacterOwner->bIsCrouched;
}

float UCharacterMovementComponent::GetMaxSpeed() const
{
	switch (MovementMode)
	{
	case MOVE_Walking:
	case MOVE_NavWalking: return IsCrouching() ? MaxWalkSpeedCrouched : MaxWalkSpeed;
	// Crouching slows only ground movement; in the air the full walking speed is the limit.
	case MOVE_Falling: return MaxWalkSpeed;
	case MOVE_Swimming: return MaxSwimSpeed;
	case MOVE_Flying: return MaxFlySpeed;
	case MOVE_Custom: return MaxCustomMovementSpeed;
	default: return 0.f;
	}
}

float UCharacterMovementComponent::GetMaxBrakingDeceleration() const
{
	switch (MovementMode)
	{
	case MOVE_Walking:
	case MOVE_NavWalking: return BrakingDecelerationWalking;
	case MOVE_Falling: return BrakingDecelerationFalling;
	case MOVE_Swimming: return BrakingDecelerationSwimming;
	case MOVE_Flying: return BrakingDecelerationFlying;
	// Modes without an entry brake with 0. MOVE_Custom is one of them, although it does have a
	// maximum speed.
	default: return 0.f;
	}
}

float UCharacterMovementComponent::GetGravityZ() const
{
	return Super::GetGravityZ() * GravityScale;
}

bool UCharacterMovementComponent::IsJumpAllowed() const
{
	// Falling is allowed so that jumps in the air and held jumps can work. Their number and
	// duration are limited by the character's CanJump.
	return CanEverJump() && (IsMovingOnGround() || IsFalling());
}

bool UCharacterMovementComponent::DoJump(bool bReplayingMoves)
{
	(void)bReplayingMoves;
	if (CharacterOwner == nullptr || !CharacterOwner->CanJump())
	{
		return false;
	}
	// The upward velocity is set before the mode changes, so listeners of the change see it.
	Velocity.Z = FMath::Max(Velocity.Z, JumpZVelocity);
	// Changes nothing when the character is already falling, so a jump in the air or a held jump
	// only renews the velocity and sends no second notification.
	SetMovementMode(MOVE_Falling);
	return true;
}

void UCharacterMovementComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	// Taken before the early returns, so input given while movement is blocked does not pile up
	// and take effect later.
	const FVector InputVector = ConsumeInputVector();
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	// The negated comparison also rejects a NaN time step, which a plain less-than test would let
	// through. Simulated proxies stop here as well, since they do not move themselves.
	if (CharacterOwner == nullptr || UpdatedComponent == nullptr || !(DeltaTime >= MinTickTime) || CharacterOwner->GetLocalRole() <= ROLE_SimulatedProxy)
	{
		return;
	}
	const bool bHasController = CharacterOwner->GetController() != nullptr;
	// A character driven from another machine is not simulated here; on the server its position
	// comes in through ServerMove. One without a controller moves only if
	// bRunPhysicsWithNoController is set.
	if (!CharacterOwner->IsLocallyControlled() && (bHasController || !bRunPhysicsWithNoController))
	{
		return;
	}
	// Runs before PerformMovement, so a jump pressed now moves the character in this tick.
	// ClearJumpInput comes after it, so a new press gets at least one attempt before it can
	// expire.
	CharacterOwner->CheckJumpInput(DeltaTime);
	FVector Input = InputVector;
	if (IsMovingOnGround() || IsFalling())
	{
		Input.Z = 0.f;
	}
	// Limiting the length to 1 keeps diagonals from being faster: (1, 1, 0) is scaled down to unit
	// length. A half input such as (0.5, 0, 0) stays half, giving an AnalogInputModifier of 0.5
	// and so half the top speed.
	Acceleration = Input.GetClampedToMaxSize(1.0f) * GetMaxAcceleration();
	AnalogInputModifier = GetMaxAcceleration() > SMALL_NUMBER ? FMath::Clamp(Acceleration.Size() / GetMaxAcceleration(), 0.f, 1.f) : 0.f;
	CharacterOwner->ClearJumpInput(DeltaTime);
	PerformMovement(DeltaTime);
	// An owning client moves itself and tells the server where it went.
	if (CharacterOwner->GetLocalRole() == ROLE_AutonomousProxy)
	{
		SendMoveToServer();
	}
}

void UCharacterMovementComponent::SendMoveToServer()
{
	const AController* Controller = CharacterOwner->GetController();
	const FVector Location = UpdatedComponent->GetComponentLocation();
	const FRotator Rotation = Controller != nullptr ? Controller->GetControlRotation() : CharacterOwner->GetActorRotation();
	// Compares with the last values sent, not with the last frame, so a slow drift adds up until
	// it passes 0.01 and is sent. bHasSentMove makes sure the first move goes out even if it
	// equals the initial values.
	if (bHasSentMove && Location.Equals(LastSentLocation, 0.01f) && Velocity.Equals(LastSentVelocity, 0.01f) && Rotation.Equals(LastSentRotation, 0.01f))
	{
		return;
	}
	bHasSentMove = true;
	LastSentLocation = Location;
	LastSentVelocity = Velocity;
	LastSentRotation = Rotation;
	CharacterOwner->ServerMove(Location, Velocity, Rotation);
}

void UCharacterMovementComponent::PerformMovement(float DeltaTime)
{
	switch (MovementMode)
	{
	case MOVE_Walking:
	case MOVE_NavWalking:
		if (!IsOnGroundPlane())
		{
			SetMovementMode(MOVE_Falling);
			// Runs the same tick again as a fall, so the time step is not lost when the character
			// leaves the ground.
			PerformMovement(DeltaTime);
			return;
		}
		CalcVelocity(DeltaTime, GroundFriction, false, GetMaxBrakingDeceleration());
		Velocity.Z = 0.f;
		MoveAlongVelocity(DeltaTime);
		break;
	case MOVE_Falling:
	{
		const FVector FullAcceleration = Acceleration;
		// In the air only the horizontal part steers, scaled by AirControl. The full value is put
		// back after CalcVelocity because PhysicsRotation takes its direction from it.
		Acceleration = FVector(Acceleration.X, Acceleration.Y, 0.f) * AirControl;
		const float VelocityZ = Velocity.Z;
		// Vertical speed is set aside so that the speed limit and braking in CalcVelocity act on
		// horizontal motion only; otherwise a long fall would be capped at walking speed.
		Velocity.Z = 0.f;
		CalcVelocity(DeltaTime, 0.f, false, GetMaxBrakingDeceleration());
		Acceleration = FullAcceleration;
		// The new speed is used for this tick's move. From 420 with gravity -980 and a step of 0.1
		// it becomes 322, so the character rises 32.2.
		Velocity.Z = VelocityZ + GetGravityZ() * DeltaTime;
		MoveAlongVelocity(DeltaTime);
		// The character must have stopped rising. Otherwise a short first step of a jump, still
		// within the ground tolerance, would land it again at once.
		if (Velocity.Z <= 0.f && IsOnGroundPlane())
		{
			ProcessLanded();
		}
		break;
	}
	case MOVE_Swimming:
	case MOVE_Flying:
		CalcVelocity(DeltaTime, 0.f, true, GetMaxBrakingDeceleration());
		MoveAlongVelocity(DeltaTime);
		break;
	default:
		return;
	}
	UpdateComponentVelocity();
	PhysicsRotation(DeltaTime);
}

bool UCharacterMovementComponent::IsExceedingMaxSpeed(float MaxSpeed) const
{
	MaxSpeed = FMath::Max(0.f, MaxSpeed);
	// The 1.01 applies to squared speed, which allows about half a percent: with a limit of 600,
	// speeds up to about 603 do not count as exceeding it.
	return Velocity.SizeSquared() > MaxSpeed * MaxSpeed * 1.01f;
}

// Updates Velocity in two stages. First it brakes, if there is no input or the speed is above the
// limit, or else lets friction turn the motion toward the input. Then it adds the acceleration and
// caps the speed. The move itself is left to MoveAlongVelocity.
void UCharacterMovementComponent::CalcVelocity(float DeltaTime, float Friction, bool bFluid, float BrakingDeceleration)
{
	if (DeltaTime < MinTickTime)
	{
		return;
	}
	Friction = FMath::Max(0.f, Friction);
	const float MaxSpeed = GetMaxSpeed();
	const float MaxInputSpeed = MaxSpeed * AnalogInputModifier;
	const bool bZeroAcceleration = Acceleration.IsZero();
	const bool bVelocityOverMax = IsExceedingMaxSpeed(MaxSpeed);
	if (bZeroAcceleration || bVelocityOverMax)
	{
		const FVector OldVelocity = Velocity;
		ApplyVelocityBraking(DeltaTime, Friction, BrakingDeceleration);
		if (bVelocityOverMax && Velocity.SizeSquared() < MaxSpeed * MaxSpeed && FVector::DotProduct(Acceleration, OldVelocity) > 0.0f)
		{
			// Braking from above the limit may overshoot below it in one step. If the input still
			// pushes forward, the speed is set to exactly the limit, so the character does not dip
			// and speed up again.
			Velocity = OldVelocity.GetSafeNormal() * MaxSpeed;
		}
	}
	else
	{
		const FVector AccelDir = Acceleration.GetSafeNormal();
		const float VelSize = Velocity.Size();
		// Friction pulls the velocity toward the input direction. Moving at (100, 0) with input
		// along (0, 1), a friction of 8 and a step of 0.05 give a factor of 0.4 and a result of
		// (60, 40). The factor is capped at 1 so that a long step cannot overshoot.
		Velocity = Velocity - (Velocity - AccelDir * VelSize) * FMath::Min(DeltaTime * Friction, 1.f);
	}
	if (bFluid)
	{
		Velocity = Velocity * (1.f - FMath::Min(Friction * DeltaTime, 1.f));
	}
	if (!bZeroAcceleration)
	{
		// A speed already above what the input allows becomes the cap, so acceleration cannot add
		// to it but it is not cut abruptly either. At 400 with an input limit of 300, the cap is
		// 400.
		const float NewMaxInputSpeed = IsExceedingMaxSpeed(MaxInputSpeed) ? Velocity.Size() : MaxInputSpeed;
		Velocity += Acceleration * DeltaTime;
		Velocity = Velocity.GetClampedToMaxSize(NewMaxInputSpeed);
	}
}

void UCharacterMovementComponent::ApplyVelocityBraking(float DeltaTime, float Friction, float BrakingDeceleration)
{
	if (Velocity.IsZero() || DeltaTime < MinTickTime)
	{
		return;
	}
	Friction = FMath::Max(0.f, Friction * FMath::Max(0.f, BrakingFrictionFactor));
	BrakingDeceleration = FMath::Max(0.f, BrakingDeceleration);
	const bool bZeroFriction = Friction == 0.f;
	const bool bZeroBraking = BrakingDeceleration == 0.f;
	if (bZeroFriction && bZeroBraking)
	{
		return;
	}
	const FVector OldVelocity = Velocity;
	// The braking direction is fixed from the starting velocity, which is why the loop below must
	// stop as soon as the motion turns against it.
	const FVector RevAccel = bZeroBraking ? FVector::ZeroVector : Velocity.GetSafeNormal() * -BrakingDeceleration;
	float RemainingTime = DeltaTime;
	while (RemainingTime >= MinTickTime)
	{
		// Friction depends on the current speed, so long steps are split for accuracy; constant
		// braking alone needs one step. A tick of 0.1 runs as about 0.030, 0.030, 0.020 and 0.020.
		const float Step = (RemainingTime > BrakingSubStepTime && !bZeroFriction) ? FMath::Min(BrakingSubStepTime, RemainingTime * 0.5f) : RemainingTime;
		RemainingTime -= Step;
		Velocity = Velocity + (Velocity * -Friction + RevAccel) * Step;
		// Braking may stop the motion but not reverse it. From 100 with a deceleration of 2048, no
		// friction and a step of 0.1, the result would be about -105, so it becomes zero.
		if (FVector::DotProduct(Velocity, OldVelocity) <= 0.f)
		{
			Velocity = FVector::ZeroVector;
			return;
		}
	}
	const float SizeSquared = Velocity.SizeSquared();
	if (SizeSquared <= KINDA_SMALL_NUMBER || (!bZeroBraking && SizeSquared <= BrakeToStopVelocity * BrakeToStopVelocity))
	{
		Velocity = FVector::ZeroVector;
	}
}

FRotator UCharacterMovementComponent::ComputeOrientToMovementRotation(const FRotator& CurrentRotation, float DeltaTime) const
{
	(void)DeltaTime;
	// Without input there is no direction to face, so the character keeps its rotation instead of
	// turning to a default one.
	if (Acceleration.SizeSquared() < KINDA_SMALL_NUMBER)
	{
		return CurrentRotation;
	}
	return Acceleration.GetSafeNormal().Rotation();
}

void UCharacterMovementComponent::PhysicsRotation(float DeltaTime)
{
	if (!(bOrientRotationToMovement || bUseControllerDesiredRotation) || UpdatedComponent == nullptr || CharacterOwner == nullptr)
	{
		return;
	}
	const FRotator CurrentRotation = UpdatedComponent->GetComponentRotation();
	FRotator DesiredRotation = CurrentRotation;
	// Facing the movement wins when both options are on; the controller's rotation is used only if
	// this one is off.
	if (bOrientRotationToMovement)
	{
		DesiredRotation = ComputeOrientToMovementRotation(CurrentRotation, DeltaTime);
	}
	else if (const AController* Controller = CharacterOwner->GetController())
	{
		DesiredRotation = Controller->GetControlRotation();
	}
	if (IsMovingOnGround() || IsFalling())
	{
		// On the ground or falling the character stays upright and only its yaw follows the
		// target.
		DesiredRotation.Pitch = 0.f;
		DesiredRotation.Roll = 0.f;
	}
	// A negative rate means an instant turn, as 360 makes FixedTurn jump to the target. A rate of
	// 540 at 60 ticks per second allows 9 degrees per tick.
	const auto Rate = [DeltaTime](float AxisRate) { return AxisRate >= 0.f ? AxisRate * DeltaTime : 360.f; };
	const FRotator NewRotation(FixedTurn(CurrentRotation.Pitch, DesiredRotation.Pitch, Rate(RotationRate.Pitch)), FixedTurn(CurrentRotation.Yaw, DesiredRotation.Yaw, Rate(RotationRate.Yaw)),
		FixedTurn(CurrentRotation.Roll, DesiredRotation.Roll, Rate(RotationRate.Roll)));
	MoveUpdatedComponent(FVector::ZeroVector, NewRotation, false);
}

float UCharacterMovementComponent::GetGroundHeight() const
{
	const UWorld* World = GetWorld();
	const AWorldSettings* Settings = World != nullptr ? World->GetWorldSettings() : nullptr;
	return Settings != nullptr ? Settings->HostGroundHeight : 0.f;
}

float UCharacterMovementComponent::GetHalfHeight() const
{
	const UCapsuleComponent* Capsule = CharacterOwner != nullptr ? CharacterOwner->GetCapsuleComponent() : nullptr;
	// Half heights are scaled, so resizing the actor moves its standing height too. Without a
	// capsule the component's location itself counts as the feet.
	return Capsule != nullptr ? Capsule->GetScaledCapsuleHalfHeight() : 0.f;
}

bool UCharacterMovementComponent::IsOnGroundPlane() const
{
	// The feet are half a height below the component's centre. With ground at 0 and a half height
	// of 88, a centre at 88.4 is on the ground and one at 89 is not. Anything lower also counts,
	// so a fast fall that passes the plane still lands.
	return UpdatedComponent != nullptr && UpdatedComponent->GetComponentLocation().Z - GetHalfHeight() <= GetGroundHeight() + GroundTolerance;
}

void UCharacterMovementComponent::MoveAlongVelocity(float DeltaTime)
{
	FVector Delta = Velocity * DeltaTime;
	if (IsMovingOnGround())
	{
		const FVector Location = UpdatedComponent->GetComponentLocation();
		// Ground movement ignores vertical velocity and corrects the height instead: from 88.4
		// with a standing height of 88, Delta.Z is -0.4. This also follows a ground height that
		// changes within tolerance or upward.
		Delta.Z = GetGroundHeight() + GetHalfHeight() - Location.Z;
	}
	MoveUpdatedComponent(Delta, UpdatedComponent->GetComponentRotation(), false);
}

void UCharacterMovementComponent::ProcessLanded()
{
	const FVector Location = UpdatedComponent->GetComponentLocation();
	const float StandingZ = GetGroundHeight() + GetHalfHeight();
	// The character is put at standing height before Landed is called, so handlers see it on the
	// ground and not slightly below it.
	UpdatedComponent->SetWorldLocation(FVector(Location.X, Location.Y, StandingZ));
	// No trace was made, so the hit is filled in by hand as an upward-facing contact on the ground
	// plane. It names no component or actor.
	FHitResult Hit(Location, FVector(Location.X, Location.Y, StandingZ));
	Hit.bBlockingHit = true;
	Hit.ImpactNormal = FVector(0.f, 0.f, 1.f);
	Hit.Normal = Hit.ImpactNormal;
	Hit.Location = FVector(Location.X, Location.Y, StandingZ);
	Hit.ImpactPoint = FVector(Location.X, Location.Y, GetGroundHeight());
	CharacterOwner->Landed(Hit);
	// A Landed handler may have changed the mode already, and that choice is kept. Otherwise the
	// default ground mode is set, which also clears the vertical velocity if it is a walking mode.
	if (IsFalling())
	{
		SetMovementMode(DefaultLandMovementMode);
	}
}
