/*
 * Tests the two steps that come before a map is placed: turning content text into a list of
 * objects with settings and components, and turning a map's object path into a file name. Neither
 * needs a world. A parameterised suite feeds the parser one broken text after another and checks
 * which line it blames.
 */
#include <gtest/gtest.h>

#include "CoreMinimal.h"
#include "HostContentText.h"
#include "HostLevelLoader.h"
#include "Misc/Paths.h"

namespace
{
	struct FBrokenText
	{
		const char* What;
		const char* Text;
		// The line the error must name, counted from 1.
		int32 Line;
	};

	class FContentTextRefusal : public ::testing::TestWithParam<FBrokenText>
	{
	};
}

TEST(ContentText, ReadsActorsSettingsComponentsAndAssets)
{
	const FString Text = TEXT(
		"; comment\n"
		"Begin Actor Class=/Script/Engine.Actor Name=A\n"
		"\tLocation=(X=1,Y=2,Z=3)\n"
		"\tTags=(One, Two)\n"
		"\tBegin Object Name=Existing\n"
		"\t\tValue = a = b\n"
		"\tEnd Object\n"
		"\tBegin Object Class=/Script/Engine.BoxComponent Name=Box AttachParent=Existing\n"
		"\tEnd Object\n"
		"End Actor\n"
		"\n"
		"Begin Object Class=/Script/Engine.DataAsset Name=Asset\n"
		"End Object\n");
	TArray<FHostContentObject> Objects;
	FString Error;
	ASSERT_TRUE(HostParseContentText(Text, Objects, Error)) << *Error;
	ASSERT_EQ(Objects.Num(), 2);
	const FHostContentObject& Actor = Objects[0];
	EXPECT_TRUE(Actor.bActor);
	EXPECT_EQ(Actor.Name, FName(TEXT("A")));
	EXPECT_EQ(Actor.Line, 2);
	ASSERT_NE(Actor.FindSetting(TEXT("Tags")), nullptr);
	// The parser keeps the value as raw text, with its parentheses and inner space; it is not
	// split into tags here.
	EXPECT_EQ(Actor.FindSetting(TEXT("Tags"))->Value, FString(TEXT("(One, Two)")));
	ASSERT_EQ(Actor.Components.Num(), 2);
	// A block without a class refers to a component that should already exist, so an empty class
	// path is valid inside an actor. An asset at the top level must name its class.
	EXPECT_TRUE(Actor.Components[0].ClassPath.IsEmpty());
	// The value runs to the end of the line, '=' included.
	EXPECT_EQ(Actor.Components[0].Settings[0].Key, FString(TEXT("Value")));
	EXPECT_EQ(Actor.Components[0].Settings[0].Value, FString(TEXT("a = b")));
	EXPECT_EQ(Actor.Components[1].AttachParent, FName(TEXT("Existing")));
	EXPECT_FALSE(Objects[1].bActor);
	EXPECT_EQ(Objects[1].ClassPath, FString(TEXT("/Script/Engine.DataAsset")));
}

TEST_P(FContentTextRefusal, RefusesTheWholeTextWithTheLine)
{
	TArray<FHostContentObject> Objects;
	FString Error;
	EXPECT_FALSE(HostParseContentText(FString(GetParam().Text), Objects, Error)) << GetParam().What;
	// Refusal is all or nothing: no object is handed out, even where a complete header came before
	// the broken line.
	EXPECT_TRUE(Objects.IsEmpty());
	EXPECT_TRUE(Error.StartsWith(FString::Printf(TEXT("line %d:"), GetParam().Line))) << GetParam().What << ": " << *Error;
}

INSTANTIATE_TEST_SUITE_P(ContentText, FContentTextRefusal, ::testing::Values(
	FBrokenText{"setting outside a block", "Key=Value\n", 1},
	FBrokenText{"stray word", "Begin Actor Class=/Script/Engine.Actor Name=A\nJunk\nEnd Actor\n", 2},
	FBrokenText{"block left open", "Begin Actor Class=/Script/Engine.Actor Name=A\n", 1},
	FBrokenText{"end without begin", "End Actor\n", 1},
	FBrokenText{"object ends an actor", "Begin Actor Class=/Script/Engine.Actor Name=A\nEnd Object\n", 2},
	FBrokenText{"actor inside an actor", "Begin Actor Class=/Script/Engine.Actor Name=A\nBegin Actor Class=/Script/Engine.Actor Name=B\n", 2},
	FBrokenText{"nested objects", "Begin Object Class=/Script/Engine.DataAsset Name=A\nBegin Object Class=/Script/Engine.DataAsset Name=B\n", 2},
	FBrokenText{"actor without a class", "Begin Actor Name=A\nEnd Actor\n", 1},
	FBrokenText{"block without a name", "Begin Actor Class=/Script/Engine.Actor\nEnd Actor\n", 1},
	FBrokenText{"unknown header word", "Begin Actor Class=/Script/Engine.Actor Name=A Colour=Red\nEnd Actor\n", 1},
	FBrokenText{"asset without a class", "Begin Object Name=A\nEnd Object\n", 1},
	FBrokenText{"setting without a key", "Begin Actor Class=/Script/Engine.Actor Name=A\n=1\nEnd Actor\n", 2}));

TEST(ContentText, MapFilesComeFromTheMapsObjectPath)
{
	struct FCase
	{
		const TCHAR* Path;
		bool bFound;
		const TCHAR* File;
		const TCHAR* MapName;
	};
	// "/Game/" stands for the project's content folder, and the part after the dot may be left out
	// but must otherwise repeat the map's name, so "A.B" is refused. Other roots, paths with ".."
	// and paths without a map name are refused as well.
	const FCase Cases[] = {
		{TEXT("/Game/Maps/PellmoorNeedsExample.PellmoorNeedsExample"), true, TEXT("Maps/PellmoorNeedsExample.hostmap"), TEXT("PellmoorNeedsExample")},
		{TEXT("/Game/Maps/PellmoorNeedsExample"), true, TEXT("Maps/PellmoorNeedsExample.hostmap"), TEXT("PellmoorNeedsExample")},
		{TEXT("/Game/Maps/A.B"), false, TEXT(""), TEXT("")},
		{TEXT("/Engine/Maps/Entry.Entry"), false, TEXT(""), TEXT("")},
		{TEXT("/Game/../Secret.Secret"), false, TEXT(""), TEXT("")},
		{TEXT("/Game/"), false, TEXT(""), TEXT("")},
		{TEXT(""), false, TEXT(""), TEXT("")},
	};
	for (const FCase& Case : Cases)
	{
		FString File;
		FString MapName;
		EXPECT_EQ(FHostLevelLoader::FindMapFile(Case.Path, File, MapName), Case.bFound) << Case.Path;
		// The two outputs have a defined meaning on success alone, so they are not compared for
		// refused paths.
		if (Case.bFound)
		{
			EXPECT_EQ(File, FPaths::ProjectContentDir() + Case.File) << Case.Path;
			EXPECT_EQ(MapName, FString(Case.MapName)) << Case.Path;
		}
	}
}
