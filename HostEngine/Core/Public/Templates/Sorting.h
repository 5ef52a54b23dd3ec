#pragma once

#include "CoreTypes.h"
#include "Templates/Less.h"
#include "Templates/UnrealTemplate.h"

#include <vector>

namespace AlgoImpl
{
	// Stable merge sort that stays inside the range for any predicate, also one that is not a strict weak
	// ordering (NaN keys): a bad predicate gives an unspecified order, never an out-of-bounds access.
	template <typename T, typename PredicateType>
	void StableSortRange(T* First, int32 Num, const PredicateType& Predicate)
	{
		if (Num < 2)
		{
			return;
		}
		if (Num <= 16)
		{
			for (int32 Index = 1; Index < Num; ++Index)
			{
				T Value = MoveTemp(First[Index]);
				int32 Hole = Index;
				while (Hole > 0 && Predicate(Value, First[Hole - 1]))
				{
					First[Hole] = MoveTemp(First[Hole - 1]);
					--Hole;
				}
				First[Hole] = MoveTemp(Value);
			}
			return;
		}
		const int32 Mid = Num / 2;
		StableSortRange(First, Mid, Predicate);
		StableSortRange(First + Mid, Num - Mid, Predicate);

		std::vector<T> Merged;
		Merged.reserve((SIZE_T)Num);
		int32 Left = 0;
		int32 Right = Mid;
		while (Left < Mid && Right < Num)
		{
			if (Predicate(First[Right], First[Left]))
			{
				Merged.push_back(MoveTemp(First[Right++]));
			}
			else
			{
				Merged.push_back(MoveTemp(First[Left++]));
			}
		}
		while (Left < Mid)
		{
			Merged.push_back(MoveTemp(First[Left++]));
		}
		while (Right < Num)
		{
			Merged.push_back(MoveTemp(First[Right++]));
		}
		for (int32 Index = 0; Index < Num; ++Index)
		{
			First[Index] = MoveTemp(Merged[(SIZE_T)Index]);
		}
	}
}

// Compares through pointers, as the array and free Sort functions do for arrays of pointers.
template <typename T, typename PredicateType>
struct TDereferenceWrapper
{
	const PredicateType& Predicate;
	explicit TDereferenceWrapper(const PredicateType& InPredicate) : Predicate(InPredicate) {}
	bool operator()(const T& A, const T& B) const { return Predicate(A, B); }
};

template <typename T, typename PredicateType>
struct TDereferenceWrapper<T*, PredicateType>
{
	const PredicateType& Predicate;
	explicit TDereferenceWrapper(const PredicateType& InPredicate) : Predicate(InPredicate) {}
	bool operator()(T* A, T* B) const { return Predicate(*A, *B); }
};

template <typename T, typename PredicateType>
void Sort(T* First, const int32 Num, const PredicateType& Predicate)
{
	AlgoImpl::StableSortRange(First, Num, TDereferenceWrapper<T, PredicateType>(Predicate));
}

template <typename T>
void Sort(T* First, const int32 Num)
{
	Sort(First, Num, TLess<>());
}

template <typename T, typename PredicateType>
void StableSort(T* First, const int32 Num, const PredicateType& Predicate)
{
	AlgoImpl::StableSortRange(First, Num, TDereferenceWrapper<T, PredicateType>(Predicate));
}

template <typename T>
void StableSort(T* First, const int32 Num)
{
	StableSort(First, Num, TLess<>());
}
