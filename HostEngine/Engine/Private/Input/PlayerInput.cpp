/*
 * Turns key and axis events into per-frame key state and runs the input bindings that match it.
 * InputKey and InputAxis write to accumulators in KeyStateMap at any time; ProcessInputStack first
 * calls BeginFrame, which moves them into the values the queries read, then collects matching
 * bindings and runs their handlers last. The held flag is the exception: it changes at once, so
 * IsPressed can be ahead of WasJustPressed and GetKeyValue. Consumed marks last until the next
 * BeginFrame.
 */
#include "GameFramework/PlayerInput.h"

#include "Algo/StableSort.h"
#include "Components/InputComponent.h"
#include "GameFramework/PlayerController.h"

namespace
{
int32 CountModifiers(const FInputChord& Chord)
{
	return (Chord.bShift ? 1 : 0) + (Chord.bCtrl ? 1 : 0) + (Chord.bAlt ? 1 : 0) + (Chord.bCmd ? 1 : 0);
}

// True when Other asks for every modifier Chord asks for and for more.
bool IsMoreRestrictive(const FInputChord& Other, const FInputChord& Chord)
{
	const bool bCovers = (!Chord.bShift || Other.bShift) && (!Chord.bCtrl || Other.bCtrl) && (!Chord.bAlt || Other.bAlt) && (!Chord.bCmd || Other.bCmd);
	// Comparing the counts makes the relation strict: Ctrl+Shift (2) outranks Ctrl (1), while two
	// equal chords cover each other and neither outranks the other, so both stay.
	return bCovers && CountModifiers(Other) > CountModifiers(Chord);
}
} // namespace

UPlayerInput::UPlayerInput(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
}

bool UPlayerInput::InputKey(const FKey Key, const EInputEvent Event, const float AmountDepressed, const bool bGamepad)
{
	(void)bGamepad;
	// The event value indexes EventAccumulator below, so it must lie within range. A rejected
	// event leaves no entry in the map.
	if (!Key.IsValid() || Event < IE_Pressed || Event >= IE_MAX || !FMath::IsFinite(AmountDepressed))
	{
		return false;
	}
	FKeyState& State = KeyStateMap.FindOrAdd(Key);
	switch (Event)
	{
	case IE_Pressed:
	case IE_Repeat:
		State.RawValueAccumulator = AmountDepressed;
		State.SampleCountAccumulator = FMath::Max(State.SampleCountAccumulator, 1);
		State.bDown = true;
		break;
	case IE_Released:
		State.RawValueAccumulator = 0.f;
		// Without a counted sample BeginFrame would take the frame as one without news and keep
		// the old value after the release.
		State.SampleCountAccumulator = FMath::Max(State.SampleCountAccumulator, 1);
		State.bDown = false;
		break;
	default:
		break;
	}
	// The counter is shared by all keys, so its numbers give the order of events between keys.
	// Starting from 0, press A, press B and release A are stored as 1, 2 and 3, and
	// ProcessInputStack sorts by them.
	State.EventAccumulator[Event].Add(++EventCount);
	return true;
}

bool UPlayerInput::InputAxis(const FKey Key, const float Delta, const float DeltaTime, const int32 NumSamples, const bool bGamepad)
{
	(void)DeltaTime;
	(void)bGamepad;
	if (!Key.IsValid() || !FMath::IsFinite(Delta) || NumSamples <= 0)
	{
		return false;
	}
	FKeyState& State = KeyStateMap.FindOrAdd(Key);
	// Motion adds up over the frame; a stick reports where it is.
	State.RawValueAccumulator = Key.ShouldUpdateAxisWithoutSamples() ? State.RawValueAccumulator + Delta : Delta;
	State.SampleCountAccumulator += NumSamples;
	return true;
}

void UPlayerInput::BeginFrame()
{
	for (TPair<FKey, FKeyState>& Pair : KeyStateMap)
	{
		FKeyState& State = Pair.Value;
		for (int32 EventIndex = 0; EventIndex < IE_MAX; ++EventIndex)
		{
			// The two lists trade storage, so a key pressed again and again allocates nothing once both have grown.
			Swap(State.EventCounts[EventIndex], State.EventAccumulator[EventIndex]);
			State.EventAccumulator[EventIndex].Reset();
		}
		// A key without samples this frame holds its value, except mouse motion, which stops.
		if (State.SampleCountAccumulator > 0 || Pair.Key.ShouldUpdateAxisWithoutSamples())
		{
			State.RawValue = State.RawValueAccumulator;
		}
		// Motion must start from zero in each frame: deltas of 2 and 3 give 5 in this frame, and
		// no motion in the next gives 0 instead of 5 again.
		State.RawValueAccumulator = 0.f;
		State.SampleCountAccumulator = 0;
		State.Value = State.RawValue;
		State.bConsumed = false;
		State.bDownPrevious = State.bDown;
	}
}

void UPlayerInput::ProcessInputStack(const TArray<UInputComponent*>& InputComponentStack, const float DeltaTime, const bool bGamePaused)
{
	(void)DeltaTime;
	BeginFrame();
	KeyDispatches.Reset();
	AxisDispatches.Reset();
	// The last component in the array is the top of the stack. Keys are consumed downwards, so
	// this order decides who gets a key that several components bind.
	for (int32 StackIndex = InputComponentStack.Num() - 1; StackIndex >= 0; --StackIndex)
	{
		UInputComponent* Component = InputComponentStack[StackIndex];
		if (!IsValid(Component))
		{
			continue;
		}
		CollectComponent(*Component, bGamePaused);
		// The blocking component's own bindings are already collected at this point. Those below
		// are not visited, so this pass leaves their AxisValue as it was.
		if (Component->bBlockInput)
		{
			break;
		}
	}
	// Handlers may change bindings or destroy their objects: they run from the bindings as they stood, key events
	// in the order they happened, then the axis values. A handler that feeds input again only adds to the next frame.
	Algo::StableSort(KeyDispatches, [](const FKeyDispatch& A, const FKeyDispatch& B) { return A.EventIndex < B.EventIndex; });
	for (int32 Index = 0; Index < KeyDispatches.Num(); ++Index)
	{
		KeyDispatches[Index].Delegate.Execute(KeyDispatches[Index].Chord.Key);
	}
	for (int32 Index = 0; Index < AxisDispatches.Num(); ++Index)
	{
		AxisDispatches[Index].Delegate->ExecuteIfSafe(AxisDispatches[Index].Value);
	}
}

void UPlayerInput::CollectComponent(UInputComponent& Component, const bool bGamePaused)
{
	// Every matching binding of one component runs; the keys it consumes are hidden from the components below.
	KeysToConsume.Reset();
	ComponentKeyDispatches.Reset();
	for (const FInputKeyBinding& Binding : Component.KeyBindings)
	{
		const FKey& Key = Binding.Chord.Key;
		const FKeyState* State = KeyStateMap.Find(Key);
		if ((bGamePaused && !Binding.bExecuteWhenPaused) || State == nullptr || State->bConsumed || !AreChordModifiersHeld(Binding.Chord))
		{
			continue;
		}
		const TArray<uint32>& Events = State->EventCounts[Binding.KeyEvent.GetValue()];
		// Each event makes its own dispatch, so a key pressed twice within one frame runs its
		// handler twice.
		for (const uint32 EventIndex : Events)
		{
			ComponentKeyDispatches.Add(FKeyDispatch{EventIndex, Binding.Chord, Binding.KeyEvent.GetValue(), Binding.KeyDelegate.GetBound()});
		}
		// The binding consumes its key only if its event happened. Consumption then covers the
		// whole key: a consumed press also hides a release of the same key in this frame from the
		// components below.
		if (Events.Num() > 0 && Binding.bConsumeInput)
		{
			KeysToConsume.AddUnique(Key);
		}
	}
	// A chord with modifiers takes the event from the plainer chords of the same key.
	for (const FKeyDispatch& Dispatch : ComponentKeyDispatches)
	{
		// Event numbers are unique, so an equal number means the same press or release. With Ctrl
		// held and S pressed as event 7, both S and Ctrl+S hold event 7 and the plain S is
		// dropped. A chord with no handler bound still blocks, as unbound dispatches are filtered
		// out only after this test.
		const bool bBlocked = ComponentKeyDispatches.ContainsByPredicate([&Dispatch](const FKeyDispatch& Other)
			{ return Other.EventIndex == Dispatch.EventIndex && Other.Event == Dispatch.Event && IsMoreRestrictive(Other.Chord, Dispatch.Chord); });
		if (!bBlocked && (Dispatch.Delegate.Func.IsValid() || Dispatch.Delegate.FuncWithKey.IsValid()))
		{
			KeyDispatches.Add(Dispatch);
		}
	}
	for (FInputAxisKeyBinding& Binding : Component.AxisKeyBindings)
	{
		if (bGamePaused && !Binding.bExecuteWhenPaused)
		{
			continue;
		}
		Binding.AxisValue = IsKeyConsumed(Binding.AxisKey) ? 0.f : GetKeyValue(Binding.AxisKey);
		// Unlike a key binding, an axis binding consumes its key whether or not anything arrived
		// for it in this frame.
		if (Binding.bConsumeInput)
		{
			KeysToConsume.AddUnique(Binding.AxisKey);
		}
		if (Binding.AxisDelegate.IsBound())
		{
			AxisDispatches.Add(FAxisDispatch{Binding.AxisValue, Binding.AxisDelegate.GetBound()});
		}
	}
	// Marking the keys any earlier would let the first consuming binding of this component hide
	// the key from its later ones.
	for (const FKey& Key : KeysToConsume)
	{
		ConsumeKey(Key);
	}
}

void UPlayerInput::FlushPressedKeys()
{
	// The keys are gathered first because InputKey calls FindOrAdd on the map that this loop
	// walks.
	TArray<FKey> HeldKeys;
	for (const TPair<FKey, FKeyState>& Pair : KeyStateMap)
	{
		if (Pair.Value.bDown)
		{
			HeldKeys.Add(Pair.Key);
		}
	}
	for (const FKey& Key : HeldKeys)
	{
		// The release clears the held flag at once; the release event and the zero value show only
		// after the next BeginFrame.
		InputKey(Key, IE_Released, 0.f, Key.IsGamepadKey());
	}
}

bool UPlayerInput::IsPressed(const FKey InKey) const
{
	const FKeyState* State = KeyStateMap.Find(InKey);
	return State != nullptr && State->bDown;
}

// Reads the list that BeginFrame swapped in, so repeats do not count and the answer holds until
// the next frame. A press and release within one frame make both this and WasJustReleased true.
bool UPlayerInput::WasJustPressed(const FKey InKey) const
{
	const FKeyState* State = KeyStateMap.Find(InKey);
	return State != nullptr && State->EventCounts[IE_Pressed].Num() > 0;
}

bool UPlayerInput::WasJustReleased(const FKey InKey) const
{
	const FKeyState* State = KeyStateMap.Find(InKey);
	return State != nullptr && State->EventCounts[IE_Released].Num() > 0;
}

// Ignores the consumed mark; CollectComponent tests that separately before it hands a value to a
// binding.
float UPlayerInput::GetKeyValue(const FKey InKey) const
{
	const FKeyState* State = KeyStateMap.Find(InKey);
	return State != nullptr ? State->Value : 0.f;
}

float UPlayerInput::GetRawKeyValue(const FKey InKey) const
{
	const FKeyState* State = KeyStateMap.Find(InKey);
	return State != nullptr ? State->RawValue : 0.f;
}

bool UPlayerInput::IsKeyConsumed(const FKey Key) const
{
	const FKeyState* State = KeyStateMap.Find(Key);
	return State != nullptr && State->bConsumed;
}

// A key that has never had an event or a sample has no state to mark, so the call does nothing for
// it.
void UPlayerInput::ConsumeKey(const FKey Key)
{
	if (FKeyState* State = KeyStateMap.Find(Key))
	{
		State->bConsumed = true;
	}
}

// Modifiers the chord does not ask for are ignored, so a plain S matches with Ctrl held too. The
// held flags are read as they stand now, not as they were at the event: Ctrl pressed after S in
// the same frame still satisfies Ctrl+S.
bool UPlayerInput::AreChordModifiersHeld(const FInputChord& Chord) const
{
	return (!Chord.bShift || IsShiftPressed()) && (!Chord.bCtrl || IsCtrlPressed()) && (!Chord.bAlt || IsAltPressed()) && (!Chord.bCmd || IsCmdPressed());
}

bool UPlayerInput::IsShiftPressed() const
{
	return IsPressed(EKeys::LeftShift) || IsPressed(EKeys::RightShift);
}

bool UPlayerInput::IsCtrlPressed() const
{
	return IsPressed(EKeys::LeftControl) || IsPressed(EKeys::RightControl);
}

bool UPlayerInput::IsAltPressed() const
{
	return IsPressed(EKeys::LeftAlt) || IsPressed(EKeys::RightAlt);
}

bool UPlayerInput::IsCmdPressed() const
{
	return IsPressed(EKeys::LeftCommand) || IsPressed(EKeys::RightCommand);
}

APlayerController* UPlayerInput::GetOuterAPlayerController() const
{
	return Cast<APlayerController>(GetOuter());
}
