#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Pawn.generated.h"

class AController;
class APlayerController;
class UInputComponent;
class UPawnMovementComponent;

// An actor that a controller can possess. It gathers movement input for its movement component.
UCLASS(Config = Game, BlueprintType, Blueprintable)
class ENGINE_API APawn : public AActor
{
	GENERATED_BODY()

public:
	APawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The actor follows the controller's rotation on these axes.
	UPROPERTY()
	bool bUseControllerRotationPitch = false;

	UPROPERTY()
	bool bUseControllerRotationYaw = true;

	UPROPERTY()
	bool bUseControllerRotationRoll = false;

	// Height of the eyes above the actor's location.
	UPROPERTY()
	float BaseEyeHeight = 64.f;

	// The player whose controller possesses this pawn when it logs in, or at once when it is already there.
	TEnumAsByte<EAutoReceiveInput::Type> AutoPossessPlayer = EAutoReceiveInput::Disabled;

	virtual void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	virtual void PostInitializeComponents() override;
	virtual FVector GetVelocity() const override;
	virtual float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser) override;

	AController* GetController() const { return Controller; }
	template <class T>
	T* GetController() const
	{
		return Cast<T>(Controller);
	}
	virtual void PossessedBy(AController* NewController);
	virtual void UnPossessed();
	virtual void Restart() {}
	// On the machine of the local player that possesses the pawn: makes its input component and binds its input.
	virtual void PawnClientRestart();
	virtual UInputComponent* CreatePlayerInputComponent();
	virtual void DestroyPlayerInputComponent();
	// Binds the pawn's input on a fresh input component, once per possession by a local player controller.
	virtual void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) { (void)PlayerInputComponent; }

	// A client's copy follows the server's possession.
	UFUNCTION()
	virtual void OnRep_Controller();

	bool IsControlled() const;
	bool IsLocallyControlled() const;
	bool IsPlayerControlled() const;

	virtual UPawnMovementComponent* GetMovementComponent() const;

	// Movement input, accumulated for the movement component to consume.
	virtual void AddMovementInput(FVector WorldDirection, float ScaleValue = 1.0f, bool bForce = false);
	FVector GetPendingMovementInputVector() const { return ControlInputVector; }
	FVector GetLastMovementInputVector() const { return LastControlInputVector; }
	virtual FVector ConsumeMovementInputVector();
	void Internal_AddMovementInput(FVector WorldAccel, bool bForce = false);
	FVector Internal_ConsumeMovementInputVector();
	bool IsMoveInputIgnored() const;

	virtual void AddControllerPitchInput(float Val);
	virtual void AddControllerYawInput(float Val);
	virtual void AddControllerRollInput(float Val);

	FRotator GetControlRotation() const;
	virtual FRotator GetViewRotation() const;
	virtual FVector GetPawnViewLocation() const;
	virtual void GetActorEyesViewPoint(FVector& OutLocation, FRotator& OutRotation) const override;
	// Turns the actor towards the controller's rotation on the axes the pawn follows.
	virtual void FaceRotation(FRotator NewControlRotation, float DeltaTime = 0.f);
	virtual bool ShouldTakeDamage(float Damage, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser) const;
	void DetachFromControllerPendingDestroy();

protected:
	UPROPERTY(ReplicatedUsing = OnRep_Controller)
	AController* Controller = nullptr;

private:
	FVector ControlInputVector = FVector::ZeroVector;
	FVector LastControlInputVector = FVector::ZeroVector;
};
