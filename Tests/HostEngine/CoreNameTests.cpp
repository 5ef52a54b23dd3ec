/*
 * Tests how FName maps text to names: case-insensitive identity with the first spelling kept,
 * lookup without adding, the None name, number suffixes and the length limit. Registered names
 * last for the whole process, so these tests share one table and use a common prefix to keep their
 * texts apart from others.
 */
#include "CoreMinimal.h"

#include <gtest/gtest.h>

TEST(CoreName, CaseInsensitiveWithFirstSpelling)
{
	const FName First(TEXT("CoreNameTest_MixedCase"));
	const FName Second(TEXT("corenametest_mixedcase"));
	const FName Third(TEXT("CORENAMETEST_MIXEDCASE"));
	EXPECT_EQ(First, Second);
	EXPECT_EQ(Second, Third);
	// Equal names must hash equally, or the map below would keep First and Third as two keys.
	EXPECT_EQ(GetTypeHash(First), GetTypeHash(Third));
	EXPECT_EQ(Third.ToString(), FString(TEXT("CoreNameTest_MixedCase")));
	// Comparing FStrings with == ignores case, so only this explicit case-sensitive check proves
	// which spelling was kept.
	EXPECT_TRUE(Third.ToString().Equals(TEXT("CoreNameTest_MixedCase"), ESearchCase::CaseSensitive));
	EXPECT_TRUE(First == TEXT("CORENAMETEST_mixedCASE"));
	EXPECT_NE(First, FName(TEXT("CoreNameTest_Other")));

	TMap<FName, int32> Map;
	Map.Add(First, 1);
	Map.Add(Third, 2);
	EXPECT_EQ(Map.Num(), 1);
	EXPECT_EQ(Map.FindRef(Second), 2);
}

TEST(CoreName, FindDoesNotAdd)
{
	const FName Missing(TEXT("CoreNameTest_NeverRegistered"), FNAME_Find);
	// This holds only while no other code in the process creates a name with this text.
	EXPECT_TRUE(Missing.IsNone());
	// The repeated search would succeed if the first one had added the name.
	EXPECT_TRUE(FName(TEXT("CoreNameTest_NeverRegistered"), FNAME_Find).IsNone());

	const FName Added(TEXT("CoreNameTest_Registered"));
	const FName Found(TEXT("COREnameTEST_registered"), FNAME_Find);
	EXPECT_FALSE(Found.IsNone());
	EXPECT_EQ(Found, Added);
	EXPECT_EQ(Found.ToString(), FString(TEXT("CoreNameTest_Registered")));
}

TEST(CoreName, NoneAndNumbers)
{
	EXPECT_TRUE(FName().IsNone());
	EXPECT_TRUE(FName(NAME_None).IsNone());
	EXPECT_TRUE(FName(TEXT("")).IsNone());
	EXPECT_TRUE(FName(nullptr).IsNone());
	EXPECT_TRUE(FName(TEXT("none")).IsNone());
	EXPECT_EQ(FName().ToString(), FString(TEXT("None")));
	// IsValid and IsNone answer different questions: None is a valid name that stands for no name.
	EXPECT_TRUE(FName().IsValid());

	const FName Numbered(TEXT("CoreNameTest_Slot_3"));
	EXPECT_EQ(Numbered.GetPlainNameString(), FString(TEXT("CoreNameTest_Slot")));
	// The stored number is offset from the written one so that zero can mean no suffix; compare
	// through the macro, not with a bare 3.
	EXPECT_EQ(Numbered.GetNumber(), NAME_EXTERNAL_TO_INTERNAL(3));
	EXPECT_EQ(Numbered.ToString(), FString(TEXT("CoreNameTest_Slot_3")));
	EXPECT_NE(Numbered, FName(TEXT("CoreNameTest_Slot")));
	// A suffix with a leading zero stays part of the plain name.
	EXPECT_EQ(FName(TEXT("CoreNameTest_Slot_03")).GetPlainNameString(), FString(TEXT("CoreNameTest_Slot_03")));

	// Ordering goes by text without case, so alpha precedes beta although the prefixes are spelled
	// differently.
	EXPECT_TRUE(FName(TEXT("CoreNameTest_Alpha")).LexicalLess(FName(TEXT("coreNAMEtest_beta"))));
}

// Names made while statics are initialised must work: modules and categories do this.
static const FName GStaticInitName(TEXT("CoreNameTest_StaticInit"));

TEST(CoreName, StaticInitialisation)
{
	EXPECT_EQ(FName(TEXT("corenametest_staticinit")), GStaticInitName);
	EXPECT_EQ(GStaticInitName.ToString(), FString(TEXT("CoreNameTest_StaticInit")));
}

// The engine's names hold at most NAME_SIZE - 1 characters; a longer text names nothing and adds nothing.
TEST(CoreName, TextsPastTheLengthLimitNameNothing)
{
	// The 13 is the length of the prefix "CoreNameTest_", so the whole text has exactly NAME_SIZE
	// - 1 characters. Change both together.
	const FString Longest = FString(TEXT("CoreNameTest_")) + FString::ChrN(NAME_SIZE - 1 - 13, 'x');
	const FString TooLong = Longest + TEXT("y");
	EXPECT_EQ(FName(*Longest).ToString(), Longest);
	EXPECT_TRUE(FName(*TooLong).IsNone());
	// The constructor that takes a length has to apply the same limit as the one that takes only
	// the text.
	EXPECT_TRUE(FName(TooLong.Len(), *TooLong).IsNone());
	EXPECT_TRUE(FName(*TooLong, FNAME_Find).IsNone());
}
