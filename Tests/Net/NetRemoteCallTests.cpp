/*
 * Calls remote functions on the server's actors and on clients' copies, steps the session, and
 * reads the call logs on each side to see where the function ran. Ownership decides most outcomes,
 * so the owner given at spawn is the key input of nearly every test. Two helpers leave the usual
 * path: one hands a call straight to the driver, the other rewrites the bytes of a captured
 * packet.
 */
#include "NetTestSupport.h"

#include "UObject/UnrealType.h"

using NetRemoteCalls = FNetTest;

namespace
{
	/** Calls a one-int32 function by hand on a driver, as a client that skips the rules would. */
	void SendRawIntCall(UNetDriver* Driver, UNetConnection* Connection, UObject* Object, const TCHAR* Function, int32 Value)
	{
		UFunction* Found = Object->FindFunction(FName(Function));
		// A fatal assertion only leaves this helper, not the test that called it, and it compiles
		// here because the helper returns void.
		ASSERT_NE(Found, nullptr);
		// The address of Value stands for the function's whole parameter block. That holds only
		// for a function whose single parameter is an int32.
		Driver->HostSendRemoteCall(Connection, Object, Found, &Value);
	}

	/** Replaces the null object reference that ends a client's call packet with a reference by path. */
	TArray<uint8> WithLastReferenceByPath(const TArray<uint8>& Packet, const FString& Path)
	{
		FHostNetReader Prefix(Packet.GetData(), Packet.Num());
		Prefix.ReadUInt32();
		// The packet starts with the length of its body. Reading that and counting what remains
		// gives the size of the length field: with 12 bytes in all and 11 remaining, it took 1.
		const int32 PrefixBytes = Packet.Num() - Prefix.GetRemaining();
		FHostNetWriter Body;
		// The loop stops one byte early to drop the null reference, which is a single 0 byte. The
		// caller has to make sure that the packet really ends with one.
		for (int32 Index = PrefixBytes; Index < Packet.Num() - 1; ++Index)
		{
			Body.WriteByte(Packet[Index]);
		}
		// A reference by path: its kind, then the path as a name sent for the first time.
		Body.WriteByte(2);
		Body.WriteUInt32(0);
		Body.WriteString(Path);
		FHostNetWriter Framed;
		// The path makes the body longer than before, so the old length would no longer match and
		// a new one is written in front.
		Framed.WriteUInt32(static_cast<uint32>(Body.Num()));
		Framed.Append(Body);
		return Framed.GetBytes();
	}
}

TEST_F(NetRemoteCalls, AServerCallFromTheOwnerRunsOnTheServerOnly)
{
	ANetProbeActor* Actor = SpawnOnServer<ANetProbeActor>(Net().GetServerPawn(0));
	StepFrames();
	ANetProbeActor* OnOwner = Net().FindOnClient(0, Actor);
	OnOwner->ServerPing(5);
	EXPECT_TRUE(OnOwner->CallLog.IsEmpty());
	// The client ticks after the server within a step, so its call leaves in the first step and
	// the server reads it in the second.
	StepFrames(2);
	EXPECT_EQ(ToStd(Actor->CallLog), (std::vector<std::string>{"ServerPing:5"}));
	EXPECT_TRUE(OnOwner->CallLog.IsEmpty());
	// On the authority itself the call simply runs.
	Actor->ServerPing(6);
	// No step lies between the call and this check, so the second entry was written in place.
	EXPECT_EQ(Actor->CallLog.Num(), 2);
}

TEST_F(NetRemoteCalls, AServerCallOnSomethingTheCallerDoesNotOwnIsDropped)
{
	ANetProbeActor* Actor = SpawnOnServer<ANetProbeActor>(Net().GetServerPawn(0));
	StepFrames();
	ANetProbeActor* OnOther = Net().FindOnClient(1, Actor);
	// This call takes the normal route and is dropped. The next one is given to the driver
	// directly, so the two cover the caller's side and the server's side.
	OnOther->ServerPing(1);
	// A client that sends it anyway reaches a server that refuses it.
	SendRawIntCall(Net().GetClientDriver(1), Net().GetClientConnection(1), OnOther, TEXT("ServerPing"), 2);
	StepFrames(2);
	EXPECT_TRUE(Actor->CallLog.IsEmpty());
	EXPECT_TRUE(OnOther->CallLog.IsEmpty());
	// Refusing a call is not the same as refusing a packet: the packet was well formed, so it does
	// not count as rejected.
	EXPECT_EQ(Net().GetServerConnection(1)->HostRejectedPackets, 0);

	// The owner's call in the same frame still goes through.
	Net().FindOnClient(0, Actor)->ServerPing(3);
	StepFrames(2);
	EXPECT_EQ(ToStd(Actor->CallLog), (std::vector<std::string>{"ServerPing:3"}));
}

TEST_F(NetRemoteCalls, AFailedValidationDropsTheCallAndNothingElse)
{
	ANetProbeActor* Actor = SpawnOnServer<ANetProbeActor>(Net().GetServerPawn(0));
	StepFrames();
	ANetProbeActor* OnOwner = Net().FindOnClient(0, Actor);
	// The failing and the passing call go out together, so the log shows that the -1 does not take
	// the 4 down with it.
	OnOwner->ServerChecked(-1);
	OnOwner->ServerChecked(4);
	StepFrames(2);
	OnOwner->ServerPing(5);
	StepFrames(2);
	EXPECT_EQ(ToStd(Actor->CallLog), (std::vector<std::string>{"ServerChecked:4", "ServerPing:5"}));
	// The connection outlives the failed validation, which is also why the later ServerPing could
	// arrive.
	EXPECT_FALSE(Net().GetServerConnection(0)->IsClosed());
}

TEST_F(NetRemoteCalls, ReliableCallsArriveOnceEachInTheOrderSent)
{
	ANetProbeActor* Actor = SpawnOnServer<ANetProbeActor>(Net().GetServerPlayerController(0));
	StepFrames();
	ANetProbeActor* OnOwner = Net().FindOnClient(0, Actor);
	std::vector<std::string> Expected;
	for (int32 Value = 0; Value < 50; ++Value)
	{
		OnOwner->ServerPing(Value);
		Actor->ClientPong(Value);
		Expected.push_back("ServerPing:" + std::to_string(Value));
		// Steps after 0, 7, 14 and so on up to 49. The first batch holds one call and the next
		// seven hold seven each, so order has to hold both within a batch and from one to the
		// next.
		if (Value % 7 == 0)
		{
			StepFrames();
		}
	}
	StepFrames(3);
	// Comparing the whole list catches a lost, doubled or swapped call. The other direction is
	// checked by its count and its last entry.
	EXPECT_EQ(ToStd(Actor->CallLog), Expected);
	ASSERT_EQ(OnOwner->CallLog.Num(), 50);
	EXPECT_EQ(OnOwner->CallLog[49], TEXT("ClientPong:49"));
}

TEST_F(NetRemoteCalls, AClientCallGoesToTheOwningClientOnly)
{
	ANetProbeCarrier* Actor = SpawnOnServer<ANetProbeCarrier>(Net().GetServerPawn(1));
	StepFrames();
	Actor->ClientPong(7);
	// The component has no owner setting of its own here; its call follows the actor it belongs to
	// and reaches the same client.
	Actor->Probe->ClientNote(8);
	StepFrames();
	EXPECT_TRUE(Actor->CallLog.IsEmpty());
	EXPECT_TRUE(Net().FindOnClient(0, Actor)->CallLog.IsEmpty());
	EXPECT_EQ(ToStd(Net().FindOnClient(1, Actor)->CallLog), (std::vector<std::string>{"ClientPong:7"}));
	EXPECT_EQ(Net().FindOnClient(1, Actor)->Probe->Notes, TArray<int32>({8}));
}

TEST_F(NetRemoteCalls, AClientCallOnAnActorNobodyRemoteOwnsRunsOnTheServer)
{
	ANetProbeActor* Unowned = SpawnOnServer<ANetProbeActor>();
	StepFrames();
	Unowned->ClientPong(1);
	// The call already ran in place. This step gives it time to show up on a client, so the empty
	// logs below mean something.
	StepFrames();
	EXPECT_EQ(ToStd(Unowned->CallLog), (std::vector<std::string>{"ClientPong:1"}));
	EXPECT_TRUE(Net().FindOnClient(0, Unowned)->CallLog.IsEmpty());
	EXPECT_TRUE(Net().FindOnClient(1, Unowned)->CallLog.IsEmpty());
}

TEST_F(NetRemoteCalls, AClientCallMadeAtSpawnArrivesAfterTheActor)
{
	ANetProbeActor* Actor = SpawnOnServer<ANetProbeActor>(Net().GetServerPawn(0));
	Actor->Count = 3;
	// No step has run yet, so no client knows the actor. The call has to wait behind the spawn and
	// the first state, or it would find no object to run on.
	Actor->ClientPong(Actor->Count);
	StepFrames();
	ANetProbeActor* Copy = Net().FindOnClient(0, Actor);
	ASSERT_NE(Copy, nullptr);
	EXPECT_EQ(Copy->Count, 3);
	EXPECT_EQ(ToStd(Copy->CallLog), (std::vector<std::string>{"ClientPong:3"}));
}

TEST_F(NetRemoteCalls, AMulticastRunsOnTheServerAndEveryClientThatHasTheActor)
{
	ANetProbeActor* Actor = SpawnOnServer<ANetProbeActor>();
	StepFrames();
	Actor->MulticastShout(FName(TEXT("Hey")));
	StepFrames();
	EXPECT_EQ(ToStd(Actor->CallLog), (std::vector<std::string>{"MulticastShout:Hey"}));
	for (int32 Client = 0; Client < 2; ++Client)
	{
		EXPECT_EQ(ToStd(Net().FindOnClient(Client, Actor)->CallLog), (std::vector<std::string>{"MulticastShout:Hey"}));
	}
	// Called on a client it only runs there.
	Net().FindOnClient(0, Actor)->MulticastShout(FName(TEXT("Local")));
	StepFrames(2);
	// Two steps are enough for a client's call to reach the server, so the unchanged counts show
	// that this one never left its machine.
	EXPECT_EQ(Actor->CallLog.Num(), 1);
	EXPECT_EQ(Net().FindOnClient(1, Actor)->CallLog.Num(), 1);
}

TEST_F(NetRemoteCalls, ObjectParametersTravelAsTheReceiversObjects)
{
	ANetProbeActor* Actor = SpawnOnServer<ANetProbeActor>(Net().GetServerPawn(0));
	StepFrames();
	ANetProbeActor* OnOwner = Net().FindOnClient(0, Actor);
	// The client passes its own copy of the other player's pawn. The log, written on the server,
	// must name the server's pawn.
	OnOwner->ServerPoint(Net().FindOnClient(0, Net().GetServerPawn(1)));
	AActor* ClientOnly = Net().GetClientWorld(0)->SpawnActor<AActor>();
	// The server has no counterpart for an actor spawned on the client. The call still runs there,
	// with an empty reference.
	OnOwner->ServerPoint(ClientOnly);
	StepFrames(2);
	ASSERT_EQ(Actor->CallLog.Num(), 2);
	EXPECT_EQ(Actor->CallLog[0], FString(TEXT("ServerPoint:")) + Net().GetServerPawn(1)->GetName());
	EXPECT_EQ(Actor->CallLog[1], TEXT("ServerPoint:None"));
}

TEST_F(NetRemoteCalls, ComponentsTakeServerCallsFromTheirOwner)
{
	ANetProbePawn* Pawn = SpawnOnServer<ANetProbePawn>();
	Net().Possess(1, Pawn);
	StepFrames();
	Net().FindOnClient(1, Pawn)->Probe->ServerSetValue(12);
	// Both clients call before the same steps. Possession made client 1 the owner, so its 12
	// counts and the 99 is dropped whichever is read first.
	Net().FindOnClient(0, Pawn)->Probe->ServerSetValue(99);
	// The steps cover the call's way up to the server and the new value's way back down to client
	// 0.
	StepFrames(3);
	EXPECT_EQ(Pawn->Probe->Value, 12);
	EXPECT_EQ(Net().FindOnClient(0, Pawn)->Probe->Value, 12);
}

// A reference by path can name only what lives outside every world: a server call naming another player's
// controller that way is a forged reference and refused whole; a class default object still travels by path.
TEST_F(NetRemoteCalls, OnlyObjectsOutsideAWorldTravelByPath)
{
	ANetProbeActor* Actor = SpawnOnServer<ANetProbeActor>(Net().GetServerPawn(0));
	StepFrames();
	// The null argument makes the packet end in the single 0 byte that WithLastReferenceByPath
	// replaces.
	Net().FindOnClient(0, Actor)->ServerPoint(nullptr);
	// Only the client's world ticks, so the packet is sent but the server doesn't read it. That
	// leaves it waiting on the server's connection, where the test takes it out by hand.
	Net().GetClientWorld(0)->Tick(LEVELTICK_All, Frame);
	TArray<TArray<uint8>> Packets;
	UNetConnection* ServerSide = Net().GetServerConnection(0);
	ServerSide->HostTakeDuePackets(Packets);
	ASSERT_EQ(Packets.Num(), 1);
	ASSERT_EQ(Packets[0].Last(), 0);
	UNetDriver* Server = Net().GetServerDriver();

	// The second object is the client's own pawn, so even something the caller owns may not be
	// named by path.
	for (AActor* WorldObject : {static_cast<AActor*>(Net().GetServerPlayerController(1)), static_cast<AActor*>(Net().GetServerPawn(0))})
	{
		const TArray<uint8> Forged = WithLastReferenceByPath(Packets[0], WorldObject->GetPathName());
		EXPECT_FALSE(Server->HostReceivePacket(ServerSide, Forged.GetData(), Forged.Num())) << *WorldObject->GetName();
	}
	// Each forged packet was refused as a whole and counted once, and the call inside it did not
	// run.
	EXPECT_EQ(ServerSide->HostRejectedPackets, 2);
	EXPECT_TRUE(Actor->CallLog.IsEmpty());

	const AActor* Defaults = GetDefault<ANetProbeActor>();
	const TArray<uint8> ByAssetPath = WithLastReferenceByPath(Packets[0], Defaults->GetPathName());
	// The connection still accepts a packet after the two refusals. The same call with a class
	// default object runs, because that object lives outside every world and its path finds it on
	// the server.
	EXPECT_TRUE(Server->HostReceivePacket(ServerSide, ByAssetPath.GetData(), ByAssetPath.Num()));
	EXPECT_EQ(ToStd(Actor->CallLog), (std::vector<std::string>{"ServerPoint:" + std::string(*Defaults->GetName())}));
}
