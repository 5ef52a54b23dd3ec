#pragma once

#include "CoreMinimal.h"

/**
 * Host-only. The byte format of the in-process network layer. Integers travel as little-endian base-128 varints
 * (signed ones zigzag-coded), floats as their 4 raw bytes, strings as a varint byte count and UTF-8 bytes without a
 * terminator, names once per connection and direction (then by index).
 */
class ENGINE_API FHostNetWriter
{
public:
	void WriteByte(uint8 Value) { Bytes.Add(Value); }
	void WriteBool(bool bValue) { WriteByte(bValue ? 1 : 0); }
	void WriteUInt64(uint64 Value);
	void WriteInt64(int64 Value);
	void WriteUInt32(uint32 Value) { WriteUInt64(Value); }
	void WriteInt32(int32 Value) { WriteInt64(Value); }
	void WriteFloat(float Value);
	void WriteDouble(double Value);
	void WriteString(const FString& Value);
	// Appends what another writer holds.
	void Append(const FHostNetWriter& Other) { WriteRaw(Other.Bytes.GetData(), Other.Bytes.Num()); }

	const TArray<uint8>& GetBytes() const { return Bytes; }
	int32 Num() const { return Bytes.Num(); }
	void Reset() { Bytes.Reset(); }

private:
	void WriteRaw(const void* Data, int32 Count);

	TArray<uint8> Bytes;
};

/**
 * Reads what FHostNetWriter wrote. Every read is bounds-checked: reading past the end, an overlong varint, a varint
 * beyond the asked type or a string with a zero byte sets the error, after which every read returns zero.
 */
class ENGINE_API FHostNetReader
{
public:
	FHostNetReader(const uint8* InData, int32 InNum) : Data(InData), Num(InNum > 0 ? InNum : 0) {}

	uint8 ReadByte();
	bool ReadBool();
	uint64 ReadUInt64();
	int64 ReadInt64();
	uint32 ReadUInt32();
	int32 ReadInt32();
	float ReadFloat();
	double ReadDouble();
	// MaxBytes bounds the UTF-8 length; longer strings are an error.
	FString ReadString(int32 MaxBytes);

	bool IsError() const { return bError; }
	void SetError() { bError = true; }
	bool AtEnd() const { return Position >= Num; }
	int32 GetRemaining() const { return bError ? 0 : Num - Position; }

private:
	bool ReadRaw(void* Dest, int32 Count);

	const uint8* Data;
	int32 Num;
	int32 Position = 0;
	bool bError = false;
};

/** Sends each name's text once per connection; later uses send its index. */
class ENGINE_API FHostNetNameWriter
{
public:
	void Write(FHostNetWriter& Writer, FName Name);

private:
	TMap<FName, int32> Indices;
};

/**
 * The receiving side of FHostNetNameWriter. Names read since the last Commit can be taken back with Rollback, so a
 * packet that turns out malformed leaves the table as it was. While a packet is checked, names new to the
 * connection are kept as text and not interned: a refused packet leaves no name behind in the process.
 */
class ENGINE_API FHostNetNameReader
{
public:
	// The longest name text accepted, in bytes: the engine's own limit.
	static constexpr int32 MaxNameBytes = NAME_SIZE - 1;
	// The most names one connection may introduce; a packet that would pass the cap is refused.
	static constexpr int32 MaxNames = 4096;

	// The name a reference names. While checking, a name new to the connection reads as the process's name of that
	// text if there is one and as None otherwise; OutText (when asked for) receives its text either way.
	FName Read(FHostNetReader& Reader, FString* OutText = nullptr);
	// Reads until the next Rollback check a packet without interning anything.
	void BeginCheck() { bChecking = true; }
	void Commit() { Committed = Names.Num(); }
	void Rollback();

private:
	// A name as it arrived: while checking, only its text is sure.
	struct FReadName
	{
		FName Name;
		FString Text;
	};

	TArray<FReadName> Names;
	int32 Committed = 0;
	bool bChecking = false;
};
