/*
 * Gives reflected functions small effects that a caller can observe: a call shows up in a counter,
 * a stored value, a log, a return value or an out parameter. A listener can also change or
 * re-enter the delegate that is calling it, steered by flags set beforehand. Holders report a
 * reference the collector would otherwise miss, and write their destruction steps to one log
 * shared by all of them.
 */
#include "ReflectionFunctionTypes.h"

void UReflectionTestInteractable::PellmoorInteract(UObject* Interactor)
{
	LastInteractor = Interactor;
}

int32 UReflectionTestInteractable::ScoreFor_Implementation(const FString& Label, int32& OutBonus)
{
	OutBonus = 10;
	return Label.Len();
}

bool UReflectionTestInteractable::ServerSetValue_Validate(int32 NewValue)
{
	return NewValue >= 0;
}

void UReflectionTestInteractable::ServerSetValue_Implementation(int32 NewValue)
{
	Value = NewValue;
}

void UReflectionTestInteractable::ClientNotify_Implementation(const FString& Message)
{
	Messages.Add(Message);
}

void UReflectionTestInteractable::MulticastPing_Implementation()
{
	++Pings;
}

int32 UReflectionTestInteractable::Twice(int32 InValue)
{
	return InValue * 2;
}

TArray<FName> UReflectionTestInteractable::GetNames(TArray<int32>& Values, FName Prefix) const
{
	TArray<FName> Names;
	for (int32& Entry : Values)
	{
		// The name is built before the entry is scaled: Values {1, 2} with Prefix A returns A1 and
		// A2 and leaves the caller's array as {10, 20}.
		Names.Add(FName(*FString::Printf(TEXT("%s%d"), *Prefix.ToString(), Entry)));
		Entry *= 10;
	}
	return Names;
}

void UReflectionTestInteractable::Poke()
{
	++Pings;
}

void UReflectionTestInteractable::HiddenHelper(int32 Amount)
{
	HiddenTotal += Amount;
}

int32 UReflectionTestInteractableChild::ScoreFor_Implementation(const FString& Label, int32& OutBonus)
{
	OutBonus = 20;
	return Label.Len() * 100;
}

void UReflectionTestListener::HandleChanged(int32 InValue, const FString& Label)
{
	Log.Add(FString::Printf(TEXT("%s:%d:%s"), *GetName(), InValue, *Label));
	if (Broadcaster == nullptr)
	{
		return;
	}
	if (Other && bBindOtherOnce)
	{
		// Lowered before binding, so a later or nested call does not bind Other again.
		bBindOtherOnce = false;
		Broadcaster->OnChanged.AddDynamic(Other, &UReflectionTestListener::HandleChangedAgain);
	}
	if (Other && bUnbindOther)
	{
		Broadcaster->OnChanged.RemoveDynamic(Other, &UReflectionTestListener::HandleChanged);
	}
	if (bRebroadcastOnce)
	{
		// Must be lowered before broadcasting: if this listener is bound to Broadcaster's
		// OnChanged, the broadcast re-enters this method and would otherwise recurse without end.
		// A call with 5 then logs 5 first and 6 from the nested call.
		bRebroadcastOnce = false;
		Broadcaster->OnChanged.Broadcast(InValue + 1, TEXT("again"));
	}
}

void UReflectionTestListener::HandleChangedAgain(int32 InValue, const FString& Label)
{
	Log.Add(FString::Printf(TEXT("%s:again:%d:%s"), *GetName(), InValue, *Label));
}

void UReflectionTestListener::HandlePoked()
{
	Log.Add(TEXT("poked"));
}

int32 UReflectionTestListener::HandleQuery(int32 Input)
{
	return Input + 1;
}

void UReflectionTestHolder::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	Super::AddReferencedObjects(InThis, Collector);
	// HiddenReference is not a UPROPERTY, so without this call the collector could destroy its
	// target and leave the pointer dangling. The hook is static, hence the cast from InThis.
	Collector.AddReferencedObject(static_cast<UReflectionTestHolder*>(InThis)->HiddenReference, InThis);
}

void UReflectionTestHolder::BeginDestroy()
{
	DestroyLog().Add(TEXT("Begin:") + GetName());
	Super::BeginDestroy();
}

void UReflectionTestHolder::FinishDestroy()
{
	DestroyLog().Add(TEXT("Finish:") + GetName());
	Super::FinishDestroy();
}

TArray<FString>& UReflectionTestHolder::DestroyLog()
{
	// Created on the first call and kept for the life of the process, so entries pile up across
	// holders until a caller empties the array.
	static TArray<FString> Log;
	return Log;
}
