/*
 * Negates AnyOf, so it stops at the first hit and gives true for empty ranges.
 */
#pragma once

#include "Algo/AnyOf.h"

namespace Algo
{
	template <typename RangeType>
	bool NoneOf(const RangeType& Range) { return !AnyOf(Range); }

	template <typename RangeType, typename PredicateType>
	bool NoneOf(const RangeType& Range, PredicateType Predicate) { return !AnyOf(Range, Predicate); }
}
