#pragma once

#include "CoreTypes.h"

// CRC-32 (the common IEEE polynomial) and a case-insensitive string hash.
struct CORE_API FCrc
{
	static uint32 MemCrc32(const void* Data, int32 Length, uint32 CRC = 0);
	static uint32 StrCrc32(const TCHAR* Data, uint32 CRC = 0);
	static uint32 Strihash_DEPRECATED(const TCHAR* Data);
};
