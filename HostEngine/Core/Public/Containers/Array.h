/*
 * Stores elements in one block from FMemory, in which the first ArrayNum slots hold live objects
 * and the rest up to ArrayMax are raw memory. Adding constructs at the end, inserting first opens
 * a gap with ShiftRight, and removal destroys elements and relocates survivors into the hole.
 * Growth moves the block and so makes pointers, references and range-for iterators stale, while
 * TIndexedContainerIterator keeps an index and can carry on. Removal leaves the capacity alone;
 * Shrink gives it back.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/ContainersFwd.h"
#include "HAL/UnrealMemory.h"
#include "Misc/AssertionMacros.h"
#include "Templates/Sorting.h"
#include "Templates/UnrealTemplate.h"

#include <initializer_list>
#include <new>
#include <type_traits>

// Index-based iterator over an array-like container; RemoveCurrent keeps the iteration in step.
template <typename ContainerType, typename ElementType, typename SizeType>
class TIndexedContainerIterator
{
public:
	TIndexedContainerIterator(ContainerType& InContainer, SizeType StartIndex = 0)
		: Container(InContainer), Index(StartIndex)
	{
	}

	TIndexedContainerIterator& operator++() { ++Index; return *this; }
	TIndexedContainerIterator operator++(int) { TIndexedContainerIterator Tmp(*this); ++Index; return Tmp; }
	TIndexedContainerIterator& operator--() { --Index; return *this; }
	TIndexedContainerIterator operator--(int) { TIndexedContainerIterator Tmp(*this); --Index; return Tmp; }
	TIndexedContainerIterator& operator+=(SizeType Offset) { Index += Offset; return *this; }
	TIndexedContainerIterator& operator-=(SizeType Offset) { Index -= Offset; return *this; }

	ElementType& operator*() const { return Container[Index]; }
	ElementType* operator->() const { return &Container[Index]; }

	// Tested against the container's present size, so a loop condition stays right when elements
	// come or go on the way.
	explicit operator bool() const { return Container.IsValidIndex(Index); }
	bool operator!() const { return !(bool)*this; }

	SizeType GetIndex() const { return Index; }
	void Reset() { Index = 0; }
	// This is one past the last element, so step back with -- before dereferencing.
	void SetToEnd() { Index = Container.Num(); }

	// Removing index 2 pulls the old index 3 down into it; stepping back to 1 lets the loop's ++
	// land on 2 again. After removing index 0 the iterator holds -1 and is invalid until that ++.
	void RemoveCurrent()
	{
		Container.RemoveAt(Index);
		--Index;
	}

	// In a forward loop the element brought in from the end has not been visited yet, hence the
	// same step back.
	void RemoveCurrentSwap()
	{
		Container.RemoveAtSwap(Index);
		--Index;
	}

	friend bool operator==(const TIndexedContainerIterator& Lhs, const TIndexedContainerIterator& Rhs) { return &Lhs.Container == &Rhs.Container && Lhs.Index == Rhs.Index; }
	friend bool operator!=(const TIndexedContainerIterator& Lhs, const TIndexedContainerIterator& Rhs) { return !(Lhs == Rhs); }

private:
	ContainerType& Container;
	SizeType Index;
};

// Dynamic array. Elements live contiguously and are relocated by move construction when the storage grows.
template <typename InElementType, typename InAllocator>
class TArray
{
	// Lets the move constructor below reach the private fields of an array with another allocator.
	template <typename OtherElementType, typename OtherAllocator>
	friend class TArray;

public:
	typedef int32 SizeType;
	typedef InElementType ElementType;
	// Only a type tag here: storage comes from FMemory whatever the allocator, which is what lets
	// arrays with different allocators hand over their blocks.
	typedef InAllocator AllocatorType;

	typedef TIndexedContainerIterator<TArray, ElementType, SizeType> TIterator;
	typedef TIndexedContainerIterator<const TArray, const ElementType, SizeType> TConstIterator;

	TArray() = default;

	TArray(std::initializer_list<ElementType> InitList) { AppendRange(InitList.begin(), (SizeType)InitList.size()); }

	TArray(const ElementType* Ptr, SizeType Count) { AppendRange(Ptr, Count); }

	// Converts element by element. Reserving first means that Emplace does not have to reallocate
	// inside the loop.
	template <typename OtherElementType, typename OtherAllocator>
	explicit TArray(const TArray<OtherElementType, OtherAllocator>& Other)
	{
		Reserve(Other.Num());
		for (const OtherElementType& Element : Other)
		{
			Emplace(Element);
		}
	}

	TArray(const TArray& Other) { AppendRange(Other.Data, Other.ArrayNum); }

	TArray(TArray&& Other) noexcept
		: Data(Other.Data), ArrayNum(Other.ArrayNum), ArrayMax(Other.ArrayMax)
	{
		// The source must let go of the block, or both destructors would free it. It is left empty
		// and can be used again.
		Other.Data = nullptr;
		Other.ArrayNum = 0;
		Other.ArrayMax = 0;
	}

	template <typename OtherAllocator>
	TArray(TArray<ElementType, OtherAllocator>&& Other)
		: Data(Other.Data), ArrayNum(Other.ArrayNum), ArrayMax(Other.ArrayMax)
	{
		Other.Data = nullptr;
		Other.ArrayNum = 0;
		Other.ArrayMax = 0;
	}

	~TArray()
	{
		DestructItems(0, ArrayNum);
		FMemory::Free(Data);
	}

	TArray& operator=(std::initializer_list<ElementType> InitList)
	{
		Reset();
		AppendRange(InitList.begin(), (SizeType)InitList.size());
		return *this;
	}

	TArray& operator=(const TArray& Other)
	{
		// Without this test, Reset would destroy the very elements that are about to be copied.
		if (this != &Other)
		{
			Reset();
			AppendRange(Other.Data, Other.ArrayNum);
		}
		return *this;
	}

	template <typename OtherAllocator>
	TArray& operator=(const TArray<ElementType, OtherAllocator>& Other)
	{
		Reset();
		AppendRange(Other.GetData(), Other.Num());
		return *this;
	}

	TArray& operator=(TArray&& Other) noexcept
	{
		// Self-assignment must do nothing, since the steps below would free the block and then
		// take it back.
		if (this != &Other)
		{
			DestructItems(0, ArrayNum);
			FMemory::Free(Data);
			Data = Other.Data;
			ArrayNum = Other.ArrayNum;
			ArrayMax = Other.ArrayMax;
			Other.Data = nullptr;
			Other.ArrayNum = 0;
			Other.ArrayMax = 0;
		}
		return *this;
	}

	ElementType* GetData() { return Data; }
	const ElementType* GetData() const { return Data; }
	static constexpr uint32 GetTypeSize() { return sizeof(ElementType); }
	SIZE_T GetAllocatedSize() const { return (SIZE_T)ArrayMax * sizeof(ElementType); }
	SizeType GetSlack() const { return ArrayMax - ArrayNum; }

	bool IsValidIndex(SizeType Index) const { return Index >= 0 && Index < ArrayNum; }
	bool IsEmpty() const { return ArrayNum == 0; }
	SizeType Num() const { return ArrayNum; }
	SizeType Max() const { return ArrayMax; }

	void CheckInvariants() const { check(ArrayNum >= 0 && ArrayMax >= ArrayNum); }

	void RangeCheck(SizeType Index) const
	{
		checkf(Index >= 0 && Index < ArrayNum, TEXT("Array index out of bounds: %d from an array of size %d"), (int)Index, (int)ArrayNum);
	}

	ElementType& operator[](SizeType Index) { RangeCheck(Index); return Data[Index]; }
	const ElementType& operator[](SizeType Index) const { RangeCheck(Index); return Data[Index]; }

	// Moves the last element out, then lets RemoveAt destroy the moved-from slot. The capacity
	// stays, and an empty array fails the range check.
	ElementType Pop(bool bAllowShrinking = true)
	{
		(void)bAllowShrinking;
		RangeCheck(0);
		ElementType Result = MoveTemp(Data[ArrayNum - 1]);
		RemoveAt(ArrayNum - 1);
		return Result;
	}

	void Push(ElementType&& Item) { Add(MoveTemp(Item)); }
	void Push(const ElementType& Item) { Add(Item); }

	ElementType& Top() { return Last(); }
	const ElementType& Top() const { return Last(); }

	// Counts backwards: with 5 elements, 0 gives index 4 and 1 gives index 3. An empty array
	// yields index -1 and fails the check.
	ElementType& Last(SizeType IndexFromTheEnd = 0) { RangeCheck(ArrayNum - IndexFromTheEnd - 1); return Data[ArrayNum - IndexFromTheEnd - 1]; }
	const ElementType& Last(SizeType IndexFromTheEnd = 0) const { RangeCheck(ArrayNum - IndexFromTheEnd - 1); return Data[ArrayNum - IndexFromTheEnd - 1]; }

	// Moves the elements to a block of exactly ArrayNum slots, so pointers into the array go
	// stale.
	void Shrink()
	{
		if (ArrayMax != ArrayNum)
		{
			Reallocate(ArrayNum);
		}
	}

	// Index is written even on failure, when it becomes INDEX_NONE.
	bool Find(const ElementType& Item, SizeType& Index) const
	{
		Index = Find(Item);
		return Index != INDEX_NONE;
	}

	SizeType Find(const ElementType& Item) const
	{
		for (SizeType Index = 0; Index < ArrayNum; ++Index)
		{
			if (Data[Index] == Item)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	bool FindLast(const ElementType& Item, SizeType& Index) const
	{
		Index = FindLast(Item);
		return Index != INDEX_NONE;
	}

	SizeType FindLast(const ElementType& Item) const
	{
		for (SizeType Index = ArrayNum - 1; Index >= 0; --Index)
		{
			if (Data[Index] == Item)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	template <typename Predicate>
	SizeType FindLastByPredicate(Predicate Pred) const
	{
		for (SizeType Index = ArrayNum - 1; Index >= 0; --Index)
		{
			if (Pred(Data[Index]))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	// Key may be of another type, as long as ElementType can be compared with it by ==. That
	// allows a search by, say, an id without building a whole element.
	template <typename KeyType>
	SizeType IndexOfByKey(const KeyType& Key) const
	{
		for (SizeType Index = 0; Index < ArrayNum; ++Index)
		{
			if (Data[Index] == Key)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	template <typename Predicate>
	SizeType IndexOfByPredicate(Predicate Pred) const
	{
		for (SizeType Index = 0; Index < ArrayNum; ++Index)
		{
			if (Pred(Data[Index]))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	// The pointer goes stale as soon as the storage moves or the elements shift.
	template <typename KeyType>
	ElementType* FindByKey(const KeyType& Key)
	{
		const SizeType Index = IndexOfByKey(Key);
		return Index == INDEX_NONE ? nullptr : Data + Index;
	}

	template <typename KeyType>
	const ElementType* FindByKey(const KeyType& Key) const
	{
		const SizeType Index = IndexOfByKey(Key);
		return Index == INDEX_NONE ? nullptr : Data + Index;
	}

	template <typename Predicate>
	ElementType* FindByPredicate(Predicate Pred)
	{
		const SizeType Index = IndexOfByPredicate(Pred);
		return Index == INDEX_NONE ? nullptr : Data + Index;
	}

	template <typename Predicate>
	const ElementType* FindByPredicate(Predicate Pred) const
	{
		const SizeType Index = IndexOfByPredicate(Pred);
		return Index == INDEX_NONE ? nullptr : Data + Index;
	}

	// Copies the matches in order into a new array and leaves this one as it was.
	template <typename Predicate>
	TArray FilterByPredicate(Predicate Pred) const
	{
		TArray Result;
		for (const ElementType& Element : *this)
		{
			if (Pred(Element))
			{
				Result.Add(Element);
			}
		}
		return Result;
	}

	template <typename ComparisonType>
	bool Contains(const ComparisonType& Item) const { return IndexOfByKey(Item) != INDEX_NONE; }

	template <typename Predicate>
	bool ContainsByPredicate(Predicate Pred) const { return IndexOfByPredicate(Pred) != INDEX_NONE; }

	bool operator==(const TArray& Other) const
	{
		if (ArrayNum != Other.ArrayNum)
		{
			return false;
		}
		for (SizeType Index = 0; Index < ArrayNum; ++Index)
		{
			if (!(Data[Index] == Other.Data[Index]))
			{
				return false;
			}
		}
		return true;
	}

	bool operator!=(const TArray& Other) const { return !(*this == Other); }

	// Adds room for Count elements without constructing them; the caller constructs them in place.
	SizeType AddUninitialized(SizeType Count = 1)
	{
		check(Count >= 0);
		const SizeType OldNum = ArrayNum;
		GrowFor(ArrayNum + Count);
		// The new slots count as live from here on, so they must be constructed before anything
		// reads or destroys them.
		ArrayNum += Count;
		return OldNum;
	}

	// The gap at Index is raw memory but already counted in ArrayNum; the caller must construct it
	// before the array is used further.
	void InsertUninitialized(SizeType Index, SizeType Count = 1)
	{
		check(Index >= 0 && Index <= ArrayNum && Count >= 0);
		GrowFor(ArrayNum + Count);
		ShiftRight(Index, Count);
		ArrayNum += Count;
	}

	// No constructor runs, so this suits only types for which all-zero bytes are a valid object.
	void InsertZeroed(SizeType Index, SizeType Count = 1)
	{
		InsertUninitialized(Index, Count);
		FMemory::Memzero((void*)(Data + Index), (SIZE_T)Count * sizeof(ElementType));
	}

	ElementType& InsertZeroed_GetRef(SizeType Index)
	{
		InsertZeroed(Index, 1);
		return Data[Index];
	}

	void InsertDefaulted(SizeType Index, SizeType Count = 1)
	{
		InsertUninitialized(Index, Count);
		for (SizeType Offset = 0; Offset < Count; ++Offset)
		{
			::new ((void*)(Data + Index + Offset)) ElementType();
		}
	}

	ElementType& InsertDefaulted_GetRef(SizeType Index)
	{
		InsertDefaulted(Index, 1);
		return Data[Index];
	}

	SizeType Insert(std::initializer_list<ElementType> InitList, SizeType InIndex)
	{
		return InsertRange(InitList.begin(), (SizeType)InitList.size(), InIndex);
	}

	SizeType Insert(const TArray& Items, SizeType InIndex)
	{
		// The source would otherwise shift while it is being read.
		if (&Items == this)
		{
			const TArray Copy(Items);
			return InsertRange(Copy.Data, Copy.ArrayNum, InIndex);
		}
		return InsertRange(Items.Data, Items.ArrayNum, InIndex);
	}

	SizeType Insert(const ElementType* Ptr, SizeType Count, SizeType Index) { return InsertRange(Ptr, Count, Index); }

	SizeType Insert(ElementType&& Item, SizeType Index)
	{
		EmplaceAt(Index, MoveTemp(Item));
		return Index;
	}

	SizeType Insert(const ElementType& Item, SizeType Index)
	{
		EmplaceAt(Index, Item);
		return Index;
	}

	ElementType& Insert_GetRef(const ElementType& Item, SizeType Index)
	{
		EmplaceAt(Index, Item);
		return Data[Index];
	}

	ElementType& Insert_GetRef(ElementType&& Item, SizeType Index)
	{
		EmplaceAt(Index, MoveTemp(Item));
		return Data[Index];
	}

	// Removes Count elements at Index, keeping the order of the remaining elements.
	void RemoveAt(SizeType Index, SizeType Count = 1, bool bAllowShrinking = true)
	{
		(void)bAllowShrinking;
		if (Count <= 0)
		{
			return;
		}
		checkf(Index >= 0 && Count >= 0 && Index + Count <= ArrayNum, TEXT("RemoveAt out of bounds"));
		DestructItems(Index, Count);
		const SizeType NumToMove = ArrayNum - Index - Count;
		// Runs upwards so that each destination is already dead, destroyed above or vacated by the
		// previous step. Removing 1 element at index 1 of 4 moves 2 to 1, then 3 to 2.
		for (SizeType Offset = 0; Offset < NumToMove; ++Offset)
		{
			RelocateOne(Data + Index + Offset, Data + Index + Count + Offset);
		}
		ArrayNum -= Count;
	}

	// Removes Count elements at Index by moving the last elements into the hole; faster, but changes the order.
	void RemoveAtSwap(SizeType Index, SizeType Count = 1, bool bAllowShrinking = true)
	{
		(void)bAllowShrinking;
		if (Count <= 0)
		{
			return;
		}
		checkf(Index >= 0 && Count >= 0 && Index + Count <= ArrayNum, TEXT("RemoveAtSwap out of bounds"));
		DestructItems(Index, Count);
		const SizeType NumAfter = ArrayNum - Index - Count;
		// Moves no more than the hole needs or the tail has. Removing 2 at index 1 of 7 leaves 4
		// behind, so elements 5 and 6 fill slots 1 and 2; removing 3 at index 3 leaves 1, so only
		// element 6 moves.
		const SizeType NumToMove = NumAfter < Count ? NumAfter : Count;
		for (SizeType Offset = 0; Offset < NumToMove; ++Offset)
		{
			RelocateOne(Data + Index + Offset, Data + ArrayNum - NumToMove + Offset);
		}
		ArrayNum -= Count;
	}

	// Empties the array and keeps its storage (growing it to NewSize if needed).
	void Reset(SizeType NewSize = 0)
	{
		DestructItems(0, ArrayNum);
		// Cleared before Reserve, so that a reallocation does not relocate elements that were just
		// destroyed.
		ArrayNum = 0;
		Reserve(NewSize);
	}

	// Empties the array; the storage is kept (and grown to Slack if needed).
	void Empty(SizeType Slack = 0) { Reset(Slack); }

	// Growing adds value-initialised elements and shrinking destroys the tail. The capacity is
	// kept whatever bAllowShrinking says.
	void SetNum(SizeType NewNum, bool bAllowShrinking = true)
	{
		(void)bAllowShrinking;
		check(NewNum >= 0);
		if (NewNum > ArrayNum)
		{
			AddDefaulted(NewNum - ArrayNum);
		}
		else if (NewNum < ArrayNum)
		{
			RemoveAt(NewNum, ArrayNum - NewNum);
		}
	}

	void SetNumZeroed(SizeType NewNum, bool bAllowShrinking = true)
	{
		(void)bAllowShrinking;
		check(NewNum >= 0);
		if (NewNum > ArrayNum)
		{
			AddZeroed(NewNum - ArrayNum);
		}
		else if (NewNum < ArrayNum)
		{
			RemoveAt(NewNum, ArrayNum - NewNum);
		}
	}

	// When this grows the array, the caller owes a construction for each new slot; when it
	// shrinks, the removed elements are destroyed as usual.
	void SetNumUninitialized(SizeType NewNum, bool bAllowShrinking = true)
	{
		(void)bAllowShrinking;
		check(NewNum >= 0);
		if (NewNum > ArrayNum)
		{
			AddUninitialized(NewNum - ArrayNum);
		}
		else if (NewNum < ArrayNum)
		{
			RemoveAt(NewNum, ArrayNum - NewNum);
		}
	}

	// Changes the count only: nothing is constructed, destroyed or allocated. The caller must make
	// the slots match the new count.
	void SetNumUnsafeInternal(SizeType NewNum)
	{
		check(NewNum >= 0 && NewNum <= ArrayMax);
		ArrayNum = NewNum;
	}

	template <typename OtherElementType, typename OtherAllocator>
	void Append(const TArray<OtherElementType, OtherAllocator>& Source)
	{
		// Compared as void pointers because the two array types may differ. Appending an array to
		// itself doubles it, by way of a copy, since growth would free the elements being read.
		if ((const void*)&Source == (const void*)this)
		{
			const TArray Copy(*this);
			AppendRange(Copy.Data, Copy.ArrayNum);
			return;
		}
		Reserve(ArrayNum + Source.Num());
		for (const OtherElementType& Element : Source)
		{
			Emplace(Element);
		}
	}

	// Moves the elements one by one instead of taking the block, because this array may already
	// hold some. The source ends up empty with its capacity intact, and appending an array to
	// itself this way changes nothing.
	template <typename OtherAllocator>
	void Append(TArray<ElementType, OtherAllocator>&& Source)
	{
		if ((void*)&Source == (void*)this)
		{
			return;
		}
		Reserve(ArrayNum + Source.Num());
		for (ElementType& Element : Source)
		{
			Emplace(MoveTemp(Element));
		}
		Source.Reset();
	}

	void Append(const ElementType* Ptr, SizeType Count) { AppendRange(Ptr, Count); }
	void Append(std::initializer_list<ElementType> InitList) { AppendRange(InitList.begin(), (SizeType)InitList.size()); }

	TArray& operator+=(TArray&& Other) { Append(MoveTemp(Other)); return *this; }
	TArray& operator+=(const TArray& Other) { Append(Other); return *this; }
	TArray& operator+=(std::initializer_list<ElementType> InitList) { Append(InitList); return *this; }

	template <typename... ArgsType>
	SizeType Emplace(ArgsType&&... Args)
	{
		const SizeType Index = ArrayNum;
		if (ArrayNum == ArrayMax)
		{
			// The arguments may refer to current elements: build the new element before the old storage goes.
			const SizeType NewMax = CalculateGrowth(ArrayNum + 1);
			ElementType* NewData = Allocate(NewMax);
			::new ((void*)(NewData + Index)) ElementType(Forward<ArgsType>(Args)...);
			// ArrayNum does not count the new element yet, so only the old ones are relocated, and
			// the one built at Index is left alone.
			RelocateAll(NewData);
			ArrayMax = NewMax;
		}
		else
		{
			::new ((void*)(Data + Index)) ElementType(Forward<ArgsType>(Args)...);
		}
		++ArrayNum;
		return Index;
	}

	template <typename... ArgsType>
	ElementType& Emplace_GetRef(ArgsType&&... Args)
	{
		// The index is taken first: adding may move the storage.
		const SizeType Index = Emplace(Forward<ArgsType>(Args)...);
		return Data[Index];
	}

	template <typename... ArgsType>
	void EmplaceAt(SizeType Index, ArgsType&&... Args)
	{
		check(Index >= 0 && Index <= ArrayNum);
		// Built before the gap opens, because the arguments may refer to elements that the shift
		// or a reallocation will move. The price is one extra move.
		ElementType Item(Forward<ArgsType>(Args)...);
		InsertUninitialized(Index, 1);
		::new ((void*)(Data + Index)) ElementType(MoveTemp(Item));
	}

	template <typename... ArgsType>
	ElementType& EmplaceAt_GetRef(SizeType Index, ArgsType&&... Args)
	{
		EmplaceAt(Index, Forward<ArgsType>(Args)...);
		return Data[Index];
	}

	SizeType Add(ElementType&& Item) { return Emplace(MoveTemp(Item)); }
	SizeType Add(const ElementType& Item) { return Emplace(Item); }
	ElementType& Add_GetRef(ElementType&& Item) { return Emplace_GetRef(MoveTemp(Item)); }
	ElementType& Add_GetRef(const ElementType& Item) { return Emplace_GetRef(Item); }

	// Returns the index of the first new slot. As with InsertZeroed, no constructor runs.
	SizeType AddZeroed(SizeType Count = 1)
	{
		const SizeType Index = AddUninitialized(Count);
		FMemory::Memzero((void*)(Data + Index), (SIZE_T)Count * sizeof(ElementType));
		return Index;
	}

	ElementType& AddZeroed_GetRef()
	{
		const SizeType Index = AddZeroed(1);
		return Data[Index];
	}

	// ElementType() value-initialises, so plain numbers and pointers start at zero.
	SizeType AddDefaulted(SizeType Count = 1)
	{
		const SizeType Index = AddUninitialized(Count);
		for (SizeType Offset = 0; Offset < Count; ++Offset)
		{
			::new ((void*)(Data + Index + Offset)) ElementType();
		}
		return Index;
	}

	ElementType& AddDefaulted_GetRef()
	{
		const SizeType Index = AddDefaulted(1);
		return Data[Index];
	}

	// A linear search with ==. For a duplicate it returns the index of the existing element and
	// leaves Item unmoved.
	SizeType AddUnique(ElementType&& Item)
	{
		const SizeType Index = Find(Item);
		return Index != INDEX_NONE ? Index : Add(MoveTemp(Item));
	}

	SizeType AddUnique(const ElementType& Item)
	{
		const SizeType Index = Find(Item);
		return Index != INDEX_NONE ? Index : Add(Item);
	}

	// Allocates exactly Number slots without the usual headroom, so calling it before every single
	// Add would reallocate each time. It does not reduce the capacity.
	void Reserve(SizeType Number)
	{
		if (Number > ArrayMax)
		{
			Reallocate(Number);
		}
	}

	void Init(const ElementType& Element, SizeType Number)
	{
		Reset(Number);
		for (SizeType Index = 0; Index < Number; ++Index)
		{
			Emplace(Element);
		}
	}

	// Removes the first match only, keeps the order of the rest and returns 0 or 1.
	SizeType RemoveSingle(const ElementType& Item)
	{
		const SizeType Index = Find(Item);
		if (Index == INDEX_NONE)
		{
			return 0;
		}
		RemoveAt(Index);
		return 1;
	}

	SizeType Remove(const ElementType& Item)
	{
		// An Item that lives in this array would be destroyed or overwritten during the pass, so
		// the comparison works on a copy.
		if (IsInside(&Item))
		{
			const ElementType Copy(Item);
			return Remove(Copy);
		}
		return RemoveAll([&Item](const ElementType& Element) { return Element == Item; });
	}

	template <typename Predicate>
	SizeType RemoveAll(const Predicate& Pred)
	{
		// Slots in [WriteIndex, ReadIndex) hold no live element; kept elements are relocated down into them.
		SizeType WriteIndex = 0;
		// With 1, 2, 3, 4 and a predicate for even numbers, 1 stays, 2 is destroyed, 3 moves from
		// slot 2 to slot 1 and 4 is destroyed: ArrayNum becomes 2 and 2 is returned. Until then
		// ArrayNum still covers dead slots, so the predicate must not touch the array.
		const SizeType OldNum = ArrayNum;
		for (SizeType ReadIndex = 0; ReadIndex < OldNum; ++ReadIndex)
		{
			if (Pred(Data[ReadIndex]))
			{
				Data[ReadIndex].~ElementType();
				continue;
			}
			if (WriteIndex != ReadIndex)
			{
				RelocateOne(Data + WriteIndex, Data + ReadIndex);
			}
			++WriteIndex;
		}
		ArrayNum = WriteIndex;
		return OldNum - WriteIndex;
	}

	// Keeps the order of the remaining elements, since it simply forwards to RemoveAll.
	template <typename Predicate>
	SizeType RemoveAllSwap(const Predicate& Pred, bool bAllowShrinking = true)
	{
		(void)bAllowShrinking;
		return RemoveAll(Pred);
	}

	// Unlike RemoveSwap and RemoveAllSwap, this one does change the order: the last element takes
	// the place of the first match.
	SizeType RemoveSingleSwap(const ElementType& Item, bool bAllowShrinking = true)
	{
		(void)bAllowShrinking;
		const SizeType Index = Find(Item);
		if (Index == INDEX_NONE)
		{
			return 0;
		}
		RemoveAtSwap(Index);
		return 1;
	}

	// Removes all matches, not just one, and keeps the order.
	SizeType RemoveSwap(const ElementType& Item) { return Remove(Item); }

	void SwapMemory(SizeType FirstIndexToSwap, SizeType SecondIndexToSwap) { Swap(FirstIndexToSwap, SecondIndexToSwap); }

	void Swap(SizeType FirstIndexToSwap, SizeType SecondIndexToSwap)
	{
		RangeCheck(FirstIndexToSwap);
		RangeCheck(SecondIndexToSwap);
		// The global Swap called below needs its :: because this member hides it.
		if (FirstIndexToSwap != SecondIndexToSwap)
		{
			::Swap(Data[FirstIndexToSwap], Data[SecondIndexToSwap]);
		}
	}

	TIterator CreateIterator() { return TIterator(*this); }
	TConstIterator CreateConstIterator() const { return TConstIterator(*this); }

	// Sorts with operator< or a predicate; for arrays of pointers the predicate sees the pointed-to objects.
	void Sort() { ::Sort(Data, ArrayNum); }
	template <typename PredicateType>
	void Sort(const PredicateType& Predicate) { ::Sort(Data, ArrayNum, Predicate); }
	void StableSort() { ::StableSort(Data, ArrayNum); }
	template <typename PredicateType>
	void StableSort(const PredicateType& Predicate) { ::StableSort(Data, ArrayNum, Predicate); }

	// Raw pointers: adding elements inside a range-based for may move the block and leave the loop
	// on freed memory. Without storage, begin and end are both null and the loop does not run.
	ElementType* begin() { return Data; }
	const ElementType* begin() const { return Data; }
	ElementType* end() { return Data + ArrayNum; }
	const ElementType* end() const { return Data + ArrayNum; }

private:
	// A count of 0 gives null, so an array without capacity owns no block.
	static ElementType* Allocate(SizeType Count)
	{
		return Count > 0 ? (ElementType*)FMemory::Malloc((SIZE_T)Count * sizeof(ElementType), alignof(ElementType)) : nullptr;
	}

	// Adds half of the requirement as headroom, so repeated adding seldom reallocates. Going past
	// 4 elements asks for 5 and gets 5 + 2 = 7; going past 7 asks for 8 and gets 12.
	static SizeType CalculateGrowth(SizeType Required)
	{
		return Required < 4 ? 4 : Required + Required / 2;
	}

	// Covers the spare capacity too, not just the live elements.
	bool IsInside(const ElementType* Ptr) const { return Data && Ptr >= Data && Ptr < Data + ArrayMax; }

	// Dest must be raw memory, as nothing there is destroyed first; afterwards Source is raw
	// memory in turn.
	static void RelocateOne(ElementType* Dest, ElementType* Source)
	{
		::new ((void*)Dest) ElementType(MoveTemp(*Source));
		Source->~ElementType();
	}

	// Moves the live elements and frees the old block; the caller updates ArrayMax. Trivially
	// copyable types are copied as bytes in one go, as they need neither a move constructor nor a
	// destructor call.
	void RelocateAll(ElementType* NewData)
	{
		if constexpr (std::is_trivially_copyable<ElementType>::value)
		{
			FMemory::Memcpy((void*)NewData, (const void*)Data, (SIZE_T)ArrayNum * sizeof(ElementType));
		}
		else
		{
			for (SizeType Index = 0; Index < ArrayNum; ++Index)
			{
				RelocateOne(NewData + Index, Data + Index);
			}
		}
		FMemory::Free(Data);
		Data = NewData;
	}

	void Reallocate(SizeType NewMax)
	{
		// Keeps room for every live element, however small the request.
		if (NewMax < ArrayNum)
		{
			NewMax = ArrayNum;
		}
		ElementType* NewData = Allocate(NewMax);
		RelocateAll(NewData);
		ArrayMax = NewMax;
	}

	// Unlike Reserve, this adds headroom; use it on paths that add elements repeatedly.
	void GrowFor(SizeType Required)
	{
		if (Required > ArrayMax)
		{
			Reallocate(CalculateGrowth(Required));
		}
	}

	// Runs from the end so that no live element is overwritten: opening 2 slots at index 1 of 5
	// moves 4 to 6, 3 to 5, 2 to 4 and 1 to 3. Room must be there already, and ArrayNum must still
	// hold the old count.
	void ShiftRight(SizeType Index, SizeType Count)
	{
		for (SizeType Source = ArrayNum - 1; Source >= Index; --Source)
		{
			RelocateOne(Data + Source + Count, Data + Source);
		}
	}

	// Leaves ArrayNum alone; the caller must correct the count or refill the slots. For types with
	// trivial destructors it compiles to nothing.
	void DestructItems(SizeType Index, SizeType Count)
	{
		if constexpr (!std::is_trivially_destructible<ElementType>::value)
		{
			for (SizeType Offset = 0; Offset < Count; ++Offset)
			{
				Data[Index + Offset].~ElementType();
			}
		}
	}

	void AppendRange(const ElementType* Ptr, SizeType Count)
	{
		if (Count <= 0)
		{
			return;
		}
		// Growing would free the block that Ptr points into. The copy has its own storage, so the
		// nested call takes the normal path.
		if (IsInside(Ptr))
		{
			const TArray Copy(Ptr, Count);
			AppendRange(Copy.Data, Count);
			return;
		}
		GrowFor(ArrayNum + Count);
		for (SizeType Index = 0; Index < Count; ++Index)
		{
			::new ((void*)(Data + ArrayNum + Index)) ElementType(Ptr[Index]);
		}
		ArrayNum += Count;
	}

	SizeType InsertRange(const ElementType* Ptr, SizeType Count, SizeType Index)
	{
		check(Index >= 0 && Index <= ArrayNum);
		if (Count <= 0)
		{
			return Index;
		}
		// Here a copy is needed even without growth, because ShiftRight would move the source
		// elements away.
		if (IsInside(Ptr))
		{
			const TArray Copy(Ptr, Count);
			return InsertRange(Copy.Data, Count, Index);
		}
		GrowFor(ArrayNum + Count);
		ShiftRight(Index, Count);
		for (SizeType Offset = 0; Offset < Count; ++Offset)
		{
			::new ((void*)(Data + Index + Offset)) ElementType(Ptr[Offset]);
		}
		ArrayNum += Count;
		return Index;
	}

	// Null until something is allocated; owned by this array alone and freed in the destructor.
	ElementType* Data = nullptr;
	// Number of live elements, and the index at which the next one is added.
	SizeType ArrayNum = 0;
	// Capacity in elements, not bytes, and never below ArrayNum.
	SizeType ArrayMax = 0;
};

// Marks every TArray as contiguous for generic code that asks this trait.
template <typename ElementType, typename Allocator>
struct TIsContiguousContainer<TArray<ElementType, Allocator>>
{
	enum { Value = true };
};

// These free functions let generic code, such as Algo::Sort, reach the block and the count without
// knowing the container's type.
template <typename ElementType, typename Allocator>
ElementType* GetData(TArray<ElementType, Allocator>& Array) { return Array.GetData(); }

template <typename ElementType, typename Allocator>
const ElementType* GetData(const TArray<ElementType, Allocator>& Array) { return Array.GetData(); }

template <typename ElementType, typename Allocator>
SIZE_T GetNum(const TArray<ElementType, Allocator>& Array) { return (SIZE_T)Array.Num(); }
