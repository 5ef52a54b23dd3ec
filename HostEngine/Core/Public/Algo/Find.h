/*
 * Searches a range linearly for the first match by value or predicate and returns a pointer into
 * the range itself, valid only as long as that element stays put.
 */
#pragma once

namespace Algo
{
	// Pointer to the first element equal to Value, or null.
	template <typename RangeType, typename ValueType>
	auto Find(RangeType& Range, const ValueType& Value) -> decltype(&*Range.begin())
	{
		for (auto& Element : Range)
		{
			if (Element == Value)
			{
				return &Element;
			}
		}
		return nullptr;
	}

	template <typename RangeType, typename PredicateType>
	auto FindByPredicate(RangeType& Range, PredicateType Predicate) -> decltype(&*Range.begin())
	{
		for (auto& Element : Range)
		{
			if (Predicate(Element))
			{
				return &Element;
			}
		}
		return nullptr;
	}
}
