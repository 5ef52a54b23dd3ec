/*
 * Gives index-based access to arrays, sets and maps whose element types are known only through
 * their properties, passing the real work to the property's ArrayOps, SetOps or MapOps. The set
 * and map helpers keep a snapshot of element addresses, which Refresh has to renew after a change
 * to the container. New default entries first wait outside the container in a pending list, where
 * the caller can fill them in, and Rehash or the destructor moves them in. Indices count the
 * snapshot first and the pending entries after it.
 */
#include "HAL/UnrealMemory.h"
#include "UObject/UnrealType.h"

namespace
{
	// Makes a free-standing value on the heap for a pending entry or a temporary copy. It must go
	// back through DeleteElementValue with the same property, so that its contents are destroyed
	// before the memory is freed.
	void* NewElementValue(const FProperty* Property)
	{
		void* Value = FMemory::MallocZeroed((SIZE_T)Property->GetSize(), (uint32)Property->GetMinAlignment());
		Property->InitializeValue(Value);
		return Value;
	}

	void DeleteElementValue(const FProperty* Property, void* Value)
	{
		Property->DestroyValue(Value);
		FMemory::Free(Value);
	}
}

FScriptArrayHelper::FScriptArrayHelper(const FArrayProperty* InProperty, const void* InArray)
	: Property(InProperty)
	, Array(const_cast<void*>(InArray))
	, ElementSize(InProperty->Inner ? InProperty->Inner->GetSize() : 0)
{
}

int32 FScriptArrayHelper::Num() const
{
	return Property->ArrayOps->Value.Num(Array);
}

uint8* FScriptArrayHelper::GetRawPtr(int32 Index)
{
	if (Num() == 0)
	{
		return nullptr;
	}
	// Index is not checked against Num here, so the caller has to keep it in range. With 8-byte
	// elements, index 3 lies 24 bytes after the start.
	return static_cast<uint8*>(Property->ArrayOps->GetData(Array)) + (SIZE_T)Index * (SIZE_T)ElementSize;
}

int32 FScriptArrayHelper::AddValues(int32 Count)
{
	return Count > 0 ? Property->ArrayOps->AddValues(Array, Count) : Num();
}

void FScriptArrayHelper::InsertValues(int32 Index, int32 Count)
{
	// Index may equal Num, which inserts at the end.
	if (Count > 0 && Index >= 0 && Index <= Num())
	{
		Property->ArrayOps->InsertValues(Array, Index, Count);
	}
}

void FScriptArrayHelper::RemoveValues(int32 Index, int32 Count)
{
	// The range must fit as a whole and is not clipped. With 5 elements, index 3 and count 2 are
	// accepted, while count 3 removes nothing.
	if (Count > 0 && Index >= 0 && Index + Count <= Num())
	{
		Property->ArrayOps->RemoveValues(Array, Index, Count);
	}
}

void FScriptArrayHelper::EmptyValues(int32 Slack)
{
	Property->ArrayOps->Value.Empty(Array, Slack);
}

void FScriptArrayHelper::EmptyAndAddValues(int32 Count)
{
	// Asking for Count as slack lets the following add use memory that is already reserved.
	EmptyValues(Count);
	AddValues(Count);
}

void FScriptArrayHelper::Resize(int32 NewNum)
{
	if (NewNum >= 0)
	{
		Property->ArrayOps->Resize(Array, NewNum);
	}
}

void FScriptArrayHelper::SwapValues(int32 A, int32 B)
{
	// Bad indices are ignored, and so is swapping an element with itself.
	if (IsValidIndex(A) && IsValidIndex(B) && A != B)
	{
		Property->ArrayOps->SwapValues(Array, A, B);
	}
}

FScriptSetHelper::FScriptSetHelper(const FSetProperty* InProperty, const void* InSet)
	: Property(InProperty)
	, Set(const_cast<void*>(InSet))
{
	Refresh();
}

FScriptSetHelper::~FScriptSetHelper()
{
	// Entries still pending are moved into the set here, so a caller that forgets Rehash does not
	// lose them.
	if (Pending.Num() > 0)
	{
		Rehash();
	}
}

void FScriptSetHelper::Refresh()
{
	// The addresses point at the set's own elements and may go stale as soon as the set changes,
	// whether through this helper or past it.
	Property->SetOps->GetElements(Set, Elements);
}

int32 FScriptSetHelper::Num() const
{
	return Elements.Num() + Pending.Num();
}

uint8* FScriptSetHelper::GetElementPtr(int32 Index)
{
	if (Index >= 0 && Index < Elements.Num())
	{
		return static_cast<uint8*>(Elements[Index]);
	}
	// With 3 elements in the set and 2 pending, index 4 gives pending entry 1, and index 5 gives
	// null.
	const int32 PendingIndex = Index - Elements.Num();
	return PendingIndex >= 0 && PendingIndex < Pending.Num() ? static_cast<uint8*>(Pending[PendingIndex]) : nullptr;
}

int32 FScriptSetHelper::AddElement(const void* ElementToAdd)
{
	Property->SetOps->AddElement(Set, ElementToAdd);
	Refresh();
	// The element is looked up after the refresh because its place in the set is not known
	// beforehand. If an equal element was already there, its index is returned.
	return FindElementIndex(ElementToAdd);
}

int32 FScriptSetHelper::FindElementIndex(const void* ElementToFind) const
{
	// A linear search by value that leaves out pending entries, since they are not in the set yet.
	for (int32 Index = 0; Index < Elements.Num(); ++Index)
	{
		if (Property->ElementProp->Identical(Elements[Index], ElementToFind))
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

void FScriptSetHelper::RemoveAt(int32 Index, int32 Count)
{
	// Elements are removed by value, and a removal can disturb the addresses in the snapshot. The
	// whole range is therefore copied before the first removal. Indices outside the snapshot,
	// pending ones included, are skipped.
	TArray<void*> Copies;
	for (int32 Offset = 0; Offset < Count; ++Offset)
	{
		if (Index + Offset >= 0 && Index + Offset < Elements.Num())
		{
			void* Copy = NewElementValue(Property->ElementProp);
			Property->ElementProp->CopyCompleteValue(Copy, Elements[Index + Offset]);
			Copies.Add(Copy);
		}
	}
	for (void* Copy : Copies)
	{
		Property->SetOps->RemoveElement(Set, Copy);
		DeleteElementValue(Property->ElementProp, Copy);
	}
	Refresh();
}

void FScriptSetHelper::EmptyElements(int32 Slack)
{
	Property->SetOps->Value.Empty(Set, Slack);
	// Pending entries are dropped as well; otherwise the destructor would add them to the emptied
	// set.
	for (void* Value : Pending)
	{
		DeleteElementValue(Property->ElementProp, Value);
	}
	Pending.Reset();
	Refresh();
}

int32 FScriptSetHelper::AddDefaultValue_Invalid_NeedsRehash()
{
	Pending.Add(NewElementValue(Property->ElementProp));
	// The index is that of the new pending entry and holds until the next Rehash, after which the
	// element may sit elsewhere. With 3 elements in the set, the first pending entry gets index 3.
	return Elements.Num() + Pending.Num() - 1;
}

void FScriptSetHelper::Rehash()
{
	for (void* Value : Pending)
	{
		Property->SetOps->AddElement(Set, Value);
		DeleteElementValue(Property->ElementProp, Value);
	}
	// The pointers have just been freed, so the list must be cleared before the destructor looks
	// at it.
	Pending.Reset();
	// Elements already in the set may have been changed in place through GetElementPtr, so their
	// hashes have to be rebuilt too.
	Property->SetOps->Rehash(Set);
	Refresh();
}

FScriptMapHelper::FScriptMapHelper(const FMapProperty* InProperty, const void* InMap)
	: Property(InProperty)
	, Map(const_cast<void*>(InMap))
{
	Refresh();
}

FScriptMapHelper::~FScriptMapHelper()
{
	if (PendingKeys.Num() > 0)
	{
		Rehash();
	}
}

void FScriptMapHelper::Refresh()
{
	// Keys and Values are filled side by side: the same index in both names one pair.
	Property->MapOps->GetPairs(Map, Keys, Values);
}

int32 FScriptMapHelper::Num() const
{
	return Keys.Num() + PendingKeys.Num();
}

uint8* FScriptMapHelper::GetKeyPtr(int32 Index)
{
	if (Index >= 0 && Index < Keys.Num())
	{
		return static_cast<uint8*>(Keys[Index]);
	}
	// Pending keys follow the stored ones, by the same rule as in the set helper. GetValuePtr
	// counts alike, so one index serves for both halves of a pair.
	const int32 PendingIndex = Index - Keys.Num();
	return PendingIndex >= 0 && PendingIndex < PendingKeys.Num() ? static_cast<uint8*>(PendingKeys[PendingIndex]) : nullptr;
}

uint8* FScriptMapHelper::GetValuePtr(int32 Index)
{
	if (Index >= 0 && Index < Values.Num())
	{
		return static_cast<uint8*>(Values[Index]);
	}
	const int32 PendingIndex = Index - Values.Num();
	return PendingIndex >= 0 && PendingIndex < PendingValues.Num() ? static_cast<uint8*>(PendingValues[PendingIndex]) : nullptr;
}

int32 FScriptMapHelper::AddPair(const void* KeyPtr, const void* ValuePtr)
{
	Property->MapOps->AddPair(Map, KeyPtr, ValuePtr);
	Refresh();
	return FindMapIndexWithKey(KeyPtr);
}

uint8* FScriptMapHelper::FindOrAdd(const void* KeyPtr)
{
	// The refresh that follows only reads addresses again, so the value pointer obtained here
	// stays usable until the map next changes.
	void* Value = Property->MapOps->FindOrAdd(Map, KeyPtr);
	Refresh();
	return static_cast<uint8*>(Value);
}

uint8* FScriptMapHelper::FindValueFromKey(const void* KeyPtr)
{
	// Asks the map itself and not the snapshot, so a pending pair is not found before Rehash.
	return static_cast<uint8*>(Property->MapOps->FindValue(Map, KeyPtr));
}

int32 FScriptMapHelper::FindMapIndexWithKey(const void* KeyPtr) const
{
	for (int32 Index = 0; Index < Keys.Num(); ++Index)
	{
		if (Property->KeyProp->Identical(Keys[Index], KeyPtr))
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

bool FScriptMapHelper::RemovePair(const void* KeyPtr)
{
	// The lookup comes first so that the caller learns whether there was a pair to remove.
	if (Property->MapOps->FindValue(Map, KeyPtr) == nullptr)
	{
		return false;
	}
	Property->MapOps->RemovePair(Map, KeyPtr);
	Refresh();
	return true;
}

void FScriptMapHelper::RemoveAt(int32 Index, int32 Count)
{
	// Keys are copied up front for the same reason as in the set helper: removing one pair can
	// disturb the addresses of the rest.
	TArray<void*> Copies;
	for (int32 Offset = 0; Offset < Count; ++Offset)
	{
		if (Index + Offset >= 0 && Index + Offset < Keys.Num())
		{
			void* Copy = NewElementValue(Property->KeyProp);
			Property->KeyProp->CopyCompleteValue(Copy, Keys[Index + Offset]);
			Copies.Add(Copy);
		}
	}
	for (void* Copy : Copies)
	{
		Property->MapOps->RemovePair(Map, Copy);
		DeleteElementValue(Property->KeyProp, Copy);
	}
	Refresh();
}

void FScriptMapHelper::EmptyValues(int32 Slack)
{
	Property->MapOps->Value.Empty(Map, Slack);
	for (int32 Index = 0; Index < PendingKeys.Num(); ++Index)
	{
		DeleteElementValue(Property->KeyProp, PendingKeys[Index]);
		DeleteElementValue(Property->ValueProp, PendingValues[Index]);
	}
	PendingKeys.Reset();
	PendingValues.Reset();
	Refresh();
}

int32 FScriptMapHelper::AddDefaultValue_Invalid_NeedsRehash()
{
	PendingKeys.Add(NewElementValue(Property->KeyProp));
	// Key and value are added together, as the two pending lists must stay equally long for their
	// indices to match.
	PendingValues.Add(NewElementValue(Property->ValueProp));
	return Keys.Num() + PendingKeys.Num() - 1;
}

void FScriptMapHelper::Rehash()
{
	for (int32 Index = 0; Index < PendingKeys.Num(); ++Index)
	{
		// The pair is added before its temporaries are destroyed, because AddPair reads from both.
		Property->MapOps->AddPair(Map, PendingKeys[Index], PendingValues[Index]);
		DeleteElementValue(Property->KeyProp, PendingKeys[Index]);
		DeleteElementValue(Property->ValueProp, PendingValues[Index]);
	}
	PendingKeys.Reset();
	PendingValues.Reset();
	// Stored keys can be edited in place through GetKeyPtr, so the map is rehashed even when
	// nothing was pending.
	Property->MapOps->Rehash(Map);
	Refresh();
}
