/*
 * Tests whether some element, or the predicate's result for it, is true, stopping at the first
 * hit; empty ranges give false.
 */
#pragma once

namespace Algo
{
	template <typename RangeType>
	bool AnyOf(const RangeType& Range)
	{
		for (const auto& Element : Range)
		{
			if (Element)
			{
				return true;
			}
		}
		return false;
	}

	template <typename RangeType, typename PredicateType>
	bool AnyOf(const RangeType& Range, PredicateType Predicate)
	{
		for (const auto& Element : Range)
		{
			if (Predicate(Element))
			{
				return true;
			}
		}
		return false;
	}
}
