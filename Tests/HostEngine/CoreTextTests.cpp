/*
 * Checks what a text remembers about its origin, how patterns are filled in and how numbers are
 * written out. Localised texts carry a namespace and a key, while texts made from plain strings or
 * by formatting do not. Most checks compare the final display string. The later tests send
 * non-ASCII symbols through texts and files, and make many texts in turn to show that they do not
 * disturb each other.
 */
#include "CoreMinimal.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

#include <gtest/gtest.h>

// LOCTEXT takes its namespace from this macro, so it must be defined before the first use. It is
// undefined again once the tests that need it are done.
#define LOCTEXT_NAMESPACE "CoreTextTests"

TEST(CoreText, LocalisedTextsKeepTheirIdentity)
{
	const FText Text = NSLOCTEXT("PellmoorNeeds", "NeedValue", "{0}{1}");
	// Asserted rather than expected, because GetValue on the next line needs a value to be set.
	ASSERT_TRUE(FTextInspector::GetNamespace(Text).IsSet());
	EXPECT_EQ(FTextInspector::GetNamespace(Text).GetValue(), FString(TEXT("PellmoorNeeds")));
	EXPECT_EQ(FTextInspector::GetKey(Text).GetValue(), FString(TEXT("NeedValue")));
	EXPECT_EQ(*FTextInspector::GetSourceString(Text), FString(TEXT("{0}{1}")));
	EXPECT_EQ(Text.ToString(), FString(TEXT("{0}{1}")));
	EXPECT_FALSE(Text.IsCultureInvariant());
	EXPECT_FALSE(Text.IsTransient());

	const FText Local = LOCTEXT("Greeting", "Hello");
	EXPECT_EQ(FTextInspector::GetNamespace(Local).GetValue(), FString(TEXT("CoreTextTests")));
	EXPECT_EQ(FTextInspector::GetKey(Local).GetValue(), FString(TEXT("Greeting")));
	// IdenticalTo compares identity, so the same words made by FromString do not match. EqualTo
	// compares the displayed words and respects case.
	EXPECT_TRUE(Local.IdenticalTo(LOCTEXT("Greeting", "Hello")));
	EXPECT_FALSE(Local.IdenticalTo(FText::FromString(TEXT("Hello"))));
	EXPECT_TRUE(Local.EqualTo(FText::FromString(TEXT("Hello"))));
	EXPECT_FALSE(Local.EqualTo(FText::FromString(TEXT("hello"))));
	EXPECT_TRUE(Local.EqualToCaseIgnored(FText::FromString(TEXT("hello"))));

	// A text made from a plain string has neither namespace nor key and counts as
	// culture-invariant.
	const FText Plain = FText::FromString(TEXT("Plain"));
	EXPECT_FALSE(FTextInspector::GetNamespace(Plain).IsSet());
	EXPECT_FALSE(FTextInspector::GetKey(Plain).IsSet());
	EXPECT_TRUE(Plain.IsCultureInvariant());
	EXPECT_TRUE(INVTEXT("Invariant").IsCultureInvariant());
	EXPECT_EQ(FText::FromName(FName(TEXT("CoreTextTests_Name"))).ToString(), FString(TEXT("CoreTextTests_Name")));

	EXPECT_TRUE(FText().IsEmpty());
	EXPECT_TRUE(FText::GetEmpty().IdenticalTo(FText()));
	EXPECT_TRUE(FText::FromString(TEXT(" \t")).IsEmptyOrWhitespace());
}

TEST(CoreText, Format)
{
	const FText Pattern = NSLOCTEXT("PellmoorNeeds", "TimeMinutes", "{0}:{1}");
	FNumberFormattingOptions TwoDigits;
	// Applies only to the argument formatted with it: 7 becomes 07 while the 3 stays a single
	// digit, giving 3:07.
	TwoDigits.MinimumIntegralDigits = 2;
	const FText Result = FText::Format(Pattern, FText::AsNumber(3), FText::AsNumber(7, &TwoDigits));
	EXPECT_EQ(Result.ToString(), FString(TEXT("3:07")));
	// The formatted result is a new, transient text. It does not inherit the key of its pattern.
	EXPECT_TRUE(Result.IsTransient());
	EXPECT_FALSE(FTextInspector::GetKey(Result).IsSet());

	FFormatOrderedArguments Ordered;
	Ordered.Add(FText::FromString(TEXT("Sleep")));
	Ordered.Add(8);
	EXPECT_EQ(FText::Format(NSLOCTEXT("PellmoorNeeds", "SleepPrompt", "{0} ({1} h)"), Ordered).ToString(), FString(TEXT("Sleep (8 h)")));

	struct FCase
	{
		const TCHAR* Pattern;
		const TCHAR* Expected;
	};
	// Placeholders may come in any order and repeat. One that cannot be filled stays as written:
	// index 2 with just two arguments, a name in an ordered call, or an unclosed brace. A backtick
	// makes the next brace or backtick literal.
	const FCase Cases[] = {
		{TEXT("{1} before {0}"), TEXT("second before first")},
		{TEXT("{0}{0}"), TEXT("firstfirst")},
		{TEXT("missing {2} stays"), TEXT("missing {2} stays")},
		{TEXT("escaped `{0`} and ``"), TEXT("escaped {0} and `")},
		{TEXT("unclosed {0"), TEXT("unclosed {0")},
		{TEXT("{Name} is not ordered"), TEXT("{Name} is not ordered")},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(FText::Format(FText::FromString(Case.Pattern), FText::FromString(TEXT("first")), FText::FromString(TEXT("second"))).ToString(), FString(Case.Expected)) << Case.Pattern;
	}

	FFormatNamedArguments Named;
	Named.Add(TEXT("Need"), FText::FromString(TEXT("Hunger")));
	// Numbers passed as arguments get the default number format, so 1234 appears as 1,234. No
	// argument is called Other, so that placeholder stays in the output.
	Named.Add(TEXT("Value"), 1234);
	EXPECT_EQ(FText::Format(FText::FromString(TEXT("{Need}: {Value} {Other}")), Named).ToString(), FString(TEXT("Hunger: 1,234 {Other}")));
	// Takes names and values in alternation, so each name must be followed by its value.
	EXPECT_EQ(FText::FormatNamed(FText::FromString(TEXT("{A}/{B}")), TEXT("A"), 1, TEXT("B"), 2.5f).ToString(), FString(TEXT("1/2.5")));
}

TEST(CoreText, NumberFormatting)
{
	struct FCase
	{
		FText Actual;
		const TCHAR* Expected;
	};
	FNumberFormattingOptions NoGrouping;
	NoGrouping.SetUseGrouping(false);
	FNumberFormattingOptions TwoDigits;
	TwoDigits.SetMinimumIntegralDigits(2);
	FNumberFormattingOptions Fixed;
	// The setters return the options object, which allows chaining.
	Fixed.SetMinimumFractionalDigits(2).SetMaximumFractionalDigits(2);
	FNumberFormattingOptions NoFraction;
	NoFraction.SetMaximumFractionalDigits(0);
	FNumberFormattingOptions Truncated;
	// Limits the integral part to its lowest two digits, so 1234 becomes 34.
	Truncated.SetMaximumIntegralDigits(2).SetUseGrouping(false);
	FNumberFormattingOptions Signed;
	Signed.SetAlwaysSign(true);

	// The numbers are formatted while this table is built, so the options above must be complete
	// by then. By default there are at most three fractional digits and thousands are grouped:
	// 1234.5678 gives 1,234.568. Ties go to the even digit, so 0.5 gives 0, 1.5 and 2.5 both give
	// 2, and 0.0625 gives 0.062. A negative value that rounds to zero drops its sign. The two
	// 64-bit limits catch a detour through a narrower type or a plain negation, since MIN_int64
	// has no positive counterpart.
	const FCase Cases[] = {
		{FText::AsNumber(0), TEXT("0")},
		{FText::AsNumber(999), TEXT("999")},
		{FText::AsNumber(1234), TEXT("1,234")},
		{FText::AsNumber(-1234567), TEXT("-1,234,567")},
		{FText::AsNumber(MIN_int64), TEXT("-9,223,372,036,854,775,808")},
		{FText::AsNumber(MAX_uint64), TEXT("18,446,744,073,709,551,615")},
		{FText::AsNumber(1e15), TEXT("1,000,000,000,000,000")},
		{FText::AsNumber(1234, &NoGrouping), TEXT("1234")},
		{FText::AsNumber(5, &TwoDigits), TEXT("05")},
		{FText::AsNumber(59, &TwoDigits), TEXT("59")},
		{FText::AsNumber(123, &TwoDigits), TEXT("123")},
		{FText::AsNumber(1234, &Truncated), TEXT("34")},
		{FText::AsNumber(5, &Signed), TEXT("+5")},
		{FText::AsNumber(1.5f), TEXT("1.5")},
		{FText::AsNumber(1234.5678), TEXT("1,234.568")},
		{FText::AsNumber(0.0001), TEXT("0")},
		{FText::AsNumber(-0.0001), TEXT("0")},
		{FText::AsNumber(3.0, &Fixed), TEXT("3.00")},
		{FText::AsNumber(7, &Fixed), TEXT("7.00")},
		{FText::AsNumber(0.5, &NoFraction), TEXT("0")},
		{FText::AsNumber(1.5, &NoFraction), TEXT("2")},
		{FText::AsNumber(2.5, &NoFraction), TEXT("2")},
		{FText::AsNumber(-2.5, &NoFraction), TEXT("-2")},
		{FText::AsNumber(0.0625), TEXT("0.062")},
		{FText::AsPercent(0.25f), TEXT("25%")},
		{FText::AsNumber(std::numeric_limits<double>::quiet_NaN()), TEXT("NaN")},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Case.Actual.ToString(), FString(Case.Expected));
	}
}

TEST(CoreText, Utf8SurvivesEveryPath)
{
	const FString Symbols(TEXT("Warm 21°C ✓"));
	EXPECT_EQ(FText::FromString(Symbols).ToString(), Symbols);
	EXPECT_EQ(FText::AsCultureInvariant(Symbols).ToString(), Symbols);
	EXPECT_EQ(NSLOCTEXT("PellmoorNeeds", "Check", "Warm 21°C ✓").ToString(), Symbols);
	EXPECT_EQ(FText::Format(FText::FromString(TEXT("{0}°C {1}")), 21, FText::FromString(TEXT("✓"))).ToString(), FString(TEXT("21°C ✓")));
	EXPECT_EQ(FText::FromString(Symbols).ToUpper().ToString(), FString(TEXT("WARM 21°C ✓")));

	const FString Path = FPaths::Combine(FString(testing::TempDir().c_str()), TEXT("CoreTextTests"), TEXT("Symbols.txt"));
	ASSERT_TRUE(FFileHelper::SaveStringToFile(Symbols, *Path));
	FString Loaded;
	ASSERT_TRUE(FFileHelper::LoadFileToString(Loaded, *Path));
	EXPECT_TRUE(Loaded.Equals(Symbols, ESearchCase::CaseSensitive));
	// The loader is not told which encoding was used, so it has to work that out from the file
	// itself. Both forms must give back the same string.
	for (const FFileHelper::EEncodingOptions Encoding : {FFileHelper::EEncodingOptions::ForceUTF8, FFileHelper::EEncodingOptions::ForceUnicode})
	{
		ASSERT_TRUE(FFileHelper::SaveStringToFile(Symbols, *Path, Encoding));
		ASSERT_TRUE(FFileHelper::LoadFileToString(Loaded, *Path));
		EXPECT_TRUE(Loaded.Equals(Symbols, ESearchCase::CaseSensitive)) << *Loaded;
	}
	IFileManager::Get().Delete(*Path);
}

#undef LOCTEXT_NAMESPACE

TEST(CoreText, TextsMadeInTheStorageOfTextsThatAreGoneKeepTheirOwnStrings)
{
	// Stays alive through all the churn below and is read at the end, which would reveal its
	// string being overwritten by a later text.
	const FText Kept = FText::Format(FText::FromString(TEXT("{0} kept")), FText::AsNumber(1));
	TArray<FText> Made;
	for (int32 Round = 0; Round < 3; ++Round)
	{
		// Destroys the previous round's texts, so the next 300 may be built in the storage just
		// given up.
		Made.Reset();
		for (int32 Index = 0; Index < 300; ++Index)
		{
			Made.Add(FText::Format(FText::FromString(TEXT("{0}/{1}")), FText::AsNumber(Index), Round));
		}
	}
	EXPECT_EQ(Kept.ToString(), FString(TEXT("1 kept")));
	for (int32 Index = 0; Index < Made.Num(); ++Index)
	{
		// Just the last round survives, hence the 2 in every string. Indices stay below 1,000, so
		// grouping adds no comma and %d matches.
		ASSERT_EQ(Made[Index].ToString(), FString::Printf(TEXT("%d/2"), Index));
	}
}
