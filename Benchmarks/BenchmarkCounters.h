#pragma once

#include <string>

// Counters that the benchmarks set and the closing table of BenchmarkMain reads.
namespace PellmoorBenchmarkCounters
{
	// Number of floats the run advances per iteration; the floor loop of the same size is its yardstick.
	inline constexpr const char* Floats = "Floats";

	// Heap allocations per steady-state tick, measured before the timed loop.
	inline constexpr const char* AllocsPerTick = "AllocsPerTick";

	// Name of the floor loop run that advances Count floats.
	inline std::string FloorRunName(long long Count)
	{
		return "BM_FloorLoop/" + std::to_string(Count);
	}
}
