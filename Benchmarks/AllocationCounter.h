#pragma once

#include <cstdint>

// Counts heap allocations made anywhere in the process (the engine's containers allocate through the C runtime,
// operator new goes through it as well), so that a benchmark can report allocations per tick.
namespace PellmoorAllocations
{
	// False in builds where a sanitizer owns the allocator: the count then stays 0 and means nothing.
	bool IsCounting();

	// Allocations (malloc, calloc, realloc, aligned allocations) since the process started.
	uint64_t Count();
}
