#include "Kismet/GameplayStatics.h"
#include "SaveGame/HostSaveGameFile.h"
#include "SaveProbes.h"
#include "UObject/UObjectGlobals.h"

#include <cstddef>
#include <cstdint>

// The input is one save-game file, checked on its own and loaded; with the class name of the seeds replaced by
// the probe class, loading also fills a real object, so the decoders of every property type get explored. A file is
// either read whole or refused; a crash, a sanitizer report or a leak is a finding.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	if (Size > 1 << 20)
	{
		return 0;
	}
	const TArray<uint8> Bytes(reinterpret_cast<const uint8*>(Data), static_cast<int32>(Size));
	FHostSaveFileSummary Summary;
	FHostSaveGameFile::Check(Bytes.GetData(), Bytes.Num(), &Summary);
	UGameplayStatics::LoadGameFromMemory(Bytes);
	// Keep the probe class in the program so files that name it load into it.
	(void)USaveProbeGame::StaticClass();
	CollectGarbage(RF_NoFlags);
	return 0;
}
