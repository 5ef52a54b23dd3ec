#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Controller.h"
#include "InputCoreTypes.h"
#include "PlayerController.generated.h"

class UInputComponent;
class UPlayer;
class UPlayerInput;
class ULocalPlayer;

// The controller of a human player. Once per frame, before its pawn ticks, a local one runs the input bindings of
// its input stack and turns the look input into control rotation.
UCLASS(Config = Game, BlueprintType, Blueprintable)
class ENGINE_API APlayerController : public AController
{
	GENERATED_BODY()

public:
	APlayerController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	UPlayer* Player = nullptr;

	// Look input gathered this frame, applied to the control rotation by UpdateRotation.
	FRotator RotationInput = FRotator::ZeroRotator;

	UPROPERTY()
	float InputYawScale = 2.5f;

	UPROPERTY()
	float InputPitchScale = -1.75f;

	UPROPERTY()
	float InputRollScale = 1.0f;

	// The local player's keys; made when a local player takes this controller.
	UPROPERTY(Transient)
	UPlayerInput* PlayerInput = nullptr;

	virtual void TickActor(float DeltaTime, ELevelTick TickType, FActorTickFunction& ThisTickFunction) override;
	virtual void Destroyed() override;
	virtual bool IsLocalController() const override;
	virtual void GetPlayerViewPoint(FVector& OutLocation, FRotator& OutRotation) const override;

	ULocalPlayer* GetLocalPlayer() const;
	virtual void SetPlayer(UPlayer* InPlayer);

	virtual void AddYawInput(float Val);
	virtual void AddPitchInput(float Val);
	virtual void AddRollInput(float Val);
	virtual void PlayerTick(float DeltaTime);
	virtual void UpdateRotation(float DeltaTime);

	// Input: the player input and the controller's own input component.
	virtual void InitInputSystem();
	virtual void SetupInputComponent();
	// Components pushed here are above the pawn's and the controller's own, higher priority first.
	virtual void PushInputComponent(UInputComponent* Input);
	virtual bool PopInputComponent(UInputComponent* Input);
	virtual void TickPlayerInput(const float DeltaSeconds, const bool bGamePaused);
	virtual void ProcessPlayerInput(const float DeltaTime, const bool bGamePaused);
	// Bottom to top: the pawn's input components, the controller's own, then the pushed ones.
	virtual void BuildInputStack(TArray<UInputComponent*>& InputStack);
	virtual bool InputKey(FKey Key, EInputEvent EventType, float AmountDepressed, bool bGamepad);
	virtual bool InputAxis(FKey Key, float Delta, float DeltaTime, int32 NumSamples, bool bGamepad);

	bool IsInputKeyDown(FKey Key) const;
	bool WasInputKeyJustPressed(FKey Key) const;
	bool WasInputKeyJustReleased(FKey Key) const;
	float GetInputAnalogKeyState(FKey Key) const;

	// Gives the possessed pawn to the local player: it gets its input component and binds its input.
	virtual void ClientRestart(APawn* NewPawn);
	virtual void OnRep_Pawn() override;

protected:
	virtual void OnPossess(APawn* InPawn) override;

private:
	bool bIsLocalPlayerController = false;

	TArray<TWeakObjectPtr<UInputComponent>> CurrentInputStack;
	TArray<UInputComponent*> InputStackScratch;
};
