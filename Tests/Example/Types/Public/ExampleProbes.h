#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Example/PellmoorNeedsExampleCharacter.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Controller.h"
#include "GameFramework/GameModeBase.h"
#include "ExampleProbes.generated.h"

class AController;
class APawn;
class UBoxComponent;

// Calls of every interaction receiver below, whichever receiver took them.
EXAMPLETESTTYPES_API int32& ExampleInteractCalls();

// An actor whose box blocks line traces, for interaction receivers to sit on.
UCLASS()
class EXAMPLETESTTYPES_API AExampleInteractTarget : public AActor
{
	GENERATED_BODY()

public:
	AExampleInteractTarget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	UBoxComponent* Box = nullptr;
};

// A receiver as the bed component has it: "PellmoorInteract" with a pawn "Interactor", plus a text and a count
// whose values show how the parameters were made.
UCLASS()
class EXAMPLETESTTYPES_API UExampleInteractReceiver : public UActorComponent
{
	GENERATED_BODY()

public:
	UExampleInteractReceiver(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION()
	void PellmoorInteract(APawn* Interactor, FString Note, int32 Count);

	int32 Calls = 0;
	APawn* LastInteractor = nullptr;
	FString LastNote;
	int32 LastCount = -1;
};

// "Interactor" is an object reference of a class the character is not.
UCLASS()
class EXAMPLETESTTYPES_API UExampleControllerInteractReceiver : public UActorComponent
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void PellmoorInteract(AController* Interactor);
};

// "Interactor" is not an object reference.
UCLASS()
class EXAMPLETESTTYPES_API UExampleNumberInteractReceiver : public UActorComponent
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void PellmoorInteract(int32 Interactor);
};

// The function has no parameter named "Interactor".
UCLASS()
class EXAMPLETESTTYPES_API UExampleVisitorInteractReceiver : public UActorComponent
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void PellmoorInteract(APawn* Visitor);
};

// A replicated target whose receiver is a replicated default subobject, so that clients can name it to the server.
UCLASS()
class EXAMPLETESTTYPES_API AExampleReplicatedInteractTarget : public AExampleInteractTarget
{
	GENERATED_BODY()

public:
	AExampleReplicatedInteractTarget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	UExampleInteractReceiver* Receiver = nullptr;
};

// Receivers for the parameter block: tests append properties after the parameters, as the locals of a Blueprint
// function stand behind its parameters in the same structure.
UCLASS()
class EXAMPLETESTTYPES_API UExampleLocalsInteractReceiver : public UActorComponent
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void PellmoorInteract(APawn* Interactor, FString Note);

	int32 Calls = 0;
	APawn* LastInteractor = nullptr;
};

// "Interactor" is only a local of the function, not a parameter.
UCLASS()
class EXAMPLETESTTYPES_API UExampleLocalInteractorReceiver : public UActorComponent
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void PellmoorInteract(int32 Count);
};

// The example character as a Blueprint subclass would extend it: one more binding of F1, after the character's own.
UCLASS()
class EXAMPLETESTTYPES_API AExampleListeningCharacter : public APellmoorNeedsExampleCharacter
{
	GENERATED_BODY()

public:
	AExampleListeningCharacter(const FObjectInitializer& ObjectInitializer);

	virtual void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;

	int32 F1Presses = 0;

	// The input handlers, as a controller other than a local player's would reach them.
	void DriveMoveForward(float Value) { MoveForward(Value); }
	void DriveLookYawMouse(float Value) { LookYawMouse(Value); }
	void DriveLookPitchMouse(float Value) { LookPitchMouse(Value); }

private:
	void OnF1() { ++F1Presses; }
};

// A controller that is not a player's, as an AI controller is.
UCLASS()
class EXAMPLETESTTYPES_API AExampleAIController : public AController
{
	GENERATED_BODY()

public:
	AExampleAIController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class EXAMPLETESTTYPES_API AExampleListeningGameMode : public AGameModeBase
{
	GENERATED_BODY()

public:
	AExampleListeningGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
