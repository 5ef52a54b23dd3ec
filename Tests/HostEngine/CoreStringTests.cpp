/*
 * Pins the string behaviour that other code relies on: which operations ignore case, how slicing
 * treats out-of-range counts, how numbers turn into text and back, and how UTF-8 bytes pass
 * through. The tests are independent and hold no shared state. The case and float checks run from
 * tables, whose failure messages name the row.
 */
#include "CoreMinimal.h"

#include <gtest/gtest.h>

TEST(CoreString, CaseRules)
{
	const FString Name(TEXT("PellmoorNeeds"));
	struct FCase
	{
		const char* Name;
		bool Actual;
		bool Expected;
	};
	// The comparisons run while the table is built, so each row already holds a plain result.
	// Operators, StartsWith, EndsWith and Contains ignore case unless told otherwise, whereas
	// Equals is strict by default. An empty prefix counts as no match.
	const FCase Cases[] = {
		{"== ignores case", Name == FString(TEXT("pellmoorneeds")), true},
		{"== with TCHAR* ignores case", Name == TEXT("PELLMOORNEEDS"), true},
		{"!= ignores case", Name != TEXT("pellmoorNEEDS"), false},
		{"Equals is case-sensitive by default", Name.Equals(TEXT("pellmoorneeds")), false},
		{"Equals IgnoreCase", Name.Equals(TEXT("pellmoorneeds"), ESearchCase::IgnoreCase), true},
		{"StartsWith ignores case by default", Name.StartsWith(TEXT("pell")), true},
		{"StartsWith CaseSensitive", Name.StartsWith(TEXT("pell"), ESearchCase::CaseSensitive), false},
		{"StartsWith empty prefix", Name.StartsWith(TEXT("")), false},
		{"EndsWith ignores case by default", Name.EndsWith(TEXT("NEEDS")), true},
		{"EndsWith CaseSensitive", Name.EndsWith(TEXT("NEEDS"), ESearchCase::CaseSensitive), false},
		{"Contains ignores case by default", Name.Contains(TEXT("MOOR")), true},
		{"Contains CaseSensitive", Name.Contains(TEXT("MOOR"), ESearchCase::CaseSensitive), false},
		{"< ignores case", FString(TEXT("apple")) < FString(TEXT("Banana")), true},
		{"MatchesWildcard", Name.MatchesWildcard(TEXT("pell*ne?ds")), true},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Case.Actual, Case.Expected) << Case.Name;
	}
	// "Pellmoor" fills indices 0 to 7, so the match starts at 8.
	EXPECT_EQ(Name.Find(TEXT("NEEDS")), 8);
	EXPECT_EQ(Name.Find(TEXT("NEEDS"), ESearchCase::CaseSensitive), INDEX_NONE);
	EXPECT_EQ(FString(TEXT("a.b.c")).Find(TEXT("."), ESearchCase::IgnoreCase, ESearchDir::FromEnd), 3);
	// Strings that compare equal must hash equal. As == ignores case, a case-sensitive hash would
	// make map lookups miss equal keys.
	EXPECT_EQ(GetTypeHash(FString(TEXT("Hunger"))), GetTypeHash(FString(TEXT("HUNGER"))));
}

TEST(CoreString, Slicing)
{
	const FString Text(TEXT("Campfire"));
	EXPECT_EQ(Text.Left(4), FString(TEXT("Camp")));
	// Counts beyond either end are clamped: 40 gives the whole string and -1 gives an empty one.
	EXPECT_EQ(Text.Left(40), Text);
	EXPECT_EQ(Text.Left(-1), FString());
	EXPECT_EQ(Text.Right(4), FString(TEXT("fire")));
	EXPECT_EQ(Text.RightChop(4), FString(TEXT("fire")));
	EXPECT_EQ(Text.RightChop(99), FString());
	EXPECT_EQ(Text.LeftChop(4), FString(TEXT("Camp")));
	EXPECT_EQ(Text.Mid(2, 3), FString(TEXT("mpf")));
	// The range runs from -2 up to 2, and only indices 0 and 1 exist, so the result is "Ca" rather
	// than four characters.
	EXPECT_EQ(Text.Mid(-2, 4), FString(TEXT("Ca")));
	EXPECT_EQ(Text.Mid(6), FString(TEXT("re")));
	EXPECT_EQ(FString(TEXT("  padded\t\n")).TrimStartAndEnd(), FString(TEXT("padded")));
	EXPECT_EQ(FString(TEXT("\"quoted\"")).TrimQuotes(), FString(TEXT("quoted")));

	FString Left;
	FString Right;
	// Split cuts at a single separator, the first by default. Searching from the end cuts at the
	// last one, which moves "=Value" to the left side.
	EXPECT_TRUE(FString(TEXT("Key=Value=More")).Split(TEXT("="), &Left, &Right));
	EXPECT_EQ(Left, FString(TEXT("Key")));
	EXPECT_EQ(Right, FString(TEXT("Value=More")));
	EXPECT_TRUE(FString(TEXT("Key=Value=More")).Split(TEXT("="), &Left, &Right, ESearchCase::IgnoreCase, ESearchDir::FromEnd));
	EXPECT_EQ(Left, FString(TEXT("Key=Value")));
	EXPECT_FALSE(FString(TEXT("NoSeparator")).Split(TEXT("="), &Left, &Right));

	TArray<FString> Parts;
	// With culling on, only a and b remain. With it off, the gap between the commas and the one
	// after the last comma count as well, making 4.
	EXPECT_EQ(FString(TEXT("a,,b,")).ParseIntoArray(Parts, TEXT(","), true), 2);
	EXPECT_EQ(Parts, (TArray<FString>{TEXT("a"), TEXT("b")}));
	EXPECT_EQ(FString(TEXT("a,,b,")).ParseIntoArray(Parts, TEXT(","), false), 4);
	// A run of whitespace acts as one separator, and blanks at the ends add no empty parts.
	EXPECT_EQ(FString(TEXT(" one  two\tthree\n")).ParseIntoArrayWS(Parts), 3);
	EXPECT_EQ(Parts.Last(), FString(TEXT("three")));

	EXPECT_EQ(FString(TEXT("Cold COLD cold")).Replace(TEXT("cold"), TEXT("warm")), FString(TEXT("warm warm warm")));
	EXPECT_EQ(FString(TEXT("Cold COLD cold")).Replace(TEXT("cold"), TEXT("warm"), ESearchCase::CaseSensitive), FString(TEXT("Cold COLD warm")));
	EXPECT_EQ(FString(TEXT("Path")) / TEXT("To") / FString(TEXT("File.txt")), FString(TEXT("Path/To/File.txt")));
}

TEST(CoreString, NumbersAndPrintf)
{
	struct FCase
	{
		double Value;
		int32 MinFractionalDigits;
		const TCHAR* Expected;
	};
	// The digit count is a minimum: 1.5 with 3 is padded to 1.500, while 2.25 with 1 keeps both
	// digits. Negative zero loses its sign, and 0.1f must print as 0.1 even though widening it to
	// double exposes its rounding error.
	const FCase SanitizeCases[] = {
		{1.0, 1, TEXT("1.0")},
		{0.5, 1, TEXT("0.5")},
		{2.25, 1, TEXT("2.25")},
		{100.0, 0, TEXT("100")},
		{-0.0, 1, TEXT("0.0")},
		{-3.125, 1, TEXT("-3.125")},
		{0.1f, 1, TEXT("0.1")},
		{1.5, 3, TEXT("1.500")},
	};
	for (const FCase& Case : SanitizeCases)
	{
		EXPECT_EQ(FString::SanitizeFloat(Case.Value, Case.MinFractionalDigits), FString(Case.Expected)) << Case.Value;
	}
	EXPECT_EQ(FString::Printf(TEXT("%s=%d (%.2f) %lld %u"), TEXT("Hunger"), 42, 3.14159, 1234567890123LL, 7u), FString(TEXT("Hunger=42 (3.14) 1234567890123 7")));
	EXPECT_EQ(FString::FromInt(-12), FString(TEXT("-12")));
	EXPECT_EQ(LexToString(true), FString(TEXT("true")));
	EXPECT_EQ(LexToString(2.5f), FString(TEXT("2.5")));
	// Atoi stops at the first character that is not a digit. LexTryParseString below accepts
	// blanks around the number but rejects trailing text such as the x in 1.25x.
	EXPECT_EQ(FCString::Atoi(TEXT("17abc")), 17);
	EXPECT_FLOAT_EQ(FCString::Atof(TEXT("2.5")), 2.5f);
	float Parsed = 0.0f;
	EXPECT_TRUE(LexTryParseString(Parsed, TEXT(" 1.25 ")));
	EXPECT_FLOAT_EQ(Parsed, 1.25f);
	EXPECT_FALSE(LexTryParseString(Parsed, TEXT("1.25x")));
	FString Appended(TEXT("Total:"));
	Appended.Appendf(TEXT(" %d"), 3);
	EXPECT_EQ(Appended, FString(TEXT("Total: 3")));
}

TEST(CoreString, Utf8PassesThrough)
{
	const FString Degrees(TEXT("21 °C ✓"));
	EXPECT_EQ(Degrees.ToUpper(), FString(TEXT("21 °C ✓")));
	// Compared with strict Equals, because == ignores case and would pass even if ToLower did
	// nothing.
	EXPECT_TRUE(Degrees.ToLower().Equals(TEXT("21 °c ✓"), ESearchCase::CaseSensitive));
	// Len counts bytes, not visible characters: ° takes 2 and ✓ takes 3, so with the five ASCII
	// characters the total is 10.
	EXPECT_EQ(Degrees.Len(), 10);
	EXPECT_TRUE(Degrees.EndsWith(TEXT("✓")));
	EXPECT_EQ(FString::Printf(TEXT("%s"), *Degrees), Degrees);
}
