/*
 * Replaces the C runtime's allocation functions for the whole process, so that each request handed
 * on to glibc first bumps one shared atomic, which Count reads. Releases are forwarded uncounted,
 * so the total tells requests made, not blocks still alive. Sanitizer builds leave the
 * replacements out, and the atomic stays at 0.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cerrno>
#include <cstddef>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
#define PELLMOOR_SANITIZED_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define PELLMOOR_SANITIZED_ALLOCATOR 1
#endif

namespace
{
	// Constant-initialised, so it is ready for allocations made before main, while static objects
	// are still being constructed.
	std::atomic<uint64_t> Allocations{0};
}

#if defined(PELLMOOR_SANITIZED_ALLOCATOR)

bool PellmoorAllocations::IsCounting()
{
	return false;
}

#else

// glibc's own entry points: the replacements below count and forward to them.
extern "C"
{
	void* __libc_malloc(size_t Size);
	void* __libc_calloc(size_t Count, size_t Size);
	void* __libc_realloc(void* Pointer, size_t Size);
	void* __libc_memalign(size_t Alignment, size_t Size);
	void __libc_free(void* Pointer);

	void* malloc(size_t Size)
	{
		Allocations.fetch_add(1, std::memory_order_relaxed);
		return __libc_malloc(Size);
	}

	void* calloc(size_t Count, size_t Size)
	{
		Allocations.fetch_add(1, std::memory_order_relaxed);
		return __libc_calloc(Count, Size);
	}

	void* realloc(void* Pointer, size_t Size)
	{
		Allocations.fetch_add(1, std::memory_order_relaxed);
		return __libc_realloc(Pointer, Size);
	}

	void free(void* Pointer)
	{
		__libc_free(Pointer);
	}

	void* memalign(size_t Alignment, size_t Size)
	{
		Allocations.fetch_add(1, std::memory_order_relaxed);
		return __libc_memalign(Alignment, Size);
	}

	void* aligned_alloc(size_t Alignment, size_t Size)
	{
		// memalign does the counting; adding here as well would count the request twice.
		return memalign(Alignment, Size);
	}

	int posix_memalign(void** Result, size_t Alignment, size_t Size)
	{
		// A power of two shares no bit with itself less one: 16 & 15 is 0 and passes, 24 & 23 is
		// 16 and returns EINVAL, uncounted.
		if (Alignment < sizeof(void*) || (Alignment & (Alignment - 1)) != 0)
		{
			return EINVAL;
		}
		void* Pointer = memalign(Alignment, Size);
		if (!Pointer)
		{
			return ENOMEM;
		}
		*Result = Pointer;
		return 0;
	}
}

bool PellmoorAllocations::IsCounting()
{
	return true;
}

#endif

uint64_t PellmoorAllocations::Count()
{
	return Allocations.load(std::memory_order_relaxed);
}
