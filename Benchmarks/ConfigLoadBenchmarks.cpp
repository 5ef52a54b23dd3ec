#include <benchmark/benchmark.h>

#include "CoreMinimal.h"
#include "Misc/ConfigCacheIni.h"

namespace
{
	constexpr int LineCount = 100000;

	enum class ESectionShape
	{
		// Every line sets a key of its own ("Key00042=42").
		DistinctKeys,
		// Every line adds a new value to one array ("+DefaultNeeds=Need42").
		OneArray,
		// Every line replaces the value of one of a few keys.
		ReplacedKeys,
	};

	FString SectionText(ESectionShape Shape, int Lines)
	{
		FString Text = TEXT("[/Script/PellmoorNeeds.PellmoorNeedsSettings]\n");
		for (int Index = 0; Index < Lines; ++Index)
		{
			switch (Shape)
			{
			case ESectionShape::DistinctKeys: Text.Appendf(TEXT("Key%06d=%d\n"), Index, Index); break;
			case ESectionShape::OneArray: Text.Appendf(TEXT("+DefaultNeeds=Need%06d\n"), Index); break;
			case ESectionShape::ReplacedKeys: Text.Appendf(TEXT("Key%d=%d\n"), Index % 8, Index); break;
			}
		}
		return Text;
	}

	// The floor: cutting the same text into one string per line, which any parser has to do.
	void BM_ConfigLoad_Floor(benchmark::State& State)
	{
		const FString Text = SectionText(ESectionShape::DistinctKeys, LineCount);
		for (auto _ : State)
		{
			TArray<FString> Lines;
			Text.ParseIntoArrayLines(Lines);
			benchmark::DoNotOptimize(Lines.GetData());
		}
	}

	void RunConfigLoad(benchmark::State& State, ESectionShape Shape)
	{
		const FString Text = SectionText(Shape, LineCount);
		for (auto _ : State)
		{
			FConfigFile File;
			File.ProcessInputFileContents(Text);
			benchmark::DoNotOptimize(File.Num());
		}
	}

	void BM_ConfigLoad_DistinctKeys(benchmark::State& State) { RunConfigLoad(State, ESectionShape::DistinctKeys); }
	void BM_ConfigLoad_OneArray(benchmark::State& State) { RunConfigLoad(State, ESectionShape::OneArray); }
	void BM_ConfigLoad_ReplacedKeys(benchmark::State& State) { RunConfigLoad(State, ESectionShape::ReplacedKeys); }
}

BENCHMARK(BM_ConfigLoad_Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConfigLoad_DistinctKeys)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConfigLoad_OneArray)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConfigLoad_ReplacedKeys)->Unit(benchmark::kMillisecond);
