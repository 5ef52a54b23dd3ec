#pragma once

#include "CoreMinimal.h"

class USaveGame;

// What a check of a save-game file found (host only; tests and tools read it).
struct ENGINE_API FHostSaveFileSummary
{
	FString SaveGameClassName;
	int32 PackageFileUE4Version = 0;
	int32 NumCustomVersions = 0;
	// Byte offsets of the first tag and of the end of the top-level "None".
	int32 PropertyListStart = 0;
	int32 PropertyListEnd = 0;
	// Tags walked at every depth, and the values among them that were stepped over by size without being decoded
	// (a type this reader does not know, or a struct of unknown layout that is not a tagged list).
	int32 NumTags = 0;
	int32 NumOpaqueValues = 0;
	TArray<FString> TopLevelNames;
};

// The engine's save-game file layout (host only): a header ("GVAS", save-game and package versions, engine version,
// custom versions, the object's class path) and the object's tagged properties, then four zero bytes.
class ENGINE_API FHostSaveGameFile
{
public:
	static void Write(const USaveGame& SaveGame, TArray<uint8>& OutBytes);

	// Checks the whole file: header, every tag and size, the terminator and the trailer; reads nothing past Count.
	static bool Check(const uint8* Data, int32 Count, FHostSaveFileSummary* OutSummary = nullptr);

	// A new object of the file's class with the saved values, or null for a file that fails the check, names a class
	// that is not a concrete save-game class, or holds a value that does not fit that class.
	static USaveGame* Read(const uint8* Data, int32 Count);
};
