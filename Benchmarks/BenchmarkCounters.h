#pragma once

#include <string>

// Counters that the benchmarks set and the closing table of BenchmarkMain reads.
namespace PellmoorBenchmarkCounters
{
	// Number of floats the run advances per iteration; the floor loop of the same size is its yardstick.
	inline constexpr const char* Floats = "Floats";

	// Heap allocations per steady-state tick, measured before the timed loop.
	inline constexpr const char* AllocsPerTick = "AllocsPerTick";

	// Number of texels the run writes per iteration; the plain fill of as many texels is its yardstick.
	inline constexpr const char* Texels = "Texels";

	// Name of the floor loop run that advances Count floats.
	inline std::string FloorRunName(long long Count)
	{
		return "BM_FloorLoop/" + std::to_string(Count);
	}

	// Name of the floor run that fills Count texels.
	inline std::string TexelFloorRunName(long long Count)
	{
		return "BM_TexelFillFloor/" + std::to_string(Count);
	}
}
