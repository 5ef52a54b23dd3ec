#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "MovementComponent.generated.h"

class USceneComponent;
class UPrimitiveComponent;

// Moves a scene component, normally its owner's root, by a velocity.
UCLASS(Abstract)
class ENGINE_API UMovementComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UMovementComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	USceneComponent* UpdatedComponent = nullptr;

	UPROPERTY()
	UPrimitiveComponent* UpdatedPrimitive = nullptr;

	UPROPERTY()
	FVector Velocity = FVector::ZeroVector;

	// Tick before the owner's actor tick, so the owner sees this frame's movement.
	bool bTickBeforeOwner = true;
	bool bAutoRegisterUpdatedComponent = true;

	virtual void OnRegister() override;
	virtual void InitializeComponent() override;
	virtual void RegisterComponentTickFunctions(bool bRegister) override;

	virtual void SetUpdatedComponent(USceneComponent* NewUpdatedComponent);
	virtual float GetGravityZ() const;
	virtual float GetMaxSpeed() const { return 0.f; }
	virtual bool IsFalling() const { return false; }
	virtual bool IsMovingOnGround() const { return false; }
	virtual void StopMovementImmediately();
	virtual void UpdateComponentVelocity();

	// Moves the updated component by Delta and turns it to NewRotation; the host does not sweep.
	bool MoveUpdatedComponent(const FVector& Delta, const FRotator& NewRotation, bool bSweep, FHitResult* OutHit = nullptr, ETeleportType Teleport = ETeleportType::None);
};
