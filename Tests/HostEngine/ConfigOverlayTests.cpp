/*
 * Loads ini lines into fixture objects and checks what each property holds afterwards, mostly
 * through its exported text. LoadFixture puts the lines under the fixture's section header, makes
 * them the whole game configuration, and runs LoadConfig on a new object; ExportOf then reads a
 * property by name. The game configuration is global, so each load replaces the text of the one
 * before. A global environment builds the class defaults from empty text first, which is what
 * makes "keeps its default" a fixed expectation.
 */
#include "HostConfigFixture.h"
#include "Misc/ConfigCacheIni.h"
#include "UObject/PropertyText.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace
{
	// The class default objects are built from an empty configuration, so a new fixture starts from its
	// constructor's values; each test then overlays its own lines.
	class ConfigOverlayEnvironment : public testing::Environment
	{
	public:
		// The text must be emptied before the GetDefault calls, because the first call for a class
		// builds its default object and would take in whatever the configuration held.
		void SetUp() override
		{
			GConfig->HostSetFileText(GGameIni, TEXT(""));
			GetDefault<UHostConfigFixture>();
			GetDefault<UHostConfigFixtureChild>();
		}
	};

	// Registered during static initialization, ahead of the test run. gtest takes ownership of the
	// environment, so it must not be deleted here; the pointer exists only to make the call
	// happen.
	const testing::Environment* const OverlayEnvironment = testing::AddGlobalTestEnvironment(new ConfigOverlayEnvironment());

	// Config sections are named after the class paths in the script package.
	template <class FixtureType>
	const char* SectionOf();
	// The general template has no body, so using a fixture class without its own section name
	// fails to link. Each header ends in a line break so that the lines can follow directly.
	template <>
	const char* SectionOf<UHostConfigFixture>() { return "[/Script/HostEngineTestTypes.HostConfigFixture]\n"; }
	template <>
	const char* SectionOf<UHostConfigFixtureChild>() { return "[/Script/HostEngineTestTypes.HostConfigFixtureChild]\n"; }

	// Lines is a C string and ends at its first zero byte, so text with zero bytes has to be set
	// in another way. The new object is not rooted and should be used before any garbage
	// collection.
	template <class FixtureType = UHostConfigFixture>
	FixtureType* LoadFixture(const char* Lines)
	{
		GConfig->HostSetFileText(GGameIni, FString(SectionOf<FixtureType>()) + Lines);
		FixtureType* Fixture = NewObject<FixtureType>();
		Fixture->LoadConfig();
		return Fixture;
	}

	// An unknown name gives a readable text instead of a null access, so a misspelled property in
	// a case shows up in the failure message.
	std::string ExportOf(const UObject* Object, const char* PropertyName)
	{
		const FProperty* Property = Object->GetClass()->FindPropertyByName(FName(PropertyName));
		return Property ? std::string(*ExportPropertyText(Property, Property->ContainerPtrToValuePtr<void>(Object))) : "<no such property>";
	}

	// One row: the lines to load, without a section header, and the one property to look at
	// afterwards.
	struct FOverlayCase
	{
		const char* Name;
		const char* Lines;
		const char* Property;
		// The property's value afterwards, in exported text form.
		const char* Expected;
	};

	// Has to stay in the namespace of FOverlayCase for gtest to find it; failures then show the
	// case name instead of raw bytes.
	void PrintTo(const FOverlayCase& Case, std::ostream* Out)
	{
		*Out << Case.Name;
	}

	class ConfigOverlay : public testing::TestWithParam<FOverlayCase>
	{
	};

	TEST_P(ConfigOverlay, SetsOrKeepsTheProperty)
	{
		EXPECT_EQ(ExportOf(LoadFixture(GetParam().Lines), GetParam().Property), GetParam().Expected);
	}

	// The caption the fixture's constructor sets, in exported form. It is shared by the cases
	// where a text is refused.
	const char* const DefaultCaption = R"(NSLOCTEXT("HostConfig", "Caption", "Default caption"))";

	// A refused value leaves the constructor's: 7 for Count, 5 for Small, 0.5 for Ratio. The
	// limits are tried one step outside the range, such as 2147483648 for int32 and 256 for a
	// byte, while 1e39 is beyond the float maximum of about 3.4e38. For arrays, 4, x, 6 gives
	// (4,6), but if no element reads, the old (1,2,3) stays; only "!" gives (). The delimiter R"~(
	// is needed where the value itself contains a parenthesis followed by a quote.
	const FOverlayCase OverlayCases[] = {
		{ "NoKeyKeepsDefault", "", "Count", "7" },
		{ "IntReplaced", "Count=42", "Count", "42" },
		{ "KeyIgnoresCase", "count=42", "Count", "42" },
		{ "ScalarTakesLastValue", "+Count=1\n+Count=2", "Count", "2" },
		{ "IntMinimum", "Count=-2147483648", "Count", "-2147483648" },
		{ "IntRejectsFraction", "Count=4.5", "Count", "7" },
		{ "IntRejectsTrailingGarbage", "Count=12abc", "Count", "7" },
		{ "IntRejectsOverflow", "Count=2147483648", "Count", "7" },
		{ "ByteMaximum", "Small=255", "Small", "255" },
		{ "ByteRejectsNegative", "Small=-1", "Small", "5" },
		{ "ByteRejectsOverflow", "Small=256", "Small", "5" },
		{ "Int64Minimum", "Big=-9223372036854775808", "Big", "-9223372036854775808" },
		{ "UInt32Maximum", "Unsigned=4294967295", "Unsigned", "4294967295" },
		{ "FloatShortestForm", "Ratio=0.1", "Ratio", "0.1" },
		{ "FloatTrailingF", "Ratio=1.5f", "Ratio", "1.5" },
		{ "FloatFromInteger", "Ratio=100", "Ratio", "100.0" },
		{ "FloatExponent", "Ratio=-2.5e3", "Ratio", "-2500.0" },
		{ "FloatRejectsTrailingGarbage", "Ratio=1.5x", "Ratio", "0.5" },
		{ "FloatRejectsNaN", "Ratio=nan", "Ratio", "0.5" },
		{ "FloatRejectsInfinity", "Ratio=-inf", "Ratio", "0.5" },
		{ "FloatRejectsOutOfRange", "Ratio=1e39", "Ratio", "0.5" },
		{ "FloatRejectsHex", "Ratio=0x10", "Ratio", "0.5" },
		{ "FloatRejectsEmpty", "Ratio=", "Ratio", "0.5" },
		{ "DoubleShortestForm", "Precise=0.1", "Precise", "0.1" },
		{ "BoolFalse", "bFlag=False", "bFlag", "False" },
		{ "BoolWordsIgnoreCase", "bFlag=off", "bFlag", "False" },
		{ "BoolRejectsOtherWords", "bFlag=nope", "bFlag", "True" },
		{ "NameBare", "Tag=Hunger", "Tag", R"("Hunger")" },
		{ "NameQuoted", R"(Tag="Two Words")", "Tag", R"("Two Words")" },
		{ "NameNone", "Tag=None", "Tag", R"("None")" },
		{ "StringQuotedWithEscapes", R"(Title="Say \"hi\" \\ bye")", "Title", R"("Say \"hi\" \\ bye")" },
		{ "StringBareKeepsEverything", "Title=a, b (c)", "Title", R"~("a, b (c)")~" },
		{ "StringRejectsUnclosedQuote", R"(Title="open)", "Title", R"("Default title")" },
		{ "StringRejectsTextAfterQuote", R"(Title="a" b)", "Title", R"("Default title")" },
		{ "TextLocalizedKeepsNamespaceKeyAndSource", R"(Caption=NSLOCTEXT("Ns", "Key", "40 °C"))", "Caption", R"(NSLOCTEXT("Ns", "Key", "40 °C"))" },
		{ "TextInvariant", R"(Caption=INVTEXT("Plain"))", "Caption", R"(INVTEXT("Plain"))" },
		{ "TextFromQuotedString", R"(Caption="Plain °")", "Caption", R"(INVTEXT("Plain °"))" },
		{ "TextFromBareString", "Caption=Just words", "Caption", R"(INVTEXT("Just words"))" },
		{ "TextRejectsLoctext", R"(Caption=LOCTEXT("Key", "Source"))", "Caption", DefaultCaption },
		{ "TextRejectsMissingArgument", R"(Caption=NSLOCTEXT("Ns", "Key"))", "Caption", DefaultCaption },
		{ "TextRejectsUnquotedArgument", R"(Caption=NSLOCTEXT(Ns, "Key", "Source"))", "Caption", DefaultCaption },
		{ "EnumShortName", "Mood=Frantic", "Mood", "Frantic" },
		{ "EnumQualifiedName", "Mood=EHostConfigMood::Restless", "Mood", "Restless" },
		{ "EnumIgnoresCase", "Mood=fRANTIC", "Mood", "Frantic" },
		{ "EnumRejectsOtherEnumPrefix", "Mood=EOther::Frantic", "Mood", "Calm" },
		{ "EnumRejectsNumbers", "Mood=2", "Mood", "Calm" },
		{ "EnumRejectsGeneratedMax", "Mood=EHostConfigMood_MAX", "Mood", "Calm" },
		{ "EnumRejectsUnknownName", "Mood=Sleepy", "Mood", "Calm" },
		{ "ArrayTakesAllValues", "+Numbers=4\n+Numbers=5", "Numbers", "(4,5)" },
		{ "ArrayPlainLineIsOneElement", "Numbers=8", "Numbers", "(8)" },
		{ "ArrayCleared", "!Numbers=ClearArray", "Numbers", "()" },
		{ "ArrayClearedThenAppended", "+Numbers=4\n!Numbers=ClearArray\n+Numbers=9", "Numbers", "(9)" },
		{ "ArraySkipsElementsThatDoNotRead", "+Numbers=4\n+Numbers=x\n+Numbers=6", "Numbers", "(4,6)" },
		{ "ArrayWithNoReadableElementKept", "+Numbers=x\n+Numbers=(1,2)", "Numbers", "(1,2,3)" },
		{ "ArrayEmptiedByRemovalKept", "+Numbers=4\n-Numbers=4", "Numbers", "(1,2,3)" },
		{ "SoftObjectPath", "Asset=/Game/Props/Crate.Crate", "Asset", R"("/Game/Props/Crate.Crate")" },
		{ "SoftObjectQuotedPath", R"(Asset="/Game/Props/Crate.Crate")", "Asset", R"("/Game/Props/Crate.Crate")" },
		{ "SoftObjectNone", "Asset=None", "Asset", "None" },
		{ "SoftObjectEmpty", "Asset=", "Asset", "None" },
		{ "SoftObjectRejectsNonPath", "Asset=Crate", "Asset", R"("/Game/Default.Default")" },
		{ "SoftClassPtr", "AssetClass=/Game/Blueprints/BP_Thing.BP_Thing_C", "AssetClass", R"("/Game/Blueprints/BP_Thing.BP_Thing_C")" },
		{ "SoftClassPathStruct", "ClassPath=/Script/HostEngineTestTypes.HostConfigFixture", "ClassPath", R"("/Script/HostEngineTestTypes.HostConfigFixture")" },
		{ "ObjectByPath", "Target=/Script/HostEngineTestTypes.HostConfigFixture", "Target", R"("/Script/HostEngineTestTypes.HostConfigFixture")" },
		{ "ObjectMissingStaysNone", "Target=/Game/Missing.Missing", "Target", "None" },
		{ "MapPairs", R"(Limits=((Hunger,3),("Thirst", 4)))", "Limits", R"((("Hunger",3),("Thirst",4)))" },
		{ "MapRejectsBadValue", "Limits=((Hunger,x))", "Limits", R"((("Base",1)))" },
		{ "SetElements", "Names=(B,C)", "Names", R"(("B","C"))" },
		{ "TransientNeverRead", "TransientCount=99", "TransientCount", "13" },
		{ "NonConfigNeverRead", "NotConfig=99", "NotConfig", "17" },
		{ "MalformedLinesSkipped", "junk\n=5\n+=6\nCount\nCount=42\n[broken", "Count", "42" },
		{ "UnknownKeysSkipped", "Bogus=1\nEntry.Count=5\nCount=42", "Count", "42" },
		{ "OtherSectionsIgnored", "[/Script/HostEngineTestTypes.Other]\nCount=42", "Count", "7" },
	};

	// Case names become test names, so they must be unique and made of letters and digits.
	INSTANTIATE_TEST_SUITE_P(Cases, ConfigOverlay, testing::ValuesIn(OverlayCases), [](const testing::TestParamInfo<FOverlayCase>& Info) { return std::string(Info.param.Name); });

	// A struct value is read onto a fresh struct and then replaces the old one, so fields not
	// named in the text fall back to the struct's defaults and not to what the constructor put in
	// Entry. The same goes for the nested Band, where only High is given.
	TEST(ConfigOverlayStruct, LeftOutFieldsKeepTheStructsOwnDefaults)
	{
		const UHostConfigFixture* Fixture = LoadFixture("Entry=(Scale=2,Band=(High=4))");
		// Comparing with a default struct keeps the test right if those defaults change.
		const FHostConfigEntry Defaults;
		EXPECT_EQ(Fixture->Entry.Scale, 2.0f);
		EXPECT_EQ(Fixture->Entry.Band.High, 4.0f);
		EXPECT_EQ(Fixture->Entry.Band.Low, Defaults.Band.Low);
		EXPECT_EQ(Fixture->Entry.Count, Defaults.Count) << "the constructor's 30 is replaced by the struct default";
		EXPECT_EQ(Fixture->Entry.Name, Defaults.Name);
		EXPECT_EQ(Fixture->Entry.Tint, Defaults.Tint);
		EXPECT_EQ(Fixture->Entry.Mood, Defaults.Mood);
	}

	TEST(ConfigOverlayStruct, ReadsEveryFieldKind)
	{
		// The two literals join into one ini line. The blanks after brackets and commas are part
		// of the test, as they must not end up in names or values.
		const UHostConfigFixture* Fixture = LoadFixture(
			R"(Entry=( Name="Water Skin", Label=NSLOCTEXT("PellmoorNeeds", "Skin", "Wärme 5 °"), Count=-4, Scale=0.5, bEnabled=False, )"
			R"(Mood=Frantic, Tint=(R=1,G=0.5,B=0,A=1), Band=(High=2), Tags=(Wet,"Cold"), Bands=((Low=0.1),(High=0.9)) ))");
		const FHostConfigEntry& Entry = Fixture->Entry;
		EXPECT_EQ(Entry.Name, FName(TEXT("Water Skin")));
		EXPECT_EQ(FTextInspector::GetNamespace(Entry.Label).Get(FString()), TEXT("PellmoorNeeds"));
		EXPECT_EQ(FTextInspector::GetKey(Entry.Label).Get(FString()), TEXT("Skin"));
		// Compares the bytes exactly, whereas FString equality would ignore case.
		EXPECT_STREQ(*Entry.Label.ToString(), "Wärme 5 °");
		EXPECT_EQ(Entry.Count, -4);
		EXPECT_EQ(Entry.Scale, 0.5f);
		EXPECT_FALSE(Entry.bEnabled);
		EXPECT_EQ(Entry.Mood, EHostConfigMood::Frantic);
		EXPECT_EQ(Entry.Tint, FLinearColor(1.0f, 0.5f, 0.0f, 1.0f));
		// Band names only High, so Low has its struct default of 0.25.
		EXPECT_EQ(Entry.Band.Low, 0.25f);
		EXPECT_EQ(Entry.Band.High, 2.0f);
		EXPECT_EQ(Entry.Tags, TArray<FName>({ TEXT("Wet"), TEXT("Cold") }));
		ASSERT_EQ(Entry.Bands.Num(), 2);
		EXPECT_EQ(Entry.Bands[0].Low, 0.1f);
		// Elements fill their gaps one by one: the first gives only Low and gets High 0.75, the
		// second gives only High and gets Low 0.25.
		EXPECT_EQ(Entry.Bands[0].High, 0.75f);
		EXPECT_EQ(Entry.Bands[1].Low, 0.25f);
		EXPECT_EQ(Entry.Bands[1].High, 0.9f);
	}

	TEST(ConfigOverlayStruct, StructArrayIsReplacedWholeAndUnknownFieldsAreSkipped)
	{
		// The line break inside the literal separates two ini lines. Skipping Unknown means
		// counting nested brackets while ignoring those inside quotes; if "),(" were taken as
		// structure, the Count=2 behind it would be lost.
		const UHostConfigFixture* Fixture = LoadFixture(R"(+Entries=(Name=A)
+Entries=(Name=B, Unknown=(1,"),(",(x)), Other="a,b", Count=2))");
		ASSERT_EQ(Fixture->Entries.Num(), 2);
		EXPECT_EQ(Fixture->Entries[0].Name, FName(TEXT("A")));
		// The first element names no Count, so it has the struct default of 3.
		EXPECT_EQ(Fixture->Entries[0].Count, 3);
		EXPECT_EQ(Fixture->Entries[1].Name, FName(TEXT("B")));
		EXPECT_EQ(Fixture->Entries[1].Count, 2);
	}

	// Several texts hold a good Count=9 before or around the broken part. A reader that wrote
	// fields as it went would leave 9, and one that reset the struct first would leave 3; the
	// expected 30 shows that Entry was not touched.
	TEST(ConfigOverlayStruct, BrokenStructTextKeepsTheWholeValue)
	{
		const char* const BrokenTexts[] = {
			"Entry=(Count=9,Scale=abc)",
			"Entry=(Count=9",
			"Entry=Count=9",
			"Entry=(Count=9))",
			"Entry=(Count=9)x",
			"Entry=(Count=(9))",
			"Entry=(=9)",
			"Entry=(Count 9)",
			"Entry=(Tags=(a,(b)))",
			"Entry=(Bands=((Low=x)))",
			"Entry=(Mood=Sleepy)",
			"Entry=(Unknown=(unbalanced)",
			"Entry=(Unknown=\"unclosed)",
		};
		for (const char* Text : BrokenTexts)
		{
			const UHostConfigFixture* Fixture = LoadFixture(Text);
			EXPECT_EQ(Fixture->Entry.Count, 30) << Text;
			EXPECT_EQ(Fixture->Entry.Name, FName(TEXT("ConstructedEntry"))) << Text;
		}
	}

	TEST(ConfigOverlayStruct, EmptyStructTextGivesTheStructDefaults)
	{
		// Empty brackets are a valid value with no fields named, so the constructor's 30 gives way
		// to the struct's 3.
		EXPECT_EQ(LoadFixture("Entry=()")->Entry.Count, 3);
		// Blanks around names and values and a comma after the last field are accepted.
		EXPECT_EQ(LoadFixture("Entry=( Count = 9 , )")->Entry.Count, 9);
	}

	// Count is declared in the parent class, yet it is read from the section named after the
	// child, which is the only one in the text.
	TEST(ConfigOverlayClass, SubclassReadsInheritedPropertiesFromItsOwnSection)
	{
		const UHostConfigFixtureChild* Child = LoadFixture<UHostConfigFixtureChild>("Count=5\nChildValue=2");
		EXPECT_EQ(Child->Count, 5);
		EXPECT_EQ(Child->ChildValue, 2);
	}

	// A zero byte would end a name early, so a name or path that holds one reads as broken, as does a name past the
	// engine's length limit; each line below leaves its property at the default.
	TEST(ConfigOverlayClass, ZeroBytesAndOverlongNamesAreRefused)
	{
		const std::string Section = SectionOf<UHostConfigFixture>();
		// NAME_SIZE characters make the shortest name that is refused; the last check shows that
		// one character fewer still reads.
		const std::string Overlong(NAME_SIZE, 'n');
		struct FRefusedCase
		{
			// Held as std::string with a length given by hand, because building it from a plain
			// literal would stop at the first zero byte: "Tag=A\0B" is 7 bytes, not 5.
			std::string Line;
			const char* Property;
			// Null means the expected text is taken from a fixture loaded without any lines, which
			// spares writing out a whole struct or map.
			const char* Default;
		};
		const FRefusedCase Cases[] = {
			{ std::string("Tag=A\0B", 7), "Tag", R"("Default")" },
			{ std::string("Tag=\"A\0B\"", 9), "Tag", R"("Default")" },
			{ "Tag=" + Overlong, "Tag", R"("Default")" },
			{ std::string("Asset=/Game/A\0B.C", 18), "Asset", R"("/Game/Default.Default")" },
			{ std::string("Asset=/Game/A.A:Sub\0", 21), "Asset", R"("/Game/Default.Default")" },
			{ std::string("ClassPath=/Script/Engine\0.Actor", 32), "ClassPath", "None" },
			{ std::string("Entry=(Name=\"A\0\",Count=9)", 26), "Entry", nullptr },
			{ std::string("Limits=((K\0,5))", 16), "Limits", nullptr },
		};
		const UHostConfigFixture* Defaults = LoadFixture("");
		for (const FRefusedCase& Case : Cases)
		{
			const std::string Text = Section + Case.Line;
			// The length is passed along so that the zero bytes reach the parser; LoadFixture
			// would cut the text at the first one.
			GConfig->HostSetFileText(GGameIni, FString((int32)Text.size(), Text.data()));
			UHostConfigFixture* Fixture = NewObject<UHostConfigFixture>();
			Fixture->LoadConfig();
			const std::string Expected = Case.Default ? std::string(Case.Default) : ExportOf(Defaults, Case.Property);
			EXPECT_EQ(ExportOf(Fixture, Case.Property), Expected) << Case.Property << " from a line of " << Case.Line.size() << " bytes";
		}
		EXPECT_EQ(ExportOf(LoadFixture(("Tag=" + Overlong.substr(1)).c_str()), "Tag"), "\"" + Overlong.substr(1) + "\"");
	}

	// Whatever a value exports to reads back to the same value, for every config property.
	TEST(ConfigOverlayClass, ExportedTextReadsBack)
	{
		// Each line break in the literal ends an ini line, and Title holds a real tab besides
		// escaped quotes and backslashes. The values differ from the defaults, so an import that
		// did nothing would be noticed.
		const UHostConfigFixture* Source = LoadFixture(R"(bFlag=False
Count=-12
Ratio=0.3
Precise=1e-9
Tag="With Space"
Title="Quote \" and \\ and tab	end"
Caption=NSLOCTEXT("Ns", "Key", "Line \"one\"")
Mood=Restless
Entry=(Label=INVTEXT("inv"),Tags=(a,b),Bands=((Low=-1)))
+Entries=(Name=Solo,Tint=(R=0.1,G=0.2,B=0.3,A=0.4))
Asset=/Game/A.A
AssetClass=/Game/B.B_C
Limits=((K,5))
Names=(X,Y))");
		// LoadConfig is not called on this object, so it gets the source's values only through the
		// import below.
		UHostConfigFixture* Target = NewObject<UHostConfigFixture>();
		for (TFieldIterator<FProperty> It(UHostConfigFixture::StaticClass()); It; ++It)
		{
			// The other properties are not filled from the configuration, so both objects would
			// hold the same defaults and the check would prove nothing.
			if (!It->HasAnyPropertyFlags(CPF_Config))
			{
				continue;
			}
			const FString Exported = ExportPropertyText(*It, It->ContainerPtrToValuePtr<void>(Source));
			EXPECT_TRUE(ImportPropertyText(*It, Exported, It->ContainerPtrToValuePtr<void>(Target))) << *It->GetName() << ": " << *Exported;
			// Comparing the exported text again works for every kind of property without a
			// comparison of its own for each type.
			EXPECT_EQ(ExportPropertyText(*It, It->ContainerPtrToValuePtr<void>(Target)), Exported) << *It->GetName();
		}
	}
}
