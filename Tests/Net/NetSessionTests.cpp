/*
 * Checks which actors and components exist on which machine, in which role, and when they arrive
 * or disappear. The server's objects are the starting point, and FindOnClient returns a client's
 * copy or null if that client has none. Most tests share the fixture's session with its two
 * clients, while the latency and listen server tests build their own with other options, and the
 * last one uses a world without a network.
 */
#include "NetTestSupport.h"

#include "Engine/GameInstance.h"
#include "GameFramework/GameModeBase.h"

namespace
{
	int32 CountActors(UWorld* World, UClass* Class)
	{
		int32 Result = 0;
		for (AActor* Actor : World->GetActors())
		{
			// Counts derived classes too, because of IsA. An actor that is destroyed but not yet
			// collected fails IsValid and is left out, so counts taken right after a destruction
			// are right.
			Result += IsValid(Actor) && Actor->IsA(Class) ? 1 : 0;
		}
		return Result;
	}
}

using NetSession = FNetTest;

TEST_F(NetSession, EachPlayerControllerExistsOnTheServerAndItsOwnClientOnly)
{
	StepFrames();
	EXPECT_EQ(CountActors(Net().GetServerWorld(), APlayerController::StaticClass()), 2);
	for (int32 Client = 0; Client < 2; ++Client)
	{
		EXPECT_EQ(CountActors(Net().GetClientWorld(Client), APlayerController::StaticClass()), 1) << "client " << Client;
		APlayerController* Copy = Net().GetClientPlayerController(Client);
		ASSERT_NE(Copy, nullptr);
		// The controller found through the client's world and the one found through the server's
		// object must be one and the same copy.
		EXPECT_EQ(Copy, Net().FindOnClient(Client, Net().GetServerPlayerController(Client)));
		EXPECT_EQ(Copy->GetLocalRole(), ROLE_AutonomousProxy);
		EXPECT_EQ(Copy->GetRemoteRole(), ROLE_Authority);
		EXPECT_TRUE(Copy->IsLocalController());
		EXPECT_EQ(Net().GetClient(Client).GetGameInstance()->GetFirstLocalPlayerController(), Copy);
	}
	EXPECT_EQ(Net().FindOnClient(1, Net().GetServerPlayerController(0)), nullptr);
}

TEST_F(NetSession, PawnsAreAutonomousForTheirOwnerAndSimulatedElsewhere)
{
	StepFrames();
	APawn* PawnOfFirst = Net().GetServerPawn(0);
	ASSERT_NE(PawnOfFirst, nullptr);
	EXPECT_EQ(PawnOfFirst->GetLocalRole(), ROLE_Authority);
	EXPECT_EQ(PawnOfFirst->GetRemoteRole(), ROLE_AutonomousProxy);

	APawn* OnOwner = Net().FindOnClient(0, PawnOfFirst);
	APawn* OnOther = Net().FindOnClient(1, PawnOfFirst);
	ASSERT_NE(OnOwner, nullptr);
	ASSERT_NE(OnOther, nullptr);
	EXPECT_EQ(OnOwner->GetLocalRole(), ROLE_AutonomousProxy);
	// The server's pawn has a single remote role, autonomous, yet the two copies differ. Only the
	// owning client gets that role; the other one's copy is simulated.
	EXPECT_EQ(OnOther->GetLocalRole(), ROLE_SimulatedProxy);
	EXPECT_EQ(OnOwner->GetOwner(), Net().GetClientPlayerController(0));
	EXPECT_EQ(OnOwner->GetController(), Net().GetClientPlayerController(0));
	EXPECT_TRUE(OnOwner->IsLocallyControlled());
	// The other client has no copy of the owner's controller, so the reference arrives empty.
	EXPECT_EQ(OnOther->GetController(), nullptr);
	EXPECT_FALSE(OnOther->IsLocallyControlled());
	EXPECT_TRUE(OnOwner->HasActorBegunPlay());
	EXPECT_EQ(Net().GetClientPlayerController(0)->GetPawn(), OnOwner);
}

TEST_F(NetSession, RepossessionMovesTheAutonomousRole)
{
	StepFrames();
	ANetProbePawn* Spare = SpawnOnServer<ANetProbePawn>();
	Net().Possess(0, Spare);
	StepFrames();
	EXPECT_EQ(Net().FindOnClient(0, Spare)->GetLocalRole(), ROLE_AutonomousProxy);
	EXPECT_EQ(Net().FindOnClient(1, Spare)->GetLocalRole(), ROLE_SimulatedProxy);

	// The pawn released by the possession is simulated everywhere now.
	Net().Possess(1, Spare);
	StepFrames();
	// Both copies exist already, so the change of possession has to swap the roles on them: client
	// 0 goes from autonomous to simulated, client 1 the other way.
	EXPECT_EQ(Net().FindOnClient(0, Spare)->GetLocalRole(), ROLE_SimulatedProxy);
	EXPECT_EQ(Net().FindOnClient(1, Spare)->GetLocalRole(), ROLE_AutonomousProxy);
}

TEST_F(NetSession, ReplicatedActorsArriveWithTheirInitialStateAndDestructionFollows)
{
	StepFrames();
	ANetProbeCarrier* Actor = SpawnOnServer<ANetProbeCarrier>();
	// Everything set before the next step belongs to the first state, so the copies must have it
	// as soon as they appear.
	Actor->SetActorLocation(FVector(10.f, 20.f, 30.f));
	Actor->Count = 7;
	Actor->Probe->Value = 3;
	// A plain actor is not replicated by default, so it has to stay on the server although it was
	// spawned in the same frame.
	AActor* Quiet = SpawnOnServer<AActor>();
	StepFrames();

	for (int32 Client = 0; Client < 2; ++Client)
	{
		ANetProbeCarrier* Copy = Net().FindOnClient(Client, Actor);
		ASSERT_NE(Copy, nullptr);
		EXPECT_EQ(Copy->GetActorLocation(), FVector(10.f, 20.f, 30.f));
		EXPECT_EQ(Copy->Count, 7);
		ASSERT_NE(Copy->Probe, nullptr);
		EXPECT_EQ(Copy->Probe->Value, 3);
		// The server's component must lead to the very component the copy holds in its own field,
		// not to a second one made beside it.
		EXPECT_EQ(Net().FindOnClient(Client, Actor->Probe), Copy->Probe);
		EXPECT_EQ(Copy->GetLocalRole(), ROLE_SimulatedProxy);
		EXPECT_TRUE(Copy->HasActorBegunPlay());
	}
	EXPECT_EQ(Net().FindOnClient(0, Quiet), nullptr);

	// A weak pointer doesn't keep the copy alive and turns invalid with it, so it can be asked
	// after the destruction, where a raw pointer would dangle.
	TWeakObjectPtr<ANetProbeCarrier> Copy = Net().FindOnClient(0, Actor);
	Actor->Destroy();
	StepFrames();
	EXPECT_FALSE(Copy.IsValid());
	EXPECT_EQ(CountActors(Net().GetClientWorld(0), ANetProbeCarrier::StaticClass()), 0);
}

TEST_F(NetSession, ComponentsAddedAtRunTimeReplicateAndGoAway)
{
	ANetProbeActor* Actor = SpawnOnServer<ANetProbeActor>();
	StepFrames();
	UNetProbeComponent* Added = NewObject<UNetProbeComponent>(Actor);
	// The value is set before the component is registered, so it has to travel with the
	// component's first arrival.
	Added->Value = 11;
	Added->RegisterComponent();
	StepFrames();
	UNetProbeComponent* Copy = Net().FindOnClient(1, Added);
	ASSERT_NE(Copy, nullptr);
	EXPECT_EQ(Copy->GetOwner(), Net().FindOnClient(1, Actor));
	EXPECT_EQ(Copy->Value, 11);
	EXPECT_TRUE(Copy->IsRegistered());

	TWeakObjectPtr<UNetProbeComponent> WeakCopy = Copy;
	Added->DestroyComponent();
	StepFrames();
	// A destroyed component may stay in memory until garbage is collected, so both states are
	// accepted.
	EXPECT_TRUE(!WeakCopy.IsValid() || WeakCopy->IsBeingDestroyed());
	// This holds whether or not the memory is gone: the client must no longer find any object
	// under the component's net id.
	EXPECT_EQ(Net().GetClientDriver(1)->HostFindReceivedObject(Net().GetServerDriver()->HostGetNetId(Added)), nullptr);
}

TEST_F(NetSession, ALateJoinerGetsTheCurrentState)
{
	ANetProbeActor* Actor = SpawnOnServer<ANetProbeActor>();
	Actor->Count = 1;
	StepFrames(5);
	Actor->Count = 42;
	// The clients already present have had their first state, so they don't get this 9. For a
	// later client it is part of the first state, and so it arrives.
	Actor->InitialOnly = 9;
	StepFrames();

	// The new client's index is also the highest one, which is why the loop below includes it.
	const int32 Late = Net().AddClient();
	StepFrames();
	ANetProbeActor* Copy = Net().FindOnClient(Late, Actor);
	ASSERT_NE(Copy, nullptr);
	EXPECT_EQ(Copy->Count, 42);
	EXPECT_EQ(Copy->InitialOnly, 9);
	ASSERT_NE(Net().GetClientPlayerController(Late), nullptr);
	// Every player's pawn is there too.
	for (int32 Client = 0; Client <= Late; ++Client)
	{
		EXPECT_NE(Net().FindOnClient(Late, Net().GetServerPawn(Client)), nullptr) << "pawn of client " << Client;
	}
}

TEST_F(NetSession, ActorsOnlyRelevantToTheirOwnerReachNobodyElse)
{
	ANetProbeActor* Private = SpawnOnServer<ANetProbeActor>(Net().GetServerPlayerController(1));
	// Set before the first step, so client 0 is never sent the actor in the first place.
	Private->bOnlyRelevantToOwner = true;
	StepFrames();
	EXPECT_EQ(Net().FindOnClient(0, Private), nullptr);
	EXPECT_NE(Net().FindOnClient(1, Private), nullptr);

	// A new owner takes it away from the first client and gives it to the other one.
	Private->SetOwner(Net().GetServerPlayerController(0));
	// A single step has to do both, create the actor on client 0 and remove it from client 1.
	StepFrames();
	EXPECT_NE(Net().FindOnClient(0, Private), nullptr);
	EXPECT_EQ(Net().FindOnClient(1, Private), nullptr);
}

TEST_F(NetSession, LatencyDelaysArrivalByWholeFrames)
{
	for (const int32 Latency : {0, 1, 3})
	{
		FHostNetSessionOptions Options;
		Options.NumClients = 1;
		Options.LatencyFrames = Latency;
		FHostNetSession Delayed(Options);
		ANetProbeActor* Actor = Delayed.GetServerWorld()->SpawnActor<ANetProbeActor>();
		int32 Frames = 0;
		// The limit of 10 frames ends the loop if the actor never arrives; the count then fails
		// the check below instead of hanging the test.
		while (Delayed.FindOnClient(0, Actor) == nullptr && Frames < 10)
		{
			Delayed.Step(Frame);
			++Frames;
		}
		// The server sends at the end of its frame; the client, ticking after it, reads at its next dispatch.
		EXPECT_EQ(Frames, Latency + 1) << "latency " << Latency;
	}
}

TEST(NetModes, AListenServerHostsItsOwnPlayerWithoutSendingItsController)
{
	FHostNetSessionOptions Options;
	Options.ServerNetMode = NM_ListenServer;
	Options.NumClients = 1;
	FHostNetSession Session(Options);
	Session.Step(Frame);

	APlayerController* Host = Session.GetServer().GetGameInstance()->GetFirstLocalPlayerController();
	ASSERT_NE(Host, nullptr);
	EXPECT_TRUE(Host->IsLocalController());
	ASSERT_NE(Host->GetPawn(), nullptr);
	EXPECT_TRUE(Host->GetPawn()->IsLocallyControlled());
	// The host's controller stays on the server, but its pawn is an ordinary actor to the client
	// and arrives as a simulated copy.
	EXPECT_EQ(Session.FindOnClient(0, Host), nullptr);
	APawn* HostPawn = Session.FindOnClient(0, Host->GetPawn());
	ASSERT_NE(HostPawn, nullptr);
	EXPECT_EQ(HostPawn->GetLocalRole(), ROLE_SimulatedProxy);
	// The host plays on the server itself, so its pawn has a player but no connection. A null
	// result here doesn't mean that nobody controls the pawn.
	EXPECT_EQ(Session.GetServerDriver()->GetOwningConnection(Host->GetPawn()), nullptr);
	EXPECT_EQ(Session.GetServerDriver()->GetOwningConnection(Session.GetServerPawn(0)), Session.GetServerConnection(0));
}

TEST(NetModes, StandaloneWorldsHaveNoDriverAndRunCallsInPlace)
{
	FHostTestWorld World;
	ANetProbeActor* Actor = World.Spawn<ANetProbeActor>();
	EXPECT_EQ(World.GetWorld()->GetNetDriver(), nullptr);
	Actor->ServerPing(1);
	Actor->ClientPong(2);
	Actor->MulticastShout(FName(TEXT("Hi")));
	// No step runs in this test. Without a driver all three kinds of call run at once, so the log
	// has them in the order they were made.
	EXPECT_EQ(ToStd(Actor->CallLog), (std::vector<std::string>{"ServerPing:1", "ClientPong:2", "MulticastShout:Hi"}));
}
