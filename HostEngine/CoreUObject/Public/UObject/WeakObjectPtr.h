#pragma once

#include "CoreTypes.h"
#include "Templates/TypeHash.h"

class UObject;

// A reference that does not keep its object alive. It identifies the object by its slot in the global object
// array and the serial number of that slot's occupant, so an object created later at the same address (or in the
// same slot) is never mistaken for the old one.
struct COREUOBJECT_API FWeakObjectPtr
{
	FWeakObjectPtr() = default;
	FWeakObjectPtr(const UObject* Object) { *this = Object; }
	FWeakObjectPtr(decltype(nullptr)) {}

	FWeakObjectPtr& operator=(const UObject* Object);

	// The object, or null when it was destroyed or (unless asked) is pending kill.
	UObject* Get(bool bEvenIfPendingKill = false) const;
	UObject* GetEvenIfUnreachable() const { return Get(true); }
	bool IsValid(bool bEvenIfPendingKill = false, bool bThreadsafeTest = false) const;
	// Set once but no longer resolving to a live object.
	bool IsStale(bool bIncludingIfPendingKill = true, bool bThreadsafeTest = false) const;
	bool IsExplicitlyNull() const { return ObjectIndex == INDEX_NONE && ObjectSerialNumber == 0; }
	void Reset()
	{
		ObjectIndex = INDEX_NONE;
		ObjectSerialNumber = 0;
	}

	bool HasSameIndexAndSerialNumber(const FWeakObjectPtr& Other) const { return ObjectIndex == Other.ObjectIndex && ObjectSerialNumber == Other.ObjectSerialNumber; }

	// Two weak pointers are equal when they were set to the same object; stale pointers equal null.
	friend bool operator==(const FWeakObjectPtr& A, const FWeakObjectPtr& B)
	{
		return A.HasSameIndexAndSerialNumber(B) || (!A.IsValid(true) && !B.IsValid(true));
	}
	friend bool operator!=(const FWeakObjectPtr& A, const FWeakObjectPtr& B) { return !(A == B); }
	friend uint32 GetTypeHash(const FWeakObjectPtr& Ptr) { return (uint32)Ptr.ObjectIndex ^ (uint32)Ptr.ObjectSerialNumber; }

	int32 GetObjectIndex() const { return ObjectIndex; }
	int32 GetSerialNumber() const { return ObjectSerialNumber; }

private:
	int32 ObjectIndex = INDEX_NONE;
	int32 ObjectSerialNumber = 0;
};
