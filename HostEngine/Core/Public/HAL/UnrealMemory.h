/*
 * Wraps the C runtime heap and byte routines so that zero-sized requests have a defined result.
 * Blocks from either allocation path go back through Free.
 */
#pragma once

#include "CoreTypes.h"

#include <cstdlib>
#include <cstring>

// Raw memory helpers over the C runtime. Realloc keeps the default (16-byte) alignment only.
struct FMemory
{
	static constexpr SIZE_T DefaultAlignment = alignof(std::max_align_t);

	static void* Malloc(SIZE_T Count, uint32 Alignment = 0)
	{
		// Zero bytes become one, so a null result means failure rather than an empty block.
		const SIZE_T Size = Count ? Count : 1;
		if (Alignment <= DefaultAlignment)
		{
			return std::malloc(Size);
		}
		void* Result = nullptr;
		// posix_memalign accepts only powers of two that are multiples of the pointer size; for
		// others the result is null.
		return posix_memalign(&Result, Alignment, Size) == 0 ? Result : nullptr;
	}

	static void* MallocZeroed(SIZE_T Count, uint32 Alignment = 0)
	{
		void* Result = Malloc(Count, Alignment);
		if (Result)
		{
			std::memset(Result, 0, Count);
		}
		return Result;
	}

	static void* Realloc(void* Original, SIZE_T Count, uint32 Alignment = 0)
	{
		(void)Alignment;
		// realloc with size zero may free the block, hence the minimum of one. On failure Original
		// stays allocated.
		return std::realloc(Original, Count ? Count : 1);
	}

	static void Free(void* Original) { std::free(Original); }

	// With Count zero the pointers are never touched, so they may be null.
	static void* Memcpy(void* Dest, const void* Src, SIZE_T Count) { return Count ? std::memcpy(Dest, Src, Count) : Dest; }
	static void* Memmove(void* Dest, const void* Src, SIZE_T Count) { return Count ? std::memmove(Dest, Src, Count) : Dest; }
	static void* Memset(void* Dest, uint8 Char, SIZE_T Count) { return Count ? std::memset(Dest, Char, Count) : Dest; }
	static void* Memzero(void* Dest, SIZE_T Count) { return Memset(Dest, 0, Count); }
	static int32 Memcmp(const void* A, const void* B, SIZE_T Count) { return Count ? std::memcmp(A, B, Count) : 0; }

	template <typename T>
	static void Memzero(T& Value) { Memzero(&Value, sizeof(T)); }

	template <typename T>
	static void Memcpy(T& Dest, const T& Src) { Memcpy(&Dest, &Src, sizeof(T)); }
};
