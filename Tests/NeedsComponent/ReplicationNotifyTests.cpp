/*
 * Checks which events each machine raises when server state replicates: need changes, death and
 * revival, exhaustion, features and status effects. Most tests change the server's component, step
 * the session so the update travels, then compare the logs of the server, the owning client and
 * the other client. Two cover other paths: a remote call sent from the wrong client, and a listen
 * server whose host is also a player.
 */
#include "ReplicationTestFixture.h"

#include "Engine/GameInstance.h"
#include "Engine/NetDriver.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"

#include <algorithm>

using NeedsReplicationNotify = FNeedsReplicationTest;

namespace
{
	// Runs a notify handler by name through reflection, as if its property had just been received.
	// It passes no parameter memory, so it suits only handlers without parameters, and the name
	// must exist on the class.
	void CallHandler(UPellmoorNeedsComponent& Needs, const TCHAR* Name)
	{
		Needs.ProcessEvent(Needs.FindFunction(FName(Name)), nullptr);
	}

	FPellmoorNeedsStatusEffect MakeEffect(const char* Id, float Duration)
	{
		FPellmoorNeedsStatusEffect Effect;
		Effect.Id = FName(Id);
		Effect.Duration = Duration;
		return Effect;
	}
}

TEST_F(NeedsReplicationNotify, TheOwnerRaisesTheServersNeedEventsInTheSameOrder)
{
	Start();
	Server->ModifyNeed(FName(TEXT("Hunger")), -30.f);
	// Focus falls to 0 and comes back to 5 before the step, so its empty, low and restored events
	// exist on the server alone.
	Server->SetNeedValue(FName(TEXT("Focus")), 0.f);
	Server->ModifyNeed(FName(TEXT("Focus")), 5.f);
	Step();
	EXPECT_EQ(NeedEvents(*ServerLog), (std::vector<std::string>{"NeedChanged:Hunger", "NeedLow:Hunger", "NeedChanged:Focus", "NeedEmpty:Focus", "NeedLow:Focus", "NeedChanged:Focus", "NeedRestored:Focus"}));
	// The owner sees where the values ended up after the frame: one change each, with its threshold crossings.
	EXPECT_EQ(NeedEvents(*OwnerLog), (std::vector<std::string>{"NeedChanged:Hunger", "NeedLow:Hunger", "NeedChanged:Focus"}));
	// The new value comes first, then the old one: 50 less 30 is 20.
	EXPECT_EQ(OwnerLog->Find("NeedChanged", "Hunger")->Numbers, TArray<float>({20.f, 50.f}));
	EXPECT_TRUE(OtherLog->Events().IsEmpty());
}

TEST_F(NeedsReplicationNotify, DeathAndRevivalReachEveryMachineWithTheKiller)
{
	Start();
	APawn* Killer = Session->GetServerPawn(1);
	Server->Kill(Killer);
	StepFor(0.6f);
	for (FNeedsEventLog* Log : {OwnerLog.get(), OtherLog.get()})
	{
		ASSERT_EQ(Log->Count("Death"), 1);
	}
	// Each client has its own copy of the killer's pawn, so the recorded pointer is compared with
	// the copy on that same client, not with the server's pawn.
	EXPECT_EQ(OwnerLog->Of("Death")[0].Object, Session->FindOnClient(0, Killer));
	EXPECT_EQ(OtherLog->Of("Death")[0].Object, Session->FindOnClient(1, Killer));
	EXPECT_TRUE(Owner->IsDead());
	EXPECT_TRUE(Other->IsDead());
	// The other machine's health follows the public copy to the minimum; the death came from the dead state alone.
	EXPECT_EQ(NeedValue(*Other, "Health"), 0.f);
	EXPECT_EQ(OtherLog->Count("NeedEmpty"), 1);

	// A repeated receipt of the same state raises nothing.
	CallHandler(*Other, TEXT("OnRep_Dead"));
	EXPECT_EQ(OtherLog->Count("Death"), 1);

	Server->Revive(1.f, false);
	StepFor(0.6f);
	EXPECT_EQ(OwnerLog->Count("Revived"), 1);
	EXPECT_EQ(OtherLog->Count("Revived"), 1);
	EXPECT_FALSE(Other->IsDead());
	// The server's own log still holds one of each, so replicating the state did not raise its
	// events a second time.
	EXPECT_EQ(ServerLog->Count("Death"), 1);
	EXPECT_EQ(ServerLog->Count("Revived"), 1);
}

TEST_F(NeedsReplicationNotify, ExhaustionTheClockAndTheFeaturesReachTheOwnerOnly)
{
	Start();
	Server->SetNeedValue(FName(TEXT("Stamina")), 0.f);
	StepFor(2.1f);
	EXPECT_EQ(ServerLog->Count("ExhaustedChanged"), 1);
	ASSERT_EQ(OwnerLog->Count("ExhaustedChanged"), 1);
	// The recorder stores a bool parameter as a number, so 1 means exhausted.
	EXPECT_EQ(OwnerLog->Of("ExhaustedChanged")[0].Numbers, TArray<float>({1.f}));
	EXPECT_EQ(OtherLog->Count("ExhaustedChanged"), 0);
	EXPECT_TRUE(Owner->IsExhausted());
	EXPECT_GT(FAccess::NetClock(*Owner), 0.f);
	// Both sides read the replicated NetClock field, not the component's running clock, which is
	// why exact equality can be expected.
	EXPECT_EQ(FAccess::NetClock(*Owner), FAccess::NetClock(*Server));

	FPellmoorNeedsFeatures Features;
	Features.bHunger = false;
	// Read before the switch, because the check below counts steps from here: the owner's revision
	// must rise by exactly two.
	const int32 Revision = FAccess::NeedsRevision(*Owner);
	Server->SetFeatures(Features);
	Step();
	EXPECT_EQ(OwnerLog->Count("FeaturesChanged"), 1);
	EXPECT_FALSE(Owner->GetFeatures().bHunger);
	EXPECT_TRUE(FindNeed(*Owner, "Hunger")->bSwitchedOff);
	EXPECT_EQ(FAccess::NeedsRevision(*Owner), Revision + 2);
	EXPECT_EQ(OtherLog->Count("FeaturesChanged"), 0);
	EXPECT_TRUE(Other->GetFeatures().bHunger);
}

// The engine runs an update's notify handlers in the order the properties are declared, and the features are
// declared last: on the owner, the features event of an update comes after every other event of that update.
TEST_F(NeedsReplicationNotify, TheFeaturesEventComesAfterEveryOtherEventOfItsUpdate)
{
	Start();
	Step();
	// Whatever arrived during the first steps is cleared, so the labels below belong to a single
	// update.
	ResetLogs();
	FPellmoorNeedsFeatures Features;
	Features.bHunger = false;
	// Called first on purpose for the check: if events followed the order of the server calls,
	// FeaturesChanged would lead the labels instead of ending them. All three changes must precede
	// the one Step to share an update.
	Server->SetFeatures(Features);
	Server->ModifyNeed(FName(TEXT("Focus")), -4.f);
	ASSERT_TRUE(Server->AddCustomStatusEffect(MakeEffect("Warm", 30.f)));
	Step();

	const std::vector<std::string> Labels = OwnerLog->Labels();
	ASSERT_FALSE(Labels.empty());
	EXPECT_EQ(Labels.back(), "FeaturesChanged");
	EXPECT_EQ(std::count(Labels.begin(), Labels.end(), "FeaturesChanged"), 1);
	EXPECT_EQ(std::count(Labels.begin(), Labels.end(), "NeedChanged:Focus"), 1);
	EXPECT_EQ(std::count(Labels.begin(), Labels.end(), "EffectAdded:Warm"), 1);
}

TEST_F(NeedsReplicationNotify, TheOwnerFollowsTheActiveEffectsByDifference)
{
	Start();
	ASSERT_TRUE(Server->AddCustomStatusEffect(MakeEffect("Warm", 30.f)));
	Step();
	EXPECT_EQ(OwnerLog->Labels(), (std::vector<std::string>{"EffectAdded:Warm"}));
	EXPECT_EQ(Owner->GetActiveStatusEffects().Num(), 1);
	const int32 Revision = FAccess::EffectsRevision(*Owner);

	// Refreshed: same stacks, a new expiry, so the owner hears of it again.
	Step(10);
	// The frames stepped just before have moved the clock, so the new expiry differs from the one
	// the owner already holds.
	ASSERT_TRUE(Server->AddStatusEffect(FName(TEXT("Warm")), 0.f, 1));
	Step();
	EXPECT_EQ(OwnerLog->Count("EffectAdded"), 2);
	EXPECT_EQ(FAccess::EffectsRevision(*Owner), Revision + 1);

	// A changed duration alone is no news.
	FAccess::MutableActiveEffects(*Server)[0].Duration = 99.f;
	Step();
	EXPECT_EQ(OwnerLog->Count("EffectAdded"), 2);
	// The new duration still arrives; only the event is withheld.
	EXPECT_EQ(Owner->GetActiveStatusEffects()[0].Duration, 99.f);

	Server->RemoveStatusEffect(FName(TEXT("Warm")));
	Step();
	EXPECT_EQ(OwnerLog->Count("EffectRemoved"), 1);
	EXPECT_TRUE(Owner->GetActiveStatusEffects().IsEmpty());
	EXPECT_TRUE(OtherLog->Events().IsEmpty());
}

TEST_F(NeedsReplicationNotify, AServerCallFromAClientThatDoesNotOwnTheCharacterIsDropped)
{
	Start();
	UFunction* Function = Server->FindFunction(FName(TEXT("ServerSetSprinting")));
	ASSERT_NE(Function, nullptr);
	bool bSprinting = true;
	// Sends the call straight over the second client's connection, so the drop is tested even if
	// SetSprinting on a client that is not the owner sends nothing itself.
	Session->GetClientDriver(1)->HostSendRemoteCall(Session->GetClientConnection(1), Other, Function, &bSprinting);
	Other->SetSprinting(true);
	Step(2);
	EXPECT_FALSE(FAccess::IsSprintRequested(*Server));

	// The same request from the owner gets through, which shows that the flag can be set and that
	// two steps are enough for the call to arrive.
	Owner->SetSprinting(true);
	Step(2);
	EXPECT_TRUE(FAccess::IsSprintRequested(*Server));
}

TEST(NeedsReplicationListenServer, TheHostGetsItsEventsFromTheServerCodeOnly)
{
	// This test has no fixture, so it restores the settings itself. Declared first, the restorer
	// is destroyed last, after the log and the session.
	FSettingsRestorer Settings;
	Settings.Mutable().DefaultNeeds = {MakeNeed("Health"), MakeNeed("Hunger", 0.f, 100.f, 50.f)};
	FHostNetSessionOptions Options;
	Options.ServerNetMode = NM_ListenServer;
	Options.NumClients = 1;
	FHostNetSession Session(Options);
	APawn* HostPawn = Session.GetServer().GetGameInstance()->GetFirstLocalPlayerController()->GetPawn();
	UPellmoorNeedsComponent* Host = NewObject<UPellmoorNeedsComponent>(HostPawn);
	Host->RegisterComponent();
	Session.Step(1.f / 60.f);
	// Created after the first step, so events from the component's start are not counted.
	FNeedsEventLog Log(*Host);
	Host->ModifyNeed(FName(TEXT("Health")), -10.f);
	Session.Step(1.f / 60.f, 40);
	// Forty further frames, about 0.67 seconds, give replication time to run; a host that also
	// reacted to the replicated value would count two.
	EXPECT_EQ(Log.Count("NeedChanged"), 1);
	UPellmoorNeedsComponent* Remote = Session.FindOnClient(0, Host);
	ASSERT_NE(Remote, nullptr);
	EXPECT_EQ(NeedValue(*Remote, "Health"), NeedValue(*Host, "Health"));
}
