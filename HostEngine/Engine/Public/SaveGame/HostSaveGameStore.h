#pragma once

#include "CoreMinimal.h"

// The host's save-game slots (host only): one file per slot, ProjectSavedDir()/SaveGames/<SlotName>.sav, as the
// engine keeps them on desktop platforms. The user index does not take part in the file name.
class ENGINE_API FHostSaveGameStore
{
public:
	// Slot names become file names: 1 to 64 characters of letters, digits, space, '_', '-' and '.', not starting
	// with '.' or a space, not ending with a space or '.', and without "..". OutReason says what is wrong.
	static bool IsValidSlotName(const FString& SlotName, FString* OutReason = nullptr);

	static FString GetSlotPath(const FString& SlotName);

	// Writes a temporary file beside the slot, flushes it to disk and renames it over the slot, so a failed or
	// interrupted write leaves the previous slot as it was.
	static bool Write(const FString& SlotName, const TArray<uint8>& Bytes);
	static bool Exists(const FString& SlotName);
	static bool Read(const FString& SlotName, TArray<uint8>& OutBytes);
	static bool Delete(const FString& SlotName);

	// Fault injection for tests: the next write stops with an error after this many bytes of the temporary file
	// (INDEX_NONE: no fault). The temporary file stays behind, as after a crash.
	static void HostFailNextWriteAfter(int64 ByteCount);
};
