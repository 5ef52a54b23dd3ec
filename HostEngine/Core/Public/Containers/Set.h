#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/ContainersFwd.h"
#include "Misc/AssertionMacros.h"
#include "Misc/Optional.h"
#include "Templates/Sorting.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"
#include "Templates/UnrealTypeTraits.h"

#include <initializer_list>

// Identifies an element of a set; stays valid until the set is compacted, emptied or grows after removals.
class FSetElementId
{
public:
	FSetElementId() = default;

	bool IsValidId() const { return Index != INDEX_NONE; }
	int32 AsInteger() const { return Index; }
	static FSetElementId FromInteger(int32 Integer) { return FSetElementId(Integer); }

	friend bool operator==(const FSetElementId& A, const FSetElementId& B) { return A.Index == B.Index; }
	friend bool operator!=(const FSetElementId& A, const FSetElementId& B) { return A.Index != B.Index; }
	friend uint32 GetTypeHash(const FSetElementId& Id) { return (uint32)Id.Index; }

private:
	explicit FSetElementId(int32 InIndex) : Index(InIndex) {}

	int32 Index = INDEX_NONE;

	template <typename, typename, typename>
	friend class TSet;
};

// How a set gets the key of an element, compares keys and hashes them.
template <typename ElementType, typename InKeyType, bool bInAllowDuplicateKeys = false>
struct BaseKeyFuncs
{
	typedef InKeyType KeyType;
	typedef typename TCallTraits<InKeyType>::ParamType KeyInitType;
	typedef typename TCallTraits<ElementType>::ParamType ElementInitType;

	enum { bAllowDuplicateKeys = bInAllowDuplicateKeys };
};

template <typename ElementType, bool bInAllowDuplicateKeys>
struct DefaultKeyFuncs : BaseKeyFuncs<ElementType, ElementType, bInAllowDuplicateKeys>
{
	typedef typename TCallTraits<ElementType>::ParamType KeyInitType;
	typedef typename TCallTraits<ElementType>::ParamType ElementInitType;

	static KeyInitType GetSetKey(ElementInitType Element) { return Element; }
	static bool Matches(KeyInitType A, KeyInitType B) { return A == B; }
	template <typename ComparableKey>
	static bool Matches(KeyInitType A, ComparableKey B) { return A == B; }
	static uint32 GetKeyHash(KeyInitType Key) { return GetTypeHash(Key); }
	template <typename ComparableKey>
	static uint32 GetKeyHash(ComparableKey Key) { return GetTypeHash(Key); }
};

// Hashed set that iterates in insertion order. Removal leaves a hole that iteration skips, so removing through
// an iterator (or while iterating) is safe; holes are squeezed out when later additions need the room. Adding an
// element whose key is already present replaces that element in place.
template <typename InElementType, typename KeyFuncs, typename Allocator>
class TSet
{
	template <typename, typename, typename, typename>
	friend class TMap;

public:
	typedef InElementType ElementType;
	typedef typename KeyFuncs::KeyInitType KeyInitType;
	typedef typename KeyFuncs::ElementInitType ElementInitType;

	TSet() = default;
	TSet(const TSet&) = default;
	TSet(TSet&&) = default;
	TSet& operator=(const TSet&) = default;
	TSet& operator=(TSet&&) = default;

	TSet(std::initializer_list<ElementType> InitList)
	{
		for (const ElementType& Element : InitList)
		{
			Add(Element);
		}
	}

	template <typename ArrayAllocator>
	explicit TSet(const TArray<ElementType, ArrayAllocator>& Array) { Append(Array); }

	template <typename ArrayAllocator>
	explicit TSet(TArray<ElementType, ArrayAllocator>&& Array)
	{
		for (ElementType& Element : Array)
		{
			Add(MoveTemp(Element));
		}
		Array.Reset();
	}

	int32 Num() const { return NumElements; }
	bool IsEmpty() const { return NumElements == 0; }
	int32 GetMaxIndex() const { return Slots.Num(); }
	bool IsValidId(FSetElementId Id) const { return Slots.IsValidIndex(Id.Index) && Slots[Id.Index].Value.IsSet(); }

	void Empty(int32 ExpectedNumElements = 0)
	{
		Slots.Empty(ExpectedNumElements);
		Buckets.Reset();
		NumElements = 0;
	}

	void Reset() { Empty(); }

	void Reserve(int32 Number) { Slots.Reserve(Number); }
	void Shrink() { Compact(); Slots.Shrink(); }

	// Squeezes out the holes left by removals; element ids change.
	void Compact()
	{
		if (Slots.Num() == NumElements)
		{
			return;
		}
		Slots.RemoveAll([](const FSlot& Slot) { return !Slot.Value.IsSet(); });
		Rehash();
	}

	void CompactStable() { Compact(); }

	FSetElementId Add(const ElementType& InElement, bool* bIsAlreadyInSetPtr = nullptr) { return Emplace(InElement, bIsAlreadyInSetPtr); }
	FSetElementId Add(ElementType&& InElement, bool* bIsAlreadyInSetPtr = nullptr) { return Emplace(MoveTemp(InElement), bIsAlreadyInSetPtr); }

	template <typename ArgType>
	FSetElementId Emplace(ArgType&& Arg, bool* bIsAlreadyInSetPtr = nullptr)
	{
		ElementType Element(Forward<ArgType>(Arg));
		return AddElement(MoveTemp(Element), bIsAlreadyInSetPtr);
	}

	ElementType& FindOrAdd(const ElementType& InElement)
	{
		const FSetElementId Id = FindId(KeyFuncs::GetSetKey(InElement));
		return Id.IsValidId() ? (*this)[Id] : (*this)[Add(InElement)];
	}

	template <typename ArrayAllocator>
	void Append(const TArray<ElementType, ArrayAllocator>& InElements)
	{
		for (const ElementType& Element : InElements)
		{
			Add(Element);
		}
	}

	template <typename OtherKeyFuncs, typename OtherAllocator>
	void Append(const TSet<ElementType, OtherKeyFuncs, OtherAllocator>& OtherSet)
	{
		for (const ElementType& Element : OtherSet)
		{
			Add(Element);
		}
	}

	void Append(std::initializer_list<ElementType> InitList)
	{
		for (const ElementType& Element : InitList)
		{
			Add(Element);
		}
	}

	FSetElementId FindId(KeyInitType Key) const { return FSetElementId(FindIndex(Key, KeyFuncs::GetKeyHash(Key))); }

	template <typename ComparableKey>
	FSetElementId FindIdByHash(uint32 KeyHash, const ComparableKey& Key) const { return FSetElementId(FindIndex(Key, KeyHash)); }

	ElementType* Find(KeyInitType Key)
	{
		const int32 Index = FindIndex(Key, KeyFuncs::GetKeyHash(Key));
		return Index == INDEX_NONE ? nullptr : &Slots[Index].Value.GetValue();
	}

	const ElementType* Find(KeyInitType Key) const { return const_cast<TSet*>(this)->Find(Key); }

	template <typename ComparableKey>
	ElementType* FindByHash(uint32 KeyHash, const ComparableKey& Key)
	{
		const int32 Index = FindIndex(Key, KeyHash);
		return Index == INDEX_NONE ? nullptr : &Slots[Index].Value.GetValue();
	}

	bool Contains(KeyInitType Key) const { return FindIndex(Key, KeyFuncs::GetKeyHash(Key)) != INDEX_NONE; }

	// Removes every element with this key and returns how many there were.
	int32 Remove(KeyInitType Key)
	{
		int32 NumRemoved = 0;
		for (;;)
		{
			const int32 Index = FindIndex(Key, KeyFuncs::GetKeyHash(Key));
			if (Index == INDEX_NONE)
			{
				return NumRemoved;
			}
			RemoveAtIndex(Index);
			++NumRemoved;
		}
	}

	void Remove(FSetElementId Id)
	{
		if (IsValidId(Id))
		{
			RemoveAtIndex(Id.Index);
		}
	}

	ElementType& operator[](FSetElementId Id) { checkf(IsValidId(Id), TEXT("Invalid set element id")); return Slots[Id.Index].Value.GetValue(); }
	const ElementType& operator[](FSetElementId Id) const { checkf(IsValidId(Id), TEXT("Invalid set element id")); return Slots[Id.Index].Value.GetValue(); }

	TArray<ElementType> Array() const
	{
		TArray<ElementType> Result;
		Result.Reserve(NumElements);
		for (const ElementType& Element : *this)
		{
			Result.Add(Element);
		}
		return Result;
	}

	TSet Intersect(const TSet& OtherSet) const
	{
		TSet Result;
		for (const ElementType& Element : *this)
		{
			if (OtherSet.Contains(KeyFuncs::GetSetKey(Element)))
			{
				Result.Add(Element);
			}
		}
		return Result;
	}

	TSet Union(const TSet& OtherSet) const
	{
		TSet Result(*this);
		Result.Append(OtherSet);
		return Result;
	}

	TSet Difference(const TSet& OtherSet) const
	{
		TSet Result;
		for (const ElementType& Element : *this)
		{
			if (!OtherSet.Contains(KeyFuncs::GetSetKey(Element)))
			{
				Result.Add(Element);
			}
		}
		return Result;
	}

	bool Includes(const TSet& OtherSet) const
	{
		for (const ElementType& Element : OtherSet)
		{
			if (!Contains(KeyFuncs::GetSetKey(Element)))
			{
				return false;
			}
		}
		return true;
	}

	template <typename PredicateType>
	void Sort(const PredicateType& Predicate)
	{
		Compact();
		AlgoImpl::StableSortRange(Slots.GetData(), Slots.Num(), [&Predicate](const FSlot& A, const FSlot& B) { return Predicate(A.Value.GetValue(), B.Value.GetValue()); });
		Rehash();
	}

	template <typename PredicateType>
	void StableSort(const PredicateType& Predicate) { Sort(Predicate); }

	template <bool bConst>
	class TBaseIterator
	{
	public:
		typedef std::conditional_t<bConst, const TSet, TSet> SetType;
		typedef std::conditional_t<bConst, const ElementType, ElementType> ItElementType;

		TBaseIterator(SetType& InSet, int32 StartIndex = 0) : Set(&InSet), Index(StartIndex) { SkipHoles(); }

		TBaseIterator& operator++()
		{
			++Index;
			SkipHoles();
			return *this;
		}

		explicit operator bool() const { return Index < Set->Slots.Num(); }
		bool operator!() const { return !(bool)*this; }

		ItElementType& operator*() const { return Set->Slots[Index].Value.GetValue(); }
		ItElementType* operator->() const { return &**this; }

		FSetElementId GetId() const { return FSetElementId(Index); }

		friend bool operator==(const TBaseIterator& A, const TBaseIterator& B) { return A.Set == B.Set && A.Index == B.Index; }
		friend bool operator!=(const TBaseIterator& A, const TBaseIterator& B) { return !(A == B); }

	protected:
		void SkipHoles()
		{
			while (Index < Set->Slots.Num() && !Set->Slots[Index].Value.IsSet())
			{
				++Index;
			}
		}

		SetType* Set;
		int32 Index;
	};

	class TConstIterator : public TBaseIterator<true>
	{
	public:
		using TBaseIterator<true>::TBaseIterator;
	};

	class TIterator : public TBaseIterator<false>
	{
	public:
		using TBaseIterator<false>::TBaseIterator;

		// Removes the current element; the next increment moves on to the element after it.
		void RemoveCurrent() { this->Set->RemoveAtIndex(this->Index); }
	};

	TIterator CreateIterator() { return TIterator(*this); }
	TConstIterator CreateConstIterator() const { return TConstIterator(*this); }

	TIterator begin() { return TIterator(*this); }
	TConstIterator begin() const { return TConstIterator(*this); }
	TIterator end() { return TIterator(*this, Slots.Num()); }
	TConstIterator end() const { return TConstIterator(*this, Slots.Num()); }

private:
	struct FSlot
	{
		TOptional<ElementType> Value;
		uint32 Hash = 0;
		int32 HashNext = INDEX_NONE;
	};

	template <typename ComparableKey>
	int32 FindIndex(const ComparableKey& Key, uint32 KeyHash) const
	{
		if (Buckets.Num() == 0)
		{
			return INDEX_NONE;
		}
		for (int32 Index = Buckets[(int32)(KeyHash & (uint32)(Buckets.Num() - 1))]; Index != INDEX_NONE; Index = Slots[Index].HashNext)
		{
			const FSlot& Slot = Slots[Index];
			if (Slot.Hash == KeyHash && KeyFuncs::Matches(KeyFuncs::GetSetKey(Slot.Value.GetValue()), Key))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	FSetElementId AddElement(ElementType&& Element, bool* bIsAlreadyInSetPtr)
	{
		const uint32 KeyHash = KeyFuncs::GetKeyHash(KeyFuncs::GetSetKey(Element));
		if (!KeyFuncs::bAllowDuplicateKeys)
		{
			const int32 Existing = FindIndex(KeyFuncs::GetSetKey(Element), KeyHash);
			if (Existing != INDEX_NONE)
			{
				Slots[Existing].Value.Emplace(MoveTemp(Element));
				if (bIsAlreadyInSetPtr)
				{
					*bIsAlreadyInSetPtr = true;
				}
				return FSetElementId(Existing);
			}
		}
		if (bIsAlreadyInSetPtr)
		{
			*bIsAlreadyInSetPtr = false;
		}
		if (Slots.Num() == Slots.Max() && Slots.Num() - NumElements > NumElements)
		{
			Compact();
		}
		FSlot& Slot = Slots.AddDefaulted_GetRef();
		Slot.Value.Emplace(MoveTemp(Element));
		Slot.Hash = KeyHash;
		++NumElements;
		const int32 Index = Slots.Num() - 1;
		if (Slots.Num() > Buckets.Num())
		{
			Rehash();
		}
		else
		{
			Link(Index);
		}
		return FSetElementId(Index);
	}

	void Link(int32 Index)
	{
		int32& Head = Buckets[(int32)(Slots[Index].Hash & (uint32)(Buckets.Num() - 1))];
		Slots[Index].HashNext = Head;
		Head = Index;
	}

	void Rehash()
	{
		int32 NumBuckets = 8;
		while (NumBuckets < Slots.Num())
		{
			NumBuckets *= 2;
		}
		Buckets.Reset();
		Buckets.Init(INDEX_NONE, NumBuckets);
		for (int32 Index = Slots.Num() - 1; Index >= 0; --Index)
		{
			if (Slots[Index].Value.IsSet())
			{
				Link(Index);
			}
		}
	}

	void RemoveAtIndex(int32 Index)
	{
		int32* Link = &Buckets[(int32)(Slots[Index].Hash & (uint32)(Buckets.Num() - 1))];
		while (*Link != Index)
		{
			Link = &Slots[*Link].HashNext;
		}
		*Link = Slots[Index].HashNext;
		Slots[Index].HashNext = INDEX_NONE;
		Slots[Index].Value.Reset();
		--NumElements;
	}

	TArray<FSlot> Slots;
	TArray<int32> Buckets;
	int32 NumElements = 0;
};

template <typename ElementType, typename KeyFuncs, typename Allocator>
struct TIsContiguousContainer<TSet<ElementType, KeyFuncs, Allocator>>
{
	enum { Value = false };
};
