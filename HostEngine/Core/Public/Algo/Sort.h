/*
 * Sorts contiguous ranges in place by operator<, a predicate or a projected key. Each form hands
 * the range's data pointer and count to the same stable sort helper that StableSort.h uses.
 */
#pragma once

#include "Templates/Sorting.h"
#include "Templates/UnrealTemplate.h"

namespace Algo
{
	// Sorts a contiguous range in place with operator<. Unlike the container's Sort, pointers are compared as pointers.
	template <typename RangeType>
	void Sort(RangeType&& Range)
	{
		AlgoImpl::StableSortRange(GetData(Range), (int32)GetNum(Range), TLess<>());
	}

	template <typename RangeType, typename PredicateType>
	void Sort(RangeType&& Range, PredicateType Predicate)
	{
		AlgoImpl::StableSortRange(GetData(Range), (int32)GetNum(Range), Predicate);
	}

	// Projection runs for both sides of every comparison and its result is not cached, so an
	// expensive one costs far more than one call per element.
	template <typename RangeType, typename ProjectionType>
	void SortBy(RangeType&& Range, ProjectionType Projection)
	{
		AlgoImpl::StableSortRange(GetData(Range), (int32)GetNum(Range), [&Projection](const auto& A, const auto& B) { return Projection(A) < Projection(B); });
	}

	template <typename RangeType, typename ProjectionType, typename PredicateType>
	void SortBy(RangeType&& Range, ProjectionType Projection, PredicateType Predicate)
	{
		AlgoImpl::StableSortRange(GetData(Range), (int32)GetNum(Range), [&](const auto& A, const auto& B) { return Predicate(Projection(A), Projection(B)); });
	}
}
