#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "UObject/NameTypes.h"
#include "UObject/WeakObjectPtr.h"

#include <type_traits>

class UObject;

namespace UE4CodeGen_Private
{
	// The member type that stores a parameter in a parameter block: references and top-level const removed.
	template <typename T>
	using TParmType = std::remove_cv_t<std::remove_reference_t<T>>;

	// Copies an out parameter (a non-const reference) back from the parameter block.
	template <typename T>
	void CopyOutParm(std::remove_reference_t<T>& Target, const TParmType<T>& Value)
	{
		if constexpr (std::is_lvalue_reference<T>::value && !std::is_const<std::remove_reference_t<T>>::value)
		{
			Target = Value;
		}
		else
		{
			(void)Target;
			(void)Value;
		}
	}
}

// A binding of one reflected function, by name, on one object. The object is held weakly.
class COREUOBJECT_API FScriptDelegate
{
public:
	FScriptDelegate() = default;

	void BindUFunction(UObject* InObject, const FName& InFunctionName);
	void Unbind();
	// Bound to a function name on an object that is still alive.
	bool IsBound() const;
	bool IsBoundToObject(const void* InUserObject) const;
	bool IsBoundToObjectEvenIfUnreachable(const void* InUserObject) const;
	// The object is gone (or the binding is empty), so the binding can be dropped.
	bool IsCompactable() const;
	UObject* GetUObject() const;
	UObject* GetUObjectEvenIfUnreachable() const;
	FName GetFunctionName() const { return FunctionName; }
	FString ToString() const;

	// Calls the bound function with a parameter block laid out like its signature; nothing when unbound.
	void ProcessDelegate(void* Parameters) const;
	template <class UObjectTemplate>
	void ProcessDelegate(void* Parameters) const
	{
		ProcessDelegate(Parameters);
	}

	bool operator==(const FScriptDelegate& Other) const;
	bool operator!=(const FScriptDelegate& Other) const { return !(*this == Other); }

private:
	FWeakObjectPtr Object;
	FName FunctionName;
};

template <typename TWeakPtr = FWeakObjectPtr>
using TScriptDelegate = FScriptDelegate;

// An ordered list of bindings. Broadcasting works on a copy of the list, so handlers may bind, unbind or
// broadcast again while it runs; bindings whose object is gone are skipped and dropped.
class COREUOBJECT_API FMulticastScriptDelegate
{
public:
	FMulticastScriptDelegate() = default;

	bool IsBound() const { return InvocationList.Num() > 0; }
	bool Contains(const FScriptDelegate& InDelegate) const;
	bool Contains(const UObject* InObject, FName InFunctionName) const;
	void Add(const FScriptDelegate& InDelegate);
	void AddUnique(const FScriptDelegate& InDelegate);
	void Remove(const FScriptDelegate& InDelegate);
	void Remove(const UObject* InObject, FName InFunctionName);
	void RemoveAll(const UObject* Object);
	void Clear() { InvocationList.Empty(); }
	FString ToString() const;
	TArray<UObject*> GetAllObjects() const;
	TArray<UObject*> GetAllObjectsEvenIfUnreachable() const;
	int32 NumBindings() const { return InvocationList.Num(); }

	void ProcessMulticastDelegate(void* Parameters) const;
	template <class UObjectTemplate>
	void ProcessMulticastDelegate(void* Parameters) const
	{
		ProcessMulticastDelegate(Parameters);
	}

	bool operator==(const FMulticastScriptDelegate& Other) const;

protected:
	void CompactInvocationList() const;

	mutable TArray<FScriptDelegate> InvocationList;
};

template <typename TWeakPtr = FWeakObjectPtr>
using TMulticastScriptDelegate = FMulticastScriptDelegate;

namespace UE4Delegates_Private
{
	// The function name of "&UFoo::HandleThing" (the text after the last "::").
	COREUOBJECT_API FName GetTrimmedMemberFunctionName(const TCHAR* InMacroFunctionName);
}

#define STATIC_FUNCTION_FNAME(str) UE4Delegates_Private::GetTrimmedMemberFunctionName(str)
