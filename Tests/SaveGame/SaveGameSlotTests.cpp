/*
 * Exercises saving, loading, probing and deleting save-game slots through UGameplayStatics, with
 * files written under a temporary project folder. The fixture sets up that folder before a test
 * body runs and removes it afterwards, so a slot written by one test is not seen by the next.
 * Probe objects carry a number in Whole, and loading it back tells which save a slot currently
 * holds. Other tests bring in interrupted writes, a blocked folder, a truncated file and bad slot
 * names, and expect false or null results from them.
 */
#include "SaveGameTestSupport.h"
#include "SaveProbes.h"

#include "HostTesting/HostLogCapture.h"
#include "Kismet/GameplayStatics.h"
#include "SaveGame/HostSaveGameStore.h"

namespace
{
	// Note is built from Whole, so 11 gives "save 11" and two probes with different numbers also
	// differ in their string data.
	USaveProbeGame* MakeProbe(int32 Whole)
	{
		USaveProbeGame* Probe = NewObject<USaveProbeGame>();
		Probe->Whole = Whole;
		Probe->Note = FString::Printf(TEXT("save %d"), Whole);
		return Probe;
	}

	// Folds a missing slot, an unreadable file and an object of another class into INDEX_NONE,
	// because Cast passes null through. The probes here use positive numbers, so a failed load
	// cannot be mistaken for a saved value.
	int32 LoadWhole(const FString& SlotName)
	{
		const USaveProbeGame* Loaded = Cast<USaveProbeGame>(UGameplayStatics::LoadGameFromSlot(SlotName, 0));
		return Loaded != nullptr ? Loaded->Whole : INDEX_NONE;
	}
}

using SaveGameSlotTest = FSaveGameFolderTest;

TEST_F(SaveGameSlotTest, SavesLoadsAndDeletesASlotFile)
{
	EXPECT_FALSE(UGameplayStatics::DoesSaveGameExist(TEXT("Slot1"), 0));
	EXPECT_EQ(UGameplayStatics::LoadGameFromSlot(TEXT("Slot1"), 0), nullptr);
	ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(MakeProbe(11), TEXT("Slot1"), 0));
	EXPECT_TRUE(FPaths::FileExists(ProjectDir + TEXT("Saved/SaveGames/Slot1.sav")));
	EXPECT_TRUE(UGameplayStatics::DoesSaveGameExist(TEXT("Slot1"), 0));
	// The user index does not take part in the file name.
	EXPECT_TRUE(UGameplayStatics::DoesSaveGameExist(TEXT("Slot1"), 3));
	EXPECT_EQ(LoadWhole(TEXT("Slot1")), 11);
	// Saving over an existing slot replaces it: the next load must give 12, not 11.
	ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(MakeProbe(12), TEXT("Slot1"), 0));
	EXPECT_EQ(LoadWhole(TEXT("Slot1")), 12);
	EXPECT_TRUE(UGameplayStatics::DeleteGameInSlot(TEXT("Slot1"), 0));
	EXPECT_FALSE(UGameplayStatics::DoesSaveGameExist(TEXT("Slot1"), 0));
	// The file is already gone, so the result of a delete tells whether there was a slot to
	// remove.
	EXPECT_FALSE(UGameplayStatics::DeleteGameInSlot(TEXT("Slot1"), 0));
}

TEST_F(SaveGameSlotTest, RefusesNullObjectsAndEmptyNames)
{
	EXPECT_FALSE(UGameplayStatics::SaveGameToSlot(nullptr, TEXT("Slot1"), 0));
	EXPECT_FALSE(UGameplayStatics::SaveGameToSlot(MakeProbe(1), TEXT(""), 0));
	EXPECT_FALSE(UGameplayStatics::DoesSaveGameExist(TEXT(""), 0));
	EXPECT_EQ(UGameplayStatics::LoadGameFromSlot(TEXT(""), 0), nullptr);
	EXPECT_FALSE(FPaths::DirectoryExists(ProjectDir + TEXT("Saved/SaveGames/Slot1.sav")));
}

// A write that fails part-way leaves the previous slot loadable, and the next save goes through.
TEST_F(SaveGameSlotTest, InterruptedWriteKeepsThePreviousSlot)
{
	ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(MakeProbe(1), TEXT("Slot1"), 0));
	for (const int64 StopAfter : {int64(0), int64(1), int64(40), int64(200)})
	{
		SCOPED_TRACE(StopAfter);
		// Armed again on each pass because one call affects one write: the save of 3 after the
		// loop succeeds without anything being switched off.
		FHostSaveGameStore::HostFailNextWriteAfter(StopAfter);
		EXPECT_FALSE(UGameplayStatics::SaveGameToSlot(MakeProbe(2), TEXT("Slot1"), 0));
		// A 2 here would mean the failed save replaced the slot, and INDEX_NONE that it damaged
		// it.
		EXPECT_EQ(LoadWhole(TEXT("Slot1")), 1);
	}
	EXPECT_TRUE(UGameplayStatics::SaveGameToSlot(MakeProbe(3), TEXT("Slot1"), 0));
	EXPECT_EQ(LoadWhole(TEXT("Slot1")), 3);
}

TEST_F(SaveGameSlotTest, AnUnwritableFolderFailsTheSave)
{
	// A file where the save-game folder should be: nothing can be written under it.
	IFileManager::Get().MakeDirectory(*(ProjectDir + TEXT("Saved")), true);
	FFileHelper::SaveStringToFile(TEXT("not a folder"), *(ProjectDir + TEXT("Saved/SaveGames")));
	EXPECT_FALSE(UGameplayStatics::SaveGameToSlot(MakeProbe(1), TEXT("Slot1"), 0));
	EXPECT_EQ(UGameplayStatics::LoadGameFromSlot(TEXT("Slot1"), 0), nullptr);
}

TEST_F(SaveGameSlotTest, DamagedSlotFilesLoadAsNull)
{
	ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(MakeProbe(5), TEXT("Slot1"), 0));
	TArray<uint8> Bytes;
	// The raw-data calls move bytes without building an object, which lets the test put a
	// shortened file into the slot.
	ASSERT_TRUE(UGameplayStatics::LoadDataFromSlot(Bytes, TEXT("Slot1"), 0));
	Bytes.SetNum(Bytes.Num() / 2);
	ASSERT_TRUE(UGameplayStatics::SaveDataToSlot(Bytes, TEXT("Slot1"), 0));
	// Existence does not depend on the content: the slot still counts as present although loading
	// it gives null.
	EXPECT_TRUE(UGameplayStatics::DoesSaveGameExist(TEXT("Slot1"), 0));
	EXPECT_EQ(UGameplayStatics::LoadGameFromSlot(TEXT("Slot1"), 0), nullptr);
}

TEST(SaveGameSlotNameTest, AcceptsOnlyPlainFileNames)
{
	struct FCase
	{
		const TCHAR* Name;
		bool bValid;
	};
	// The two long names at the end sit on either side of the length limit. The other refused
	// names cover separators, leading, trailing and doubled dots, outer spaces, control
	// characters, punctuation and a letter outside ASCII.
	const FCase Cases[] = {
		{TEXT("Slot1"), true},
		{TEXT("My Save-2_final.v3"), true},
		{TEXT("a"), true},
		{TEXT(""), false},
		{TEXT("../Slot1"), false},
		{TEXT(".."), false},
		{TEXT("a..b"), false},
		{TEXT("dir/Slot"), false},
		{TEXT("dir\\Slot"), false},
		{TEXT("/etc/passwd"), false},
		{TEXT(".hidden"), false},
		{TEXT("trailing."), false},
		{TEXT(" lead"), false},
		{TEXT("trail "), false},
		{TEXT("tab\there"), false},
		{TEXT("new\nline"), false},
		{TEXT("C:Slot"), false},
		{TEXT("star*"), false},
		{TEXT("Gl\u00fchwein"), false},
		{TEXT("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"), true},
		{TEXT("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"), false},
	};
	for (const FCase& Case : Cases)
	{
		// Declared inside the loop so that text from an earlier refusal cannot satisfy the check
		// for a later case.
		FString Reason;
		EXPECT_EQ(FHostSaveGameStore::IsValidSlotName(Case.Name, &Reason), Case.bValid) << Case.Name;
		EXPECT_EQ(Reason.IsEmpty(), Case.bValid) << Case.Name;
	}
	// A NUL inside the name would end the file name there and hide what follows.
	EXPECT_FALSE(FHostSaveGameStore::IsValidSlotName(FString(5, TEXT("ok\0/x"))));
}

using SaveGameUnsafeSlotTest = FSaveGameFolderTest;

TEST_F(SaveGameUnsafeSlotTest, UnsafeNamesWriteNothingOutsideTheFolder)
{
	for (const TCHAR* Name : {TEXT("../Escaped"), TEXT("../../Escaped"), TEXT("sub/Escaped")})
	{
		SCOPED_TRACE(Name);
		// A fresh capture for each name keeps the count below at 4: one warning each from save,
		// exists, load and delete.
		const FHostLogCapture Log;
		EXPECT_FALSE(UGameplayStatics::SaveGameToSlot(MakeProbe(1), Name, 0));
		EXPECT_FALSE(UGameplayStatics::DoesSaveGameExist(Name, 0));
		EXPECT_EQ(UGameplayStatics::LoadGameFromSlot(Name, 0), nullptr);
		EXPECT_FALSE(UGameplayStatics::DeleteGameInSlot(Name, 0));
		// Each refusal says which name and why.
		EXPECT_EQ(Log.Warnings(FName(TEXT("LogHostSaveGame")), TEXT("path separator")).Num(), 4);
	}
	// These are the places the first two names would reach from Saved/SaveGames: one level up is
	// Saved, two levels up is the project folder.
	EXPECT_FALSE(FPaths::FileExists(ProjectDir + TEXT("Saved/Escaped.sav")));
	EXPECT_FALSE(FPaths::FileExists(ProjectDir + TEXT("Escaped.sav")));
}
