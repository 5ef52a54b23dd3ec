#pragma once

#include "CoreTypes.h"

// The process command line (without the program name), as the engine keeps it.
struct CORE_API FCommandLine
{
	static bool Set(const TCHAR* NewCommandLine);
	static const TCHAR* Get();
	static const TCHAR* GetOriginal();
	// Adds the text at the end; the caller supplies any separating space, as with the engine.
	static void Append(const TCHAR* AppendString);
	static bool IsInitialized();
};
