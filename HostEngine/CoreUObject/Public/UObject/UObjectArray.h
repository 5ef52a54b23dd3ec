#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "UObject/ObjectMacros.h"

class UObject;

// One slot of the global object array.
struct FUObjectItem
{
	UObject* Object = nullptr;
	EInternalObjectFlags Flags = EInternalObjectFlags::None;
	// Changes with every object that takes the slot; weak pointers compare it.
	int32 SerialNumber = 0;

	bool HasAnyFlags(EInternalObjectFlags InFlags) const { return (Flags & InFlags) != EInternalObjectFlags::None; }
	void SetFlags(EInternalObjectFlags InFlags) { Flags |= InFlags; }
	void ClearFlags(EInternalObjectFlags InFlags) { Flags &= ~InFlags; }
	bool IsPendingKill() const { return HasAnyFlags(EInternalObjectFlags::PendingKill); }
	bool IsUnreachable() const { return HasAnyFlags(EInternalObjectFlags::Unreachable); }
	bool IsRootSet() const { return HasAnyFlags(EInternalObjectFlags::RootSet); }
};

// Every live object has a slot here. Freed slots are reused with a new serial number.
class COREUOBJECT_API FUObjectArray
{
public:
	int32 AllocateIndex(UObject* Object);
	void FreeIndex(int32 Index);

	int32 GetObjectArrayNum() const { return Items.Num(); }
	FUObjectItem* IndexToObject(int32 Index);
	const FUObjectItem* IndexToObject(int32 Index) const;
	FUObjectItem* ObjectToObjectItem(const UObject* Object);
	int32 ObjectToIndex(const UObject* Object) const;
	bool IsValid(const UObject* Object) const;

private:
	TArray<FUObjectItem> Items;
	TArray<int32> FreeIndices;
	int32 NextSerialNumber = 0;
};

// The process-wide object array. It is never destroyed, so objects and weak pointers may be touched at exit.
COREUOBJECT_API FUObjectArray& GetUObjectArray();
#define GUObjectArray (GetUObjectArray())
