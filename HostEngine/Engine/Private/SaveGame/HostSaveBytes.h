#pragma once

#include "CoreMinimal.h"

// Little-endian writer of the save-game file's building blocks.
class FHostSaveWriter
{
public:
	void WriteUInt8(uint8 Value) { Bytes.Add(Value); }
	void WriteInt8(int8 Value) { WriteUInt8(static_cast<uint8>(Value)); }
	void WriteUInt16(uint16 Value) { WriteRaw(&Value, sizeof(Value)); }
	void WriteInt32(int32 Value) { WriteRaw(&Value, sizeof(Value)); }
	void WriteUInt32(uint32 Value) { WriteRaw(&Value, sizeof(Value)); }
	void WriteRaw(const void* Data, int32 Count);
	// ASCII as 8-bit characters, anything else as UTF-16; the length counts the terminator; empty is a zero length.
	void WriteString(const FString& Value);

	// Writes a placeholder size; EndSize fills it in with the number of bytes written since ValueStart.
	int32 BeginSize();
	void EndSize(int32 SizeOffset, int32 ValueStart);

	int32 Num() const { return Bytes.Num(); }
	TArray<uint8>& GetBytes() { return Bytes; }

private:
	TArray<uint8> Bytes;
};

// Bounded little-endian reader: a read past the end, or a malformed string, fails the reader for good and yields
// zero values, so callers check Failed() once after a run of reads.
class FHostSaveReader
{
public:
	FHostSaveReader(const uint8* InData, int32 InCount) : Data(InData), Count(InCount) {}

	uint8 ReadUInt8() { return ReadNumber<uint8>(); }
	int8 ReadInt8() { return ReadNumber<int8>(); }
	uint16 ReadUInt16() { return ReadNumber<uint16>(); }
	int32 ReadInt32() { return ReadNumber<int32>(); }
	uint32 ReadUInt32() { return ReadNumber<uint32>(); }
	bool ReadRaw(void* Dest, int32 Num);
	bool Skip(int32 Num);
	// Refuses lengths beyond the longest string the engine's readers accept and a missing terminator.
	FString ReadString();

	// A reader over the next Num bytes, which this reader then steps over; failed when they are not there.
	FHostSaveReader Sub(int32 Num);

	void Fail() { bFailed = true; Position = Count; }
	bool Failed() const { return bFailed; }
	int32 Tell() const { return Position; }
	int32 Remaining() const { return Count - Position; }
	bool AtEnd() const { return Position == Count; }

private:
	template <typename T>
	T ReadNumber()
	{
		T Value = 0;
		ReadRaw(&Value, sizeof(Value));
		return Value;
	}

	const uint8* Data;
	int32 Count;
	int32 Position = 0;
	bool bFailed = false;
};
