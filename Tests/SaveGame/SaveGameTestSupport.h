#pragma once

#include "CoreMinimal.h"
#include "HAL/FileManager.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "SaveGame/HostSaveGameFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

// Points the project folder, and so the save-game folder, at a fresh temporary folder while it lives.
class FScopedSaveFolder
{
public:
	FScopedSaveFolder()
		: ProjectDir(FString::Printf(TEXT("/tmp/PellmoorSaveTests-%d-%s/"), static_cast<int32>(::getpid()), ::testing::UnitTest::GetInstance()->current_test_info()->name()))
		, OldProjectDir(FPaths::ProjectDir())
	{
		IFileManager::Get().DeleteDirectory(*ProjectDir, false, true);
		IFileManager::Get().MakeDirectory(*ProjectDir, true);
		FPaths::SetHostProjectDir(ProjectDir);
	}

	~FScopedSaveFolder()
	{
		FPaths::SetHostProjectDir(OldProjectDir);
		IFileManager::Get().DeleteDirectory(*ProjectDir, false, true);
	}

	FScopedSaveFolder(const FScopedSaveFolder&) = delete;
	FScopedSaveFolder& operator=(const FScopedSaveFolder&) = delete;

	const FString ProjectDir;

private:
	const FString OldProjectDir;
};

class FSaveGameFolderTest : public ::testing::Test
{
protected:
	FScopedSaveFolder Folder;
	const FString& ProjectDir = Folder.ProjectDir;
};

inline TArray<uint8> LoadTestFile(const FString& RelativePath)
{
	TArray<uint8> Bytes;
	FFileHelper::LoadFileToArray(Bytes, *(FString(PELLMOOR_TESTS_DIR) + RelativePath));
	return Bytes;
}

inline void OverwriteInt32(TArray<uint8>& Bytes, int32 Offset, int32 Value)
{
	FMemory::Memcpy(Bytes.GetData() + Offset, &Value, sizeof(Value));
}

inline int32 ReadInt32At(const TArray<uint8>& Bytes, int32 Offset)
{
	int32 Value = 0;
	FMemory::Memcpy(&Value, Bytes.GetData() + Offset, sizeof(Value));
	return Value;
}

// Offset of the first occurrence of a length-prefixed 8-bit string (the form names take in the file); INDEX_NONE
// when it is not there.
inline int32 FindSavedString(const TArray<uint8>& Bytes, const char* Text)
{
	const int32 Length = static_cast<int32>(std::strlen(Text)) + 1;
	for (int32 Offset = 0; Offset + 4 + Length <= Bytes.Num(); ++Offset)
	{
		if (ReadInt32At(Bytes, Offset) == Length && std::memcmp(Bytes.GetData() + Offset + 4, Text, static_cast<size_t>(Length)) == 0)
		{
			return Offset;
		}
	}
	return INDEX_NONE;
}
