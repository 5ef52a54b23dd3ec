/*
 * Adds static typing over FWeakObjectPtr: calls forward to the single wrapped WeakPtr, and results
 * are cast back to T*. The casts are unchecked and rely on the constructors and assignments, which
 * accept a U only where U* converts to T*. Nothing is cached, so each Get resolves the object
 * afresh and can become null between two calls.
 */
#pragma once

#include "CoreTypes.h"
#include "UObject/WeakObjectPtr.h"

#include <type_traits>

// Typed FWeakObjectPtr. Holds exactly one FWeakObjectPtr, so reflection treats it as one.
template <class T, class TWeakObjectPtrBase = FWeakObjectPtr>
struct TWeakObjectPtr
{
	// Lets the converting constructor and assignment read the private WeakPtr of a
	// TWeakObjectPtr<U>, which is an unrelated class to the compiler.
	template <class, class>
	friend struct TWeakObjectPtr;

	TWeakObjectPtr() = default;
	TWeakObjectPtr(decltype(nullptr)) {}
	template <class U, class = std::enable_if_t<std::is_convertible<U*, T*>::value>>
	TWeakObjectPtr(U* Object) : WeakPtr((const UObject*)Object)
	{
	}
	// Copies the slot and serial number without resolving them, so a stale source stays stale here
	// instead of becoming explicitly null.
	template <class U, class = std::enable_if_t<std::is_convertible<U*, T*>::value>>
	TWeakObjectPtr(const TWeakObjectPtr<U, TWeakObjectPtrBase>& Other) : WeakPtr(Other.WeakPtr)
	{
	}

	template <class U, class = std::enable_if_t<std::is_convertible<U*, T*>::value>>
	TWeakObjectPtr& operator=(U* Object)
	{
		WeakPtr = (const UObject*)Object;
		return *this;
	}
	template <class U, class = std::enable_if_t<std::is_convertible<U*, T*>::value>>
	TWeakObjectPtr& operator=(const TWeakObjectPtr<U, TWeakObjectPtrBase>& Other)
	{
		WeakPtr = Other.WeakPtr;
		return *this;
	}

	T* Get(bool bEvenIfPendingKill = false) const { return (T*)WeakPtr.Get(bEvenIfPendingKill); }
	T* GetEvenIfUnreachable() const { return (T*)WeakPtr.GetEvenIfUnreachable(); }
	// Does not check for null: test the pointer first, or call Get once and keep the result.
	T& operator*() const { return *Get(); }
	T* operator->() const { return Get(); }
	bool IsValid(bool bEvenIfPendingKill = false, bool bThreadsafeTest = false) const { return WeakPtr.IsValid(bEvenIfPendingKill, bThreadsafeTest); }
	bool IsStale(bool bIncludingIfPendingKill = true, bool bThreadsafeTest = false) const { return WeakPtr.IsStale(bIncludingIfPendingKill, bThreadsafeTest); }
	bool IsExplicitlyNull() const { return WeakPtr.IsExplicitlyNull(); }
	explicit operator bool() const { return WeakPtr.IsValid(); }
	void Reset() { WeakPtr.Reset(); }
	bool HasSameIndexAndSerialNumber(const TWeakObjectPtr& Other) const { return WeakPtr.HasSameIndexAndSerialNumber(Other.WeakPtr); }

	friend bool operator==(const TWeakObjectPtr& A, const TWeakObjectPtr& B) { return A.WeakPtr == B.WeakPtr; }
	friend bool operator!=(const TWeakObjectPtr& A, const TWeakObjectPtr& B) { return A.WeakPtr != B.WeakPtr; }
	// Raw comparisons resolve with pending-kill objects included, whereas the nullptr overloads
	// below exclude them. A pending-kill object therefore still equals its own raw pointer while
	// the weak pointer also equals nullptr.
	friend bool operator==(const TWeakObjectPtr& A, const T* B) { return A.Get(true) == B; }
	friend bool operator==(const T* A, const TWeakObjectPtr& B) { return B.Get(true) == A; }
	friend bool operator!=(const TWeakObjectPtr& A, const T* B) { return A.Get(true) != B; }
	friend bool operator!=(const T* A, const TWeakObjectPtr& B) { return B.Get(true) != A; }
	friend bool operator==(const TWeakObjectPtr& A, decltype(nullptr)) { return !A.IsValid(); }
	friend bool operator!=(const TWeakObjectPtr& A, decltype(nullptr)) { return A.IsValid(); }
	friend uint32 GetTypeHash(const TWeakObjectPtr& Ptr) { return GetTypeHash(Ptr.WeakPtr); }

private:
	TWeakObjectPtrBase WeakPtr;
};

template <class T>
FORCEINLINE TWeakObjectPtr<T> MakeWeakObjectPtr(T* Object)
{
	return TWeakObjectPtr<T>(Object);
}
