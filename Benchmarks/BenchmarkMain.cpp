/*
 * Runs the registered benchmarks and ends the report with a table that sets runs against plain
 * loops doing the same amount of work. ReportRuns stores a time under each run's name as results
 * come in; Finalize does the comparing, because a floor may be reported after the runs measured
 * against it. A run is tied to its floor by the counters it sets, whose values lead to the floor
 * run's name. Before the benchmarks start, main checks that the allocation counter sees the
 * engine's libraries.
 */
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
				// Runs stopped by SkipWithError have no usable time, so they stay out of the table
				// and cannot serve as a floor.
				if (Entry.error_occurred || !IsSummary(Entry))
				{
					continue;
				}
				FResult Result;
				// run_name carries no "_median" suffix, so with repetitions the floor is still
				// found under its plain name.
				Result.Name = Entry.run_name.str();
				// The adjusted time is per iteration in the run's own unit; runs in different
				// units must be comparable. 16.5 microseconds / 1e6 * 1e9 gives 16500 ns.
				Result.Nanoseconds = Entry.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(Entry.time_unit) * 1e9;
				Result.Floats = CounterOf(Entry, PellmoorBenchmarkCounters::Floats);
				Result.Texels = CounterOf(Entry, PellmoorBenchmarkCounters::Texels);
				Result.SlotWriteBytes = CounterOf(Entry, PellmoorBenchmarkCounters::SlotWriteBytes);
				Result.SlotReadBytes = CounterOf(Entry, PellmoorBenchmarkCounters::SlotReadBytes);
				Result.AllocsPerTick = CounterOf(Entry, PellmoorBenchmarkCounters::AllocsPerTick);
				Result.FramePixels = CounterOf(Entry, PellmoorBenchmarkCounters::FramePixels);
				// rfind from position 0 is a starts-with test. Frame floors are looked up by pixel
				// count, so the rest of their name is free.
				if (Result.FramePixels > 0.0 && Result.Name.rfind(PellmoorBenchmarkCounters::FrameFloorRunPrefix, 0) == 0)
				{
					FrameFloorNames[static_cast<long long>(Result.FramePixels)] = Result.Name;
				}
				// Holds every stored run, not just the floors: PrintWorldShare looks up the world
				// runs here too.
				FloorNanoseconds[Result.Name] = Result.Nanoseconds;
				Results.push_back(Result);
			}
		}

		void Finalize() override
		{
			ConsoleReporter::Finalize();
			std::printf("\n%-50s %14s %10s %10s %10s %10s %12s\n", "run", "ns/iteration", "floor ns", "x floor", "fair ns", "x fair", "allocs/tick");
			for (const FResult& Result : Results)
			{
				const std::string FloorName = FloorRunNameOf(Result);
				const bool bNothingToShow = FloorName.empty() && Result.AllocsPerTick < 0.0;
				// A floor is not compared with itself. Fair floors need their own test:
				// BM_FairFloor/5 sets 5 floats, so its floor is BM_FloorLoop/5, not its own name.
				if (bNothingToShow || FloorName == Result.Name || IsFairFloor(Result.Name))
				{
					continue;
				}
				// Only float runs have a fair floor. Where none of that size ran, as for 5000
				// floats, these columns show dashes.
				const std::string FairColumns = Result.Floats > 0.0
					? RatioColumns(Result, PellmoorBenchmarkCounters::FairFloorRunName(static_cast<long long>(Result.Floats)))
					: RatioColumns(Result, std::string());
				std::printf("%-50s %14.1f %s %s %12s\n", Result.Name.c_str(), Result.Nanoseconds,
					RatioColumns(Result, FloorName).c_str(), FairColumns.c_str(), Allocations(Result).c_str());
			}
			PrintWorldShare();
		}

	private:
		struct FResult
		{
			std::string Name;
			double Nanoseconds = 0.0;
			double Floats = 0.0;
			double Texels = 0.0;
			double SlotWriteBytes = 0.0;
			double SlotReadBytes = 0.0;
			// Negative means the run set no such counter; 0 is a real result, a tick without
			// allocations.
			double AllocsPerTick = -1.0;
			double FramePixels = -1.0;
		};

		static bool IsFairFloor(const std::string& Name)
		{
			return Name.rfind("BM_FairFloor/", 0) == 0;
		}

		/** "floor ns" and "x floor" against the named floor run, or dashes when it did not run. */
		std::string RatioColumns(const FResult& Result, const std::string& FloorName) const
		{
			char Text[64];
			const auto Floor = FloorNanoseconds.find(FloorName);
			// The second test keeps a floor timed at zero from becoming a divisor.
			if (Floor == FloorNanoseconds.end() || Floor->second <= 0.0)
			{
				std::snprintf(Text, sizeof(Text), "%10s %10s", "-", "-");
				return Text;
			}
			std::snprintf(Text, sizeof(Text), "%10.2f %10.1f", Floor->second, Result.Nanoseconds / Floor->second);
			return Text;
		}

		/** The plugin's share of a world frame: the needs world less the world of idle ticking components, per character. */
		void PrintWorldShare() const
		{
			const auto Needs = FloorNanoseconds.find(PellmoorBenchmarkCounters::NeedsWorldRunName);
			const auto Idle = FloorNanoseconds.find(PellmoorBenchmarkCounters::IdleWorldRunName);
			if (Needs == FloorNanoseconds.end() || Idle == FloorNanoseconds.end())
			{
				return;
			}
			// Both times are in ns per frame: 150000 against 100000 leaves 50000, or 50 ns for
			// each of the 1000 characters. Noise can make it negative.
			const double Share = (Needs->second - Idle->second) / PellmoorBenchmarkCounters::WorldCharacters;
			std::printf("\nworld frame %.1f us, idle-component world %.1f us: plugin share %.1f ns per character\n",
				Needs->second / 1000.0, Idle->second / 1000.0, Share);
		}

		/** The floor run of as many floats, texels, slot bytes or frame pixels; empty for a run that names none. */
		std::string FloorRunNameOf(const FResult& Result) const
		{
			// The first positive counter decides. Counters the run did not set are -1 and fall
			// through.
			if (Result.Floats > 0.0)
			{
				return PellmoorBenchmarkCounters::FloorRunName(static_cast<long long>(Result.Floats));
			}
			if (Result.Texels > 0.0)
			{
				return PellmoorBenchmarkCounters::TexelFloorRunName(static_cast<long long>(Result.Texels));
			}
			if (Result.SlotWriteBytes > 0.0)
			{
				return PellmoorBenchmarkCounters::SlotWriteFloorRunName;
			}
			if (Result.SlotReadBytes > 0.0)
			{
				return PellmoorBenchmarkCounters::SlotReadFloorRunName;
			}
			// A run without FramePixels looks up -1, which is never a key, since ReportRuns stores
			// positive counts only.
			const auto FrameFloor = FrameFloorNames.find(static_cast<long long>(Result.FramePixels));
			return FrameFloor != FrameFloorNames.end() ? FrameFloor->second : std::string();
		}

		/** The run itself, or with repetitions their median. */
		static bool IsSummary(const Run& Entry)
		{
			// With repetitions the library reports single repetitions and several aggregates;
			// keeping the median alone gives one row per run.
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
		std::map<long long, std::string> FrameFloorNames;
	};

	/** Interning a name never seen allocates inside the engine's Core library: the counter must see it. */
	bool CountsLibraryAllocations()
	{
		// The count must be read before the name is made. The probe tells something only on its
		// first call, as the name is known afterwards.
		const uint64_t Before = PellmoorAllocations::Count();
		const FName Probe(TEXT("PellmoorBenchmarksAllocationProbe"));
		return !Probe.IsNone() && PellmoorAllocations::Count() > Before;
	}
}

int main(int ArgumentCount, char** Arguments)
{
	// Takes the flags it knows out of the arguments, so whatever is left for the next check is a
	// mistake.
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
	// The library calls ReportRuns as benchmarks finish and Finalize once at the end, so the
	// reporter has to outlive this call.
	benchmark::RunSpecifiedBenchmarks(&Reporter);
	benchmark::Shutdown();
	return 0;
}
