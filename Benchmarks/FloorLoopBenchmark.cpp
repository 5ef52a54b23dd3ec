#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "BenchmarkCounters.h"

namespace
{
	// The least a needs tick can cost: move each float by its rate for one 60 Hz frame and clamp it to its range.
	void BM_FloorLoop(benchmark::State& State)
	{
		const int Count = static_cast<int>(State.range(0));
		const float DeltaTime = 1.f / 60.f;
		std::vector<float> Values(Count, 50.f);
		std::vector<float> RatesPerSecond(Count);
		for (int Index = 0; Index < Count; ++Index)
		{
			RatesPerSecond[Index] = (Index % 2 == 0 ? -2.5f : 1.5f) / 60.f;
		}
		for (auto _ : State)
		{
			for (int Index = 0; Index < Count; ++Index)
			{
				Values[Index] = std::clamp(Values[Index] + RatesPerSecond[Index] * DeltaTime, 0.f, 100.f);
			}
			benchmark::ClobberMemory();
		}
		benchmark::DoNotOptimize(Values.data());
		State.counters[PellmoorBenchmarkCounters::Floats] = Count;
	}
}

BENCHMARK(BM_FloorLoop)->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Arg(50)->Arg(5000);
