/*
 * Runs the handler behind an input binding, and reads or zeroes the axis values that a component's
 * bindings carry.
 */
#include "Components/InputComponent.h"

void FInputActionUnifiedDelegate::Execute(const FKey Key) const
{
	if (FuncDelegate.IsBound())
	{
		FuncDelegate.Execute();
		return;
	}
	FuncDelegateWithKey.ExecuteIfBound(Key);
}

// At most one handler runs: the one that takes a key gets its turn only when the plain one is
// unset or may no longer execute.
void FInputActionUnifiedDelegate::FBound::Execute(const FKey Key) const
{
	if (Func.IsValid() && Func->IsSafeToExecute())
	{
		Func->Execute();
		return;
	}
	if (FuncWithKey.IsValid())
	{
		FuncWithKey->ExecuteIfSafe(Key);
	}
}

UInputComponent::UInputComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
}

float UInputComponent::GetAxisKeyValue(const FKey AxisKey) const
{
	const FInputAxisKeyBinding* Binding = AxisKeyBindings.FindByPredicate([&AxisKey](const FInputAxisKeyBinding& Entry) { return Entry.AxisKey == AxisKey; });
	return Binding != nullptr ? Binding->AxisValue : 0.f;
}

void UInputComponent::ClearBindingValues()
{
	for (FInputAxisKeyBinding& Binding : AxisKeyBindings)
	{
		Binding.AxisValue = 0.f;
	}
}
