#pragma once

#include "CoreMinimal.h"
#include "SaveGame/HostSaveBytes.h"
#include "SaveGame/HostSaveGameFile.h"

class UStruct;

// The engine's tagged serialisation of reflected properties: one tag per saved property (name, type, value size,
// array index, type details), the value, and "None" at the end of the list.
namespace HostSaveProperties
{
	// Every property of Struct that is neither transient nor a delegate, each element of a fixed array under its own
	// index, then "None".
	void WriteList(FHostSaveWriter& Writer, const UStruct* Struct, const void* Container);

	// Reads one list up to its "None". Values whose tag matches a property of Struct in name and type are decoded
	// against it and, when Container is not null, stored; the rest are walked by their tags and skipped by their
	// size. False when a size, a string or a terminator does not add up.
	bool ReadList(FHostSaveReader& Reader, const UStruct* Struct, void* Container, FHostSaveFileSummary& Summary, int32 Depth);
}
