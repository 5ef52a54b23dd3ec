#pragma once

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "BenchmarkCounters.h"

// The steady-state frame loop that the world and tick benchmarks share.
namespace PellmoorFrameLoop
{
	constexpr float FrameTime = 1.f / 60.f;
	constexpr int WarmUpFrames = 120;
	// Ten seconds: every timer of the tick (sample, forced send, clock publication) fires within it.
	constexpr int MeasuredFrames = 600;
	// Ten minutes at 60 Hz: the needs fall, but none empties, so each frame stays the work of a living character.
	constexpr int ResetPeriod = 36000;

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

	/** The timed loop: one frame per iteration, the needs reset (untimed) before any of them can empty. */
	template <typename FrameFunction, typename ResetFunction>
	void RunFrames(benchmark::State& State, int Floats, FrameFunction&& Frame, ResetFunction&& Reset)
	{
		const double Allocations = AllocationsPerFrame(Frame);
		Reset();
		int SinceReset = 0;
		for (auto _ : State)
		{
			Frame();
			if (++SinceReset == ResetPeriod)
			{
				State.PauseTiming();
				Reset();
				SinceReset = 0;
				State.ResumeTiming();
			}
		}
		State.counters[PellmoorBenchmarkCounters::Floats] = Floats;
		State.counters[PellmoorBenchmarkCounters::AllocsPerTick] = Allocations;
	}
}
