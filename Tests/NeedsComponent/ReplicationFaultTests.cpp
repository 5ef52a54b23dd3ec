/*
 * Changes needs on the server, steps the session, and compares the events and need states that
 * result on the server, the owning client and the other client. The logs show what was raised,
 * while StateOf reads the low and full flags behind those events, so a test can tell a quiet
 * update from one that did not arrive.
 */
#include "ReplicationTestFixture.h"

#include <algorithm>

using NeedsReplicationFaults = FNeedsReplicationTest;

namespace
{
	// Drops the order but keeps duplicates, so an event raised twice still fails. Expected lists
	// compared with the result must be written in alphabetical order.
	std::vector<std::string> Sorted(std::vector<std::string> Labels)
	{
		std::sort(Labels.begin(), Labels.end());
		return Labels;
	}

	// Runtime states are indexed in parallel with the need list. The name must be in that list, as
	// the index is used unchecked.
	const FPellmoorNeedsRuntimeState& StateOf(const UPellmoorNeedsComponent& Needs, const char* Name)
	{
		const FName NeedName(Name);
		const int32 Index = Needs.GetNeeds().IndexOfByPredicate([NeedName](const FPellmoorNeedsDefinition& Need) { return Need.Name == NeedName; });
		return FAccess::RuntimeStates(Needs)[Index];
	}
}

// A list and its values changing in one update used to reach the owner without the events the server raised.
TEST_F(NeedsReplicationFaults, AListChangeWithItsValuesRaisesTheServersEventsOnTheOwnerOnce)
{
	Start();
	struct FCase
	{
		const char* Label;
		TFunction<void(UPellmoorNeedsComponent&)> Change;
		std::vector<std::string> Expected;
		// A replaced need's clamp is quiet on the server; the owner reports any value it sees change, as it does for
		// every received value.
		std::vector<std::string> ExpectedOnServer;
	};
	// Hunger starts at 50 and the first case lowers it to 40. Against this maximum 40 is 16
	// percent, under the 30 percent threshold, so the need turns low without its value changing.
	FPellmoorNeedsDefinition Wider = DefaultNeed("Hunger");
	Wider.MaxValue = 250.f;
	Wider.LowPercent = 0.3f;
	// The value left at 40 no longer fits and is clamped to 30.
	FPellmoorNeedsDefinition Narrower = DefaultNeed("Hunger");
	Narrower.MaxValue = 30.f;
	const FCase Cases[] = {
		{"a lowered maximum", [](UPellmoorNeedsComponent& Needs) { Needs.SetNeedMax(FName(TEXT("Hunger")), 40.f, false); }, {"NeedChanged:Hunger"}, {"NeedChanged:Hunger"}},
		{"a replaced need that is low now", [Wider](UPellmoorNeedsComponent& Needs) { Needs.AddOrUpdateNeed(Wider); }, {"NeedLow:Hunger"}, {"NeedLow:Hunger"}},
		{"a replaced need that clamps its value", [Narrower](UPellmoorNeedsComponent& Needs) { Needs.AddOrUpdateNeed(Narrower); }, {"NeedChanged:Hunger"}, {}},
		{"a feature switch with a value change", [](UPellmoorNeedsComponent& Needs)
			{
				FPellmoorNeedsFeatures Features;
				Features.bThirst = false;
				Needs.SetFeatures(Features);
				Needs.ModifyNeed(FName(TEXT("Thirst")), -95.f);
			},
			{"FeaturesChanged", "NeedChanged:Thirst", "NeedLow:Thirst"},
			{"FeaturesChanged", "NeedChanged:Thirst", "NeedLow:Thirst"}},
	};
	// The cases share one session and build on each other, so their order matters; only the logs
	// are cleared in between.
	for (const FCase& Case : Cases)
	{
		ResetLogs();
		Case.Change(*Server);
		Step();
		EXPECT_EQ(Sorted(NeedEvents(*ServerLog)), Case.ExpectedOnServer) << Case.Label;
		EXPECT_EQ(Sorted(NeedEvents(*OwnerLog)), Case.Expected) << Case.Label;
		for (const FNeedsEvent& Change : ServerLog->Of("NeedChanged"))
		{
			// Numbers holds the new and the old value, so the owner must also have started from
			// the same value as the server.
			EXPECT_EQ(OwnerLog->Find("NeedChanged", TCHAR_TO_UTF8(*Change.Name.ToString()))->Numbers, Change.Numbers) << Case.Label;
		}
		EXPECT_EQ(NeedEvents(*OtherLog).size(), 0u) << Case.Label;
	}
	EXPECT_EQ(FindNeed(*Owner, "Hunger")->MaxValue, 30.f);
	EXPECT_TRUE(FindNeed(*Owner, "Thirst")->bSwitchedOff);
}

TEST_F(NeedsReplicationFaults, NeedsNewToTheOwnersListArriveQuietly)
{
	Start();
	Server->AddOrUpdateNeed(MakeNeed("Morale", 0.f, 10.f, 1.f));
	Step();
	EXPECT_EQ(NeedValue(*Owner, "Morale"), 1.f);
	// The need arrives at 1 of 10, already low. The flag is set, but a need that starts low has
	// not crossed the threshold, so no NeedLow follows.
	EXPECT_TRUE(StateOf(*Owner, "Morale").bLow);
	EXPECT_EQ(OwnerLog->Count("NeedLow"), 0);
	EXPECT_EQ(OwnerLog->Count("NeedChanged"), 0);
}

// A new maximum alone used to leave the other machines' low and full flags where they were.
TEST_F(NeedsReplicationFaults, AChangedHealthMaximumAloneRetestsTheThresholdsElsewhere)
{
	Start();
	ASSERT_TRUE(StateOf(*Other, "Health").bFull);
	// Health stays at 100, which drops from the full range to 20 percent of it.
	Server->SetNeedMax(FName(TEXT("Health")), 500.f, false);
	Step();
	EXPECT_EQ(ServerLog->Count("NeedLow"), 1);
	EXPECT_EQ(FindNeed(*Other, "Health")->MaxValue, 500.f);
	EXPECT_EQ(NeedValue(*Other, "Health"), 100.f);
	EXPECT_TRUE(StateOf(*Other, "Health").bLow);
	EXPECT_FALSE(StateOf(*Other, "Health").bFull);
	EXPECT_EQ(NeedEvents(*OtherLog), (std::vector<std::string>{"NeedLow:Health"}));

	// Back at 100 of 100 the flags swap again, and leaving the low range adds no second NeedLow.
	Server->SetNeedMax(FName(TEXT("Health")), 100.f, false);
	Step();
	EXPECT_FALSE(StateOf(*Other, "Health").bLow);
	EXPECT_TRUE(StateOf(*Other, "Health").bFull);
	EXPECT_EQ(OtherLog->Count("NeedLow"), 1);
}
