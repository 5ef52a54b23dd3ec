#include "UObject/ScriptDelegates.h"

#include "UObject/Class.h"
#include "UObject/Object.h"

void FScriptDelegate::BindUFunction(UObject* InObject, const FName& InFunctionName)
{
	Object = InObject;
	FunctionName = InFunctionName;
}

void FScriptDelegate::Unbind()
{
	Object.Reset();
	FunctionName = FName();
}

bool FScriptDelegate::IsBound() const
{
	return !FunctionName.IsNone() && Object.Get() != nullptr;
}

bool FScriptDelegate::IsBoundToObject(const void* InUserObject) const
{
	return InUserObject && Object.Get() == InUserObject;
}

bool FScriptDelegate::IsBoundToObjectEvenIfUnreachable(const void* InUserObject) const
{
	return InUserObject && Object.Get(true) == InUserObject;
}

bool FScriptDelegate::IsCompactable() const
{
	return FunctionName.IsNone() || Object.Get(true) == nullptr;
}

UObject* FScriptDelegate::GetUObject() const
{
	return Object.Get();
}

UObject* FScriptDelegate::GetUObjectEvenIfUnreachable() const
{
	return Object.Get(true);
}

FString FScriptDelegate::ToString() const
{
	UObject* Target = Object.Get();
	return Target ? Target->GetPathName() + TEXT(".") + FunctionName.ToString() : FString(TEXT("<Unbound>"));
}

void FScriptDelegate::ProcessDelegate(void* Parameters) const
{
	UObject* Target = Object.Get();
	if (Target == nullptr || FunctionName.IsNone())
	{
		return;
	}
	if (UFunction* Function = Target->FindFunction(FunctionName))
	{
		Target->ProcessEvent(Function, Parameters);
	}
}

bool FScriptDelegate::operator==(const FScriptDelegate& Other) const
{
	return FunctionName == Other.FunctionName && Object == Other.Object;
}

bool FMulticastScriptDelegate::Contains(const FScriptDelegate& InDelegate) const
{
	return InvocationList.Contains(InDelegate);
}

bool FMulticastScriptDelegate::Contains(const UObject* InObject, FName InFunctionName) const
{
	return InvocationList.ContainsByPredicate([InObject, InFunctionName](const FScriptDelegate& Binding) {
		return Binding.GetFunctionName() == InFunctionName && Binding.IsBoundToObjectEvenIfUnreachable(InObject);
	});
}

void FMulticastScriptDelegate::Add(const FScriptDelegate& InDelegate)
{
	CompactInvocationList();
	InvocationList.Add(InDelegate);
}

void FMulticastScriptDelegate::AddUnique(const FScriptDelegate& InDelegate)
{
	CompactInvocationList();
	InvocationList.AddUnique(InDelegate);
}

void FMulticastScriptDelegate::Remove(const FScriptDelegate& InDelegate)
{
	InvocationList.RemoveSingle(InDelegate);
}

void FMulticastScriptDelegate::Remove(const UObject* InObject, FName InFunctionName)
{
	const int32 Index = InvocationList.IndexOfByPredicate([InObject, InFunctionName](const FScriptDelegate& Binding) {
		return Binding.GetFunctionName() == InFunctionName && Binding.IsBoundToObjectEvenIfUnreachable(InObject);
	});
	if (Index != INDEX_NONE)
	{
		InvocationList.RemoveAt(Index);
	}
}

void FMulticastScriptDelegate::RemoveAll(const UObject* Object)
{
	InvocationList.RemoveAll([Object](const FScriptDelegate& Binding) { return Binding.IsBoundToObjectEvenIfUnreachable(Object); });
}

FString FMulticastScriptDelegate::ToString() const
{
	FString Result(TEXT("("));
	for (int32 Index = 0; Index < InvocationList.Num(); ++Index)
	{
		if (Index > 0)
		{
			Result += TEXT(", ");
		}
		Result += InvocationList[Index].ToString();
	}
	return Result + TEXT(")");
}

TArray<UObject*> FMulticastScriptDelegate::GetAllObjects() const
{
	TArray<UObject*> Result;
	for (const FScriptDelegate& Binding : InvocationList)
	{
		if (UObject* Object = Binding.GetUObject())
		{
			Result.Add(Object);
		}
	}
	return Result;
}

TArray<UObject*> FMulticastScriptDelegate::GetAllObjectsEvenIfUnreachable() const
{
	TArray<UObject*> Result;
	for (const FScriptDelegate& Binding : InvocationList)
	{
		if (UObject* Object = Binding.GetUObjectEvenIfUnreachable())
		{
			Result.Add(Object);
		}
	}
	return Result;
}

void FMulticastScriptDelegate::ProcessMulticastDelegate(void* Parameters) const
{
	if (InvocationList.Num() == 0)
	{
		return;
	}
	// Handlers may change the list; they do not change this broadcast.
	const TArray<FScriptDelegate> Snapshot = InvocationList;
	for (const FScriptDelegate& Binding : Snapshot)
	{
		if (Binding.IsBound())
		{
			Binding.ProcessDelegate(Parameters);
		}
		else if (Binding.IsCompactable())
		{
			InvocationList.RemoveSingle(Binding);
		}
	}
}

bool FMulticastScriptDelegate::operator==(const FMulticastScriptDelegate& Other) const
{
	return InvocationList == Other.InvocationList;
}

void FMulticastScriptDelegate::CompactInvocationList() const
{
	InvocationList.RemoveAll([](const FScriptDelegate& Binding) { return Binding.IsCompactable(); });
}

namespace UE4Delegates_Private
{
	FName GetTrimmedMemberFunctionName(const TCHAR* InMacroFunctionName)
	{
		const TCHAR* Name = InMacroFunctionName;
		for (const TCHAR* Cursor = InMacroFunctionName; Cursor && *Cursor; ++Cursor)
		{
			if (Cursor[0] == TEXT(':') && Cursor[1] == TEXT(':'))
			{
				Name = Cursor + 2;
			}
		}
		while (Name && (*Name == TEXT('&') || *Name == TEXT(' ')))
		{
			++Name;
		}
		return FName(Name);
	}
}
