#pragma once

#include <cstdint>

#include "AllocationCounter.h"

// How the frame benchmarks reach a steady state and count what it allocates.
namespace PellmoorSteadyFrames
{
	inline constexpr float FrameTime = 1.f / 60.f;
	inline constexpr int WarmUpFrames = 120;
	// Ten seconds: every timer of the needs tick (sample, forced send, clock publication) fires within it.
	inline constexpr int MeasuredFrames = 600;

	/** Runs frames until the state is steady, then counts the allocations of MeasuredFrames more. */
	template <typename FrameFunction>
	double AllocationsPerFrame(FrameFunction&& Frame)
	{
		for (int Index = 0; Index < WarmUpFrames; ++Index)
		{
			Frame();
		}
		const uint64_t Before = PellmoorAllocations::Count();
		for (int Index = 0; Index < MeasuredFrames; ++Index)
		{
			Frame();
		}
		return static_cast<double>(PellmoorAllocations::Count() - Before) / MeasuredFrames;
	}
}
