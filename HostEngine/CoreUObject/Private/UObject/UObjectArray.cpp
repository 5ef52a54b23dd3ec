#include "UObject/UObjectArray.h"

#include "UObject/Object.h"

#include <unordered_map>

namespace
{
	// Slots by address, so raw pointers can be checked without reading the memory they point to.
	std::unordered_map<const UObject*, int32>& AddressToIndex()
	{
		static std::unordered_map<const UObject*, int32>* Map = new std::unordered_map<const UObject*, int32>();
		return *Map;
	}
}

FUObjectArray& GetUObjectArray()
{
	static FUObjectArray* Array = new FUObjectArray();
	return *Array;
}

int32 FUObjectArray::AllocateIndex(UObject* Object)
{
	int32 Index;
	if (FreeIndices.Num() > 0)
	{
		Index = FreeIndices.Pop();
	}
	else
	{
		Index = Items.AddDefaulted();
	}
	FUObjectItem& Item = Items[Index];
	Item.Object = Object;
	Item.Flags = EInternalObjectFlags::None;
	Item.SerialNumber = ++NextSerialNumber;
	AddressToIndex()[Object] = Index;
	return Index;
}

void FUObjectArray::FreeIndex(int32 Index)
{
	if (Index < 0 || Index >= Items.Num() || Items[Index].Object == nullptr)
	{
		return;
	}
	FUObjectItem& Item = Items[Index];
	AddressToIndex().erase(Item.Object);
	Item.Object = nullptr;
	Item.Flags = EInternalObjectFlags::None;
	Item.SerialNumber = 0;
	FreeIndices.Add(Index);
}

FUObjectItem* FUObjectArray::IndexToObject(int32 Index)
{
	return Index >= 0 && Index < Items.Num() ? &Items[Index] : nullptr;
}

const FUObjectItem* FUObjectArray::IndexToObject(int32 Index) const
{
	return Index >= 0 && Index < Items.Num() ? &Items[Index] : nullptr;
}

int32 FUObjectArray::ObjectToIndex(const UObject* Object) const
{
	const auto Found = AddressToIndex().find(Object);
	return Found == AddressToIndex().end() ? INDEX_NONE : Found->second;
}

FUObjectItem* FUObjectArray::ObjectToObjectItem(const UObject* Object)
{
	return IndexToObject(ObjectToIndex(Object));
}

bool FUObjectArray::IsValid(const UObject* Object) const
{
	return ObjectToIndex(Object) != INDEX_NONE;
}
