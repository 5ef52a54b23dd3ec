#pragma once

#include "CoreTypes.h"
#include "Templates/TypeHash.h"
#include "UObject/Object.h"

// A class reference restricted to T and its subclasses. Holds exactly one UClass*, so reflection treats it as one.
template <class T>
class TSubclassOf
{
	template <class U>
	friend class TSubclassOf;

public:
	TSubclassOf() = default;
	TSubclassOf(UClass* From) : Class(From) {}
	template <class U, class = std::enable_if_t<std::is_convertible<U*, T*>::value>>
	TSubclassOf(const TSubclassOf<U>& From) : Class(*From)
	{
	}

	TSubclassOf& operator=(UClass* From)
	{
		Class = From;
		return *this;
	}
	template <class U, class = std::enable_if_t<std::is_convertible<U*, T*>::value>>
	TSubclassOf& operator=(const TSubclassOf<U>& From)
	{
		Class = *From;
		return *this;
	}

	// The class, or null when it is not T or a subclass of T.
	UClass* operator*() const
	{
		if (!Class || !IsChildOfClass_Internal(T::StaticClass(), Class))
		{
			return nullptr;
		}
		return Class;
	}
	UClass* Get() const { return **this; }
	UClass* operator->() const { return **this; }
	operator UClass*() const { return **this; }

	// The class default object of the class, null without a class.
	T* GetDefaultObject() const
	{
		UClass* Result = **this;
		return Result ? static_cast<T*>(GetDefaultObject_Internal(Result)) : nullptr;
	}

	friend uint32 GetTypeHash(const TSubclassOf& SubclassOf) { return GetTypeHash((const void*)SubclassOf.Class); }

private:
	UClass* Class = nullptr;
};
