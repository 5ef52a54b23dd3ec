#pragma once

#include "CoreMinimal.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/Pawn.h"
#include "InputCoreTypes.h"
#include "InputProbes.generated.h"

class UInputComponent;

// A pawn that binds E (pressed and released), Shift+E, the left stick's Y axis and the mouse's X axis, and writes
// every handler call to its log as "<Handler>" or "<Handler>:<value>". Its tick records the movement input pending
// at that moment.
UCLASS()
class INPUTTESTTYPES_API AInputProbePawn : public APawn
{
	GENERATED_BODY()

public:
	AInputProbePawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	virtual void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;
	virtual void Tick(float DeltaSeconds) override;

	TArray<FString> Log;
	int32 SetupCount = 0;
	UInputComponent* SetupComponent = nullptr;
	FVector PendingInputAtTick = FVector::ZeroVector;

	void OnInteractPressed() { Log.Add(TEXT("Pressed")); }
	void OnInteractReleased() { Log.Add(TEXT("Released")); }
	void OnShiftInteract() { Log.Add(TEXT("ShiftPressed")); }
	void OnForward(float Value);
	void OnMouseX(float Value) { Log.Add(FString::Printf(TEXT("MouseX:%g"), Value)); }
	void OnKey(FKey Key) { Log.Add(FString::Printf(TEXT("Key:%s"), *Key.ToString())); }
};

// A game mode whose players get an input probe pawn.
UCLASS()
class INPUTTESTTYPES_API AInputProbeGameMode : public AGameModeBase
{
	GENERATED_BODY()

public:
	AInputProbeGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
