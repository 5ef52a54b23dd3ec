/*
 * Sorts contiguous ranges in place by operator<, a predicate or a projected key, with ties left in
 * their order. All forms pass a data pointer and an int32 count to one helper.
 */
#pragma once

#include "Templates/Sorting.h"
#include "Templates/UnrealTemplate.h"

namespace Algo
{
	// Sorts a contiguous range in place, keeping the order of elements that compare equal.
	template <typename RangeType>
	void StableSort(RangeType&& Range)
	{
		AlgoImpl::StableSortRange(GetData(Range), (int32)GetNum(Range), TLess<>());
	}

	template <typename RangeType, typename PredicateType>
	void StableSort(RangeType&& Range, PredicateType Predicate)
	{
		AlgoImpl::StableSortRange(GetData(Range), (int32)GetNum(Range), Predicate);
	}

	template <typename RangeType, typename ProjectionType>
	void StableSortBy(RangeType&& Range, ProjectionType Projection)
	{
		AlgoImpl::StableSortRange(GetData(Range), (int32)GetNum(Range), [&Projection](const auto& A, const auto& B) { return Projection(A) < Projection(B); });
	}

	// Predicate receives the two projected keys, not the elements. It must be a strict "comes
	// before" test: returning true for equal keys would break the ordering.
	template <typename RangeType, typename ProjectionType, typename PredicateType>
	void StableSortBy(RangeType&& Range, ProjectionType Projection, PredicateType Predicate)
	{
		AlgoImpl::StableSortRange(GetData(Range), (int32)GetNum(Range), [&](const auto& A, const auto& B) { return Predicate(Projection(A), Projection(B)); });
	}
}
