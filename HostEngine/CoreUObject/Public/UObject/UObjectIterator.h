/*
 * Walks the global object array by index and stops at the next object that passes the flag and
 * class filters. The constructor already moves to the first match, so the iterator is tested
 * before it is dereferenced, and a null Current means the end.
 */
#pragma once

#include "CoreTypes.h"
#include "UObject/Object.h"
#include "UObject/UObjectArray.h"

// Walks every live object of a class (and its subclasses) in the object array. Class default objects are skipped,
// as are objects pending kill unless asked for.
template <class T>
class TObjectIterator
{
public:
	explicit TObjectIterator(EObjectFlags InAdditionalExclusionFlags = RF_ClassDefaultObject, bool bIncludeDerivedClasses = true, EInternalObjectFlags InInternalExclusionFlags = EInternalObjectFlags::PendingKill)
		: ExclusionFlags(InAdditionalExclusionFlags), InternalExclusionFlags(InInternalExclusionFlags), bDerived(bIncludeDerivedClasses)
	{
		Advance();
	}

	explicit operator bool() const { return Current != nullptr; }
	bool operator!() const { return Current == nullptr; }
	TObjectIterator& operator++()
	{
		Advance();
		return *this;
	}
	T* operator*() const { return Current; }
	T* operator->() const { return Current; }

private:
	void Advance()
	{
		// Cleared first so that running off the end of the array leaves null.
		Current = nullptr;
		UClass* Wanted = T::StaticClass();
		while (++Index < GUObjectArray.GetObjectArrayNum())
		{
			FUObjectItem* Item = GUObjectArray.IndexToObject(Index);
			UObject* Object = Item ? Item->Object : nullptr;
			// Empty slots drop out before flags are read; Unreachable is excluded whatever the
			// caller passes.
			if (!Object || Item->HasAnyFlags(InternalExclusionFlags | EInternalObjectFlags::Unreachable) || Object->HasAnyFlags(ExclusionFlags))
			{
				continue;
			}
			if (bDerived ? Object->IsA(Wanted) : Object->GetClass() == Wanted)
			{
				Current = static_cast<T*>(Object);
				return;
			}
		}
	}

	EObjectFlags ExclusionFlags;
	EInternalObjectFlags InternalExclusionFlags;
	bool bDerived;
	// Advance increments before reading, so -1 makes slot 0 the first one examined.
	int32 Index = -1;
	T* Current = nullptr;
};
