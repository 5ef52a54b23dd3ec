#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/ContainersFwd.h"
#include "Containers/Set.h"
#include "Misc/AssertionMacros.h"
#include "Templates/Tuple.h"
#include "Templates/UnrealTemplate.h"

#include <initializer_list>

template <typename KeyType, typename ValueType, bool bInAllowDuplicateKeys>
struct TDefaultMapKeyFuncs : BaseKeyFuncs<TPair<KeyType, ValueType>, KeyType, bInAllowDuplicateKeys>
{
	typedef typename TCallTraits<KeyType>::ParamType KeyInitType;
	typedef const TPair<KeyType, ValueType>& ElementInitType;

	static KeyInitType GetSetKey(ElementInitType Element) { return Element.Key; }
	static bool Matches(KeyInitType A, KeyInitType B) { return A == B; }
	template <typename ComparableKey>
	static bool Matches(KeyInitType A, ComparableKey B) { return A == B; }
	static uint32 GetKeyHash(KeyInitType Key) { return GetTypeHash(Key); }
	template <typename ComparableKey>
	static uint32 GetKeyHash(ComparableKey Key) { return GetTypeHash(Key); }
};

template <typename KeyType, typename ValueType, bool bInAllowDuplicateKeys>
struct TDefaultMapHashableKeyFuncs : TDefaultMapKeyFuncs<KeyType, ValueType, bInAllowDuplicateKeys>
{
};

// Hashed key/value map that iterates in insertion order. Adding an existing key replaces its value where it is;
// removing a key keeps the order of the others, and a key added again after removal goes to the end.
template <typename InKeyType, typename InValueType, typename SetAllocator, typename KeyFuncs>
class TMap
{
public:
	typedef InKeyType KeyType;
	typedef InValueType ValueType;
	typedef TPair<KeyType, ValueType> ElementType;
	typedef typename TCallTraits<KeyType>::ParamType KeyConstPointerType;
	typedef typename TCallTraits<KeyType>::ParamType KeyInitType;
	typedef typename TCallTraits<ValueType>::ParamType ValueInitType;

	TMap() = default;
	TMap(const TMap&) = default;
	TMap(TMap&&) = default;
	TMap& operator=(const TMap&) = default;
	TMap& operator=(TMap&&) = default;

	TMap(std::initializer_list<TPair<KeyType, ValueType>> InitList)
	{
		for (const ElementType& Element : InitList)
		{
			Add(Element.Key, Element.Value);
		}
	}

	int32 Num() const { return Pairs.Num(); }
	bool IsEmpty() const { return Pairs.Num() == 0; }
	void Empty(int32 ExpectedNumElements = 0) { Pairs.Empty(ExpectedNumElements); }
	void Reset() { Pairs.Reset(); }
	void Shrink() { Pairs.Shrink(); }
	void Compact() { Pairs.Compact(); }
	void CompactStable() { Pairs.Compact(); }
	void Reserve(int32 Number) { Pairs.Reserve(Number); }

	ValueType& Add(const KeyType& InKey, const ValueType& InValue) { return Emplace(InKey, InValue); }
	ValueType& Add(const KeyType& InKey, ValueType&& InValue) { return Emplace(InKey, MoveTemp(InValue)); }
	ValueType& Add(KeyType&& InKey, const ValueType& InValue) { return Emplace(MoveTemp(InKey), InValue); }
	ValueType& Add(KeyType&& InKey, ValueType&& InValue) { return Emplace(MoveTemp(InKey), MoveTemp(InValue)); }
	ValueType& Add(const KeyType& InKey) { return Emplace(InKey); }
	ValueType& Add(KeyType&& InKey) { return Emplace(MoveTemp(InKey)); }
	ValueType& Add(const TTuple<KeyType, ValueType>& InPair) { return Emplace(InPair.Key, InPair.Value); }
	ValueType& Add(TTuple<KeyType, ValueType>&& InPair) { return Emplace(MoveTemp(InPair.Key), MoveTemp(InPair.Value)); }

	template <typename InitKeyType, typename InitValueType>
	ValueType& Emplace(InitKeyType&& InKey, InitValueType&& InValue)
	{
		const FSetElementId Id = Pairs.AddElement(ElementType(Forward<InitKeyType>(InKey), Forward<InitValueType>(InValue)), nullptr);
		return Pairs[Id].Value;
	}

	template <typename InitKeyType>
	ValueType& Emplace(InitKeyType&& InKey)
	{
		const FSetElementId Id = Pairs.AddElement(ElementType(Forward<InitKeyType>(InKey), ValueType()), nullptr);
		return Pairs[Id].Value;
	}

	// Removes the key (if present) and returns the number of pairs removed.
	int32 Remove(KeyConstPointerType InKey) { return Pairs.Remove(InKey); }

	bool RemoveAndCopyValue(KeyInitType Key, ValueType& OutRemovedValue)
	{
		ElementType* Pair = Pairs.Find(Key);
		if (!Pair)
		{
			return false;
		}
		OutRemovedValue = MoveTemp(Pair->Value);
		Pairs.Remove(Key);
		return true;
	}

	ValueType FindAndRemoveChecked(KeyConstPointerType Key)
	{
		ElementType* Pair = Pairs.Find(Key);
		check(Pair != nullptr);
		ValueType Result = MoveTemp(Pair->Value);
		Pairs.Remove(Key);
		return Result;
	}

	const KeyType* FindKey(ValueInitType Value) const
	{
		for (const ElementType& Pair : Pairs)
		{
			if (Pair.Value == Value)
			{
				return &Pair.Key;
			}
		}
		return nullptr;
	}

	ValueType* Find(KeyConstPointerType Key)
	{
		ElementType* Pair = Pairs.Find(Key);
		return Pair ? &Pair->Value : nullptr;
	}

	const ValueType* Find(KeyConstPointerType Key) const { return const_cast<TMap*>(this)->Find(Key); }

	ValueType& FindChecked(KeyConstPointerType Key)
	{
		ValueType* Value = Find(Key);
		checkf(Value != nullptr, TEXT("Key not found in map"));
		return *Value;
	}

	const ValueType& FindChecked(KeyConstPointerType Key) const { return const_cast<TMap*>(this)->FindChecked(Key); }

	// Copy of the value for the key, or a default-constructed value when the key is absent.
	ValueType FindRef(KeyConstPointerType Key) const
	{
		const ValueType* Value = Find(Key);
		return Value ? *Value : ValueType();
	}

	ValueType& FindOrAdd(const KeyType& Key)
	{
		ValueType* Value = Find(Key);
		return Value ? *Value : Emplace(Key);
	}

	ValueType& FindOrAdd(KeyType&& Key)
	{
		ValueType* Value = Find(Key);
		return Value ? *Value : Emplace(MoveTemp(Key));
	}

	template <typename InitValueType>
	ValueType& FindOrAdd(const KeyType& Key, InitValueType&& Value)
	{
		ValueType* Existing = Find(Key);
		return Existing ? *Existing : Emplace(Key, Forward<InitValueType>(Value));
	}

	bool Contains(KeyConstPointerType Key) const { return Pairs.Contains(Key); }

	template <typename Allocator>
	int32 GenerateKeyArray(TArray<KeyType, Allocator>& OutArray) const
	{
		OutArray.Reset(Pairs.Num());
		for (const ElementType& Pair : Pairs)
		{
			OutArray.Add(Pair.Key);
		}
		return OutArray.Num();
	}

	template <typename Allocator>
	int32 GenerateValueArray(TArray<ValueType, Allocator>& OutArray) const
	{
		OutArray.Reset(Pairs.Num());
		for (const ElementType& Pair : Pairs)
		{
			OutArray.Add(Pair.Value);
		}
		return OutArray.Num();
	}

	template <typename Allocator>
	int32 GetKeys(TArray<KeyType, Allocator>& OutKeys) const { return GenerateKeyArray(OutKeys); }

	int32 GetKeys(TSet<KeyType>& OutKeys) const
	{
		OutKeys.Reset();
		for (const ElementType& Pair : Pairs)
		{
			OutKeys.Add(Pair.Key);
		}
		return OutKeys.Num();
	}

	template <typename PredicateType>
	TMap FilterByPredicate(PredicateType Pred) const
	{
		TMap Result;
		for (const ElementType& Pair : Pairs)
		{
			if (Pred(Pair))
			{
				Result.Add(Pair.Key, Pair.Value);
			}
		}
		return Result;
	}

	template <typename PredicateType>
	void KeySort(const PredicateType& Predicate) { Pairs.Sort([&Predicate](const ElementType& A, const ElementType& B) { return Predicate(A.Key, B.Key); }); }
	template <typename PredicateType>
	void KeyStableSort(const PredicateType& Predicate) { KeySort(Predicate); }
	template <typename PredicateType>
	void ValueSort(const PredicateType& Predicate) { Pairs.Sort([&Predicate](const ElementType& A, const ElementType& B) { return Predicate(A.Value, B.Value); }); }
	template <typename PredicateType>
	void ValueStableSort(const PredicateType& Predicate) { ValueSort(Predicate); }

	void Append(const TMap& OtherMap)
	{
		for (const ElementType& Pair : OtherMap)
		{
			Add(Pair.Key, Pair.Value);
		}
	}

	void Append(TMap&& OtherMap)
	{
		for (ElementType& Pair : OtherMap)
		{
			Add(MoveTemp(Pair.Key), MoveTemp(Pair.Value));
		}
		OtherMap.Reset();
	}

	ValueType& operator[](KeyConstPointerType Key) { return FindChecked(Key); }
	const ValueType& operator[](KeyConstPointerType Key) const { return FindChecked(Key); }

	bool OrderIndependentCompareEqual(const TMap& Other) const
	{
		if (Num() != Other.Num())
		{
			return false;
		}
		for (const ElementType& Pair : Pairs)
		{
			const ValueType* OtherValue = Other.Find(Pair.Key);
			if (!OtherValue || !(*OtherValue == Pair.Value))
			{
				return false;
			}
		}
		return true;
	}

	typedef TSet<ElementType, KeyFuncs, SetAllocator> ElementSetType;

	template <bool bConst>
	class TBaseIterator
	{
	public:
		typedef std::conditional_t<bConst, typename ElementSetType::TConstIterator, typename ElementSetType::TIterator> PairItType;
		typedef std::conditional_t<bConst, const ElementType, ElementType> ItElementType;
		typedef std::conditional_t<bConst, const ValueType, ValueType> ItValueType;

		explicit TBaseIterator(const PairItType& InPairIt) : PairIt(InPairIt) {}

		TBaseIterator& operator++() { ++PairIt; return *this; }
		explicit operator bool() const { return (bool)PairIt; }
		bool operator!() const { return !(bool)PairIt; }

		const KeyType& Key() const { return PairIt->Key; }
		ItValueType& Value() const { return PairIt->Value; }
		ItElementType& operator*() const { return *PairIt; }
		ItElementType* operator->() const { return &*PairIt; }

		friend bool operator==(const TBaseIterator& A, const TBaseIterator& B) { return A.PairIt == B.PairIt; }
		friend bool operator!=(const TBaseIterator& A, const TBaseIterator& B) { return A.PairIt != B.PairIt; }

	protected:
		PairItType PairIt;
	};

	class TConstIterator : public TBaseIterator<true>
	{
	public:
		explicit TConstIterator(const TMap& InMap) : TBaseIterator<true>(InMap.Pairs.CreateConstIterator()) {}
	};

	class TIterator : public TBaseIterator<false>
	{
	public:
		explicit TIterator(TMap& InMap) : TBaseIterator<false>(InMap.Pairs.CreateIterator()) {}

		void RemoveCurrent() { this->PairIt.RemoveCurrent(); }
	};

	TIterator CreateIterator() { return TIterator(*this); }
	TConstIterator CreateConstIterator() const { return TConstIterator(*this); }

	auto begin() { return Pairs.begin(); }
	auto begin() const { return Pairs.begin(); }
	auto end() { return Pairs.end(); }
	auto end() const { return Pairs.end(); }

private:
	ElementSetType Pairs;
};
