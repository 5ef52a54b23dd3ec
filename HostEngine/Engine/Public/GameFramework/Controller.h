/*
 * Ties a controller to one pawn at a time and keeps the view rotation and input-ignore state
 * beside that link. Possess and UnPossess are not virtual, so subclasses hook in through
 * OnPossess, OnUnPossess and SetPawn. The pawn pointer replicates and names OnRep_Pawn as its
 * client callback; the rotation and ignore values are not marked for replication.
 */
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Controller.generated.h"

class APawn;
class ACharacter;

// An actor that possesses a pawn and holds the rotation it looks with.
UCLASS(Abstract, NotPlaceable)
class ENGINE_API AController : public AActor
{
	GENERATED_BODY()

public:
	AController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	virtual void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;
	virtual void PostInitializeComponents() override;
	virtual void Destroyed() override;

	// A client's copy follows the server's possession.
	UFUNCTION()
	virtual void OnRep_Pawn();

	APawn* GetPawn() const { return Pawn; }
	// Null when there is no pawn or the pawn is not a T, so check the result.
	template <class T>
	T* GetPawn() const
	{
		return Cast<T>(Pawn);
	}
	ACharacter* GetCharacter() const { return Character; }

	// Takes control of a pawn, first releasing the pawn this controller had and the controller the pawn had.
	void Possess(APawn* InPawn);
	void UnPossess();
	virtual void SetPawn(APawn* InPawn);
	virtual void PawnPendingDestroy(APawn* InPawn);

	virtual FRotator GetControlRotation() const { return ControlRotation; }
	virtual void SetControlRotation(const FRotator& NewRotation);
	virtual void GetPlayerViewPoint(FVector& OutLocation, FRotator& OutRotation) const;

	virtual bool IsLocalController() const;
	bool IsLocalPlayerController() const;
	bool IsPlayerController() const;

	virtual void SetIgnoreMoveInput(bool bNewMoveInput);
	virtual void ResetIgnoreMoveInput() { IgnoreMoveInput = 0; }
	virtual bool IsMoveInputIgnored() const { return IgnoreMoveInput > 0; }
	virtual void SetIgnoreLookInput(bool bNewLookInput);
	virtual void ResetIgnoreLookInput() { IgnoreLookInput = 0; }
	virtual bool IsLookInputIgnored() const { return IgnoreLookInput > 0; }
	virtual void ResetIgnoreInputFlags();

protected:
	virtual void OnPossess(APawn* InPawn);
	virtual void OnUnPossess();
	virtual void AddPawnTickDependency(APawn* NewPawn);
	virtual void RemovePawnTickDependency(APawn* InOldPawn);

	FRotator ControlRotation = FRotator::ZeroRotator;

private:
	UPROPERTY(ReplicatedUsing = OnRep_Pawn)
	APawn* Pawn = nullptr;

	// Not replicated along with Pawn: code that changes Pawn must update this too, or GetCharacter
	// and GetPawn disagree.
	UPROPERTY()
	ACharacter* Character = nullptr;

	// Any value above 0 means ignored, so 2 still blocks input, while a reset drops straight to 0.
	uint8 IgnoreMoveInput = 0;
	uint8 IgnoreLookInput = 0;
};
