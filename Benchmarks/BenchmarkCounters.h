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

	// Bytes of the slot file the run writes per iteration; one plain write of as many bytes, flushed to the disk, is
	// its yardstick.
	inline constexpr const char* SlotWriteBytes = "SlotWriteBytes";

	// Bytes of the slot file the run reads per iteration; one plain read of as many bytes is its yardstick.
	inline constexpr const char* SlotReadBytes = "SlotReadBytes";

	// The floor runs of the slot runs: they measure the default character's slot, so its size is not in their names.
	inline constexpr const char* SlotWriteFloorRunName = "BM_SlotFileWriteFloor/1";
	inline constexpr const char* SlotReadFloorRunName = "BM_SlotFileReadFloor";

	// Number of pixels of the frame the run draws per iteration; the plain fill of a frame of as many pixels is its
	// yardstick.
	inline constexpr const char* FramePixels = "FramePixels";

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

	// Name of the floor run that fills Count texels.
	inline std::string TexelFloorRunName(long long Count)
	{
		return "BM_TexelFillFloor/" + std::to_string(Count);
	}

	// Prefix of the floor runs that fill a whole frame; a run with FramePixels is compared with the one of as many.
	inline constexpr const char* FrameFloorRunPrefix = "BM_FrameFillFloor/";
}
