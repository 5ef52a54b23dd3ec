#pragma once

#include "CoreTypes.h"

// Allocation policy tags. The host containers always allocate from the heap; the tags exist so that engine-style
// declarations such as TArray<T, TInlineAllocator<4>> compile and behave like a plain array.
class FDefaultAllocator
{
};

class FHeapAllocator
{
};

template <uint32 NumInlineElements, typename SecondaryAllocator = FDefaultAllocator>
class TInlineAllocator
{
};

template <uint32 NumInlineElements>
class TFixedAllocator
{
};

template <int IndexSize>
class TSizedDefaultAllocator
{
};

class FDefaultSetAllocator
{
};

class FDefaultBitArrayAllocator
{
};

class FDefaultSparseArrayAllocator
{
};

template <uint32 NumInlineElements>
class TInlineSetAllocator
{
};
