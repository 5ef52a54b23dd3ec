#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Controller.h"
#include "PlayerController.generated.h"

class UPlayer;
class ULocalPlayer;

// The controller of a human player: turns look input into control rotation once per frame.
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

protected:
	virtual void OnPossess(APawn* InPawn) override;

private:
	bool bIsLocalPlayerController = false;
};
