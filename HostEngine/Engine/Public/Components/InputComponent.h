#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Framework/Commands/InputChord.h"
#include "InputCoreTypes.h"
#include "InputComponent.generated.h"

// What every binding shares: whether it hides its key from input components lower on the stack, and whether it
// runs while the game is paused.
struct FInputBinding
{
	uint8 bConsumeInput : 1;
	uint8 bExecuteWhenPaused : 1;

	FInputBinding() : bConsumeInput(true), bExecuteWhenPaused(false) {}
};

DECLARE_DELEGATE(FInputActionHandlerSignature);
DECLARE_DELEGATE_OneParam(FInputActionHandlerWithKeySignature, FKey);
DECLARE_DELEGATE_OneParam(FInputAxisHandlerSignature, float);

// The handler of a key binding: a native delegate without arguments or with the key that fired.
struct ENGINE_API FInputActionUnifiedDelegate
{
	template <class UserClass>
	void BindDelegate(UserClass* Object, typename TMemFunPtrType<UserClass, false, void()>::Type Func)
	{
		Unbind();
		FuncDelegate.BindUObject(Object, Func);
	}
	template <class UserClass>
	void BindDelegate(UserClass* Object, typename TMemFunPtrType<UserClass, false, void(FKey)>::Type Func)
	{
		Unbind();
		FuncDelegateWithKey.BindUObject(Object, Func);
	}

	// The delegate to bind by hand, for instance with a payload.
	FInputActionHandlerSignature& GetDelegateForManualSet()
	{
		FuncDelegateWithKey.Unbind();
		return FuncDelegate;
	}
	FInputActionHandlerWithKeySignature& GetDelegateWithKeyForManualSet()
	{
		FuncDelegate.Unbind();
		return FuncDelegateWithKey;
	}

	bool IsBound() const { return FuncDelegate.IsBound() || FuncDelegateWithKey.IsBound(); }
	bool IsBoundToObject(const void* Object) const { return FuncDelegate.IsBoundToObject(Object) || FuncDelegateWithKey.IsBoundToObject(Object); }
	void Unbind()
	{
		FuncDelegate.Unbind();
		FuncDelegateWithKey.Unbind();
	}
	void Execute(const FKey Key) const;

	// Host only: the binding as it stands, sharing it instead of copying it, so that the player input can run it
	// later, whatever the handlers rebind meanwhile, without allocating.
	struct FBound
	{
		TSharedPtr<IBaseDelegateInstance<void()>> Func;
		TSharedPtr<IBaseDelegateInstance<void(FKey)>> FuncWithKey;

		void Execute(const FKey Key) const;
	};
	FBound GetBound() const { return FBound{FuncDelegate.GetSharedInstance(), FuncDelegateWithKey.GetSharedInstance()}; }

private:
	FInputActionHandlerSignature FuncDelegate;
	FInputActionHandlerWithKeySignature FuncDelegateWithKey;
};

// The handler of an axis binding, called with the axis value every frame.
struct ENGINE_API FInputAxisUnifiedDelegate
{
	template <class UserClass>
	void BindDelegate(UserClass* Object, typename TMemFunPtrType<UserClass, false, void(float)>::Type Func)
	{
		FuncDelegate.BindUObject(Object, Func);
	}

	FInputAxisHandlerSignature& GetDelegateForManualSet() { return FuncDelegate; }
	bool IsBound() const { return FuncDelegate.IsBound(); }
	bool IsBoundToObject(const void* Object) const { return FuncDelegate.IsBoundToObject(Object); }
	void Unbind() { FuncDelegate.Unbind(); }
	void Execute(const float AxisValue) const { FuncDelegate.ExecuteIfBound(AxisValue); }

	// Host only: the binding as it stands, shared, as FInputActionUnifiedDelegate::GetBound gives it.
	TSharedPtr<IBaseDelegateInstance<void(float)>> GetBound() const { return FuncDelegate.GetSharedInstance(); }

private:
	FInputAxisHandlerSignature FuncDelegate;
};

// A binding of a key event (pressed, released) of one chord to a handler.
struct FInputKeyBinding : public FInputBinding
{
	FInputChord Chord;
	TEnumAsByte<EInputEvent> KeyEvent = IE_Pressed;
	FInputActionUnifiedDelegate KeyDelegate;

	FInputKeyBinding() = default;
	FInputKeyBinding(const FInputChord InChord, const EInputEvent InKeyEvent) : Chord(InChord), KeyEvent(InKeyEvent) {}
};

// A binding of an axis key to a handler that receives the key's value every frame, zero included.
struct FInputAxisKeyBinding : public FInputBinding
{
	// The value the handler received in the last processed frame.
	float AxisValue = 0.f;
	FKey AxisKey;
	FInputAxisUnifiedDelegate AxisDelegate;

	FInputAxisKeyBinding() = default;
	FInputAxisKeyBinding(const FKey InAxisKey) : AxisKey(InAxisKey) {}
};

// Holds key and axis bindings; a player controller runs them from its input stack.
UCLASS(Transient)
class ENGINE_API UInputComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UInputComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	TArray<FInputKeyBinding> KeyBindings;
	TArray<FInputAxisKeyBinding> AxisKeyBindings;

	// Components of higher priority are processed first among those a controller pushed.
	int32 Priority = 0;

	// Stops every component below this one on the stack from receiving input.
	bool bBlockInput = false;

	template <class UserClass>
	FInputKeyBinding& BindKey(const FKey Key, const EInputEvent KeyEvent, UserClass* Object, typename TMemFunPtrType<UserClass, false, void()>::Type Func)
	{
		return BindKey(FInputChord(Key, false, false, false, false), KeyEvent, Object, Func);
	}
	template <class UserClass>
	FInputKeyBinding& BindKey(const FInputChord Chord, const EInputEvent KeyEvent, UserClass* Object, typename TMemFunPtrType<UserClass, false, void()>::Type Func)
	{
		FInputKeyBinding Binding(Chord, KeyEvent);
		Binding.KeyDelegate.BindDelegate(Object, Func);
		KeyBindings.Add(MoveTemp(Binding));
		return KeyBindings.Last();
	}
	template <class UserClass>
	FInputAxisKeyBinding& BindAxisKey(const FKey AxisKey, UserClass* Object, typename TMemFunPtrType<UserClass, false, void(float)>::Type Func)
	{
		FInputAxisKeyBinding Binding(AxisKey);
		Binding.AxisDelegate.BindDelegate(Object, Func);
		AxisKeyBindings.Add(MoveTemp(Binding));
		return AxisKeyBindings.Last();
	}

	// The value the axis key's bindings received in the last processed frame; 0 when the key is not bound.
	float GetAxisKeyValue(const FKey AxisKey) const;
	bool HasBindings() const { return KeyBindings.Num() > 0 || AxisKeyBindings.Num() > 0; }
	void ClearBindingValues();
};
