/*
 * Swaps mirrored pairs of a contiguous range in place; an odd middle element stays put.
 */
#pragma once

#include "Templates/UnrealTemplate.h"

namespace Algo
{
	template <typename RangeType>
	void Reverse(RangeType&& Range)
	{
		auto* Data = GetData(Range);
		const int32 Num = (int32)GetNum(Range);
		for (int32 Index = 0; Index < Num / 2; ++Index)
		{
			Swap(Data[Index], Data[Num - 1 - Index]);
		}
	}
}
