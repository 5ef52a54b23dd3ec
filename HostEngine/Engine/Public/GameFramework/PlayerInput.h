#pragma once

#include "CoreMinimal.h"
#include "Components/InputComponent.h"
#include "InputCoreTypes.h"
#include "UObject/Object.h"
#include "PlayerInput.generated.h"

class APlayerController;

// The state of one key as a player controller's input sees it.
struct FKeyState
{
	// The value from the device, and the value the bindings receive (the host applies no dead zones or curves).
	float RawValue = 0.f;
	float Value = 0.f;
	bool bDown = false;
	bool bDownPrevious = false;
	// Hidden from the input components lower on the stack for the rest of this frame.
	bool bConsumed = false;
	// The order numbers of the events of the last processed frame, per event kind.
	TArray<uint32> EventCounts[IE_MAX];
	// Events and axis samples that arrived since, processed with the next frame.
	TArray<uint32> EventAccumulator[IE_MAX];
	float RawValueAccumulator = 0.f;
	int32 SampleCountAccumulator = 0;
};

// One player's keys: it takes key and axis events as they arrive and, once per frame, runs the bindings of the
// input components on its controller's stack.
UCLASS(Transient)
class ENGINE_API UPlayerInput : public UObject
{
	GENERATED_BODY()

public:
	UPlayerInput(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// A key went down (IE_Pressed), came up (IE_Released) or repeated; false for an invalid key.
	bool InputKey(const FKey Key, const EInputEvent Event, const float AmountDepressed, const bool bGamepad);
	// An axis sample; the samples of one frame add up. False for an invalid key or a value that is not finite.
	bool InputAxis(const FKey Key, const float Delta, const float DeltaTime, const int32 NumSamples, const bool bGamepad);

	// Runs the bindings of the stack (the top is the last entry) for the events and values of this frame.
	void ProcessInputStack(const TArray<UInputComponent*>& InputComponentStack, const float DeltaTime, const bool bGamePaused);
	// Releases every held key, with a release event for the next frame.
	void FlushPressedKeys();

	bool IsPressed(const FKey InKey) const;
	bool WasJustPressed(const FKey InKey) const;
	bool WasJustReleased(const FKey InKey) const;
	float GetKeyValue(const FKey InKey) const;
	float GetRawKeyValue(const FKey InKey) const;
	bool IsKeyConsumed(const FKey Key) const;
	void ConsumeKey(const FKey Key);
	const FKeyState* GetKeyState(const FKey InKey) const { return KeyStateMap.Find(InKey); }

	bool IsShiftPressed() const;
	bool IsCtrlPressed() const;
	bool IsAltPressed() const;
	bool IsCmdPressed() const;

	APlayerController* GetOuterAPlayerController() const;

private:
	// A key event of this frame for one binding, and an axis value for one binding, run after the stack is read.
	struct FKeyDispatch
	{
		uint32 EventIndex = 0;
		FInputChord Chord;
		EInputEvent Event = IE_Pressed;
		FInputActionUnifiedDelegate::FBound Delegate;
	};
	struct FAxisDispatch
	{
		float Value = 0.f;
		TSharedPtr<IBaseDelegateInstance<void(float)>> Delegate;
	};

	void BeginFrame();
	bool AreChordModifiersHeld(const FInputChord& Chord) const;
	void CollectComponent(UInputComponent& Component, const bool bGamePaused);

	TMap<FKey, FKeyState> KeyStateMap;
	uint32 EventCount = 0;

	// Per-frame working lists, kept so that a frame allocates nothing once they have grown.
	TArray<FKeyDispatch> KeyDispatches;
	TArray<FAxisDispatch> AxisDispatches;
	TArray<FKeyDispatch> ComponentKeyDispatches;
	TArray<FKey> KeysToConsume;
};
