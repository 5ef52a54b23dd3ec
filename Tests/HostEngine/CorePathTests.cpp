/*
 * Checks path string handling, the project directory setting and real file round trips. The first
 * test only compares strings. The second changes the process-wide project directory and puts it
 * back, and the third works in its own folder under the test temp directory.
 */
#include "CoreMinimal.h"
#include "HAL/FileManager.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

#include <gtest/gtest.h>

TEST(CorePaths, TakingPathsApart)
{
	EXPECT_EQ(FPaths::Combine(TEXT("Root"), TEXT("Saved"), TEXT("File.sav")), FString(TEXT("Root/Saved/File.sav")));
	// A slash already at the end of a part is not doubled, and an empty part adds none.
	EXPECT_EQ(FPaths::Combine(FString(TEXT("Root/")), TEXT("Saved")), FString(TEXT("Root/Saved")));
	EXPECT_EQ(FPaths::Combine(TEXT(""), TEXT("Saved")), FString(TEXT("Saved")));
	EXPECT_EQ(FPaths::GetCleanFilename(TEXT("a/b\\c/Save.Slot.sav")), FString(TEXT("Save.Slot.sav")));
	EXPECT_EQ(FPaths::GetBaseFilename(TEXT("a/b/Save.Slot.sav")), FString(TEXT("Save.Slot")));
	EXPECT_EQ(FPaths::GetBaseFilename(TEXT("a/b/Save.sav"), false), FString(TEXT("a/b/Save")));
	// The dot in a.dir belongs to a directory, so it must not be taken for the start of an
	// extension.
	EXPECT_EQ(FPaths::GetBaseFilename(TEXT("a.dir/NoExtension")), FString(TEXT("NoExtension")));
	EXPECT_EQ(FPaths::GetExtension(TEXT("a/b/Save.sav")), FString(TEXT("sav")));
	EXPECT_EQ(FPaths::GetExtension(TEXT("a/b/Save.sav"), true), FString(TEXT(".sav")));
	EXPECT_EQ(FPaths::GetPath(TEXT("a/b/Save.sav")), FString(TEXT("a/b")));
	// Edited in place: "." vanishes and ".." cancels b, which leaves a/c/.
	FString Collapsed(TEXT("a/./b/../c/"));
	EXPECT_TRUE(FPaths::CollapseRelativeDirectories(Collapsed));
	EXPECT_EQ(Collapsed, FString(TEXT("a/c/")));
}

TEST(CorePaths, ProjectDirectories)
{
	const FString Saved = FPaths::ProjectDir();
	// Set without a trailing slash; the getters must add it, since the other directories are built
	// on it.
	FPaths::SetHostProjectDir(TEXT("/tmp/PellmoorProject"));
	EXPECT_EQ(FPaths::ProjectDir(), FString(TEXT("/tmp/PellmoorProject/")));
	EXPECT_EQ(FPaths::ProjectConfigDir(), FString(TEXT("/tmp/PellmoorProject/Config/")));
	EXPECT_EQ(FPaths::ProjectSavedDir(), FString(TEXT("/tmp/PellmoorProject/Saved/")));
	EXPECT_EQ(FPaths::ProjectContentDir(), FString(TEXT("/tmp/PellmoorProject/Content/")));
	FPaths::SetHostProjectDir(Saved);
	EXPECT_TRUE(FPaths::ProjectDir().EndsWith(TEXT("/")));
}

TEST(CorePaths, FilesOnDisk)
{
	const FString Root = FPaths::Combine(FString(testing::TempDir().c_str()), TEXT("CorePathTests"));
	const FString File = FPaths::Combine(Root, TEXT("Nested/Deeper/Data.bin"));
	// Clears what an aborted earlier run may have left, so the checks below see only files made
	// here.
	IFileManager::Get().DeleteDirectory(*Root, false, true);

	const TArray<uint8> Bytes = {0, 1, 2, 255};
	// Nested/Deeper does not exist at this point, so saving has to create the directories too. The
	// zero byte in the data must not end the file early, hence the size of 4.
	ASSERT_TRUE(FFileHelper::SaveArrayToFile(Bytes, *File));
	EXPECT_TRUE(FPaths::FileExists(File));
	EXPECT_TRUE(FPaths::DirectoryExists(FPaths::GetPath(File)));
	EXPECT_FALSE(FPaths::FileExists(FPaths::GetPath(File)));
	EXPECT_EQ(IFileManager::Get().FileSize(*File), 4);
	TArray<uint8> Loaded;
	ASSERT_TRUE(FFileHelper::LoadFileToArray(Loaded, *File));
	EXPECT_EQ(Loaded, Bytes);

	// A UTF-8 byte order mark is dropped when reading.
	const FString Text = FPaths::Combine(Root, TEXT("Text.ini"));
	ASSERT_TRUE(FFileHelper::SaveArrayToFile(TArray<uint8>{0xEF, 0xBB, 0xBF, 'A', '=', '1'}, *Text));
	FString Contents;
	ASSERT_TRUE(FFileHelper::LoadFileToString(Contents, *Text));
	EXPECT_TRUE(Contents.Equals(TEXT("A=1"), ESearchCase::CaseSensitive));

	TArray<FString> Found;
	// Results are bare file names without the directory.
	IFileManager::Get().FindFiles(Found, *Root, TEXT("ini"));
	EXPECT_EQ(Found, (TArray<FString>{TEXT("Text.ini")}));

	EXPECT_TRUE(IFileManager::Get().Delete(*File));
	EXPECT_FALSE(FPaths::FileExists(File));
	EXPECT_FALSE(FFileHelper::LoadFileToString(Contents, *File));
	// Passing true requires the file to exist, so deleting it a second time reports failure.
	EXPECT_FALSE(IFileManager::Get().Delete(*File, true));
	IFileManager::Get().DeleteDirectory(*Root, false, true);
}
