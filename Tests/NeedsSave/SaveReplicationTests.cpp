/*
 * Checks that a load on the server reaches the clients, and that a load on a client changes
 * nothing on either side. A test starts the session, clears the logs where it reads events, loads
 * on one side and steps the session before it looks at the others.
 */
#include "NeedsSaveTestSupport.h"
#include "ReplicationTestFixture.h"

using namespace NeedsSaveTest;

class NeedsSaveReplication : public FNeedsReplicationTest
{
};

// A load on the server reaches the owning client through replication, whose handlers raise the events there.
TEST_F(NeedsSaveReplication, TheOwningClientSeesALoadOnTheServer)
{
	Start([](UPellmoorNeedsComponent& Needs) { Needs.StatusEffects = MakeEffects(); });
	// Drops the events raised while the session started, so that those found later stem from the
	// load.
	ResetLogs();
	FPellmoorNeedsSaveData Data;
	Data.Needs = {SavedNeed("Hunger", 20.f), SavedNeed("Focus", 4.f, 8.f)};
	Data.StatusEffects = {SavedEffect("Permanent", 0.f, 0.f)};
	ASSERT_TRUE(Server->LoadSaveData(Data));
	// The clients see nothing until replication has run, so the steps must come before their state
	// is read.
	Step(3);

	EXPECT_EQ(Owner->GetNeedValue(FName(TEXT("Hunger"))), 20.f);
	EXPECT_EQ(Owner->GetNeedValue(FName(TEXT("Focus"))), 4.f);
	EXPECT_EQ(Owner->GetNeedMax(FName(TEXT("Focus"))), 8.f);
	EXPECT_TRUE(Owner->HasStatusEffect(FName(TEXT("Permanent"))));
	EXPECT_NE(OwnerLog->Find("NeedChanged", "Hunger"), nullptr);
	EXPECT_NE(OwnerLog->Find("EffectAdded", "Permanent"), nullptr);
}

TEST_F(NeedsSaveReplication, ADeadRecordLoadedOnTheServerKillsEverywhere)
{
	Start();
	ResetLogs();
	FPellmoorNeedsSaveData Data;
	// The record names no needs, so the health of 0 seen on the owner comes from the death itself.
	Data.bIsDead = true;
	ASSERT_TRUE(Server->LoadSaveData(Data));
	Step(3);
	EXPECT_TRUE(Owner->IsDead());
	EXPECT_TRUE(Other->IsDead());
	EXPECT_EQ(Owner->GetHealth(), 0.f);
	EXPECT_EQ(OwnerLog->Count("Death"), 1);
}

TEST_F(NeedsSaveReplication, AClientsLoadIsRefusedAndRecorded)
{
	Start();
	FPellmoorNeedsSaveData Data;
	Data.Needs = {SavedNeed("Hunger", 10.f)};
	EXPECT_FALSE(Owner->LoadSaveData(Data));
	EXPECT_FALSE(Owner->LoadFromSlot(TEXT("Slot1"), 0));
	Step(3);
	EXPECT_EQ(Server->GetNeedValue(FName(TEXT("Hunger"))), 50.f);
	EXPECT_EQ(Owner->GetNeedValue(FName(TEXT("Hunger"))), 50.f);
	EXPECT_TRUE(FAccess::ServerOnlyCalls(*Owner).Contains(FName(TEXT("LoadSaveData"))));
	EXPECT_TRUE(FAccess::ServerOnlyCalls(*Owner).Contains(FName(TEXT("LoadFromSlot"))));
	// The refusal is recorded on the client alone; the call is not passed on to the server.
	EXPECT_TRUE(FAccess::ServerOnlyCalls(*Server).IsEmpty());
}
