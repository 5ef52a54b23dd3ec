#include <benchmark/benchmark.h>

#include "BenchmarkCounters.h"
#include "CoreMinimal.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/SaveGame.h"
#include "HAL/FileManager.h"
#include "HostTesting/HostTestWorld.h"
#include "Kismet/GameplayStatics.h"
#include "Misc/Paths.h"
#include "PellmoorNeedsComponent.h"

#include <cstdio>
#include <unistd.h>

namespace
{
	const TCHAR* const SlotName = TEXT("BenchSlot");

	// A standalone world with one pawn carrying the default needs, saving into a project folder of its own.
	class FSaveBench
	{
	public:
		FSaveBench()
			: ProjectDir(FString::Printf(TEXT("/tmp/PellmoorSaveBench-%d/"), static_cast<int32>(::getpid())))
			, OldProjectDir(FPaths::ProjectDir())
		{
			FPaths::SetHostProjectDir(ProjectDir);
			APawn* Pawn = World.Spawn<APawn>();
			Needs = NewObject<UPellmoorNeedsComponent>(Pawn);
			Needs->RegisterComponent();
		}

		~FSaveBench()
		{
			FPaths::SetHostProjectDir(OldProjectDir);
			IFileManager::Get().DeleteDirectory(*ProjectDir, false, true);
		}

		FSaveBench(const FSaveBench&) = delete;
		FSaveBench& operator=(const FSaveBench&) = delete;

		// The bytes of the character's slot, as the component writes it; empty when the save failed.
		TArray<uint8> SlotBytes() const
		{
			TArray<uint8> Bytes;
			if (!Needs->SaveToSlot(SlotName, 0) || !UGameplayStatics::LoadDataFromSlot(Bytes, SlotName, 0))
			{
				Bytes.Reset();
			}
			return Bytes;
		}

		// Beside the slot, so that the floor writes to the same folder of the same disk.
		FString FloorPath() const { return FPaths::ProjectSavedDir() + TEXT("SaveGames/Floor.bin"); }

		const FString ProjectDir;
		const FString OldProjectDir;
		FHostTestWorld World;
		UPellmoorNeedsComponent* Needs = nullptr;
	};

	// Sets the counter that names the run's floor, or fails the run when there is no slot to measure.
	bool ReportSlot(benchmark::State& State, const char* Counter, const TArray<uint8>& Bytes)
	{
		if (Bytes.Num() == 0)
		{
			State.SkipWithError("the default character's slot could not be written");
			return false;
		}
		State.counters[Counter] = static_cast<double>(Bytes.Num());
		return true;
	}

	// One plain write of the bytes into one file, flushed to the disk when asked, as the slot store flushes its own.
	bool WriteFloor(const FString& Path, const TArray<uint8>& Bytes, bool bSync)
	{
		FILE* File = std::fopen(*Path, "wb");
		if (File == nullptr)
		{
			return false;
		}
		bool bWritten = std::fwrite(Bytes.GetData(), 1, static_cast<size_t>(Bytes.Num()), File) == static_cast<size_t>(Bytes.Num());
		bWritten = std::fflush(File) == 0 && bWritten;
		bWritten = (!bSync || ::fsync(::fileno(File)) == 0) && bWritten;
		return std::fclose(File) == 0 && bWritten;
	}

	bool ReadFloor(const FString& Path, TArray<uint8>& Bytes)
	{
		FILE* File = std::fopen(*Path, "rb");
		if (File == nullptr)
		{
			return false;
		}
		const bool bRead = std::fread(Bytes.GetData(), 1, static_cast<size_t>(Bytes.Num()), File) == static_cast<size_t>(Bytes.Num());
		return std::fclose(File) == 0 && bRead;
	}

	// The save floor: the slot's bytes written to a file with one write; argument 1 flushes them to the disk.
	void BM_SlotFileWriteFloor(benchmark::State& State)
	{
		FSaveBench Bench;
		const TArray<uint8> Bytes = Bench.SlotBytes();
		const bool bSync = State.range(0) != 0;
		for (auto _ : State)
		{
			if (!WriteFloor(Bench.FloorPath(), Bytes, bSync))
			{
				State.SkipWithError("the floor file could not be written");
				return;
			}
		}
		if (bSync)
		{
			ReportSlot(State, PellmoorBenchmarkCounters::SlotWriteBytes, Bytes);
		}
	}

	// The load floor: the same bytes read back from a file with one read.
	void BM_SlotFileReadFloor(benchmark::State& State)
	{
		FSaveBench Bench;
		TArray<uint8> Bytes = Bench.SlotBytes();
		if (!WriteFloor(Bench.FloorPath(), Bytes, false))
		{
			State.SkipWithError("the floor file could not be written");
			return;
		}
		for (auto _ : State)
		{
			if (!ReadFloor(Bench.FloorPath(), Bytes))
			{
				State.SkipWithError("the floor file could not be read");
				return;
			}
			benchmark::DoNotOptimize(Bytes.GetData());
		}
		ReportSlot(State, PellmoorBenchmarkCounters::SlotReadBytes, Bytes);
	}

	// One SaveToSlot of the default character: the record, the file layout, the temporary file, its flush and rename.
	void BM_SaveToSlot_DefaultCharacter(benchmark::State& State)
	{
		FSaveBench Bench;
		for (auto _ : State)
		{
			if (!Bench.Needs->SaveToSlot(SlotName, 0))
			{
				State.SkipWithError("SaveToSlot failed");
				return;
			}
			State.PauseTiming();
			CollectGarbage(RF_NoFlags);
			State.ResumeTiming();
		}
		ReportSlot(State, PellmoorBenchmarkCounters::SlotWriteBytes, Bench.SlotBytes());
	}

	// One LoadFromSlot of the same slot: the read, the checked file layout, the new object and the applied record.
	void BM_LoadFromSlot_DefaultCharacter(benchmark::State& State)
	{
		FSaveBench Bench;
		const TArray<uint8> Bytes = Bench.SlotBytes();
		for (auto _ : State)
		{
			if (!Bench.Needs->LoadFromSlot(SlotName, 0))
			{
				State.SkipWithError("LoadFromSlot failed");
				return;
			}
			State.PauseTiming();
			CollectGarbage(RF_NoFlags);
			State.ResumeTiming();
		}
		ReportSlot(State, PellmoorBenchmarkCounters::SlotReadBytes, Bytes);
	}

	// The save-game object into the file layout in memory, without the file system.
	void BM_SaveGameToMemory_DefaultCharacter(benchmark::State& State)
	{
		FSaveBench Bench;
		USaveGame* SaveGame = UGameplayStatics::LoadGameFromMemory(Bench.SlotBytes());
		if (SaveGame == nullptr)
		{
			State.SkipWithError("the slot did not load");
			return;
		}
		TArray<uint8> Bytes;
		for (auto _ : State)
		{
			UGameplayStatics::SaveGameToMemory(SaveGame, Bytes);
			benchmark::DoNotOptimize(Bytes.GetData());
		}
	}

	// The file layout in memory back into a new save-game object, without the file system or the component.
	void BM_LoadGameFromMemory_DefaultCharacter(benchmark::State& State)
	{
		FSaveBench Bench;
		const TArray<uint8> Bytes = Bench.SlotBytes();
		for (auto _ : State)
		{
			if (UGameplayStatics::LoadGameFromMemory(Bytes) == nullptr)
			{
				State.SkipWithError("the slot did not load");
				return;
			}
			State.PauseTiming();
			CollectGarbage(RF_NoFlags);
			State.ResumeTiming();
		}
	}
}

BENCHMARK(BM_SlotFileWriteFloor)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SlotFileReadFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveToSlot_DefaultCharacter)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadFromSlot_DefaultCharacter)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveGameToMemory_DefaultCharacter)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadGameFromMemory_DefaultCharacter)->Unit(benchmark::kMicrosecond);
