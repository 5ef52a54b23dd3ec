/*
 * Checks how ini text turns into sections and values, first on single parsed files and then
 * through the global GConfig. The parse cases run a table of short texts, while a random run
 * compares the section's index with a slow list model line by line. The cache tests set the text
 * of a named branch before reading typed values from it. The last test swaps the project directory
 * and reloads, and since GConfig and the directory are shared by the whole process, it puts both
 * back at its end.
 */
#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace
{
	// An Expected of { "" } means one entry with empty text, which is not the same as an empty
	// list, where the key has no entry at all.
	struct FIniCase
	{
		const char* Name;
		const char* Text;
		// Values of key "Key" in section [S], in file order.
		std::vector<std::string> Expected;
	};

	// A missing section and a missing key both give an empty list, so a test that must tell them
	// apart has to look up the section itself.
	std::vector<std::string> ValuesOf(const FConfigFile& File, const TCHAR* Section, const TCHAR* Key)
	{
		std::vector<std::string> Result;
		if (const FConfigSection* Found = File.Find(Section))
		{
			TArray<FString> Values;
			Found->MultiFind(Key, Values);
			for (const FString& Value : Values)
			{
				Result.emplace_back(*Value);
			}
		}
		return Result;
	}

	FConfigFile Parse(const char* Text)
	{
		FConfigFile File;
		File.ProcessInputFileContents(FString(Text));
		return File;
	}

	// gtest finds this by argument-dependent lookup, so it must stay in the namespace of FIniCase;
	// without it a failure would print the raw bytes of the case.
	void PrintTo(const FIniCase& Case, std::ostream* Out)
	{
		*Out << Case.Name;
	}

	class ConfigIniParse : public testing::TestWithParam<FIniCase>
	{
	};

	TEST_P(ConfigIniParse, GivesTheValuesOfTheKey)
	{
		EXPECT_EQ(ValuesOf(Parse(GetParam().Text), TEXT("S"), TEXT("Key")), GetParam().Expected);
	}

	// A command acts on what the lines before it left: +A, +B, +C and then -B give A, C. In
	// BrokenHeaderEndsSection neither "[Broken" nor "[]" opens a section, and the keys after them
	// do not fall back into [S], so only A remains. The literals with a degree sign are split
	// before the C because a hex escape would otherwise take that letter as one more digit.
	const FIniCase IniCases[] = {
		{ "Plain", "[S]\nKey=Value", { "Value" } },
		{ "SpacesAroundKeyAndValue", "[S]\n  Key \t=  two words  ", { "two words" } },
		{ "CrLfLineEnds", "[S]\r\nKey=A\r\nOther=B\r\n", { "A" } },
		{ "ByteOrderMark", "\xEF\xBB\xBF[S]\nKey=A", { "A" } },
		{ "CommentLines", "[S]\n;Key=A\n  # Key=B\nKey=C", { "C" } },
		{ "BlankLines", "\n\n[S]\n\n\nKey=A\n\n", { "A" } },
		{ "PlusAppends", "[S]\n+Key=A\n+Key=B", { "A", "B" } },
		{ "PlusSkipsAValueAlreadyThere", "[S]\n+Key=A\n+Key=A", { "A" } },
		{ "DotAppendsDuplicates", "[S]\n.Key=A\n.Key=A", { "A", "A" } },
		{ "MinusRemovesThatValue", "[S]\n+Key=A\n+Key=B\n+Key=C\n-Key=B", { "A", "C" } },
		{ "MinusMatchesCase", "[S]\n+Key=A\n-Key=a", { "A" } },
		{ "BangClears", "[S]\n+Key=A\n+Key=B\n!Key=ClearArray\n+Key=C", { "C" } },
		{ "PlainLineReplacesEarlierValues", "[S]\n+Key=A\n+Key=B\nKey=C", { "C" } },
		{ "KeysIgnoreCase", "[S]\nkey=A\n+KEY=B", { "A", "B" } },
		{ "CommandWithSpaces", "[S]\n+ Key = A", { "A" } },
		{ "QuotesKeptAsWritten", "[S]\nKey=\"A b\" ", { "\"A b\"" } },
		{ "EqualsInsideValue", "[S]\nKey=(A=1,B=2)", { "(A=1,B=2)" } },
		{ "EmptyValue", "[S]\nKey=", { "" } },
		{ "Utf8Passes", "[S]\nKey=40 \xC2\xB0""C", { "40 \xC2\xB0""C" } },
		{ "SectionNamesIgnoreCaseAndSpaces", "[ s ]\nKey=A", { "A" } },
		{ "SectionsReopenAndMerge", "[S]\nKey=A\n[T]\nKey=X\n[S]\n+Key=B", { "A", "B" } },
		{ "LinesBeforeAnySectionSkipped", "Key=A\n[S]\n+Key=B", { "B" } },
		{ "LineWithoutEqualsSkipped", "[S]\nKey\n+Key\n+Key=B", { "B" } },
		{ "EmptyKeySkipped", "[S]\n=A\n+=B\n + =C\nKey=D", { "D" } },
		{ "BrokenHeaderEndsSection", "[S]\nKey=A\n[Broken\nKey=B\n[]\nKey=C", { "A" } },
		{ "LoneCarriageReturns", "[S]\rKey=A\r+Key=B", { "A", "B" } },
	};

	// The case name becomes part of the test name, so gtest needs each one to be unique and free
	// of spaces and punctuation.
	INSTANTIATE_TEST_SUITE_P(Cases, ConfigIniParse, testing::ValuesIn(IniCases), [](const testing::TestParamInfo<FIniCase>& Info) { return std::string(Info.param.Name); });

	// Both keys end up without values, yet only the one emptied by "!" counts as cleared. Config
	// loading depends on this difference: a cleared array becomes empty, while one emptied by "-"
	// keeps its default.
	TEST(ConfigIniSection, ClearedKeyIsRemembered)
	{
		const FConfigFile File = Parse("[S]\n+Key=A\n!Key=ClearArray\n+Other=B\n-Other=B");
		const FConfigSection* Section = File.Find(TEXT("S"));
		ASSERT_NE(Section, nullptr);
		EXPECT_EQ(Section->Find(TEXT("Key")), nullptr);
		// Asked for in another case than the file's, since the record of cleared keys ignores case
		// too.
		EXPECT_TRUE(Section->WasCleared(TEXT("key")));
		EXPECT_FALSE(Section->WasCleared(TEXT("Other")));
	}

	TEST(ConfigIniSection, SkippedLinesLeaveNoEntries)
	{
		const FConfigFile File = Parse("junk\n=1\n[S]\nno equals\n=2\n[bad\nKey=3");
		const FConfigSection* Section = File.Find(TEXT("S"));
		ASSERT_NE(Section, nullptr);
		EXPECT_EQ(Section->Num(), 0);
		// Neither the junk before the first header nor the unclosed "[bad" makes a section, so [S]
		// is the only one.
		EXPECT_EQ(File.Num(), 1);
	}

	// A plain list that applies each line the slow, obvious way: the section's index must agree with it.
	class FConfigListModel
	{
	public:
		// Command is the line's prefix character, or 0 for a plain line, which lands in the
		// default branch.
		void Apply(char Command, const std::string& Key, const std::string& Value)
		{
			switch (Command)
			{
			// A repeated value leaves the earlier entry in place with its own key spelling:
			// +Alpha=a and then +ALPHA=a keep just "Alpha=a".
			case '+': if (!Holds(Key, Value)) { Entries.emplace_back(Key, Value); } break;
			case '.': Entries.emplace_back(Key, Value); break;
			// Removes each equal entry, not just the first: two .Key=A lines and one -Key=A leave
			// nothing.
			case '-': Erase([&](const FModelEntry& Entry) { return SameKey(Entry.first, Key) && Entry.second == Value; }); break;
			case '!': Erase([&](const FModelEntry& Entry) { return SameKey(Entry.first, Key); }); break;
			default:
				// The old entries must go before the new one is added, or the erase would take the
				// new one as well. The new entry therefore stands at the end of the list.
				Erase([&](const FModelEntry& Entry) { return SameKey(Entry.first, Key); });
				Entries.emplace_back(Key, Value);
				break;
			}
		}

		std::vector<std::string> Lines() const
		{
			std::vector<std::string> Result;
			for (const FModelEntry& Entry : Entries)
			{
				Result.push_back(Entry.first + "=" + Entry.second);
			}
			return Result;
		}

	private:
		typedef std::pair<std::string, std::string> FModelEntry;

		// FString equality ignores case, which keys need; values are compared as std::string,
		// where "a" and "A" differ.
		static bool SameKey(const std::string& A, const std::string& B)
		{
			return FString(A.c_str()) == FString(B.c_str());
		}

		bool Holds(const std::string& Key, const std::string& Value) const
		{
			for (const FModelEntry& Entry : Entries)
			{
				if (SameKey(Entry.first, Key) && Entry.second == Value)
				{
					return true;
				}
			}
			return false;
		}

		template <typename PredicateType>
		void Erase(PredicateType Predicate)
		{
			// remove_if keeps the remaining entries in their order, which the comparison with the
			// section relies on.
			Entries.erase(std::remove_if(Entries.begin(), Entries.end(), Predicate), Entries.end());
		}

		std::vector<FModelEntry> Entries;
	};

	// Gives the same "Key=Value" form as the model's Lines. The result is compared as std::string,
	// so the section must also keep the spelling of each key.
	std::vector<std::string> LinesOf(const FConfigSection& Section)
	{
		std::vector<std::string> Result;
		for (const FConfigSection::FEntry& Entry : Section)
		{
			Result.push_back(std::string(*Entry.Key) + "=" + *Entry.Value.GetValue());
		}
		return Result;
	}

	// Thousands of lines over a few keys and values (in two spellings each) remove enough values to squeeze the
	// section many times; after every hundred lines the order, the last values and the counts must match the list.
	TEST(ConfigIniSection, IndexedSectionAgreesWithAPlainList)
	{
		const char* const Keys[] = { "Alpha", "ALPHA", "Beta", "beta", "Gamma", "Delta" };
		const char* const Values[] = { "a", "A", "b", "B", "c", "d", "e", "f" };
		// Repeated entries are weights: three in nine lines are "+" and one is "!". The 0 stands
		// for a plain line.
		const char Commands[] = { '+', '+', '+', '.', '.', '-', '-', '!', 0 };
		uint32 Seed = 12345u;
		// A fixed seed makes each run the same. The product wraps in 32 bits, and the upper half
		// is used because the low bits of such a generator repeat quickly.
		auto Next = [&Seed](uint32 Count) { Seed = Seed * 1103515245u + 12345u; return (Seed >> 16) % Count; };

		FConfigFile File;
		FConfigListModel Model;
		for (int32 Line = 1; Line <= 4000; ++Line)
		{
			const char Command = Commands[Next(sizeof(Commands))];
			const std::string Key = Keys[Next(6)];
			const std::string Value = Values[Next(8)];
			// Each line comes with its own header, and the calls all go to the same File, so the
			// section grows across 4000 small texts.
			const std::string Text = "[S]\n" + (Command ? std::string(1, Command) : std::string()) + Key + "=" + Value;
			File.ProcessInputFileContents(FString(Text.c_str()));
			Model.Apply(Command, Key, Value);
			if (Line % 100 != 0)
			{
				continue;
			}
			const FConfigSection* Section = File.Find(TEXT("S"));
			// A section whose entries are all gone must still be found, so null is a failure here
			// even if the model is empty.
			ASSERT_NE(Section, nullptr);
			const std::vector<std::string> Expected = Model.Lines();
			ASSERT_EQ(LinesOf(*Section), Expected) << "after line " << Line;
			EXPECT_EQ(Section->Num(), (int32)Expected.size());
			for (const char* Key : Keys)
			{
				std::vector<std::string> ExpectedValues;
				for (const std::string& Entry : Expected)
				{
					// None of the test keys contains "=", so the first one ends the key.
					const size_t Equals = Entry.find('=');
					if (FString(Entry.substr(0, Equals).c_str()) == FString(Key))
					{
						ExpectedValues.push_back(Entry.substr(Equals + 1));
					}
				}
				EXPECT_EQ(ValuesOf(File, TEXT("S"), Key), ExpectedValues) << Key << " after line " << Line;
				const FConfigValue* Last = Section->Find(Key);
				// Find gives the last of several values, or null if the key has none; "(none)"
				// stands for that on both sides.
				EXPECT_EQ(Last ? std::string(*Last->GetValue()) : std::string("(none)"), ExpectedValues.empty() ? std::string("(none)") : ExpectedValues.back());
			}
		}
	}

	// Reads through GConfig against a branch whose text a test sets, and restores the branch afterwards.
	class ConfigCacheReads : public testing::Test
	{
	protected:
		static constexpr const TCHAR* Branch = TEXT("HostConfigTest");

		// Runs before each test, so a test starts from this text whatever the one before it did.
		void SetUp() override
		{
			GConfig->HostSetFileText(Branch, TEXT("[S]\nText=hello\n+List=a\n+List=b\nYes=True\nOn=on\nWord=maybe\nInt=-42\nBigInt=99999999999\nFloat=0.25\n")
				TEXT("NaN=nan\nInf=inf\nTrailing=1.5x\n"));
		}
	};

	TEST_F(ConfigCacheReads, StringsAndArrays)
	{
		FString Text;
		EXPECT_TRUE(GConfig->GetString(TEXT("S"), TEXT("Text"), Text, Branch));
		EXPECT_EQ(Text, TEXT("hello"));
		// A single read of a key with several values takes the last one.
		EXPECT_TRUE(GConfig->GetString(TEXT("S"), TEXT("List"), Text, Branch));
		EXPECT_EQ(Text, TEXT("b"));

		TArray<FString> List;
		EXPECT_EQ(GConfig->GetArray(TEXT("S"), TEXT("List"), List, Branch), 2);
		EXPECT_EQ(List, TArray<FString>({ TEXT("a"), TEXT("b") }));
		EXPECT_EQ(GConfig->GetArray(TEXT("S"), TEXT("Missing"), List, Branch), 0);

		TArray<FString> Lines;
		EXPECT_TRUE(GConfig->GetSection(TEXT("S"), Lines, Branch));
		ASSERT_GE(Lines.Num(), 3);
		// Lines come back in file order, with Text at index 0, and without the "+" that added
		// them.
		EXPECT_EQ(Lines[1], TEXT("List=a"));
		EXPECT_TRUE(GConfig->DoesSectionExist(TEXT("S"), Branch));
		EXPECT_FALSE(GConfig->DoesSectionExist(TEXT("T"), Branch));
		EXPECT_FALSE(GConfig->GetSection(TEXT("T"), Lines, Branch));
	}

	TEST_F(ConfigCacheReads, TypedReadsLeaveTheValueWhenTheTextDoesNotParse)
	{
		bool bValue = false;
		EXPECT_TRUE(GConfig->GetBool(TEXT("S"), TEXT("Yes"), bValue, Branch));
		EXPECT_TRUE(bValue);
		// Put back to false so that the next check proves the read itself wrote true.
		bValue = false;
		EXPECT_TRUE(GConfig->GetBool(TEXT("S"), TEXT("On"), bValue, Branch));
		EXPECT_TRUE(bValue);
		EXPECT_FALSE(GConfig->GetBool(TEXT("S"), TEXT("Word"), bValue, Branch));

		int32 IntValue = 5;
		EXPECT_TRUE(GConfig->GetInt(TEXT("S"), TEXT("Int"), IntValue, Branch));
		EXPECT_EQ(IntValue, -42);
		IntValue = 5;
		// 99999999999 is above the int32 maximum of 2147483647, and the 0.25 read next is no whole
		// number; both must leave the 5 alone.
		EXPECT_FALSE(GConfig->GetInt(TEXT("S"), TEXT("BigInt"), IntValue, Branch));
		EXPECT_FALSE(GConfig->GetInt(TEXT("S"), TEXT("Float"), IntValue, Branch));
		EXPECT_EQ(IntValue, 5);

		float FloatValue = 7.0f;
		EXPECT_TRUE(GConfig->GetFloat(TEXT("S"), TEXT("Float"), FloatValue, Branch));
		EXPECT_EQ(FloatValue, 0.25f);
		FloatValue = 7.0f;
		// The last two are "1.5x", where a number is followed by other text, and a key that is not
		// there. One check after the loop covers all four.
		for (const TCHAR* Key : { TEXT("NaN"), TEXT("Inf"), TEXT("Trailing"), TEXT("Missing") })
		{
			EXPECT_FALSE(GConfig->GetFloat(TEXT("S"), Key, FloatValue, Branch)) << Key;
		}
		EXPECT_EQ(FloatValue, 7.0f);
	}

	TEST_F(ConfigCacheReads, UnknownFilesAndSectionsReadAsMissing)
	{
		FString Text = TEXT("kept");
		EXPECT_EQ(GConfig->FindConfigFile(TEXT("/no/such/file.ini")), nullptr);
		EXPECT_FALSE(GConfig->GetString(TEXT("S"), TEXT("Text"), Text, TEXT("/no/such/file.ini")));
		EXPECT_FALSE(GConfig->GetString(TEXT("Missing"), TEXT("Text"), Text, Branch));
		EXPECT_EQ(Text, TEXT("kept"));
	}

	// The game branch is read from the project's Config/DefaultGame.ini on first use, and again after a reload.
	TEST(ConfigCacheLoading, ReadsDefaultGameIniOfTheProjectLazily)
	{
		// The process id keeps test processes that run at the same time out of each other's
		// directory.
		const std::filesystem::path ProjectDir = std::filesystem::temp_directory_path() / ("HostConfigProject_" + std::to_string(::getpid()));
		const FString Project = FString(ProjectDir.string().c_str()) + TEXT("/");
		ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("[Loaded]\r\nKey=FromDisk\r\n"), *(Project + TEXT("Config/DefaultGame.ini"))));
		const FString OldProject = FPaths::ProjectDir();
		FPaths::SetHostProjectDir(Project);
		// Drops what was loaded from the old project; otherwise the branch could still answer from
		// it.
		GConfig->HostReload();

		FString Value;
		EXPECT_TRUE(GConfig->GetString(TEXT("Loaded"), TEXT("Key"), Value, GGameIni));
		EXPECT_EQ(Value, TEXT("FromDisk"));
		ASSERT_NE(GConfig->FindConfigFile(GGameIni), nullptr);
		// The engine branch is found although the project has no file for it.
		EXPECT_NE(GConfig->FindConfigFile(GEngineIni), nullptr);

		// Text set by hand takes the place of the file's until the next reload, which reads the
		// disk again.
		GConfig->HostSetFileText(GGameIni, TEXT("[Loaded]\nKey=FromText"));
		EXPECT_TRUE(GConfig->GetString(TEXT("Loaded"), TEXT("Key"), Value, GGameIni));
		EXPECT_EQ(Value, TEXT("FromText"));

		GConfig->HostReload();
		EXPECT_TRUE(GConfig->GetString(TEXT("Loaded"), TEXT("Key"), Value, GGameIni));
		EXPECT_EQ(Value, TEXT("FromDisk"));

		// The directory is put back before the reload, so that what is read next comes from the
		// old project and not from the one about to be deleted.
		FPaths::SetHostProjectDir(OldProject);
		GConfig->HostReload();
		std::filesystem::remove_all(ProjectDir);
	}
}
