#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "BenchmarkCounters.h"

namespace
{
	/** What one need step must touch, packed tight: the fair floor's data. */
	struct FFloorNeed
	{
		float Value = 100.f;
		float MinValue = 0.f;
		float MaxValue = 100.f;
		float InverseRange = 0.01f;
		float DecayPerMinute = 0.f;
		float RegenPerMinute = 0.f;
		float RegenDelay = 0.f;
		float LastDrainTime = -1000.f;
		float Drain = 0.f;
		float LowValue = 25.f;
		float FullValue = 90.f;
		float NetValue = 100.f;
		float NetStep = 0.5f;
		bool bEmpty = false;
		bool bLow = false;
		bool bFull = false;
	};

	// A fair floor: tight code doing the per-need work of a server step (decay, drain, the regeneration delay, the
	// clamp, the empty, low and full flags and the replicated-value test) for one 60 Hz frame, with nothing else.
	void BM_FairFloor(benchmark::State& State)
	{
		const int Count = static_cast<int>(State.range(0));
		const float Minutes = 1.f / 60.f / 60.f;
		std::vector<FFloorNeed> Needs(Count);
		for (int Index = 0; Index < Count; ++Index)
		{
			Needs[Index].DecayPerMinute = 0.5f + 0.1f * static_cast<float>(Index);
			Needs[Index].RegenPerMinute = 0.2f;
			Needs[Index].RegenDelay = 2.f;
			Needs[Index].Drain = Index % 3 == 0 ? 0.3f : 0.f;
		}
		float Clock = 0.f;
		int Changes = 0;
		for (auto _ : State)
		{
			Clock += 1.f / 60.f;
			for (FFloorNeed& Need : Needs)
			{
				float Value = Need.Value - Need.DecayPerMinute * Minutes;
				if (Need.Drain > 0.f)
				{
					Need.LastDrainTime = Clock;
					Value -= Need.Drain * Minutes;
				}
				if (Clock - Need.LastDrainTime >= Need.RegenDelay)
				{
					Value += Need.RegenPerMinute * Minutes;
				}
				Value = std::clamp(Value, Need.MinValue, Need.MaxValue);
				Changes += Value != Need.Value;
				Need.Value = Value;
				Need.bEmpty = Value <= Need.MinValue + 0.0001f;
				Need.bLow = Value <= Need.LowValue;
				Need.bFull = Value >= Need.FullValue;
				if (std::fabs(Need.NetValue - Value) >= Need.NetStep || Need.bEmpty)
				{
					Need.NetValue = Value;
				}
			}
			benchmark::ClobberMemory();
			if (Needs[0].Value < 10.f)
			{
				for (FFloorNeed& Need : Needs)
				{
					Need.Value = 100.f;
				}
			}
		}
		benchmark::DoNotOptimize(Changes);
		benchmark::DoNotOptimize(Needs.data());
		State.counters[PellmoorBenchmarkCounters::Floats] = Count;
	}
}

BENCHMARK(BM_FairFloor)->Arg(5)->Arg(10)->Arg(20)->Arg(50);
