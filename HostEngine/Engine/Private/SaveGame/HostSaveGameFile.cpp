/*
 * Turns a save-game object into a byte image and back: a header that names the class, a tagged
 * property list, then four zero bytes. CheckFile walks those parts in that order without touching
 * an object. Read goes over the data in stages: the header to learn the class, a full check
 * against that class, then a pass that fills a new object. WriteHeader and ReadHeader must stay in
 * step field by field, because nothing in the header marks where a field begins.
 */
#include "SaveGame/HostSaveGameFile.h"

#include "GameFramework/SaveGame.h"
#include "SaveGame/HostSaveBytes.h"
#include "SaveGame/HostSaveProperties.h"
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	constexpr uint8 Magic[4] = {'G', 'V', 'A', 'S'};
	// The save-game file version that carries custom versions, and the one custom-version format UE4 writes.
	constexpr int32 SaveGameFileVersion = 2;
	constexpr int32 CustomVersionFormat = 3;
	constexpr int32 CustomVersionBytes = 20;
	// What UE 4.27.2 writes; the host has no custom versions to list.
	constexpr int32 PackageFileUE4Version = 522;
	constexpr uint16 EngineMajor = 4;
	constexpr uint16 EngineMinor = 27;
	constexpr uint16 EnginePatch = 2;
	const TCHAR* const EngineBranch = TEXT("++UE4+Release-4.27");

	void WriteHeader(FHostSaveWriter& Writer, const FString& ClassPath)
	{
		Writer.WriteRaw(Magic, sizeof(Magic));
		Writer.WriteInt32(SaveGameFileVersion);
		Writer.WriteInt32(PackageFileUE4Version);
		Writer.WriteUInt16(EngineMajor);
		Writer.WriteUInt16(EngineMinor);
		Writer.WriteUInt16(EnginePatch);
		Writer.WriteUInt32(0);
		Writer.WriteString(EngineBranch);
		Writer.WriteInt32(CustomVersionFormat);
		Writer.WriteInt32(0);
		Writer.WriteString(ClassPath);
	}

	bool ReadHeader(FHostSaveReader& Reader, FHostSaveFileSummary& Summary)
	{
		uint8 FileMagic[4] = {};
		Reader.ReadRaw(FileMagic, sizeof(FileMagic));
		if (Reader.Failed() || FMemory::Memcmp(FileMagic, Magic, sizeof(Magic)) != 0 || Reader.ReadInt32() != SaveGameFileVersion)
		{
			return false;
		}
		Summary.PackageFileUE4Version = Reader.ReadInt32();
		// The engine version and branch are read just to move past them, so a file with other
		// values here is still accepted.
		Reader.ReadUInt16();
		Reader.ReadUInt16();
		Reader.ReadUInt16();
		Reader.ReadUInt32();
		Reader.ReadString();
		if (Reader.ReadInt32() != CustomVersionFormat)
		{
			return false;
		}
		Summary.NumCustomVersions = Reader.ReadInt32();
		// Dividing the bytes left, rather than multiplying the count, keeps a huge count from
		// overflowing. With 100 bytes left at most 100 / 20 = 5 entries pass, and the product in
		// the Skip below is then in range.
		if (Summary.NumCustomVersions < 0 || Summary.NumCustomVersions > Reader.Remaining() / CustomVersionBytes)
		{
			return false;
		}
		Reader.Skip(Summary.NumCustomVersions * CustomVersionBytes);
		Summary.SaveGameClassName = Reader.ReadString();
		return !Reader.Failed() && Summary.PackageFileUE4Version > 0 && !Summary.SaveGameClassName.IsEmpty();
	}

	// After the top-level "None" the engine writes four zero bytes and nothing else.
	bool ReadTrailer(FHostSaveReader& Reader)
	{
		// A failed read also returns 0 and moves the reader to its end, so Failed() is what tells
		// a short trailer from a good one.
		return Reader.ReadInt32() == 0 && !Reader.Failed() && Reader.AtEnd();
	}

	// With a null Class no tag matches a property, so just the structure is checked; with a class,
	// values its properties accept are read strictly.
	bool CheckFile(const uint8* Data, int32 Count, const UClass* Class, FHostSaveFileSummary& Summary)
	{
		if (Data == nullptr || Count <= 0)
		{
			return false;
		}
		FHostSaveReader Reader(Data, Count);
		if (!ReadHeader(Reader, Summary))
		{
			return false;
		}
		Summary.PropertyListStart = Reader.Tell();
		if (!HostSaveProperties::ReadList(Reader, Class, nullptr, Summary, 0))
		{
			return false;
		}
		// The end offset lies after the closing "None" and before the trailer.
		Summary.PropertyListEnd = Reader.Tell();
		return ReadTrailer(Reader);
	}

	UClass* FindSaveGameClass(const FString& Path)
	{
		// The lookup finds classes already in memory and loads nothing, so a path to an unloaded
		// class is refused.
		UClass* Class = Cast<UClass>(StaticFindObject(UClass::StaticClass(), nullptr, *Path));
		const bool bUsable = Class != nullptr && Class->IsChildOf(USaveGame::StaticClass()) && !Class->HasAnyClassFlags(CLASS_Abstract);
		return bUsable ? Class : nullptr;
	}
}

void FHostSaveGameFile::Write(const USaveGame& SaveGame, TArray<uint8>& OutBytes)
{
	FHostSaveWriter Writer;
	WriteHeader(Writer, SaveGame.GetClass()->GetPathName());
	HostSaveProperties::WriteList(Writer, SaveGame.GetClass(), &SaveGame);
	Writer.WriteInt32(0);
	OutBytes = MoveTemp(Writer.GetBytes());
}

bool FHostSaveGameFile::Check(const uint8* Data, int32 Count, FHostSaveFileSummary* OutSummary)
{
	FHostSaveFileSummary Summary;
	const bool bValid = CheckFile(Data, Count, nullptr, Summary);
	// The summary is handed over on failure too, holding whatever was read before the check
	// stopped.
	if (OutSummary != nullptr)
	{
		*OutSummary = MoveTemp(Summary);
	}
	return bValid;
}

USaveGame* FHostSaveGameFile::Read(const uint8* Data, int32 Count)
{
	// The whole file is checked against the class before an object is made, so a refused file creates nothing.
	FHostSaveFileSummary Header;
	if (Data == nullptr || Count <= 0)
	{
		return nullptr;
	}
	FHostSaveReader HeaderReader(Data, Count);
	if (!ReadHeader(HeaderReader, Header))
	{
		return nullptr;
	}
	UClass* Class = FindSaveGameClass(Header.SaveGameClassName);
	FHostSaveFileSummary Summary;
	if (Class == nullptr || !CheckFile(Data, Count, Class, Summary))
	{
		return nullptr;
	}
	USaveGame* SaveGame = NewObject<USaveGame>(GetTransientPackage(), Class);
	FHostSaveReader Reader(Data, Count);
	FHostSaveFileSummary Applied;
	ReadHeader(Reader, Applied);
	const bool bRead = HostSaveProperties::ReadList(Reader, Class, SaveGame, Applied, 0) && ReadTrailer(Reader);
	return bRead ? SaveGame : nullptr;
}
