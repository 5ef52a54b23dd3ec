/*
 * Takes records through slot files and checks that they come back equal, and that whatever cannot
 * be loaded leaves the component as it was. A component is changed in many fields, saved, and its
 * file is read by a second component or damaged byte by byte first. Damaged files are written with
 * the engine's raw slot functions, which go round the component's own saving. The last tests cover
 * a write that breaks off and slot names that are refused before the store is asked. The fixture's
 * folder holds the files.
 */
#include "NeedsSaveTestSupport.h"
#include "SaveGameTestSupport.h"
#include "SaveProbes.h"

#include "HostTesting/HostLogCapture.h"
#include "Kismet/GameplayStatics.h"
#include "PellmoorNeedsSaveGame.h"
#include "SaveGame/HostSaveGameStore.h"

using namespace NeedsSaveTest;

namespace
{
	// The space and the hyphen are deliberate parts of a valid name, next to the refused ones
	// further down.
	const TCHAR* const Slot = TEXT("Pellmoor Slot-1");

	// The counts are asserted before the loops index both arrays. A failed ASSERT returns from
	// this helper only, so the calling test goes on.
	void ExpectSameRecord(const FPellmoorNeedsSaveData& A, const FPellmoorNeedsSaveData& B)
	{
		EXPECT_EQ(A.Version, B.Version);
		ASSERT_EQ(A.Needs.Num(), B.Needs.Num());
		for (int32 Index = 0; Index < A.Needs.Num(); ++Index)
		{
			EXPECT_EQ(A.Needs[Index].Name, B.Needs[Index].Name);
			EXPECT_EQ(A.Needs[Index].Value, B.Needs[Index].Value);
			EXPECT_EQ(A.Needs[Index].MaxValue, B.Needs[Index].MaxValue);
		}
		ASSERT_EQ(A.StatusEffects.Num(), B.StatusEffects.Num());
		for (int32 Index = 0; Index < A.StatusEffects.Num(); ++Index)
		{
			EXPECT_EQ(A.StatusEffects[Index].Id, B.StatusEffects[Index].Id);
			EXPECT_EQ(A.StatusEffects[Index].RemainingTime, B.StatusEffects[Index].RemainingTime);
			EXPECT_EQ(A.StatusEffects[Index].Duration, B.StatusEffects[Index].Duration);
			EXPECT_EQ(A.StatusEffects[Index].Stacks, B.StatusEffects[Index].Stacks);
		}
		ASSERT_EQ(A.CustomStatusEffects.Num(), B.CustomStatusEffects.Num());
		for (int32 Index = 0; Index < A.CustomStatusEffects.Num(); ++Index)
		{
			const FPellmoorNeedsStatusEffect& X = A.CustomStatusEffects[Index];
			const FPellmoorNeedsStatusEffect& Y = B.CustomStatusEffects[Index];
			EXPECT_EQ(X.Id, Y.Id);
			// A loaded text need not share its identity with the original, so an equal displayed
			// string is enough.
			EXPECT_TRUE(X.DisplayName.IdenticalTo(Y.DisplayName) || X.DisplayName.ToString() == Y.DisplayName.ToString());
			EXPECT_EQ(X.Description.ToString(), Y.Description.ToString());
			// Compares paths only, so the icon asset does not have to exist or be loaded.
			EXPECT_EQ(X.Icon.ToSoftObjectPath(), Y.Icon.ToSoftObjectPath());
			EXPECT_EQ(X.Color, Y.Color);
			EXPECT_EQ(X.Stacking, Y.Stacking);
			EXPECT_EQ(X.MaxStacks, Y.MaxStacks);
			EXPECT_EQ(X.Duration, Y.Duration);
			ASSERT_EQ(X.Modifiers.Num(), Y.Modifiers.Num());
			for (int32 Modifier = 0; Modifier < X.Modifiers.Num(); ++Modifier)
			{
				EXPECT_EQ(X.Modifiers[Modifier].Need, Y.Modifiers[Modifier].Need);
				EXPECT_EQ(X.Modifiers[Modifier].PerMinute, Y.Modifiers[Modifier].PerMinute);
			}
		}
		EXPECT_EQ(A.bIsDead, B.bIsDead);
		EXPECT_EQ(A.TemperatureOffset, B.TemperatureOffset);
	}

	// Sets fields away from their defaults, since a field lost in the file would come back as its
	// default and go unnoticed. The check mark in the description takes the text beyond ASCII.
	FPellmoorNeedsStatusEffect MakeBlessing()
	{
		FPellmoorNeedsStatusEffect Effect;
		Effect.Id = FName(TEXT("Blessed"));
		Effect.DisplayName = NSLOCTEXT("PellmoorNeeds", "Blessed", "Blessed");
		Effect.Description = FText::FromString(TEXT("Warm inside \u2713"));
		Effect.Icon = TSoftObjectPtr<UTexture2D>(FSoftObjectPath(TEXT("/PellmoorNeeds/Icons/T_Icon_StatusBlessed.T_Icon_StatusBlessed")));
		Effect.Color = FLinearColor(0.2f, 0.4f, 0.6f, 0.8f);
		Effect.Stacking = EPellmoorNeedsStacking::Stack;
		Effect.MaxStacks = 4;
		Effect.Duration = 90.f;
		FPellmoorNeedsModifier& Modifier = Effect.Modifiers.AddDefaulted_GetRef();
		Modifier.Need = FName(TEXT("Hunger"));
		Modifier.PerMinute = 1.5f;
		return Effect;
	}
}

class NeedsSaveSlot : public FNeedsSaveTest
{
protected:
	/** A component whose state differs from the fixture's start in every field a record holds. */
	UPellmoorNeedsComponent* BuildChanged()
	{
		UPellmoorNeedsComponent* Needs = BuildSaveFixture();
		Needs->SetNeedMax(FName(TEXT("Hunger")), 120.f, false);
		// 33.25 has an exact float form, as do the other numbers here, so the record can be
		// compared without a tolerance.
		Needs->SetNeedValue(FName(TEXT("Hunger")), 33.25f);
		Needs->SetNeedValue(FName(TEXT("Health")), 61.f);
		Needs->SetTemperatureOffset(-2.5f);
		EXPECT_TRUE(Needs->AddCustomStatusEffect(MakeBlessing()));
		EXPECT_TRUE(Needs->AddStatusEffect(FName(TEXT("Blessed")), 0.f, 2));
		EXPECT_TRUE(Needs->AddStatusEffect(FName(TEXT("Timed")), 0.f, 1));
		EXPECT_TRUE(Needs->AddStatusEffect(FName(TEXT("Permanent")), 0.f, 1));
		// Moves time on by 4 s, so "Timed" has 30 - 4 = 26 s left and "Blessed" 90 - 4 = 86.
		FAccess::SetClock(*Needs, 4.f);
		return Needs;
	}

	FScopedSaveFolder Folder;
};

TEST_F(NeedsSaveSlot, ARecordRoundTripsThroughASlotFile)
{
	UPellmoorNeedsComponent* Source = BuildChanged();
	ASSERT_TRUE(Source->SaveToSlot(Slot, 0));
	const FString Path = Folder.ProjectDir + TEXT("Saved/SaveGames/Pellmoor Slot-1.sav");
	ASSERT_TRUE(FPaths::FileExists(Path));
	TArray<uint8> Bytes;
	ASSERT_TRUE(FFileHelper::LoadFileToArray(Bytes, *Path));
	FHostSaveFileSummary Summary;
	// Reads the raw bytes apart from the component, so an error that saving and loading had in
	// common would still show up.
	ASSERT_TRUE(FHostSaveGameFile::Check(Bytes.GetData(), Bytes.Num(), &Summary));
	EXPECT_EQ(Summary.SaveGameClassName, TEXT("/Script/PellmoorNeeds.PellmoorNeedsSaveGame"));
	ASSERT_EQ(Summary.TopLevelNames.Num(), 1);
	EXPECT_EQ(Summary.TopLevelNames[0], TEXT("Data"));
	EXPECT_EQ(Summary.NumOpaqueValues, 0);

	UPellmoorNeedsComponent* Target = BuildSaveFixture();
	FAccess::SetClock(*Target, 50.f);
	ASSERT_TRUE(Target->LoadFromSlot(Slot, 0));
	// Both records hold time left, so they match although the two clocks stand at 4 and 50.
	ExpectSameRecord(Target->GetSaveData(), Source->GetSaveData());
	// One stack from adding the definition, two more from the call.
	EXPECT_EQ(Target->GetStatusEffectStacks(FName(TEXT("Blessed"))), 3);
	// 26 s were left at the save, counted from the target's own clock: 50 + 26 = 76.
	EXPECT_EQ(FindActive(*Target, "Timed")->ExpireTime, 50.f + 26.f);
}

// Every way a slot can fail to give a record leaves the component exactly as it was, with no event.
TEST_F(NeedsSaveSlot, DamagedOrForeignSlotsAreRefusedWithTheStateKept)
{
	UPellmoorNeedsComponent* Source = BuildChanged();
	ASSERT_TRUE(Source->SaveToSlot(Slot, 0));
	TArray<uint8> Good;
	ASSERT_TRUE(UGameplayStatics::LoadDataFromSlot(Good, Slot, 0));
	TArray<uint8> Foreign;
	// A valid save of a different class: its bytes are sound, so only the class check can refuse
	// it.
	ASSERT_TRUE(UGameplayStatics::SaveGameToMemory(NewObject<USaveProbeGame>(), Foreign));
	const int32 DataTag = FindSavedString(Good, "Data");
	// Asserted, because one of the cases below changes bytes at an offset from this position.
	ASSERT_NE(DataTag, INDEX_NONE);

	struct FCase
	{
		const char* What;
		// Builds the bytes when the row runs. Each damaged version starts from its own copy of the
		// good file, so the damage does not add up.
		TFunction<TArray<uint8>()> Make;
	};
	const FCase Cases[] = {
		{"empty file", [] { return TArray<uint8>{0}; }},
		{"truncated", [&Good] { return TArray<uint8>(Good.GetData(), Good.Num() - 5); }},
		{"half", [&Good] { return TArray<uint8>(Good.GetData(), Good.Num() / 2); }},
		{"bad magic", [&Good] { TArray<uint8> Bytes = Good; Bytes[1] = 'X'; return Bytes; }},
		{"size of the record off by one", [&Good, DataTag] { TArray<uint8> Bytes = Good; OverwriteInt32(Bytes, DataTag + 9 + 19, ReadInt32At(Bytes, DataTag + 9 + 19) - 1); return Bytes; }},
		{"trailer", [&Good] { TArray<uint8> Bytes = Good; Bytes.Last() = 7; return Bytes; }},
		{"bytes after the trailer", [&Good] { TArray<uint8> Bytes = Good; Bytes.Add(0); return Bytes; }},
		{"garbage", [] { TArray<uint8> Bytes; Bytes.Init(0xAB, 300); return Bytes; }},
		{"another save-game class", [&Foreign] { return Foreign; }},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		UPellmoorNeedsComponent* Target = BuildSaveFixture();
		ASSERT_TRUE(Target->AddStatusEffect(FName(TEXT("Permanent")), 0.f, 1));
		// The running effect gives the kept state something to lose: a load that cleared first and
		// failed later would differ from this record.
		const FPellmoorNeedsSaveData Before = Target->GetSaveData();
		ASSERT_TRUE(UGameplayStatics::SaveDataToSlot(Case.Make(), Slot, 0));
		FNeedsEventLog Log(*Target);
		EXPECT_FALSE(Target->LoadFromSlot(Slot, 0));
		ExpectSameRecord(Target->GetSaveData(), Before);
		// An unchanged record alone would not show a change that was undone again; the empty log
		// does.
		EXPECT_TRUE(Log.Events().IsEmpty());
	}
	UPellmoorNeedsComponent* Target = BuildSaveFixture();
	EXPECT_FALSE(Target->LoadFromSlot(TEXT("Missing"), 0));
	EXPECT_FALSE(Target->LoadFromSlot(TEXT(""), 0));
	// These refusals are due to the slot and not to missing authority, so no server-only call is
	// recorded.
	EXPECT_TRUE(FAccess::ServerOnlyCalls(*Target).IsEmpty());
}

TEST_F(NeedsSaveSlot, AnInterruptedSaveKeepsTheSlotBefore)
{
	UPellmoorNeedsComponent* Needs = BuildSaveFixture();
	Needs->SetNeedValue(FName(TEXT("Health")), 30.f);
	ASSERT_TRUE(Needs->SaveToSlot(Slot, 0));
	Needs->SetNeedValue(FName(TEXT("Health")), 90.f);
	// Lets the next write break off after 100 bytes, as when a save is interrupted midway.
	FHostSaveGameStore::HostFailNextWriteAfter(100);
	EXPECT_FALSE(Needs->SaveToSlot(Slot, 0));
	ASSERT_TRUE(Needs->LoadFromSlot(Slot, 0));
	// Memory held 90 when the save failed, so reading 30 proves that the file from the first save
	// is still whole.
	EXPECT_EQ(Needs->GetHealth(), 30.f);
}

TEST_F(NeedsSaveSlot, UnsafeSlotNamesAreRefusedBothWays)
{
	UPellmoorNeedsComponent* Needs = BuildSaveFixture();
	// A good save comes first: it is the one file expected at the end, and it is the target that
	// names with a path in front might reach.
	ASSERT_TRUE(Needs->SaveToSlot(Slot, 0));
	const TCHAR* const Names[] = {
		TEXT(""),
		TEXT(".."),
		TEXT("../Pellmoor Slot-1"),
		TEXT("Saves/Pellmoor Slot-1"),
		TEXT("Saves\\Slot"),
		TEXT("/tmp/Slot"),
		TEXT(".hidden"),
		TEXT("Slot."),
		TEXT(" Slot"),
		TEXT("Slot\n"),
		TEXT("Slot\x7f"),
		TEXT("Slot:1"),
		TEXT("Slot*"),
		TEXT("Sl\u00f6t"),
		TEXT("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"),
	};
	FNeedsEventLog Log(*Needs);
	for (const TCHAR* Name : Names)
	{
		SCOPED_TRACE(Name);
		// Created anew for each name, so the counts below belong to one save and one load.
		const FHostLogCapture Said;
		EXPECT_FALSE(Needs->SaveToSlot(Name, 0));
		EXPECT_FALSE(Needs->LoadFromSlot(Name, 0));
		// Both engines refuse the same names: the host store does too, but the component asks it nothing.
		EXPECT_FALSE(FHostSaveGameStore::IsValidSlotName(Name));
		// One warning from the save and one from the load, each quoting the name.
		EXPECT_EQ(Said.Warnings(FName(TEXT("LogPellmoorNeeds")), *FString::Printf(TEXT("\"%s\""), Name)).Num(), 2);
		// The store logs nothing, which shows the component refuses the name before handing it on.
		EXPECT_TRUE(Said.Warnings(FName(TEXT("LogHostSaveGame"))).IsEmpty());
	}
	EXPECT_TRUE(Log.Events().IsEmpty());
	TArray<FString> Files;
	IFileManager::Get().FindFiles(Files, *(Folder.ProjectDir + TEXT("Saved/SaveGames/*")), true, false);
	// Only the first save left a file, so none of the refused names wrote into the folder.
	ASSERT_EQ(Files.Num(), 1);
	EXPECT_EQ(Files[0], TEXT("Pellmoor Slot-1.sav"));
	// Shorter than the long name in the table and accepted, which marks the length limit from its
	// valid side.
	EXPECT_TRUE(Needs->SaveToSlot(TEXT("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"), 0));
}
