#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include "AllocationCounter.h"
#include "BenchmarkCounters.h"
#include "CoreMinimal.h"

namespace
{
	/** Prints the usual table, then every run that names its float count again, with its ratio to the floor loop of as many floats. */
	class FFloorRatioReporter : public benchmark::ConsoleReporter
	{
	public:
		/** Colours only on a terminal, so that a saved report stays plain text. */
		FFloorRatioReporter()
			: ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular)
		{
		}

		void ReportRuns(const std::vector<Run>& Runs) override
		{
			ConsoleReporter::ReportRuns(Runs);
			for (const Run& Entry : Runs)
			{
				if (Entry.error_occurred || !IsSummary(Entry))
				{
					continue;
				}
				FResult Result;
				Result.Name = Entry.run_name.str();
				Result.Nanoseconds = Entry.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(Entry.time_unit) * 1e9;
				Result.Floats = CounterOf(Entry, PellmoorBenchmarkCounters::Floats);
				Result.Texels = CounterOf(Entry, PellmoorBenchmarkCounters::Texels);
				Result.AllocsPerTick = CounterOf(Entry, PellmoorBenchmarkCounters::AllocsPerTick);
				FloorNanoseconds[Result.Name] = Result.Nanoseconds;
				Results.push_back(Result);
			}
		}

		void Finalize() override
		{
			ConsoleReporter::Finalize();
			std::printf("\n%-45s %14s %14s %10s %14s\n", "run", "ns/iteration", "floor ns", "x floor", "allocs/tick");
			for (const FResult& Result : Results)
			{
				const std::string FloorName = FloorRunNameOf(Result);
				if (FloorName.empty() || FloorName == Result.Name)
				{
					continue;
				}
				const auto Floor = FloorNanoseconds.find(FloorName);
				if (Floor == FloorNanoseconds.end() || Floor->second <= 0.0)
				{
					std::printf("%-45s %14.1f %14s %10s %14s\n", Result.Name.c_str(), Result.Nanoseconds, "-", "-", Allocations(Result).c_str());
					continue;
				}
				std::printf("%-45s %14.1f %14.2f %10.1f %14s\n", Result.Name.c_str(), Result.Nanoseconds, Floor->second,
					Result.Nanoseconds / Floor->second, Allocations(Result).c_str());
			}
		}

	private:
		struct FResult
		{
			std::string Name;
			double Nanoseconds = 0.0;
			double Floats = 0.0;
			double Texels = 0.0;
			double AllocsPerTick = -1.0;
		};

		/** The floor run of as many floats, or of as many texels; empty for a run that names neither. */
		static std::string FloorRunNameOf(const FResult& Result)
		{
			if (Result.Floats > 0.0)
			{
				return PellmoorBenchmarkCounters::FloorRunName(static_cast<long long>(Result.Floats));
			}
			if (Result.Texels > 0.0)
			{
				return PellmoorBenchmarkCounters::TexelFloorRunName(static_cast<long long>(Result.Texels));
			}
			return std::string();
		}

		/** The run itself, or with repetitions their median. */
		static bool IsSummary(const Run& Entry)
		{
			if (Entry.repetitions > 1)
			{
				return Entry.run_type == Run::RT_Aggregate && Entry.aggregate_name == "median";
			}
			return Entry.run_type == Run::RT_Iteration;
		}

		static double CounterOf(const Run& Entry, const char* Name)
		{
			const auto Found = Entry.counters.find(Name);
			return Found != Entry.counters.end() ? Found->second.value : -1.0;
		}

		static std::string Allocations(const FResult& Result)
		{
			if (Result.AllocsPerTick < 0.0 || !PellmoorAllocations::IsCounting())
			{
				return "not counted";
			}
			char Text[32];
			std::snprintf(Text, sizeof(Text), "%.3f", Result.AllocsPerTick);
			return Text;
		}

		std::vector<FResult> Results;
		std::map<std::string, double> FloorNanoseconds;
	};

	/** Interning a name never seen allocates inside the engine's Core library: the counter must see it. */
	bool CountsLibraryAllocations()
	{
		const uint64_t Before = PellmoorAllocations::Count();
		const FName Probe(TEXT("PellmoorBenchmarksAllocationProbe"));
		return !Probe.IsNone() && PellmoorAllocations::Count() > Before;
	}
}

int main(int ArgumentCount, char** Arguments)
{
	benchmark::Initialize(&ArgumentCount, Arguments);
	if (benchmark::ReportUnrecognizedArguments(ArgumentCount, Arguments))
	{
		return 1;
	}
	if (!PellmoorAllocations::IsCounting())
	{
		std::printf("Allocations are not counted in this build (a sanitizer owns the allocator).\n");
	}
	else if (!CountsLibraryAllocations())
	{
		std::printf("Warning: allocations inside the engine libraries are not seen; allocs/tick is incomplete.\n");
	}
	FFloorRatioReporter Reporter;
	benchmark::RunSpecifiedBenchmarks(&Reporter);
	benchmark::Shutdown();
	return 0;
}
