#pragma once

#include "CoreMinimal.h"
#include "Engine/TimerHandle.h"
#include "GameFramework/Character.h"
#include "PellmoorNeedsExampleCharacter.generated.h"

class UCameraComponent;
class UInputComponent;
class UPellmoorNeedsComponent;
class UPellmoorNeedsPreset;
class UStaticMeshComponent;

/**
 * A ready-to-play first-person character that carries the needs component. It binds its keys directly on the input
 * component by engine key name, so it plays in a project without input mappings. It sprints while the needs allow
 * it, interacts with whatever it looks at through the "PellmoorInteract" function, switches feature presets with
 * F1 to F4 and revives itself after death.
 */
UCLASS(Config = Game)
class PELLMOORNEEDS_API APellmoorNeedsExampleCharacter : public ACharacter
{
	GENERATED_BODY()

public:
	APellmoorNeedsExampleCharacter(const FObjectInitializer& ObjectInitializer);

	// Components

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Pellmoor Needs|Example")
	UCameraComponent* Camera = nullptr;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Pellmoor Needs|Example")
	UPellmoorNeedsComponent* Needs = nullptr;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Pellmoor Needs|Example")
	UStaticMeshComponent* Body = nullptr;

	// Tuning

	/** MaxWalkSpeed when not sprinting. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pellmoor Needs|Example")
	float WalkSpeed = 450.f;

	/** MaxWalkSpeed while sprinting. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pellmoor Needs|Example")
	float SprintSpeed = 760.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pellmoor Needs|Example")
	float MouseSensitivity = 1.f;

	/** Yaw rate in degrees per second at full stick; pitch turns at three quarters of it. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pellmoor Needs|Example")
	float GamepadLookRate = 150.f;

	/** Inverts the pitch of all look input. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pellmoor Needs|Example")
	bool bInvertLook = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pellmoor Needs|Example")
	bool bAutoRevive = true;

	/** Seconds from death to the automatic revival; at least 0.1. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pellmoor Needs|Example")
	float ReviveDelay = 4.f;

	/** The presets that F1 to F4 (or SwitchPreset) switch to, by index. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pellmoor Needs|Example")
	TArray<UPellmoorNeedsPreset*> SwitchablePresets;

	// Sprinting

	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|Example")
	void StartSprint();

	/** Releases the sprint key; a toggled sprint request stays until the character stops. */
	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|Example")
	void StopSprint();

	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|Example")
	void ToggleSprint();

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|Example")
	bool IsSprintActive() const;

	// Presets

	/** Applies SwitchablePresets[Index] on the server; out-of-range indices and empty entries do nothing. */
	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|Example")
	void SwitchPreset(int32 Index);

	// Engine overrides

	virtual void BeginPlay() override;
	virtual void Tick(float DeltaSeconds) override;
	virtual void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;

protected:
	virtual bool CanJumpInternal_Implementation() const override;

	// Server requests

	/** Calls Target's "PellmoorInteract" with this character as "Interactor", when the target is near enough. */
	UFUNCTION(Server, Reliable)
	void ServerInteract(UActorComponent* Target);

	/** Sprints only while the server's needs allow it; a request to stop is always honoured. */
	UFUNCTION(Server, Reliable)
	void ServerSetSprint(bool bSprint);

	UFUNCTION(Server, Reliable)
	void ServerSwitchPreset(int32 Index);

	virtual void ServerInteract_Implementation(UActorComponent* Target);
	virtual void ServerSetSprint_Implementation(bool bSprint);
	virtual void ServerSwitchPreset_Implementation(int32 Index);

	// Needs events

	UFUNCTION()
	void HandleNeedsDeath(AActor* Killer);

	UFUNCTION()
	void HandleNeedsRevived();

	// Input handlers, also for subclasses that drive the character from elsewhere
	void MoveForward(float Value);
	void MoveRight(float Value);
	void LookYawMouse(float Value);
	void LookPitchMouse(float Value);
	void LookYawGamepad(float Value);
	void LookPitchGamepad(float Value);

	/** Movement input along the yaw-only forward and right axes of the control rotation. */
	void AddMoveInput(float Forward, float Right);
	/** Look input straight into the player controller's rotation input, without the controller's input scales. */
	void AddLookInput(float Yaw, float Pitch);

private:
	/** Polls the movement keys (WASD and the arrows) of the local player. */
	void UpdateKeyboardMovement();
	/** The frame time of the character's world; 0 without a world. */
	float GetFrameTime() const;

	/** Starts and ends sprinting from the request, the needs and whether the character moves. */
	void UpdateSprint(bool bDead);
	void SetSprintState(bool bSprint);
	/** Eases the camera down while dead and back to the eye height afterwards. */
	void UpdateCameraHeight(float DeltaSeconds, bool bDead);

	/** Traces from the view point and asks the server to interact with the first component that offers it. */
	void Interact();

	void ReviveTimerElapsed();

	float CameraHeight = 0.f;
	bool bSprintKeyHeld = false;
	bool bSprintToggled = false;
	bool bSprintActive = false;
	FTimerHandle ReviveTimerHandle;
};
