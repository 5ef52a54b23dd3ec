/*
 * Tests that every element, or the predicate's result for it, is true, stopping at the first
 * failure; empty ranges give true.
 */
#pragma once

namespace Algo
{
	template <typename RangeType>
	bool AllOf(const RangeType& Range)
	{
		for (const auto& Element : Range)
		{
			if (!Element)
			{
				return false;
			}
		}
		return true;
	}

	template <typename RangeType, typename PredicateType>
	bool AllOf(const RangeType& Range, PredicateType Predicate)
	{
		for (const auto& Element : Range)
		{
			if (!Predicate(Element))
			{
				return false;
			}
		}
		return true;
	}
}
