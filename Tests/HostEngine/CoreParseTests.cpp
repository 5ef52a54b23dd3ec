/*
 * Pins how command-line text is read: bare switches, Key=Value pairs, quoted tokens and the
 * process-wide command line. The two stream tests work on literals and share nothing. The last
 * test replaces the global command line, so it has to put the old one back before it ends.
 */
#include "CoreMinimal.h"
#include "Misc/CommandLine.h"
#include "Misc/Parse.h"

#include <gtest/gtest.h>

TEST(CoreParse, ParamTable)
{
	struct FCase
	{
		const TCHAR* Stream;
		bool bExpected;
	};
	// A switch matches as a whole token, ignoring case, with one leading - or / at the token
	// start. So "-PellmoorCleaner", "-PellmoorClean=1" and a switch inside quotes do not count.
	const FCase Cases[] = {
		{TEXT("-PellmoorClean"), true},
		{TEXT("-pellmoorclean"), true},
		{TEXT("/PellmoorClean"), true},
		{TEXT("Map -Windowed -PellmoorClean"), true},
		{TEXT("-PellmoorClean -log"), true},
		{TEXT("Map\t-PellmoorClean\n"), true},
		{TEXT("-PellmoorClean=1"), false},
		{TEXT("-PellmoorCleaner"), false},
		{TEXT("foo-PellmoorClean"), false},
		{TEXT("--PellmoorClean"), false},
		{TEXT("PellmoorClean"), false},
		{TEXT("-Pellmoor"), false},
		{TEXT("\"-PellmoorClean\""), false},
		{TEXT("-Other=\"x -PellmoorClean\""), false},
		{TEXT(""), false},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(FParse::Param(Case.Stream, TEXT("PellmoorClean")), Case.bExpected) << Case.Stream;
	}
	EXPECT_FALSE(FParse::Param(nullptr, TEXT("PellmoorClean")));
}

TEST(CoreParse, Values)
{
	const TCHAR* Stream = TEXT("-Slot=Profile_2 -Scale=0.5 -Count=12 -Title=\"Long Name\" -List=a,b -Flag=True");
	FString Text;
	EXPECT_TRUE(FParse::Value(Stream, TEXT("Slot="), Text));
	EXPECT_EQ(Text, FString(TEXT("Profile_2")));
	EXPECT_TRUE(FParse::Value(Stream, TEXT("title="), Text));
	EXPECT_EQ(Text, FString(TEXT("Long Name")));
	// An unquoted value ends at a comma by default, so a,b reads as a. The trailing false below
	// turns that off.
	EXPECT_TRUE(FParse::Value(Stream, TEXT("List="), Text));
	EXPECT_EQ(Text, FString(TEXT("a")));
	EXPECT_TRUE(FParse::Value(Stream, TEXT("List="), Text, false));
	EXPECT_EQ(Text, FString(TEXT("a,b")));
	EXPECT_FALSE(FParse::Value(Stream, TEXT("Missing="), Text));

	float Scale = 0.0f;
	EXPECT_TRUE(FParse::Value(Stream, TEXT("Scale="), Scale));
	EXPECT_FLOAT_EQ(Scale, 0.5f);
	int32 Count = 0;
	EXPECT_TRUE(FParse::Value(Stream, TEXT("Count="), Count));
	EXPECT_EQ(Count, 12);
	bool bFlag = false;
	EXPECT_TRUE(FParse::Bool(Stream, TEXT("Flag="), bFlag));
	EXPECT_TRUE(bFlag);

	// Token moves Cursor past what it read, so these three calls depend on their order.
	const TCHAR* Cursor = TEXT("  first \"second token\" third");
	EXPECT_EQ(FParse::Token(Cursor, false), FString(TEXT("first")));
	EXPECT_EQ(FParse::Token(Cursor, false), FString(TEXT("second token")));
	EXPECT_EQ(FParse::Token(Cursor, false), FString(TEXT("third")));
}

TEST(CoreParse, CommandLine)
{
	// Copied into an FString before Set replaces the text that Get points to.
	const FString Saved = FCommandLine::Get();
	FCommandLine::Set(TEXT("Demo -PellmoorClean"));
	EXPECT_TRUE(FParse::Param(FCommandLine::Get(), TEXT("PellmoorClean")));
	FCommandLine::Append(TEXT(" -Extra"));
	EXPECT_EQ(FString(FCommandLine::Get()), FString(TEXT("Demo -PellmoorClean -Extra")));
	FCommandLine::Set(*Saved);
}
