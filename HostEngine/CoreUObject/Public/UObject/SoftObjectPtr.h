#pragma once

#include "CoreTypes.h"
#include "UObject/SoftObjectPath.h"
#include "UObject/WeakObjectPtr.h"

#include <type_traits>

class UObject;
class UClass;

COREUOBJECT_API bool IsObjectA_Internal(const UObject* Object, const UClass* Class);

// A soft path with a cached weak pointer to the resolved object.
struct COREUOBJECT_API FSoftObjectPtr
{
	FSoftObjectPtr() = default;
	FSoftObjectPtr(const FSoftObjectPath& Path) : ObjectPath(Path) {}
	FSoftObjectPtr(const UObject* Object) { *this = Object; }

	FSoftObjectPtr& operator=(const UObject* Object);
	FSoftObjectPtr& operator=(const FSoftObjectPath& Path)
	{
		ObjectPath = Path;
		WeakPtr.Reset();
		return *this;
	}

	// The object when it is in memory.
	UObject* Get() const;
	UObject* LoadSynchronous() const { return Get(); }
	const FSoftObjectPath& ToSoftObjectPath() const { return ObjectPath; }
	FSoftObjectPath& GetUniqueID() { return ObjectPath; }
	const FSoftObjectPath& GetUniqueID() const { return ObjectPath; }
	FString ToString() const { return ObjectPath.ToString(); }
	bool IsNull() const { return ObjectPath.IsNull(); }
	bool IsValid() const { return Get() != nullptr; }
	bool IsPending() const { return !IsNull() && !IsValid(); }
	bool IsStale() const { return !IsNull() && WeakPtr.IsStale(); }
	void Reset()
	{
		ObjectPath.Reset();
		WeakPtr.Reset();
	}

	bool operator==(const FSoftObjectPtr& Other) const { return ObjectPath == Other.ObjectPath; }
	bool operator!=(const FSoftObjectPtr& Other) const { return !(*this == Other); }
	friend uint32 GetTypeHash(const FSoftObjectPtr& Ptr) { return GetTypeHash(Ptr.ObjectPath); }

private:
	FSoftObjectPath ObjectPath;
	mutable FWeakObjectPtr WeakPtr;
};

// Typed soft object reference. Holds exactly one FSoftObjectPtr, so reflection treats it as one.
template <class T = UObject>
class TSoftObjectPtr
{
	template <class>
	friend class TSoftObjectPtr;

public:
	TSoftObjectPtr() = default;
	TSoftObjectPtr(decltype(nullptr)) {}
	TSoftObjectPtr(const FSoftObjectPath& Path) : SoftPtr(Path) {}
	template <class U, class = std::enable_if_t<std::is_convertible<U*, T*>::value>>
	TSoftObjectPtr(U* Object) : SoftPtr((const UObject*)Object)
	{
	}
	template <class U, class = std::enable_if_t<std::is_convertible<U*, T*>::value>>
	TSoftObjectPtr(const TSoftObjectPtr<U>& Other) : SoftPtr(Other.SoftPtr)
	{
	}

	template <class U, class = std::enable_if_t<std::is_convertible<U*, T*>::value>>
	TSoftObjectPtr& operator=(U* Object)
	{
		SoftPtr = (const UObject*)Object;
		return *this;
	}
	TSoftObjectPtr& operator=(const FSoftObjectPath& Path)
	{
		SoftPtr = Path;
		return *this;
	}
	TSoftObjectPtr& operator=(decltype(nullptr))
	{
		SoftPtr.Reset();
		return *this;
	}

	// The object when it is in memory and is a T.
	T* Get() const { return AsT(SoftPtr.Get()); }
	T* LoadSynchronous() const { return AsT(SoftPtr.LoadSynchronous()); }
	T* operator->() const { return Get(); }
	T& operator*() const { return *Get(); }
	bool IsNull() const { return SoftPtr.IsNull(); }
	bool IsValid() const { return Get() != nullptr; }
	bool IsPending() const { return !IsNull() && !IsValid(); }
	explicit operator bool() const { return IsValid(); }
	void Reset() { SoftPtr.Reset(); }
	const FSoftObjectPath& ToSoftObjectPath() const { return SoftPtr.ToSoftObjectPath(); }
	FString ToString() const { return SoftPtr.ToString(); }
	FString GetLongPackageName() const { return ToSoftObjectPath().GetLongPackageName(); }
	FString GetAssetName() const { return ToSoftObjectPath().GetAssetName(); }
	const FSoftObjectPath& GetUniqueID() const { return SoftPtr.GetUniqueID(); }

	friend bool operator==(const TSoftObjectPtr& A, const TSoftObjectPtr& B) { return A.SoftPtr == B.SoftPtr; }
	friend bool operator!=(const TSoftObjectPtr& A, const TSoftObjectPtr& B) { return A.SoftPtr != B.SoftPtr; }
	friend uint32 GetTypeHash(const TSoftObjectPtr& Ptr) { return GetTypeHash(Ptr.SoftPtr); }

private:
	static T* AsT(UObject* Object) { return IsObjectA_Internal(Object, T::StaticClass()) ? static_cast<T*>(Object) : nullptr; }

	FSoftObjectPtr SoftPtr;
};

// Typed soft class reference: resolves to a UClass derived from T. Holds exactly one FSoftObjectPtr.
template <class T = UObject>
class TSoftClassPtr
{
	template <class>
	friend class TSoftClassPtr;

public:
	TSoftClassPtr() = default;
	TSoftClassPtr(decltype(nullptr)) {}
	TSoftClassPtr(const FSoftObjectPath& Path) : SoftPtr(Path) {}
	TSoftClassPtr(const UClass* Class) : SoftPtr((const UObject*)Class) {}
	template <class U, class = std::enable_if_t<std::is_convertible<U*, T*>::value>>
	TSoftClassPtr(const TSoftClassPtr<U>& Other) : SoftPtr(Other.SoftPtr)
	{
	}

	TSoftClassPtr& operator=(const UClass* Class)
	{
		SoftPtr = (const UObject*)Class;
		return *this;
	}
	TSoftClassPtr& operator=(const FSoftObjectPath& Path)
	{
		SoftPtr = Path;
		return *this;
	}
	TSoftClassPtr& operator=(decltype(nullptr))
	{
		SoftPtr.Reset();
		return *this;
	}

	UClass* Get() const { return AsClass(SoftPtr.Get()); }
	UClass* LoadSynchronous() const { return AsClass(SoftPtr.LoadSynchronous()); }
	UClass* operator*() const { return Get(); }
	UClass* operator->() const { return Get(); }
	bool IsNull() const { return SoftPtr.IsNull(); }
	bool IsValid() const { return Get() != nullptr; }
	bool IsPending() const { return !IsNull() && !IsValid(); }
	explicit operator bool() const { return IsValid(); }
	void Reset() { SoftPtr.Reset(); }
	const FSoftObjectPath& ToSoftObjectPath() const { return SoftPtr.ToSoftObjectPath(); }
	FString ToString() const { return SoftPtr.ToString(); }
	FString GetLongPackageName() const { return ToSoftObjectPath().GetLongPackageName(); }
	FString GetAssetName() const { return ToSoftObjectPath().GetAssetName(); }
	const FSoftObjectPath& GetUniqueID() const { return SoftPtr.GetUniqueID(); }

	friend bool operator==(const TSoftClassPtr& A, const TSoftClassPtr& B) { return A.SoftPtr == B.SoftPtr; }
	friend bool operator!=(const TSoftClassPtr& A, const TSoftClassPtr& B) { return A.SoftPtr != B.SoftPtr; }
	friend uint32 GetTypeHash(const TSoftClassPtr& Ptr) { return GetTypeHash(Ptr.SoftPtr); }

private:
	static UClass* AsClass(UObject* Object);

	FSoftObjectPtr SoftPtr;
};

COREUOBJECT_API UClass* SoftClassPtrResolve_Internal(UObject* Object, const UClass* BaseClass);

template <class T>
UClass* TSoftClassPtr<T>::AsClass(UObject* Object)
{
	return SoftClassPtrResolve_Internal(Object, T::StaticClass());
}
