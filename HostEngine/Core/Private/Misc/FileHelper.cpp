/*
 * Loads and saves whole files as bytes, strings or arrays of lines. Loading reads the bytes and
 * picks a decoder from the leading byte-order mark, turning UTF-16 into UTF-8 and otherwise
 * keeping the bytes as they are. Saving goes the other way and adds a mark when the chosen
 * encoding asks for one. The save methods end in WriteBytes, which creates parent directories and
 * replaces the file.
 */
#include "Misc/FileHelper.h"

#include "Math/UnrealMathUtility.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace
{
	void AppendUTF8(FString& Out, uint32 CodePoint)
	{
		if (CodePoint < 0x80)
		{
			Out.AppendChar((TCHAR)CodePoint);
		}
		else if (CodePoint < 0x800)
		{
			// The lead byte carries the top 5 bits and the next byte the low 6: U+00E9 becomes
			// 0xC3 0xA9.
			Out.AppendChar((TCHAR)(0xC0 | (CodePoint >> 6)));
			Out.AppendChar((TCHAR)(0x80 | (CodePoint & 0x3F)));
		}
		else if (CodePoint < 0x10000)
		{
			Out.AppendChar((TCHAR)(0xE0 | (CodePoint >> 12)));
			Out.AppendChar((TCHAR)(0x80 | ((CodePoint >> 6) & 0x3F)));
			Out.AppendChar((TCHAR)(0x80 | (CodePoint & 0x3F)));
		}
		else
		{
			Out.AppendChar((TCHAR)(0xF0 | (CodePoint >> 18)));
			Out.AppendChar((TCHAR)(0x80 | ((CodePoint >> 12) & 0x3F)));
			Out.AppendChar((TCHAR)(0x80 | ((CodePoint >> 6) & 0x3F)));
			Out.AppendChar((TCHAR)(0x80 | (CodePoint & 0x3F)));
		}
	}

	void DecodeUTF16(FString& Out, const uint8* Buffer, int32 Size, bool bBigEndian)
	{
		const auto Unit = [&](int32 Index) -> uint32 {
			return bBigEndian ? ((uint32)Buffer[Index] << 8) | Buffer[Index + 1] : ((uint32)Buffer[Index + 1] << 8) | Buffer[Index];
		};
		// Units are two bytes wide, so an odd byte at the end is ignored.
		for (int32 Index = 0; Index + 1 < Size; Index += 2)
		{
			uint32 CodePoint = Unit(Index);
			if (CodePoint >= 0xD800 && CodePoint < 0xDC00 && Index + 3 < Size)
			{
				const uint32 Low = Unit(Index + 2);
				if (Low >= 0xDC00 && Low < 0xE000)
				{
					// The pair 0xD83D 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The
					// extra step on Index keeps the low half from being decoded again.
					CodePoint = 0x10000 + ((CodePoint - 0xD800) << 10) + (Low - 0xDC00);
					Index += 2;
				}
			}
			if (CodePoint)
			{
				AppendUTF8(Out, CodePoint);
			}
		}
	}

	// Appends the UTF-16LE encoding of UTF-8 text; malformed bytes pass through as single code units.
	void EncodeUTF16LE(TArray<uint8>& Out, const FString& Text)
	{
		const auto Emit = [&Out](uint32 Unit) {
			Out.Add((uint8)(Unit & 0xFF));
			Out.Add((uint8)(Unit >> 8));
		};
		const uint8* Bytes = (const uint8*)*Text;
		const int32 Length = Text.Len();
		for (int32 Index = 0; Index < Length;)
		{
			const uint8 Lead = Bytes[Index];
			int32 Extra = Lead >= 0xF0 ? 3 : Lead >= 0xE0 ? 2 : Lead >= 0xC0 ? 1 : 0;
			// A sequence cut off by the end of the text falls back to a single unit, which keeps
			// the loop below from reading past the buffer. When Extra is 0 the test cannot
			// succeed, because Index is below Length.
			if (Index + Extra >= Length + (Extra ? 0 : 1))
			{
				Extra = 0;
			}
			uint32 CodePoint = Extra == 0 ? Lead : Extra == 1 ? (Lead & 0x1F) : Extra == 2 ? (Lead & 0x0F) : (Lead & 0x07);
			for (int32 Offset = 1; Offset <= Extra; ++Offset)
			{
				CodePoint = (CodePoint << 6) | (Bytes[Index + Offset] & 0x3F);
			}
			Index += Extra + 1;
			if (CodePoint >= 0x10000)
			{
				// The reverse of DecodeUTF16: 0x1F600 leaves 0xF600, which splits into 0xD83D and
				// 0xDE00.
				CodePoint -= 0x10000;
				Emit(0xD800 + (CodePoint >> 10));
				Emit(0xDC00 + (CodePoint & 0x3FF));
			}
			else
			{
				Emit(CodePoint);
			}
		}
	}

	bool WriteBytes(const TCHAR* Filename, const uint8* Data, int32 Size)
	{
		if (!Filename || !*Filename)
		{
			return false;
		}
		const std::filesystem::path Path(Filename);
		std::error_code Error;
		if (Path.has_parent_path())
		{
			// Error is not examined; if the directory could not be made, opening the stream fails
			// and gives the false result.
			std::filesystem::create_directories(Path.parent_path(), Error);
		}
		std::ofstream Stream(Path, std::ios::binary | std::ios::trunc);
		if (!Stream)
		{
			return false;
		}
		if (Size > 0)
		{
			Stream.write((const char*)Data, Size);
		}
		return (bool)Stream;
	}
}

bool FFileHelper::LoadFileToArray(TArray<uint8>& Result, const TCHAR* Filename, uint32 Flags)
{
	(void)Flags;
	// Reset before the checks, so a failed load leaves the array empty rather than holding old
	// content.
	Result.Reset();
	if (!Filename || !IFileManager::Get().FileExists(Filename))
	{
		return false;
	}
	std::ifstream Stream(std::filesystem::path(Filename), std::ios::binary);
	if (!Stream)
	{
		return false;
	}
	const int64 Size = IFileManager::Get().FileSize(Filename);
	// The array is sized with an int32, so larger files are refused before the cast below could
	// cut the size short.
	if (Size < 0 || Size > MAX_int32)
	{
		return false;
	}
	Result.AddUninitialized((int32)Size);
	if (Size > 0)
	{
		Stream.read((char*)Result.GetData(), Size);
	}
	// Catches a short read, such as a file that shrank after FileSize, so that uninitialized bytes
	// are not handed out. An empty file passes, as both sides are 0.
	if (Stream.gcount() != Size)
	{
		Result.Reset();
		return false;
	}
	return true;
}

void FFileHelper::BufferToString(FString& Result, const uint8* Buffer, int32 Size)
{
	Result.Empty();
	if (Size >= 2 && Buffer[0] == 0xFF && Buffer[1] == 0xFE)
	{
		// The two mark bytes are skipped so that they do not become part of the text.
		DecodeUTF16(Result, Buffer + 2, Size - 2, false);
		return;
	}
	if (Size >= 2 && Buffer[0] == 0xFE && Buffer[1] == 0xFF)
	{
		DecodeUTF16(Result, Buffer + 2, Size - 2, true);
		return;
	}
	int32 Start = 0;
	if (Size >= 3 && Buffer[0] == 0xEF && Buffer[1] == 0xBB && Buffer[2] == 0xBF)
	{
		Start = 3;
	}
	// Embedded zero bytes cannot live in the string; they are dropped.
	Result.Reserve(Size - Start);
	for (int32 Index = Start; Index < Size; ++Index)
	{
		if (Buffer[Index])
		{
			Result.AppendChar((TCHAR)Buffer[Index]);
		}
	}
}

bool FFileHelper::LoadFileToString(FString& Result, const TCHAR* Filename, EHashOptions VerifyFlags, uint32 ReadFlags)
{
	(void)VerifyFlags;
	TArray<uint8> Bytes;
	if (!LoadFileToArray(Bytes, Filename, ReadFlags))
	{
		return false;
	}
	BufferToString(Result, Bytes.GetData(), Bytes.Num());
	return true;
}

bool FFileHelper::LoadFileToStringArray(TArray<FString>& Result, const TCHAR* Filename)
{
	Result.Reset();
	FString Text;
	if (!LoadFileToString(Text, Filename))
	{
		return false;
	}
	Text.ParseIntoArrayLines(Result, false);
	return true;
}

bool FFileHelper::SaveArrayToFile(const TArray<uint8>& Array, const TCHAR* Filename, IFileManager* FileManager, uint32 WriteFlags)
{
	(void)FileManager;
	(void)WriteFlags;
	return WriteBytes(Filename, Array.GetData(), Array.Num());
}

bool FFileHelper::SaveStringToFile(const FString& String, const TCHAR* Filename, EEncodingOptions EncodingOptions, IFileManager* FileManager, uint32 WriteFlags)
{
	(void)FileManager;
	(void)WriteFlags;
	TArray<uint8> Bytes;
	if (EncodingOptions == EEncodingOptions::ForceUnicode)
	{
		Bytes.Add(0xFF);
		Bytes.Add(0xFE);
		EncodeUTF16LE(Bytes, String);
		return WriteBytes(Filename, Bytes.GetData(), Bytes.Num());
	}
	if (EncodingOptions == EEncodingOptions::ForceUTF8)
	{
		Bytes.Add(0xEF);
		Bytes.Add(0xBB);
		Bytes.Add(0xBF);
	}
	// Options other than the two above write the string's bytes with no mark; ForceUTF8 differs
	// just by the three bytes in front.
	Bytes.Append((const uint8*)*String, String.Len());
	return WriteBytes(Filename, Bytes.GetData(), Bytes.Num());
}

bool FFileHelper::SaveStringArrayToFile(const TArray<FString>& Lines, const TCHAR* Filename, EEncodingOptions EncodingOptions, IFileManager* FileManager, uint32 WriteFlags)
{
	FString Joined;
	for (const FString& Line : Lines)
	{
		Joined += Line;
		// The last line gets a line break too, and an empty array joins to an empty string.
		Joined += TEXT("\n");
	}
	return SaveStringToFile(Joined, Filename, EncodingOptions, FileManager, WriteFlags);
}
