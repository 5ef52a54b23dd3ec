#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Pawn.h"
#include "Character.generated.h"

class ACharacter;
class UCapsuleComponent;
class UCharacterMovementComponent;
class USkeletalMeshComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(FMovementModeChangedSignature, ACharacter*, Character, EMovementMode, PrevMovementMode, uint8, PreviousCustomMode);

// A pawn with a capsule, a mesh and character movement: it walks, falls and jumps.
UCLASS(Config = Game, BlueprintType, Blueprintable)
class ENGINE_API ACharacter : public APawn
{
	GENERATED_BODY()

public:
	ACharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	static FName MeshComponentName;
	static FName CharacterMovementComponentName;
	static FName CapsuleComponentName;

	// Set by Jump, cleared by StopJumping and once the jump has been held for its maximum time.
	UPROPERTY()
	bool bPressedJump = false;

	UPROPERTY()
	bool bIsCrouched = false;

	UPROPERTY()
	float JumpKeyHoldTime = 0.f;

	UPROPERTY()
	float JumpMaxHoldTime = 0.f;

	UPROPERTY()
	int32 JumpMaxCount = 1;

	UPROPERTY()
	int32 JumpCurrentCount = 0;

	bool bWasJumping = false;

	// Raised after the movement mode changed, with the previous mode.
	UPROPERTY(BlueprintAssignable)
	FMovementModeChangedSignature MovementModeChangedDelegate;

	USkeletalMeshComponent* GetMesh() const { return Mesh; }
	UCharacterMovementComponent* GetCharacterMovement() const { return CharacterMovement; }
	template <class T>
	T* GetCharacterMovement() const
	{
		return Cast<T>(CharacterMovement);
	}
	UCapsuleComponent* GetCapsuleComponent() const { return CapsuleComponent; }

	virtual void Restart() override;
	virtual void Jump();
	virtual void StopJumping();
	bool CanJump() const;
	virtual void CheckJumpInput(float DeltaTime);
	virtual void ClearJumpInput(float DeltaTime);
	virtual void ResetJumpState();
	virtual float GetJumpMaxHoldTime() const { return JumpMaxHoldTime; }
	virtual void Landed(const FHitResult& Hit) { (void)Hit; }
	virtual void Falling() {}
	virtual void OnJumped() {}

	virtual void OnMovementModeChanged(EMovementMode PrevMovementMode, uint8 PreviousCustomMode = 0);

	// The owning client's move as it made it, sent after each of its movement steps. The host's server takes the
	// client's location, velocity and view as they come (it replays no moves and corrects nothing); a move with a
	// value that is not finite, or a location beyond the world's bounds, is dropped.
	UFUNCTION(Server, Unreliable)
	void ServerMove(FVector ClientLocation, FVector ClientVelocity, FRotator ClientControlRotation);

protected:
	virtual void ServerMove_Implementation(FVector ClientLocation, FVector ClientVelocity, FRotator ClientControlRotation);

	// Whether the character may jump now; subclasses add their own rules.
	UFUNCTION(BlueprintNativeEvent)
	bool CanJumpInternal() const;
	virtual bool CanJumpInternal_Implementation() const;

private:
	UPROPERTY()
	USkeletalMeshComponent* Mesh = nullptr;

	UPROPERTY()
	UCharacterMovementComponent* CharacterMovement = nullptr;

	UPROPERTY()
	UCapsuleComponent* CapsuleComponent = nullptr;
};
