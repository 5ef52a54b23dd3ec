/*
 * Computes CRC-32 checksums and a case-insensitive string hash from one 256-entry table that is
 * built on first use.
 */
#include "Misc/Crc.h"

#include "Misc/Char.h"

namespace
{
	struct FCrcTable
	{
		uint32 Values[256];

		FCrcTable()
		{
			for (uint32 Index = 0; Index < 256; ++Index)
			{
				uint32 Crc = Index;
				for (int32 Bit = 0; Bit < 8; ++Bit)
				{
					Crc = (Crc & 1) ? (Crc >> 1) ^ 0xEDB88320u : Crc >> 1;
				}
				Values[Index] = Crc;
			}
		}
	};

	const FCrcTable& GetTable()
	{
		static const FCrcTable Table;
		return Table;
	}
}

uint32 FCrc::MemCrc32(const void* Data, int32 Length, uint32 CRC)
{
	const FCrcTable& Table = GetTable();
	const uint8* Bytes = (const uint8*)Data;
	// Inverting on entry and exit lets calls chain: the CRC of one block, passed in for the next,
	// gives the CRC of both joined.
	CRC = ~CRC;
	for (int32 Index = 0; Index < Length; ++Index)
	{
		CRC = (CRC >> 8) ^ Table.Values[(CRC ^ Bytes[Index]) & 0xFF];
	}
	return ~CRC;
}

uint32 FCrc::StrCrc32(const TCHAR* Data, uint32 CRC)
{
	int32 Length = 0;
	while (Data && Data[Length])
	{
		++Length;
	}
	// A null string has length 0 and returns CRC unchanged.
	return MemCrc32(Data, Length, CRC);
}

uint32 FCrc::Strihash_DEPRECATED(const TCHAR* Data)
{
	uint32 Hash = 0;
	for (; Data && *Data; ++Data)
	{
		Hash = ((Hash >> 8) & 0x00FFFFFF) ^ GetTable().Values[(Hash ^ (uint8)FChar::ToUpper(*Data)) & 0x000000FF];
	}
	return Hash;
}
