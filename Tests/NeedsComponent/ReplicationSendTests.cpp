/*
 * Checks when the server sends a need's value and which client receives it. Some tests drive the
 * send decision directly through FAccess, with a value and a force flag; the others step a server
 * with two clients and read what arrived. Every test calls Start first, because the session, the
 * components and the logs do not exist before it.
 */
#include "ReplicationTestFixture.h"

#include "Engine/NetConnection.h"

using NeedsReplicationSend = FNeedsReplicationTest;

namespace
{
	// Gives INDEX_NONE for an unknown name, so pass a name that is in the component's list.
	int32 IndexOf(const UPellmoorNeedsComponent& Needs, const char* Name)
	{
		const FName NeedName(Name);
		return Needs.GetNeeds().IndexOfByPredicate([NeedName](const FPellmoorNeedsDefinition& Need) { return Need.Name == NeedName; });
	}
}

TEST_F(NeedsReplicationSend, AValueIsRewrittenOnlyWhenItMovedEnoughReachedALimitOrIsForced)
{
	Start();
	struct FCase
	{
		const char* Label;
		const char* Need;
		float Sent;
		TArray<float> Steps;
		bool bForce;
		float Expected;
	};
	// The distance is measured from the value last sent, not from the previous step: 50.3 waits,
	// but 50.6 is 0.6 away from the sent 50 and goes. Reaching a limit overrides the distance, as
	// 99.9 to 100 moves by 0.1 only.
	const FCase Cases[] = {
		{"range 100: +0.49 waits", "Hunger", 50.f, {50.49f}, false, 50.f},
		{"range 100: +0.5 goes", "Hunger", 50.f, {50.5f}, false, 50.5f},
		{"range 100: -0.5 goes", "Hunger", 50.f, {49.5f}, false, 49.5f},
		{"range 100: small steps add up", "Hunger", 50.f, {50.3f, 50.6f}, false, 50.6f},
		{"range 100: the maximum goes at once", "Hunger", 99.9f, {100.f}, false, 100.f},
		{"range 100: the minimum goes at once", "Hunger", 0.2f, {0.f}, false, 0.f},
		{"range 100: a forced send always goes", "Hunger", 50.f, {50.01f}, true, 50.01f},
		{"range 10: the floor 0.1, +0.09 waits", "Focus", 0.5f, {0.59f}, false, 0.5f},
		{"range 10: the floor 0.1, +0.1 goes", "Focus", 0.5f, {0.6f}, false, 0.6f},
	};
	for (const FCase& Case : Cases)
	{
		const int32 Index = IndexOf(*Server, Case.Need);
		FAccess::SetValue(*Server, Index, Case.Sent);
		// The forced send makes Sent the baseline, whatever the case before left behind.
		FAccess::UpdateNetValue(*Server, Index, true);
		for (const float Value : Case.Steps)
		{
			FAccess::SetValue(*Server, Index, Value);
			FAccess::UpdateNetValue(*Server, Index, Case.bForce);
		}
		EXPECT_FLOAT_EQ(FindNetValue(*Server, Case.Need)->Value, Case.Expected) << Case.Label;
	}
}

TEST_F(NeedsReplicationSend, ThePublicHealthMovesByAHundredthOfItsRangeButAtLeastHalfAPoint)
{
	Start();
	struct FCase
	{
		const char* Label;
		float Max;
		float Sent;
		float Value;
		bool bForce;
		float Expected;
	};
	// A hundredth of range 20 would be 0.2, so the floor of 0.5 decides there. Unlike a need's own
	// value, a step of 0.5 onto the maximum of 100 still waits, because it is less than 1.
	const FCase Cases[] = {
		{"range 100: 0.99 waits", 100.f, 80.f, 79.01f, false, 80.f},
		{"range 100: 1 goes", 100.f, 80.f, 79.f, false, 79.f},
		{"range 20: 0.49 waits", 20.f, 10.f, 9.51f, false, 10.f},
		{"range 20: 0.5 goes", 20.f, 10.f, 9.5f, false, 9.5f},
		{"no limit rule: the last small step to the maximum waits", 100.f, 99.5f, 100.f, false, 99.5f},
		{"forced", 100.f, 80.f, 79.9f, true, 79.9f},
	};
	const int32 Health = IndexOf(*Server, "Health");
	for (const FCase& Case : Cases)
	{
		FAccess::MutableNeedList(*Server)[Health].MaxValue = Case.Max;
		FAccess::SetValue(*Server, Health, Case.Sent);
		FAccess::UpdatePublicHealth(*Server, true);
		FAccess::SetValue(*Server, Health, Case.Value);
		FAccess::UpdatePublicHealth(*Server, Case.bForce);
		EXPECT_FLOAT_EQ(FAccess::PublicHealth(*Server), Case.Expected) << Case.Label;
		EXPECT_EQ(FAccess::PublicMaxHealth(*Server), Case.Max) << Case.Label;
	}
}

TEST_F(NeedsReplicationSend, TheTickSendsSmallDriftsWithinHalfASecondAndBigStepsAtOnce)
{
	Start();
	const int32 Hunger = IndexOf(*Server, "Hunger");
	FAccess::SetValue(*Server, Hunger, 50.2f);
	int32 Frames = 0;
	// A drift of 0.2 is below the step of 0.5, so it has to wait for the timed send. The limit of
	// 60 frames ends the loop if the value never arrives.
	while (NeedValue(*Owner, "Hunger") != 50.2f && Frames < 60)
	{
		Step();
		++Frames;
	}
	EXPECT_GE(Frames, 1);
	// Half a second is 30 frames of a sixtieth; one more is allowed.
	EXPECT_LE(Frames, 31);

	// A move of 5.2 is over the step, so a single frame must deliver it. The event carries the new
	// value first, then the old one.
	FAccess::SetValue(*Server, Hunger, 45.f);
	Step();
	EXPECT_EQ(NeedValue(*Owner, "Hunger"), 45.f);
	EXPECT_EQ(OwnerLog->Of("NeedChanged").Last().Numbers, TArray<float>({45.f, 50.2f}));
}

TEST_F(NeedsReplicationSend, OperationsSendAtOnceToTheOwnerAndThePublicHealthToOthers)
{
	Start();
	// Both changes are below their steps, 0.01 against 0.5 and 0.2 against 1, so the tick alone
	// would hold them back.
	Server->ModifyNeed(FName(TEXT("Hunger")), -0.01f);
	Server->ModifyNeed(FName(TEXT("Health")), -0.2f);
	Step();
	EXPECT_FLOAT_EQ(NeedValue(*Owner, "Hunger"), 49.99f);
	EXPECT_FLOAT_EQ(NeedValue(*Owner, "Health"), 99.8f);
	EXPECT_FLOAT_EQ(NeedValue(*Other, "Health"), 99.8f);
	EXPECT_EQ(NeedValue(*Other, "Hunger"), 50.f);
	// One update carries both; the owner takes them in list order.
	EXPECT_EQ(NeedEvents(*OwnerLog), (std::vector<std::string>{"NeedChanged:Health", "NeedChanged:Hunger"}));
	EXPECT_EQ(NeedEvents(*OtherLog), (std::vector<std::string>{"NeedChanged:Health"}));
}

TEST_F(NeedsReplicationSend, AListChangeRebuildsTheValuesAndTheOwnersList)
{
	Start();
	Server->RemoveNeed(FName(TEXT("Stamina")));
	Step();
	EXPECT_EQ(NeedNames(*Owner), (std::vector<std::string>{"Health", "Hunger", "Thirst", "Focus"}));
	ASSERT_EQ(FAccess::NetValues(*Server).Num(), 4);
	// Hunger moves from index 2 to 1 once Stamina is gone, so the sent values must keep the order
	// of the list.
	EXPECT_EQ(FAccess::NetValues(*Server)[1].Name, FName(TEXT("Hunger")));
	EXPECT_EQ(NeedValue(*Owner, "Hunger"), 50.f);
	EXPECT_EQ(FAccess::RuntimeStates(*Owner).Num(), 4);
	// The other client is not sent the list and keeps its five needs.
	EXPECT_EQ(NeedNames(*Other).size(), 5u);

	for (const char* Name : {"Health", "Hunger", "Thirst", "Focus"})
	{
		Server->RemoveNeed(FName(Name));
	}
	Step();
	EXPECT_EQ(FAccess::NetValues(*Server).Num(), 0);
	EXPECT_TRUE(Owner->GetNeeds().IsEmpty());
	EXPECT_EQ(FAccess::NetValues(*Owner).Num(), 0);
}

TEST_F(NeedsReplicationSend, AnIdleCharacterCostsTheOtherClientNothingAndTheOwnerOnlyTheClock)
{
	Start();
	// Lets the traffic of the start settle before the counters are read.
	Step(30);
	const int64 Other = BytesToOther();
	const int64 OwnerPackets = Session->GetServerConnection(0)->OutTotalPackets;
	StepFor(5.f);
	EXPECT_EQ(BytesToOther(), Other);
	const int64 ClockPackets = Session->GetServerConnection(0)->OutTotalPackets - OwnerPackets;
	// The clock goes out every two seconds, so five seconds hold two or three sends, depending on
	// where the timer stood at the start.
	EXPECT_GE(ClockPackets, 2);
	EXPECT_LE(ClockPackets, 3);
	EXPECT_EQ(FAccess::NetClock(*Owner), FAccess::NetClock(*Server));
}
