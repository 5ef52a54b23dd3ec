/*
 * Tests the binary save-game format on byte arrays: probe objects are saved, loaded, cut short,
 * spliced and damaged, and sample files are checked tag by tag. MakeFullProbe fills an object with
 * recognisable values and SaveToBytes turns it into a file. FHostSaveGameFile::Check reports where
 * the property list starts and ends, and the tests use those offsets to cut or patch at exact
 * places. Damaged input must give a null object, not a partly loaded one.
 */
#include "SaveGameTestSupport.h"
#include "SaveProbes.h"

#include "Kismet/GameplayStatics.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	// Gives the same values on each call, so a second probe can serve as the expected result of
	// loading the first.
	USaveProbeGame* MakeFullProbe()
	{
		USaveProbeGame* Probe = NewObject<USaveProbeGame>();
		Probe->Tiny = -5;
		Probe->Short = -1234;
		Probe->Whole = 123456;
		// The large numbers lie outside what a narrower or signed type holds: -2^40 needs more
		// than 32 bits, 65000 exceeds 32767, 4000000000 exceeds 2147483647, and 2^63 is one more
		// than the largest int64.
		Probe->Wide = -(int64(1) << 40);
		Probe->UShort = 65000;
		Probe->UWhole = 4000000000u;
		Probe->UWide = uint64(1) << 63;
		Probe->Byte = 200;
		Probe->Single = 12.5f;
		// A third has no exact binary form, so passing through a float would change it.
		Probe->Double = 1.0 / 3.0;
		Probe->bFlag = true;
		Probe->bBit = 1;
		Probe->Mood = ESaveProbeMood::Angry;
		Probe->Legacy = LegacyTwo;
		Probe->Label = FName(TEXT("Hunger"));
		// The text goes beyond ASCII, and its last character needs two UTF-16 units.
		Probe->Note = TEXT("Gl\u00fchwein \u2713 \U0001F525");
		// Title has a namespace and a key to keep; Plain has only its words.
		Probe->Title = NSLOCTEXT("PellmoorNeeds", "Rested", "Well rested");
		Probe->Plain = FText::FromString(TEXT("no key"));
		Probe->Place = FVector(1.f, -2.f, 3.5f);
		Probe->Tint = FLinearColor(0.25f, 0.5f, 0.75f, 1.f);
		Probe->Icon = TSoftObjectPtr<UTexture2D>(FSoftObjectPath(TEXT("/PellmoorNeeds/Icons/T_Icon_Heart.T_Icon_Heart")));
		Probe->Target = USaveProbeGame::StaticClass();
		Probe->Entry.Key = FName(TEXT("Thirst"));
		Probe->Entry.Amount = 42.f;
		Probe->Entry.Counts = {1, 2, 3};
		// Scratch is not saved: the round trip expects 0 back, not 99.
		Probe->Entry.Scratch = 99;
		FSaveProbeEntry Second;
		Second.Key = FName(TEXT("Stamina"));
		Second.Amount = -1.f;
		// Entries takes a copy, so Entry must be filled before this line.
		Probe->Entries = {Probe->Entry, Second};
		Probe->Notes = {TEXT("a"), TEXT(""), TEXT("\u00e9t\u00e9")};
		Probe->Flags = {true, false, true};
		Probe->Moods = {ESaveProbeMood::Busy, ESaveProbeMood::Calm};
		Probe->Tags = {FName(TEXT("Warm")), FName(TEXT("Wet"))};
		Probe->Scores.Add(FName(TEXT("One")), 1);
		Probe->Scores.Add(FName(TEXT("Two")), 2);
		Probe->Named.Add(TEXT("First"), Second);
		// Slots[1] keeps its default, so a value loaded into the wrong slot shows.
		Probe->Slots[0] = 7;
		Probe->Slots[2] = 9;
		Probe->NotSaved = 5;
		return Probe;
	}

	TArray<uint8> SaveToBytes(USaveGame* SaveGame)
	{
		TArray<uint8> Bytes;
		// EXPECT and not ASSERT, since a failing ASSERT returns without a value and this function
		// has to return one.
		EXPECT_TRUE(UGameplayStatics::SaveGameToMemory(SaveGame, Bytes));
		return Bytes;
	}
}

// Both files a real UE 4.27 build wrote: every tag reads, every decoded value uses up exactly its tag's size, and the
// property list ends four bytes before the end of the file, where the trailer starts.
TEST(SaveGameFileTest, ReadsRealEngineFilesTagByTag)
{
	struct FCase
	{
		const TCHAR* File;
		const TCHAR* ClassName;
		int32 NumCustomVersions;
		const TCHAR* FirstProperty;
		int32 ListStart;
	};
	const FCase Cases[] = {
		{TEXT("Fuzz/SaveCorpus/ue427-Slot1.sav"), TEXT("/Script/UE4SaveFile.TestSaveGame"), 57, TEXT("u8_test"), 0x4ce},
		{TEXT("Fuzz/SaveCorpus/ue427-Profile_0.sav"), TEXT("/Script/EconCore.GenericSaveGame"), 53, TEXT("dbStrings"), 0x47e},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.File);
		const TArray<uint8> Bytes = LoadTestFile(Case.File);
		ASSERT_GT(Bytes.Num(), 0);
		FHostSaveFileSummary Summary;
		ASSERT_TRUE(FHostSaveGameFile::Check(Bytes.GetData(), Bytes.Num(), &Summary));
		EXPECT_EQ(Summary.PackageFileUE4Version, 522);
		EXPECT_EQ(Summary.PropertyListStart, Case.ListStart);
		EXPECT_EQ(Summary.PropertyListEnd, Bytes.Num() - 4);
		EXPECT_EQ(ReadInt32At(Bytes, Summary.PropertyListEnd), 0);
		EXPECT_EQ(Summary.NumOpaqueValues, 0);
		// Tags nested inside values count in NumTags but not in TopLevelNames, so the total must
		// be larger.
		EXPECT_GT(Summary.NumTags, Summary.TopLevelNames.Num());
		EXPECT_EQ(Summary.SaveGameClassName, Case.ClassName);
		EXPECT_EQ(Summary.NumCustomVersions, Case.NumCustomVersions);
		ASSERT_FALSE(Summary.TopLevelNames.IsEmpty());
		EXPECT_EQ(Summary.TopLevelNames[0], Case.FirstProperty);
		// The file names a class this program does not have, so no object comes of it.
		EXPECT_EQ(UGameplayStatics::LoadGameFromMemory(Bytes), nullptr);
	}
}

TEST(SaveGameFileTest, EveryKindOfPropertyRoundTrips)
{
	const TArray<uint8> Bytes = SaveToBytes(MakeFullProbe());
	FHostSaveFileSummary Summary;
	ASSERT_TRUE(FHostSaveGameFile::Check(Bytes.GetData(), Bytes.Num(), &Summary));
	EXPECT_EQ(Summary.SaveGameClassName, TEXT("/Script/SaveGameTestTypes.SaveProbeGame"));
	EXPECT_EQ(Summary.PropertyListEnd, Bytes.Num() - 4);
	EXPECT_EQ(Summary.NumOpaqueValues, 0);
	EXPECT_EQ(Summary.TopLevelNames.Find(TEXT("NotSaved")), INDEX_NONE);

	USaveProbeGame* Loaded = Cast<USaveProbeGame>(UGameplayStatics::LoadGameFromMemory(Bytes));
	ASSERT_NE(Loaded, nullptr);
	const USaveProbeGame* Saved = MakeFullProbe();
	EXPECT_EQ(Loaded->Tiny, Saved->Tiny);
	EXPECT_EQ(Loaded->Short, Saved->Short);
	EXPECT_EQ(Loaded->Whole, Saved->Whole);
	EXPECT_EQ(Loaded->Wide, Saved->Wide);
	EXPECT_EQ(Loaded->UShort, Saved->UShort);
	EXPECT_EQ(Loaded->UWhole, Saved->UWhole);
	EXPECT_EQ(Loaded->UWide, Saved->UWide);
	EXPECT_EQ(Loaded->Byte, Saved->Byte);
	EXPECT_EQ(Loaded->Single, Saved->Single);
	EXPECT_EQ(Loaded->Double, Saved->Double);
	EXPECT_TRUE(Loaded->bFlag);
	EXPECT_EQ(Loaded->bBit, 1);
	EXPECT_EQ(Loaded->Mood, ESaveProbeMood::Angry);
	EXPECT_EQ(Loaded->Legacy, LegacyTwo);
	EXPECT_EQ(Loaded->Label, FName(TEXT("Hunger")));
	EXPECT_EQ(Loaded->Note, Saved->Note);
	// IdenticalTo looks at more than the displayed words, so a lost namespace or key shows here
	// even if ToString still gives the right text.
	EXPECT_TRUE(Loaded->Title.IdenticalTo(Saved->Title));
	EXPECT_EQ(Loaded->Title.ToString(), TEXT("Well rested"));
	EXPECT_EQ(Loaded->Plain.ToString(), TEXT("no key"));
	EXPECT_EQ(Loaded->Place, Saved->Place);
	EXPECT_EQ(Loaded->Tint, Saved->Tint);
	EXPECT_EQ(Loaded->Icon.ToSoftObjectPath(), Saved->Icon.ToSoftObjectPath());
	EXPECT_EQ(Loaded->Target, USaveProbeGame::StaticClass());
	EXPECT_EQ(Loaded->Entry.Key, FName(TEXT("Thirst")));
	EXPECT_EQ(Loaded->Entry.Counts, Saved->Entry.Counts);
	EXPECT_EQ(Loaded->Entry.Scratch, 0);
	ASSERT_EQ(Loaded->Entries.Num(), 2);
	EXPECT_EQ(Loaded->Entries[1].Key, FName(TEXT("Stamina")));
	EXPECT_EQ(Loaded->Entries[1].Amount, -1.f);
	EXPECT_EQ(Loaded->Notes, Saved->Notes);
	EXPECT_EQ(Loaded->Flags, Saved->Flags);
	EXPECT_EQ(Loaded->Moods, Saved->Moods);
	EXPECT_EQ(Loaded->Tags.Num(), 2);
	EXPECT_TRUE(Loaded->Tags.Contains(FName(TEXT("Wet"))));
	ASSERT_NE(Loaded->Scores.Find(FName(TEXT("Two"))), nullptr);
	EXPECT_EQ(*Loaded->Scores.Find(FName(TEXT("Two"))), 2);
	ASSERT_NE(Loaded->Named.Find(TEXT("First")), nullptr);
	EXPECT_EQ(Loaded->Named.Find(TEXT("First"))->Key, FName(TEXT("Stamina")));
	EXPECT_EQ(Loaded->Slots[0], 7);
	EXPECT_EQ(Loaded->Slots[1], 0);
	EXPECT_EQ(Loaded->Slots[2], 9);
	EXPECT_EQ(Loaded->NotSaved, 0);
}

// A file written by another shape of the class: unknown properties are skipped by their size, a property whose type
// changed keeps its default, the rest is read.
TEST(SaveGameFileTest, SkipsUnknownPropertiesAndChangedTypes)
{
	const TArray<uint8> Full = SaveToBytes(MakeFullProbe());
	const TArray<uint8> SmallHeader = SaveToBytes(NewObject<USaveProbeSmall>());
	FHostSaveFileSummary FullSummary;
	FHostSaveFileSummary SmallSummary;
	ASSERT_TRUE(FHostSaveGameFile::Check(Full.GetData(), Full.Num(), &FullSummary));
	ASSERT_TRUE(FHostSaveGameFile::Check(SmallHeader.GetData(), SmallHeader.Num(), &SmallSummary));
	// Takes the header, which names USaveProbeSmall, from one file and the property list with its
	// trailer from the other. Each part uses its own file's offset, because the header's length
	// varies with the class name.
	TArray<uint8> Spliced(SmallHeader.GetData(), SmallSummary.PropertyListStart);
	Spliced.Append(Full.GetData() + FullSummary.PropertyListStart, Full.Num() - FullSummary.PropertyListStart);

	USaveProbeSmall* Loaded = Cast<USaveProbeSmall>(UGameplayStatics::LoadGameFromMemory(Spliced));
	ASSERT_NE(Loaded, nullptr);
	EXPECT_EQ(Loaded->Whole, 123456);
	// Single has another type in USaveProbeSmall, so its default of 7 stays and the saved 12.5 is
	// passed over.
	EXPECT_EQ(Loaded->Single, 7);
	EXPECT_EQ(Loaded->Entry.Key, FName(TEXT("Thirst")));
	EXPECT_EQ(Loaded->Entry.Counts.Num(), 3);
}

// Every proper prefix of a file is refused (the trailer is missing or a size runs past the end), and so is the
// file with anything after it.
TEST(SaveGameFileTest, RefusesEveryTruncationAndTrailingBytes)
{
	const TArray<uint8> Bytes = SaveToBytes(MakeFullProbe());
	// Starts at zero, so the empty file counts as a prefix too. ASSERT stops at the first accepted
	// length instead of reporting each one.
	for (int32 Length = 0; Length < Bytes.Num(); ++Length)
	{
		const TArray<uint8> Prefix(Bytes.GetData(), Length);
		ASSERT_FALSE(FHostSaveGameFile::Check(Prefix.GetData(), Prefix.Num())) << Length;
		ASSERT_EQ(UGameplayStatics::LoadGameFromMemory(Prefix), nullptr) << Length;
	}
	TArray<uint8> Longer = Bytes;
	Longer.Add(0);
	EXPECT_EQ(UGameplayStatics::LoadGameFromMemory(Longer), nullptr);
}

TEST(SaveGameFileTest, RefusesDamagedHeadersSizesAndTerminators)
{
	const TArray<uint8> Good = SaveToBytes(MakeFullProbe());
	// The undamaged file must load, or the refusals below would prove nothing.
	ASSERT_NE(UGameplayStatics::LoadGameFromMemory(Good), nullptr);
	FHostSaveFileSummary Summary;
	ASSERT_TRUE(FHostSaveGameFile::Check(Good.GetData(), Good.Num(), &Summary));
	// FindSavedString gives the offset of a string's four-byte length; the characters and a zero
	// byte follow. Whole takes 4 + 6 = 10 bytes and its type, IntProperty, 4 + 12 = 16, so the
	// tag's size field lies 26 bytes on.
	const int32 WholeTag = FindSavedString(Good, "Whole");
	const int32 WholeSize = WholeTag + 10 + 16;
	const int32 EntryName = FindSavedString(Good, "Entry");
	const int32 CountsTag = FindSavedString(Good, "Counts");
	// The name None ends the property list and takes 4 + 5 = 9 bytes.
	const int32 LastNone = Summary.PropertyListEnd - 9;
	ASSERT_NE(WholeTag, INDEX_NONE);
	ASSERT_NE(CountsTag, INDEX_NONE);
	// Confirms the computed offset: the value of an int32 has size 4.
	ASSERT_EQ(ReadInt32At(Good, WholeSize), 4);

	struct FCase
	{
		const char* What;
		TFunction<void(TArray<uint8>&)> Damage;
	};
	// The header sum is 45 for the custom-version format, with the count at 49; both hold while
	// the fields before keep their length. The class name takes 4 + 39 + 1 = 44 bytes just before
	// the property list. Entry's size follows 10 bytes of name and 19 of StructProperty. For
	// Counts, 11 bytes of name, 18 of ArrayProperty, 4 of size, 4 of array index, 16 of
	// IntProperty and 1 flag byte lead to the count, where 4 replaces 3. A negative string length
	// means two-byte characters, so the huge one asks for almost 4 GiB.
	const FCase Cases[] = {
		{"magic", [](TArray<uint8>& Bytes) { Bytes[0] = 'X'; }},
		{"save-game version", [](TArray<uint8>& Bytes) { OverwriteInt32(Bytes, 4, 3); }},
		{"custom-version format", [](TArray<uint8>& Bytes) { OverwriteInt32(Bytes, 4 + 4 + 4 + 6 + 4 + 4 + 19, 2); }},
		{"custom-version count past the end", [](TArray<uint8>& Bytes) { OverwriteInt32(Bytes, 4 + 4 + 4 + 6 + 4 + 4 + 19 + 4, 0x7fffffff); }},
		{"class name length", [Summary](TArray<uint8>& Bytes) { OverwriteInt32(Bytes, Summary.PropertyListStart - 44, 1000); }},
		{"tag size one short", [WholeSize](TArray<uint8>& Bytes) { OverwriteInt32(Bytes, WholeSize, 3); }},
		{"tag size one over", [WholeSize](TArray<uint8>& Bytes) { OverwriteInt32(Bytes, WholeSize, 5); }},
		{"negative tag size", [WholeSize](TArray<uint8>& Bytes) { OverwriteInt32(Bytes, WholeSize, -1); }},
		{"huge tag size", [WholeSize](TArray<uint8>& Bytes) { OverwriteInt32(Bytes, WholeSize, 0x7fffffff); }},
		{"string terminator", [WholeTag](TArray<uint8>& Bytes) { Bytes[WholeTag + 4 + 5] = 'x'; }},
		{"string with an early zero", [WholeTag](TArray<uint8>& Bytes) { Bytes[WholeTag + 4 + 2] = 0; }},
		{"huge string length", [WholeTag](TArray<uint8>& Bytes) { OverwriteInt32(Bytes, WholeTag, -0x7fffffff); }},
		{"nested struct size", [EntryName](TArray<uint8>& Bytes) { OverwriteInt32(Bytes, EntryName + 10 + 19, ReadInt32At(Bytes, EntryName + 10 + 19) + 1); }},
		{"nested array count", [CountsTag](TArray<uint8>& Bytes) { OverwriteInt32(Bytes, CountsTag + 11 + 18 + 4 + 4 + 16 + 1, 4); }},
		{"top-level terminator", [LastNone](TArray<uint8>& Bytes) { Bytes[LastNone + 4] = 'n'; }},
		{"trailer", [](TArray<uint8>& Bytes) { Bytes.Last() = 1; }},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		// A fresh copy for each case keeps the damage from adding up.
		TArray<uint8> Bytes = Good;
		Case.Damage(Bytes);
		// Stops a case whose write put back the value already there, since it would test nothing.
		ASSERT_NE(Bytes, Good);
		EXPECT_EQ(UGameplayStatics::LoadGameFromMemory(Bytes), nullptr);
	}
}

TEST(SaveGameFileTest, CreatesOnlyConcreteSaveGameClasses)
{
	EXPECT_EQ(UGameplayStatics::CreateSaveGameObject(nullptr), nullptr);
	// The base class itself is refused just as null is; the call needs a class derived from it.
	EXPECT_EQ(UGameplayStatics::CreateSaveGameObject(USaveGame::StaticClass()), nullptr);
	USaveGame* Created = UGameplayStatics::CreateSaveGameObject(USaveProbeGame::StaticClass());
	ASSERT_NE(Created, nullptr);
	EXPECT_EQ(Created->GetClass(), USaveProbeGame::StaticClass());
	TArray<uint8> Bytes;
	EXPECT_FALSE(UGameplayStatics::SaveGameToMemory(nullptr, Bytes));
	EXPECT_EQ(UGameplayStatics::LoadGameFromMemory(TArray<uint8>()), nullptr);
}
