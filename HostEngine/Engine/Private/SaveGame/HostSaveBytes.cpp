/*
 * Writes and reads save data as raw bytes, length-prefixed strings and blocks whose size is filled
 * in afterwards. A string's length counts its terminator and is negative for UTF-16, positive for
 * one-byte text and 0 for an empty string. The reader checks lengths against what is left, and a
 * failure makes later reads fail too, so callers can test once after several reads.
 */
#include "SaveGame/HostSaveBytes.h"

#include "Misc/FileHelper.h"

namespace
{
	// The longest string, in characters, that the engine's save readers take.
	constexpr int32 MaxStringLength = 131072;

	bool IsAscii(const FString& Value)
	{
		for (const TCHAR Char : Value.GetCharArray())
		{
			if (static_cast<uint8>(Char) >= 0x80)
			{
				return false;
			}
		}
		return true;
	}

	// UTF-16 code units of UTF-8 text; a malformed byte stands for itself.
	TArray<uint16> ToUTF16(const FString& Value)
	{
		TArray<uint16> Units;
		const uint8* Bytes = reinterpret_cast<const uint8*>(*Value);
		const int32 Length = Value.Len();
		for (int32 Index = 0; Index < Length;)
		{
			const uint8 Lead = Bytes[Index];
			const int32 Extra = Lead >= 0xF0 ? 3 : Lead >= 0xE0 ? 2 : Lead >= 0xC0 ? 1 : 0;
			if (Index + Extra >= Length)
			{
				Units.Add(Lead);
				++Index;
				continue;
			}
			// The shifted mask strips the lead byte's length bits: C3 A9 gives 3, then (3 << 6) |
			// 0x29 = 0xE9.
			uint32 CodePoint = Lead & (0x7F >> Extra);
			for (int32 Offset = 1; Offset <= Extra; ++Offset)
			{
				CodePoint = (CodePoint << 6) | (Bytes[Index + Offset] & 0x3F);
			}
			Index += Extra + 1;
			if (CodePoint < 0x10000)
			{
				Units.Add(static_cast<uint16>(CodePoint));
				continue;
			}
			// Splits the code point into a surrogate pair: U+1F600 leaves 0xF600, which gives
			// 0xD83D and 0xDE00.
			CodePoint -= 0x10000;
			Units.Add(static_cast<uint16>(0xD800 + (CodePoint >> 10)));
			Units.Add(static_cast<uint16>(0xDC00 + (CodePoint & 0x3FF)));
		}
		return Units;
	}
}

void FHostSaveWriter::WriteRaw(const void* Data, int32 Count)
{
	Bytes.Append(static_cast<const uint8*>(Data), Count);
}

void FHostSaveWriter::WriteString(const FString& Value)
{
	if (Value.IsEmpty())
	{
		WriteInt32(0);
		return;
	}
	if (IsAscii(Value))
	{
		WriteInt32(Value.Len() + 1);
		WriteRaw(*Value, Value.Len());
		WriteUInt8(0);
		return;
	}
	const TArray<uint16> Units = ToUTF16(Value);
	// Counts units, not bytes: a single U+00E9 is stored as -2 followed by four bytes.
	WriteInt32(-(Units.Num() + 1));
	for (const uint16 Unit : Units)
	{
		WriteUInt16(Unit);
	}
	WriteUInt16(0);
}

// Returns an offset, not a pointer, because later writes may move the buffer; pass it to EndSize
// once the value is written.
int32 FHostSaveWriter::BeginSize()
{
	const int32 Offset = Bytes.Num();
	WriteInt32(0);
	return Offset;
}

// Bytes between the size field and ValueStart are not counted: with ValueStart 15 and 35 bytes in
// the buffer, 20 is stored.
void FHostSaveWriter::EndSize(int32 SizeOffset, int32 ValueStart)
{
	const int32 Size = Bytes.Num() - ValueStart;
	FMemory::Memcpy(Bytes.GetData() + SizeOffset, &Size, sizeof(Size));
}

bool FHostSaveReader::ReadRaw(void* Dest, int32 Num)
{
	if (bFailed || Num < 0 || Num > Remaining())
	{
		Fail();
		FMemory::Memzero(Dest, static_cast<SIZE_T>(Num > 0 ? Num : 0));
		return false;
	}
	FMemory::Memcpy(Dest, Data + Position, static_cast<SIZE_T>(Num));
	Position += Num;
	return true;
}

bool FHostSaveReader::Skip(int32 Num)
{
	if (bFailed || Num < 0 || Num > Remaining())
	{
		Fail();
		return false;
	}
	Position += Num;
	return true;
}

FString FHostSaveReader::ReadString()
{
	const int32 Length = ReadInt32();
	if (bFailed || Length == 0)
	{
		return FString();
	}
	// Checked before the negation and doubling below, so neither can overflow.
	if (Length < -MaxStringLength || Length > MaxStringLength)
	{
		Fail();
		return FString();
	}
	const bool bWide = Length < 0;
	const int32 UnitSize = bWide ? 2 : 1;
	const int32 ByteCount = (bWide ? -Length : Length) * UnitSize;
	if (ByteCount > Remaining())
	{
		Fail();
		return FString();
	}
	const uint8* Chars = Data + Position;
	Position += ByteCount;
	// The terminator must be there and nothing before it may end the string early.
	for (int32 Offset = 0; Offset < ByteCount; Offset += UnitSize)
	{
		const bool bZero = Chars[Offset] == 0 && (!bWide || Chars[Offset + 1] == 0);
		// The unit must be zero in the last place and nowhere else; in UTF-16 both bytes count, so
		// 41 00 is a letter, not an end.
		if (bZero != (Offset == ByteCount - UnitSize))
		{
			Fail();
			return FString();
		}
	}
	FString Result;
	if (!bWide)
	{
		Result.AppendChars(reinterpret_cast<const TCHAR*>(Chars), ByteCount - 1);
		return Result;
	}
	// The byte order mark makes the file helper decode little-endian UTF-16.
	TArray<uint8> Marked = {0xFF, 0xFE};
	Marked.Append(Chars, ByteCount - UnitSize);
	FFileHelper::BufferToString(Result, Marked.GetData(), Marked.Num());
	return Result;
}

// The parent steps past the whole block at once, however much of it the returned reader uses. A
// bad size fails both readers; later failures in the returned one do not reach the parent.
FHostSaveReader FHostSaveReader::Sub(int32 Num)
{
	if (bFailed || Num < 0 || Num > Remaining())
	{
		Fail();
		FHostSaveReader Failed(Data, 0);
		Failed.Fail();
		return Failed;
	}
	FHostSaveReader Result(Data + Position, Num);
	Position += Num;
	return Result;
}
