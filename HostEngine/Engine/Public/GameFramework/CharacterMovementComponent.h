#pragma once

#include "CoreMinimal.h"
#include "GameFramework/PawnMovementComponent.h"
#include "CharacterMovementComponent.generated.h"

class ACharacter;

// Walking, falling, swimming and flying for a character. The host walks on a flat ground plane (the world
// settings' ground height) under gravity and does not collide with other geometry.
UCLASS()
class ENGINE_API UCharacterMovementComponent : public UPawnMovementComponent
{
	GENERATED_BODY()

public:
	UCharacterMovementComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	float GravityScale = 1.f;

	UPROPERTY()
	float JumpZVelocity = 420.f;

	UPROPERTY()
	float MaxWalkSpeed = 600.f;

	UPROPERTY()
	float MaxWalkSpeedCrouched = 300.f;

	UPROPERTY()
	float MaxSwimSpeed = 300.f;

	UPROPERTY()
	float MaxFlySpeed = 600.f;

	UPROPERTY()
	float MaxCustomMovementSpeed = 600.f;

	UPROPERTY()
	float MaxAcceleration = 2048.f;

	UPROPERTY()
	float GroundFriction = 8.f;

	UPROPERTY()
	float BrakingFrictionFactor = 2.f;

	UPROPERTY()
	float BrakingDecelerationWalking = 2048.f;

	UPROPERTY()
	float BrakingDecelerationFalling = 0.f;

	UPROPERTY()
	float BrakingDecelerationSwimming = 0.f;

	UPROPERTY()
	float BrakingDecelerationFlying = 0.f;

	UPROPERTY()
	float AirControl = 0.05f;

	// Characters without a controller stay where they are unless this is set.
	UPROPERTY()
	bool bRunPhysicsWithNoController = false;

	UPROPERTY()
	bool bOrientRotationToMovement = false;

	UPROPERTY()
	bool bUseControllerDesiredRotation = false;

	// Degrees per second the character turns with when it orients itself.
	UPROPERTY()
	FRotator RotationRate = FRotator(0.f, 360.f, 0.f);

	UPROPERTY()
	TEnumAsByte<EMovementMode> MovementMode = MOVE_None;

	UPROPERTY()
	uint8 CustomMovementMode = 0;

	UPROPERTY()
	TEnumAsByte<EMovementMode> DefaultLandMovementMode = MOVE_Walking;

	UPROPERTY()
	TEnumAsByte<EMovementMode> DefaultWaterMovementMode = MOVE_Swimming;

	virtual void BeginPlay() override;
	virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
	virtual void SetUpdatedComponent(USceneComponent* NewUpdatedComponent) override;

	ACharacter* GetCharacterOwner() const { return CharacterOwner; }

	// Switches the mode; the owner hears of the change after the new mode and its velocity changes are set.
	virtual void SetMovementMode(EMovementMode NewMovementMode, uint8 NewCustomMode = 0);
	virtual void SetDefaultMovementMode();
	virtual void DisableMovement();

	virtual bool IsMovingOnGround() const override;
	virtual bool IsFalling() const override { return MovementMode == MOVE_Falling; }
	bool IsSwimming() const { return MovementMode == MOVE_Swimming; }
	bool IsFlying() const { return MovementMode == MOVE_Flying; }
	bool IsWalking() const { return IsMovingOnGround(); }
	bool IsCrouching() const;
	virtual float GetMaxSpeed() const override;
	virtual float GetMaxAcceleration() const { return MaxAcceleration; }
	virtual float GetMaxBrakingDeceleration() const;
	virtual float GetGravityZ() const override;
	FVector GetCurrentAcceleration() const { return Acceleration; }

	bool CanEverJump() const { return bCanJump; }
	virtual bool IsJumpAllowed() const;
	virtual bool DoJump(bool bReplayingMoves);

	virtual void CalcVelocity(float DeltaTime, float Friction, bool bFluid, float BrakingDeceleration);

protected:
	virtual void OnMovementModeChanged(EMovementMode PreviousMovementMode, uint8 PreviousCustomMode);
	virtual void PerformMovement(float DeltaTime);
	virtual void ApplyVelocityBraking(float DeltaTime, float Friction, float BrakingDeceleration);
	virtual FRotator ComputeOrientToMovementRotation(const FRotator& CurrentRotation, float DeltaTime) const;
	void PhysicsRotation(float DeltaTime);

	UPROPERTY()
	ACharacter* CharacterOwner = nullptr;

	FVector Acceleration = FVector::ZeroVector;

private:
	float GetGroundHeight() const;
	bool IsOnGroundPlane() const;
	void MoveAlongVelocity(float DeltaTime);
	void ProcessLanded();
	float GetHalfHeight() const;
	bool IsExceedingMaxSpeed(float MaxSpeed) const;
	// On an owning client: sends the server the move just made, when it differs from the last one sent.
	void SendMoveToServer();
	float AnalogInputModifier = 0.f;

	// What the owning client last told the server; a client that stands still sends nothing.
	FVector LastSentLocation = FVector::ZeroVector;
	FVector LastSentVelocity = FVector::ZeroVector;
	FRotator LastSentRotation = FRotator::ZeroRotator;
	bool bHasSentMove = false;

	bool bCanJump = true;
};
