#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Misc/AssertionMacros.h"

#include <initializer_list>
#include <type_traits>

// A non-owning view of contiguous elements.
template <typename InElementType>
class TArrayView
{
public:
	typedef InElementType ElementType;
	typedef int32 SizeType;

	TArrayView() = default;
	TArrayView(ElementType* InData, SizeType InCount) : DataPtr(InData), ArrayNum(InCount) {}

	template <typename OtherElementType, typename Allocator,
		typename = std::enable_if_t<std::is_convertible<OtherElementType*, ElementType*>::value>>
	TArrayView(TArray<OtherElementType, Allocator>& Other) : DataPtr(Other.GetData()), ArrayNum(Other.Num()) {}

	template <typename OtherElementType, typename Allocator,
		typename = std::enable_if_t<std::is_convertible<const OtherElementType*, ElementType*>::value>>
	TArrayView(const TArray<OtherElementType, Allocator>& Other) : DataPtr(Other.GetData()), ArrayNum(Other.Num()) {}

	template <typename OtherElementType,
		typename = std::enable_if_t<std::is_convertible<OtherElementType*, ElementType*>::value>>
	TArrayView(const TArrayView<OtherElementType>& Other) : DataPtr(Other.GetData()), ArrayNum(Other.Num()) {}

	TArrayView(std::initializer_list<std::remove_const_t<ElementType>> List)
		: DataPtr(List.begin()), ArrayNum((SizeType)List.size())
	{
	}

	ElementType* GetData() const { return DataPtr; }
	SizeType Num() const { return ArrayNum; }
	bool IsEmpty() const { return ArrayNum == 0; }
	bool IsValidIndex(SizeType Index) const { return Index >= 0 && Index < ArrayNum; }

	ElementType& operator[](SizeType Index) const
	{
		checkf(IsValidIndex(Index), TEXT("Array view index out of bounds: %d of %d"), (int)Index, (int)ArrayNum);
		return DataPtr[Index];
	}

	ElementType& Last(SizeType IndexFromTheEnd = 0) const { return (*this)[ArrayNum - IndexFromTheEnd - 1]; }

	TArrayView Slice(SizeType Index, SizeType InNum) const
	{
		check(Index >= 0 && InNum >= 0 && Index + InNum <= ArrayNum);
		return TArrayView(DataPtr + Index, InNum);
	}

	template <typename KeyType>
	SizeType IndexOfByKey(const KeyType& Key) const
	{
		for (SizeType Index = 0; Index < ArrayNum; ++Index)
		{
			if (DataPtr[Index] == Key)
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
			if (Pred(DataPtr[Index]))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	template <typename KeyType>
	bool Contains(const KeyType& Key) const { return IndexOfByKey(Key) != INDEX_NONE; }

	ElementType* begin() const { return DataPtr; }
	ElementType* end() const { return DataPtr + ArrayNum; }

private:
	ElementType* DataPtr = nullptr;
	SizeType ArrayNum = 0;
};

template <typename ElementType>
TArrayView<ElementType> MakeArrayView(ElementType* Data, int32 Num) { return TArrayView<ElementType>(Data, Num); }

template <typename ElementType, typename Allocator>
TArrayView<ElementType> MakeArrayView(TArray<ElementType, Allocator>& Array) { return TArrayView<ElementType>(Array); }

template <typename ElementType, typename Allocator>
TArrayView<const ElementType> MakeArrayView(const TArray<ElementType, Allocator>& Array) { return TArrayView<const ElementType>(Array); }

template <typename ElementType>
ElementType* GetData(TArrayView<ElementType> View) { return View.GetData(); }

template <typename ElementType>
SIZE_T GetNum(TArrayView<ElementType> View) { return (SIZE_T)View.Num(); }
