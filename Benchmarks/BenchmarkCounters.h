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

	// Name of the fair floor run (the per-need work of a step, tightly written) over Count needs.
	inline std::string FairFloorRunName(long long Count)
	{
		return "BM_FairFloor/" + std::to_string(Count);
	}

	// The world frame with the needs component, and the same world whose characters carry a ticking component that
	// does nothing: their difference per character is the plugin's share of the frame.
	inline constexpr const char* NeedsWorldRunName = "BM_WorldFrame_ThousandCharacters";
	inline constexpr const char* IdleWorldRunName = "BM_WorldFrame_ThousandIdleComponents";
	inline constexpr const char* BareWorldRunName = "BM_WorldFrame_ThousandBarePawns";
	inline constexpr int WorldCharacters = 1000;
}
