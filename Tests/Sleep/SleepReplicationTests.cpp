/*
 * Runs sleeps in sessions with a server and clients and checks on which machines they count. The
 * server decides a sleep and the owning client hears of it through ClientSlept, so each test
 * sleeps on the server, steps the session so the call can arrive, then compares counts and
 * broadcasts on both sides. Watching clients must hear nothing, and a machine that is both server
 * and owner must not count twice.
 */
#include "ReplicationTestFixture.h"
#include "SleepTestSupport.h"

#include "GameFramework/PlayerController.h"
#include "PellmoorTemperatureSubsystem.h"
#include "UObject/UnrealType.h"

#include <limits>

namespace
{
	float HourOf(const UWorld* World)
	{
		const UPellmoorTemperatureSubsystem* Clock = UPellmoorTemperatureSubsystem::Get(World);
		// NaN lies within no tolerance of any number, so a world without a clock fails the
		// EXPECT_NEAR checks instead of passing as hour 0.
		return Clock ? Clock->GetTimeOfDay() : std::numeric_limits<float>::quiet_NaN();
	}

	/** Runs the component's ClientSlept body on this machine, as a call arriving there would. */
	void ReceiveClientSlept(UPellmoorNeedsComponent& Needs, float Hours)
	{
		UFunction* Function = Needs.FindFunction(TEXT("ClientSlept"));
		ASSERT_NE(Function, nullptr);
		// ProcessEvent reads its arguments from one block laid out like the function's parameters,
		// so Hours is written at the offset its property gives.
		TArray<uint8> Parms;
		Parms.SetNumZeroed(Function->ParmsSize);
		CastField<FFloatProperty>(Function->FindPropertyByName(TEXT("Hours")))->SetPropertyValue_InContainer(Parms.GetData(), Hours);
		Needs.ProcessEvent(Function, Parms.GetData());
	}
}

/** The dedicated server of the replication fixture: client 0 owns the sleeper, client 1 watches. */
class SleepReplicationTest : public FNeedsReplicationTest
{
protected:
	void StartWithSleptLogs()
	{
		Start();
		ServerSlept = std::make_unique<FSleptLog>(*Server);
		OwnerSlept = std::make_unique<FSleptLog>(*Owner);
		OtherSlept = std::make_unique<FSleptLog>(*Other);
	}

	void TearDown() override
	{
		// The logs are released before the base teardown, so their recorders are cleared and
		// unrooted while the session still stands.
		ServerSlept.reset();
		OwnerSlept.reset();
		OtherSlept.reset();
		FNeedsReplicationTest::TearDown();
	}

	std::unique_ptr<FSleptLog> ServerSlept;
	std::unique_ptr<FSleptLog> OwnerSlept;
	std::unique_ptr<FSleptLog> OtherSlept;
};

// The server counts at once and the owner after the steps. A second count on either side would
// mean the sleep was applied both by the call itself and by ClientSlept.
TEST_F(SleepReplicationTest, ARemotePlayersSleepCountsOnceOnTheServerAndOnceOnItsOwnMachine)
{
	StartWithSleptLogs();
	FText Reason;
	ASSERT_TRUE(Server->Sleep(8.f, Reason));
	Step(3);
	EXPECT_EQ(Server->GetSleepCount(), 1);
	EXPECT_EQ(ServerSlept->Count(), 1);
	EXPECT_EQ(Owner->GetSleepCount(), 1);
	EXPECT_EQ(OwnerSlept->Count(), 1);
	EXPECT_FLOAT_EQ(OwnerSlept->LastHours(), 8.f);
	EXPECT_FLOAT_EQ(Owner->GetLastSleepHours(), 8.f);
	EXPECT_EQ(Other->GetSleepCount(), 0);
	EXPECT_EQ(OtherSlept->Count(), 0);
}

TEST_F(SleepReplicationTest, TheOwningClientsClockFollowsTheSleep)
{
	StartWithSleptLogs();
	// Both clocks start at 20, so eight hours give 28, which wraps to 4. A client clock that
	// missed the sleep would still be near 20.
	UPellmoorTemperatureSubsystem::Get(Session->GetServerWorld())->SetTimeOfDay(20.f);
	UPellmoorTemperatureSubsystem::Get(Session->GetClientWorld(0))->SetTimeOfDay(20.f);
	FText Reason;
	ASSERT_TRUE(Server->Sleep(8.f, Reason));
	Step(3);
	EXPECT_NEAR(HourOf(Session->GetServerWorld()), HourOf(Session->GetClientWorld(0)), 1e-3f);
	// The wider tolerance leaves room for the time that passes during the steps; the two clocks
	// must agree far more closely with each other.
	EXPECT_NEAR(HourOf(Session->GetClientWorld(0)), 4.f, 0.1f);
}

TEST_F(SleepReplicationTest, AClientCannotSleepItself)
{
	StartWithSleptLogs();
	// Starting from a stale text proves that the refusal clears the reason rather than leaving it
	// untouched.
	FText Reason = FText::FromString(TEXT("stale"));
	EXPECT_FALSE(Owner->Sleep(8.f, Reason));
	EXPECT_FALSE(Owner->Sleep(8.f, Reason));
	EXPECT_TRUE(Reason.IsEmpty());
	// Two refused calls leave one entry, because the function's name is recorded once per
	// component.
	EXPECT_EQ(FAccess::ServerOnlyCalls(*Owner).Num(), 1);
	EXPECT_TRUE(FAccess::ServerOnlyCalls(*Owner).Contains(TEXT("Sleep")));
	Step(3);
	EXPECT_EQ(Server->GetSleepCount(), 0);
	EXPECT_EQ(Owner->GetSleepCount(), 0);
}

// No player possesses this pawn, so there is no owning client to tell. The sleep must still count,
// and just once, on the server.
TEST_F(SleepReplicationTest, AnUnpossessedPawnsSleepCountsOnceOnTheServer)
{
	StartWithSleptLogs();
	APawn* Pawn = Session->GetServer().Spawn<APawn>();
	UPellmoorNeedsComponent* Needs = NewObject<UPellmoorNeedsComponent>(Pawn);
	Needs->RegisterComponent();
	Step();
	FSleptLog Slept(*Needs);
	FText Reason;
	ASSERT_TRUE(Needs->Sleep(8.f, Reason));
	Step(3);
	EXPECT_EQ(Needs->GetSleepCount(), 1);
	EXPECT_EQ(Slept.Count(), 1);
}

TEST_F(SleepReplicationTest, AComponentOfARemotePlayerControllerTellsItsClient)
{
	StartWithSleptLogs();
	APlayerController* Controller = Session->GetServerPlayerController(0);
	UPellmoorNeedsComponent* Needs = NewObject<UPellmoorNeedsComponent>(Controller);
	Needs->RegisterComponent();
	// The component has to replicate before its copy can be found on the client, and both logs
	// must be bound before the sleep starts.
	Step(3);
	UPellmoorNeedsComponent* OnClient = Session->FindOnClient(0, Needs);
	ASSERT_NE(OnClient, nullptr);
	FSleptLog ServerSide(*Needs);
	FSleptLog ClientSide(*OnClient);
	FText Reason;
	ASSERT_TRUE(Needs->Sleep(2.f, Reason));
	Step(3);
	EXPECT_EQ(Needs->GetSleepCount(), 1);
	EXPECT_EQ(ServerSide.Count(), 1);
	EXPECT_EQ(OnClient->GetSleepCount(), 1);
	EXPECT_EQ(ClientSide.Count(), 1);
}

// Calls the client function directly with bad hours, which must pass the same checks as a local
// sleep. The huge value is cut to 168 hours, seven days of 24.
TEST_F(SleepReplicationTest, AReceivedSleepIsCheckedLikeASleepAndNeverCountsOnTheAuthority)
{
	struct FReceivedCase
	{
		const char* What;
		float Hours;
		int32 ExpectedCount;
		float ExpectedHours;
	};
	const FReceivedCase Cases[] = {
		{"hours that are not a number", std::numeric_limits<float>::quiet_NaN(), 0, 0.f},
		{"negative hours", -3.f, 0, 0.f},
		{"a huge number of hours lasts a week", 1.e30f, 1, 168.f},
	};
	StartWithSleptLogs();
	for (const FReceivedCase& Case : Cases)
	{
		// The owner is shared by all cases, so each one compares the growth of the count and not
		// its total.
		const int32 Before = Owner->GetSleepCount();
		ReceiveClientSlept(*Owner, Case.Hours);
		EXPECT_EQ(Owner->GetSleepCount() - Before, Case.ExpectedCount) << Case.What;
		if (Case.ExpectedCount > 0)
		{
			EXPECT_FLOAT_EQ(Owner->GetLastSleepHours(), Case.ExpectedHours) << Case.What;
		}
	}

	UPellmoorNeedsComponent* Ownerless = NewObject<UPellmoorNeedsComponent>();
	// Nothing else refers to this component, so rooting keeps the garbage collector from taking it
	// during the call. With no owning actor, even a valid eight hours must leave its count at 0.
	Ownerless->AddToRoot();
	ReceiveClientSlept(*Ownerless, 8.f);
	EXPECT_EQ(Ownerless->GetSleepCount(), 0);
	Ownerless->RemoveFromRoot();
}

// The host is authority and owning player in one process, so a client call run locally on top of
// the server's own count would give 2. The remote client sees the same component and must stay at
// 0.
TEST(SleepListenServer, TheHostsOwnSleepCountsOnce)
{
	FSettingsRestorer Settings;
	FHostNetSessionOptions Options;
	Options.ServerNetMode = NM_ListenServer;
	Options.NumClients = 1;
	FHostNetSession Session(Options);
	Session.Step(1.f / 60.f);
	APawn* HostPawn = Session.GetServer().GetPlayerPawn();
	ASSERT_NE(HostPawn, nullptr);
	UPellmoorNeedsComponent* Needs = NewObject<UPellmoorNeedsComponent>(HostPawn);
	Needs->RegisterComponent();
	Session.Step(1.f / 60.f, 3);
	UPellmoorNeedsComponent* Watcher = Session.FindOnClient(0, Needs);
	ASSERT_NE(Watcher, nullptr);
	{
		// The inner scope destroys both logs before the session that holds their components is
		// torn down.
		FSleptLog Slept(*Needs);
		FSleptLog Watched(*Watcher);
		FText Reason;
		ASSERT_TRUE(Needs->Sleep(8.f, Reason));
		Session.Step(1.f / 60.f, 3);
		EXPECT_EQ(Needs->GetSleepCount(), 1);
		EXPECT_EQ(Slept.Count(), 1);
		EXPECT_EQ(Watcher->GetSleepCount(), 0);
		EXPECT_EQ(Watched.Count(), 0);
	}
	Session.TearDown();
}
