/*
 * Stores save-game bytes as one file per slot in the project's SaveGames folder. Slot names become
 * file names, so Exists, Read, Write and Delete pass them through CheckSlotName before touching
 * the disk. Write fills a temporary file beside the slot, flushes it to the disk and then renames
 * it over the slot. FailWriteAfter is shared state that cuts one later write short.
 */
#include "SaveGame/HostSaveGameStore.h"

#include "HAL/FileManager.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

#include <cstdio>
#include <unistd.h>

DEFINE_LOG_CATEGORY_STATIC(LogHostSaveGame, Log, All);

namespace
{
	constexpr int32 MaxSlotNameLength = 64;

	// INDEX_NONE means no fault is set; zero or more is the number of bytes the next write may put
	// out.
	int64 FailWriteAfter = INDEX_NONE;

	bool IsSlotNameChar(TCHAR Char)
	{
		return (Char >= 'a' && Char <= 'z') || (Char >= 'A' && Char <= 'Z') || (Char >= '0' && Char <= '9') || Char == ' ' || Char == '_' || Char == '-' || Char == '.';
	}

	// Returns the first fault found, or an empty string for a name that passes.
	FString FindSlotNameFault(const FString& SlotName)
	{
		if (SlotName.IsEmpty())
		{
			return TEXT("the name is empty");
		}
		if (SlotName.Len() > MaxSlotNameLength)
		{
			return FString::Printf(TEXT("the name is longer than %d characters"), MaxSlotNameLength);
		}
		// Every character up to the length: a NUL inside the name would cut the file name short.
		for (int32 Index = 0; Index < SlotName.Len(); ++Index)
		{
			const TCHAR Char = SlotName[Index];
			// Viewed as an unsigned byte, a character such as 0xC3 is not negative and so is not
			// taken for a control character; IsSlotNameChar refuses it further down.
			const uint8 Code = static_cast<uint8>(Char);
			if (Code < 0x20 || Code == 0x7F)
			{
				return TEXT("the name contains a control character");
			}
			if (Char == '/' || Char == '\\')
			{
				return TEXT("the name contains a path separator");
			}
			if (!IsSlotNameChar(Char))
			{
				return TEXT("the name contains a character outside letters, digits, space, '_', '-' and '.'");
			}
		}
		// This refuses "a..b" as well, while "a.b" passes.
		if (SlotName.Contains(TEXT("..")))
		{
			return TEXT("the name contains \"..\"");
		}
		const TCHAR First = SlotName[0];
		const TCHAR Last = SlotName[SlotName.Len() - 1];
		if (First == '.' || First == ' ' || Last == '.' || Last == ' ')
		{
			return TEXT("the name starts or ends with '.' or a space");
		}
		return FString();
	}

	bool CheckSlotName(const FString& SlotName)
	{
		FString Reason;
		if (FHostSaveGameStore::IsValidSlotName(SlotName, &Reason))
		{
			return true;
		}
		UE_LOG(LogHostSaveGame, Warning, TEXT("Refused save-game slot name \"%s\": %s"), *SlotName, *Reason);
		return false;
	}

	FString GetSaveGamesDir()
	{
		return FPaths::Combine(FPaths::ProjectSavedDir(), TEXT("SaveGames"));
	}

	// Writes the bytes (or, under an injected fault, the first of them) and flushes them to the disk.
	bool WriteAndFlush(const FString& Path, const TArray<uint8>& Bytes)
	{
		FILE* File = std::fopen(*Path, "wb");
		if (File == nullptr)
		{
			return false;
		}
		const int64 Limit = FailWriteAfter;
		// Cleared once the file is open, so the fault affects a single write.
		FailWriteAfter = INDEX_NONE;
		const size_t Wanted = static_cast<size_t>(Bytes.Num());
		// A limit of 10 on 100 bytes writes 10 and reports failure, since ToWrite differs from
		// Wanted; a limit of 100 or more changes nothing.
		const size_t ToWrite = Limit >= 0 && static_cast<size_t>(Limit) < Wanted ? static_cast<size_t>(Limit) : Wanted;
		bool bWritten = std::fwrite(Bytes.GetData(), 1, ToWrite, File) == ToWrite && ToWrite == Wanted;
		// The call stands before "&& bWritten" here and below, so flush, sync and close still run
		// after an earlier failure and the file is closed either way.
		bWritten = std::fflush(File) == 0 && bWritten;
		bWritten = ::fsync(::fileno(File)) == 0 && bWritten;
		bWritten = std::fclose(File) == 0 && bWritten;
		return bWritten;
	}
}

bool FHostSaveGameStore::IsValidSlotName(const FString& SlotName, FString* OutReason)
{
	const FString Fault = FindSlotNameFault(SlotName);
	if (OutReason != nullptr)
	{
		*OutReason = Fault;
	}
	return Fault.IsEmpty();
}

FString FHostSaveGameStore::GetSlotPath(const FString& SlotName)
{
	// The name is not checked here; callers that have not done so must use IsValidSlotName first.
	return FPaths::Combine(GetSaveGamesDir(), SlotName + TEXT(".sav"));
}

bool FHostSaveGameStore::Write(const FString& SlotName, const TArray<uint8>& Bytes)
{
	if (!CheckSlotName(SlotName))
	{
		return false;
	}
	IFileManager& FileManager = IFileManager::Get();
	if (!FileManager.MakeDirectory(*GetSaveGamesDir(), true))
	{
		UE_LOG(LogHostSaveGame, Warning, TEXT("Could not create the save-game folder %s"), *GetSaveGamesDir());
		return false;
	}
	const FString SlotPath = GetSlotPath(SlotName);
	// The temporary file sits in the slot's own folder because rename cannot cross file systems.
	const FString TempPath = SlotPath + TEXT(".tmp");
	if (!WriteAndFlush(TempPath, Bytes))
	{
		UE_LOG(LogHostSaveGame, Warning, TEXT("Could not write save-game slot %s"), *SlotPath);
		return false;
	}
	// rename replaces the slot in one step: readers see the old file or the new one, never a part.
	if (std::rename(*TempPath, *SlotPath) != 0)
	{
		UE_LOG(LogHostSaveGame, Warning, TEXT("Could not replace save-game slot %s"), *SlotPath);
		FileManager.Delete(*TempPath, false, true, true);
		return false;
	}
	return true;
}

bool FHostSaveGameStore::Exists(const FString& SlotName)
{
	return CheckSlotName(SlotName) && IFileManager::Get().FileExists(*GetSlotPath(SlotName));
}

bool FHostSaveGameStore::Read(const FString& SlotName, TArray<uint8>& OutBytes)
{
	return CheckSlotName(SlotName) && FFileHelper::LoadFileToArray(OutBytes, *GetSlotPath(SlotName));
}

bool FHostSaveGameStore::Delete(const FString& SlotName)
{
	return CheckSlotName(SlotName) && IFileManager::Get().Delete(*GetSlotPath(SlotName), true, true, true);
}

void FHostSaveGameStore::HostFailNextWriteAfter(int64 ByteCount)
{
	// Zero lets no byte through, and a negative count takes the fault away again.
	FailWriteAfter = ByteCount;
}
