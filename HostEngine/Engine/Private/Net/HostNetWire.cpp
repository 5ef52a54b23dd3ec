/*
 * Encodes and decodes the byte stream that the two ends of a connection exchange: variable-length
 * integers, raw floating-point values, length-prefixed strings, and names sent as text once and by
 * index afterwards. Signed integers are zigzagged into the unsigned path, and 32-bit reads go
 * through the 64-bit ones and then check the range. A reader's error flag is sticky, so callers
 * may read several fields and test it once. The name writer and reader agree on indices only if
 * names are read in the order they were written.
 */
#include "Net/HostNetWire.h"

namespace
{
	// Ten groups of seven bits hold any 64-bit value.
	constexpr int32 MaxVarIntBytes = 10;

	// Moves the sign to the lowest bit so that small magnitudes stay short: 0, -1, 1, -2 become 0,
	// 1, 2, 3.
	uint64 ZigZag(int64 Value)
	{
		return (static_cast<uint64>(Value) << 1) ^ static_cast<uint64>(Value >> 63);
	}

	int64 UnZigZag(uint64 Value)
	{
		return static_cast<int64>(Value >> 1) ^ -static_cast<int64>(Value & 1);
	}
}

void FHostNetWriter::WriteRaw(const void* Data, int32 Count)
{
	const int32 Start = Bytes.AddUninitialized(Count);
	FMemory::Memcpy(Bytes.GetData() + Start, Data, Count);
}

// Seven bits go out per byte, lowest first, with the top bit set while more follow: 300 becomes
// 0xAC 0x02.
void FHostNetWriter::WriteUInt64(uint64 Value)
{
	while (Value >= 0x80)
	{
		WriteByte(static_cast<uint8>(Value | 0x80));
		Value >>= 7;
	}
	WriteByte(static_cast<uint8>(Value));
}

void FHostNetWriter::WriteInt64(int64 Value)
{
	WriteUInt64(ZigZag(Value));
}

void FHostNetWriter::WriteFloat(float Value)
{
	WriteRaw(&Value, sizeof(Value));
}

void FHostNetWriter::WriteDouble(double Value)
{
	WriteRaw(&Value, sizeof(Value));
}

void FHostNetWriter::WriteString(const FString& Value)
{
	const int32 Count = Value.Len();
	WriteUInt32(static_cast<uint32>(Count));
	WriteRaw(*Value, Count);
}

bool FHostNetReader::ReadRaw(void* Dest, int32 Count)
{
	// Comparing Count with what is left, rather than adding it to Position, keeps a huge Count
	// from overflowing.
	if (bError || Count < 0 || Count > Num - Position)
	{
		bError = true;
		FMemory::Memzero(Dest, Count > 0 ? Count : 0);
		return false;
	}
	FMemory::Memcpy(Dest, Data + Position, Count);
	Position += Count;
	return true;
}

uint8 FHostNetReader::ReadByte()
{
	uint8 Value = 0;
	ReadRaw(&Value, 1);
	return Value;
}

bool FHostNetReader::ReadBool()
{
	const uint8 Value = ReadByte();
	if (Value > 1)
	{
		SetError();
	}
	return Value == 1 && !bError;
}

uint64 FHostNetReader::ReadUInt64()
{
	uint64 Value = 0;
	for (int32 Index = 0; Index < MaxVarIntBytes; ++Index)
	{
		const uint8 Byte = ReadByte();
		if (bError)
		{
			return 0;
		}
		// The tenth group may only carry the top bit of the value.
		if (Index == MaxVarIntBytes - 1 && Byte > 1)
		{
			break;
		}
		Value |= static_cast<uint64>(Byte & 0x7f) << (7 * Index);
		if ((Byte & 0x80) == 0)
		{
			return Value;
		}
	}
	SetError();
	return 0;
}

int64 FHostNetReader::ReadInt64()
{
	return UnZigZag(ReadUInt64());
}

uint32 FHostNetReader::ReadUInt32()
{
	const uint64 Value = ReadUInt64();
	if (Value > MAX_uint32)
	{
		SetError();
		return 0;
	}
	return static_cast<uint32>(Value);
}

int32 FHostNetReader::ReadInt32()
{
	const int64 Value = ReadInt64();
	if (Value < MIN_int32 || Value > MAX_int32)
	{
		SetError();
		return 0;
	}
	return static_cast<int32>(Value);
}

float FHostNetReader::ReadFloat()
{
	float Value = 0.f;
	ReadRaw(&Value, sizeof(Value));
	return Value;
}

double FHostNetReader::ReadDouble()
{
	double Value = 0.0;
	ReadRaw(&Value, sizeof(Value));
	return Value;
}

FString FHostNetReader::ReadString(int32 MaxBytes)
{
	const uint32 Count = ReadUInt32();
	// Count is compared while still unsigned, so a huge value cannot turn negative in the cast.
	if (bError || Count > static_cast<uint32>(MaxBytes) || static_cast<int32>(Count) > Num - Position)
	{
		SetError();
		return FString();
	}
	const TCHAR* Start = reinterpret_cast<const TCHAR*>(Data + Position);
	for (uint32 Index = 0; Index < Count; ++Index)
	{
		if (Start[Index] == 0)
		{
			SetError();
			return FString();
		}
	}
	Position += static_cast<int32>(Count);
	return FString(static_cast<int32>(Count), Start);
}

void FHostNetNameWriter::Write(FHostNetWriter& Writer, FName Name)
{
	if (const int32* Index = Indices.Find(Name))
	{
		Writer.WriteUInt32(static_cast<uint32>(*Index) + 1);
		return;
	}
	Writer.WriteUInt32(0);
	Writer.WriteString(Name.ToString());
	// The count before insertion is the new index: the first name gets 0 and is later sent as 1,
	// because a sent 0 announces text.
	Indices.Add(Name, Indices.Num());
}

FName FHostNetNameReader::Read(FHostNetReader& Reader, FString* OutText)
{
	const uint32 Reference = Reader.ReadUInt32();
	if (Reader.IsError())
	{
		return NAME_None;
	}
	if (Reference > 0)
	{
		const uint32 Index = Reference - 1;
		if (Index >= static_cast<uint32>(Names.Num()))
		{
			Reader.SetError();
			return NAME_None;
		}
		const FReadName& Known = Names[static_cast<int32>(Index)];
		if (OutText != nullptr)
		{
			*OutText = Known.Text;
		}
		return Known.Name;
	}
	FString Text = Reader.ReadString(MaxNameBytes);
	if (Reader.IsError() || Names.Num() >= MaxNames)
	{
		Reader.SetError();
		return NAME_None;
	}
	FReadName& Added = Names.AddDefaulted_GetRef();
	// While checking, an unknown name is looked up but not added to the global name table; its
	// slot is still filled so that later indices match.
	Added.Name = FName(*Text, bChecking ? FNAME_Find : FNAME_Add);
	Added.Text = MoveTemp(Text);
	if (OutText != nullptr)
	{
		*OutText = Added.Text;
	}
	return Added.Name;
}

void FHostNetNameReader::Rollback()
{
	// Drops the names added past the committed count, so a discarded read leaves the indices as
	// they were.
	Names.SetNum(Committed);
	bChecking = false;
}
