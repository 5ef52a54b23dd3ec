/*
 * Checks the byte format of the network layer, from single values up to whole packets. The plain
 * tests write values and read the same bytes back, or hand a reader bytes that must fail. The
 * fixture tests take a packet out of the simulated link, or build one by hand, and feed it to a
 * driver directly. A refused packet must change no actor and add no name.
 */
#include "NetTestSupport.h"

#include "Net/HostNetWire.h"

TEST(NetWire, ValuesReadBackAsWritten)
{
	FHostNetWriter Writer;
	// A varint byte carries seven bits, so 127 is the last one-byte value and 128 the first that
	// needs two; zero and the largest value are the ends of the range.
	Writer.WriteUInt64(0);
	Writer.WriteUInt64(127);
	Writer.WriteUInt64(128);
	Writer.WriteUInt64(MAX_uint64);
	Writer.WriteInt64(-1);
	Writer.WriteInt64(MIN_int64);
	Writer.WriteInt32(MAX_int32);
	Writer.WriteFloat(-0.f);
	Writer.WriteDouble(1e300);
	Writer.WriteBool(true);
	Writer.WriteString(TEXT("äb"));
	Writer.WriteString(FString());

	FHostNetReader Reader(Writer.GetBytes().GetData(), Writer.Num());
	EXPECT_EQ(Reader.ReadUInt64(), 0u);
	EXPECT_EQ(Reader.ReadUInt64(), 127u);
	EXPECT_EQ(Reader.ReadUInt64(), 128u);
	EXPECT_EQ(Reader.ReadUInt64(), MAX_uint64);
	EXPECT_EQ(Reader.ReadInt64(), -1);
	EXPECT_EQ(Reader.ReadInt64(), MIN_int64);
	EXPECT_EQ(Reader.ReadInt32(), MAX_int32);
	// Negative zero compares equal to zero, so only the sign bit shows whether it survived.
	EXPECT_TRUE(std::signbit(Reader.ReadFloat()));
	EXPECT_EQ(Reader.ReadDouble(), 1e300);
	EXPECT_TRUE(Reader.ReadBool());
	EXPECT_STREQ(*Reader.ReadString(16), TEXT("äb"));
	EXPECT_TRUE(Reader.ReadString(16).IsEmpty());
	EXPECT_FALSE(Reader.IsError());
	EXPECT_TRUE(Reader.AtEnd());
}

TEST(NetWire, CompactSizes)
{
	struct FCase
	{
		const char* Label;
		TFunction<void(FHostNetWriter&)> Write;
		int32 Bytes;
	};
	// 300 needs nine bits, hence two bytes of seven. -3 takes one byte, so small negatives are not
	// sent as their full-width bit pattern. The string is one length byte plus three characters.
	const FCase Cases[] = {
		{"small unsigned", [](FHostNetWriter& W) { W.WriteUInt32(5); }, 1},
		{"unsigned 300", [](FHostNetWriter& W) { W.WriteUInt32(300); }, 2},
		{"small negative", [](FHostNetWriter& W) { W.WriteInt32(-3); }, 1},
		{"float", [](FHostNetWriter& W) { W.WriteFloat(3.25f); }, 4},
		{"bool", [](FHostNetWriter& W) { W.WriteBool(false); }, 1},
		{"string", [](FHostNetWriter& W) { W.WriteString(TEXT("abc")); }, 4},
	};
	for (const FCase& Case : Cases)
	{
		FHostNetWriter Writer;
		Case.Write(Writer);
		EXPECT_EQ(Writer.Num(), Case.Bytes) << Case.Label;
	}
}

TEST(NetWire, BadInputSetsTheErrorAndReadsZeroFromThenOn)
{
	struct FCase
	{
		const char* Label;
		TArray<uint8> Bytes;
		TFunction<void(FHostNetReader&)> Read;
	};
	// The varints fail in different ways: 0x80 0x80 keeps promising another byte; a tenth byte of
	// 0x7f carries bits from 63 up, where only one fits; and 0x10 as the fifth byte is 16 shifted
	// left by 28, one more than a uint32 holds. The three-character string is complete, so the
	// limit of 2 alone refuses it.
	const FCase Cases[] = {
		{"empty", {}, [](FHostNetReader& R) { R.ReadByte(); }},
		{"varint without end", {0x80, 0x80}, [](FHostNetReader& R) { R.ReadUInt64(); }},
		{"varint of eleven bytes", {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x7f}, [](FHostNetReader& R) { R.ReadUInt64(); }},
		{"uint32 too big", {0x80, 0x80, 0x80, 0x80, 0x10}, [](FHostNetReader& R) { R.ReadUInt32(); }},
		{"bool of 2", {2}, [](FHostNetReader& R) { R.ReadBool(); }},
		{"float cut short", {1, 2, 3}, [](FHostNetReader& R) { R.ReadFloat(); }},
		{"string longer than the data", {5, 'a', 'b'}, [](FHostNetReader& R) { R.ReadString(100); }},
		{"string over the limit", {3, 'a', 'b', 'c'}, [](FHostNetReader& R) { R.ReadString(2); }},
		{"string with a zero byte", {2, 'a', 0}, [](FHostNetReader& R) { R.ReadString(10); }},
	};
	for (const FCase& Case : Cases)
	{
		FHostNetReader Reader(Case.Bytes.GetData(), Case.Bytes.Num());
		Case.Read(Reader);
		EXPECT_TRUE(Reader.IsError()) << Case.Label;
		// An error sticks and drops what is left, so a caller may read on and test IsError once at
		// the end.
		EXPECT_EQ(Reader.ReadByte(), 0) << Case.Label;
		EXPECT_EQ(Reader.GetRemaining(), 0) << Case.Label;
	}
}

TEST(NetWire, NamesTravelOnceThenByIndexAndCanBeTakenBack)
{
	FHostNetNameWriter Names;
	FHostNetWriter Writer;
	Names.Write(Writer, FName(TEXT("Stamina")));
	// The first write is a zero index, a length byte and seven characters: 1 + 1 + 7 = 9. The
	// repeat is the index 1 alone.
	const int32 First = Writer.Num();
	Names.Write(Writer, FName(TEXT("Stamina")));
	EXPECT_EQ(First, 9);
	EXPECT_EQ(Writer.Num() - First, 1);

	FHostNetNameReader Reader;
	FHostNetReader Bytes(Writer.GetBytes().GetData(), Writer.Num());
	EXPECT_EQ(Reader.Read(Bytes), FName(TEXT("Stamina")));
	Reader.Rollback();
	// Taken back: the index refers to nothing now.
	EXPECT_EQ(Reader.Read(Bytes), NAME_None);
	EXPECT_TRUE(Bytes.IsError());
}

namespace
{
	void WriteNewName(FHostNetWriter& Writer, const FString& Text)
	{
		// Index 0 announces a new name whose text follows; names already introduced are numbered
		// from 1.
		Writer.WriteUInt32(0);
		Writer.WriteString(Text);
	}
}

TEST(NetWire, ACheckedNameIsOnlyTextUntilThePacketIsApplied)
{
	const FString Text = TEXT("NetWireNameNoPacketHasInterned");
	FHostNetWriter Writer;
	WriteNewName(Writer, Text);
	Writer.WriteUInt32(1);

	FHostNetNameReader Names;
	// From BeginCheck until Rollback, Read hands the text out through its second argument and
	// returns NAME_None, so checking a packet adds nothing to the process-wide name table.
	Names.BeginCheck();
	FHostNetReader Check(Writer.GetBytes().GetData(), Writer.Num());
	FString Read;
	EXPECT_EQ(Names.Read(Check, &Read), NAME_None);
	EXPECT_EQ(Read, Text);
	// A later reference to it reads its text too.
	Read.Reset();
	EXPECT_EQ(Names.Read(Check, &Read), NAME_None);
	EXPECT_EQ(Read, Text);
	EXPECT_FALSE(Check.IsError());
	// FNAME_Find looks the name up without adding it; the plain FName constructor would create the
	// very entry being tested for.
	EXPECT_TRUE(FName(*Text, FNAME_Find).IsNone());
	Names.Rollback();

	FHostNetReader Apply(Writer.GetBytes().GetData(), Writer.Num());
	const FName Interned = Names.Read(Apply);
	EXPECT_EQ(Interned.ToString(), Text);
	EXPECT_EQ(Names.Read(Apply), Interned);
}

TEST(NetWire, OneConnectionIntroducesAtMostTheCapOfNames)
{
	FHostNetWriter Writer;
	// The bound is inclusive: names 0 to MaxNames make one more than the cap.
	for (int32 Index = 0; Index <= FHostNetNameReader::MaxNames; ++Index)
	{
		WriteNewName(Writer, FString::Printf(TEXT("NetWireCapName%d"), Index));
	}
	FHostNetNameReader Names;
	FHostNetReader Reader(Writer.GetBytes().GetData(), Writer.Num());
	for (int32 Index = 0; Index < FHostNetNameReader::MaxNames; ++Index)
	{
		Names.Read(Reader);
		// Committing after each name, as if each came in its own packet, shows that the cap holds
		// across the connection.
		Names.Commit();
	}
	EXPECT_FALSE(Reader.IsError());
	EXPECT_EQ(Names.Read(Reader), NAME_None);
	EXPECT_TRUE(Reader.IsError());
	EXPECT_TRUE(FName(*FString::Printf(TEXT("NetWireCapName%d"), FHostNetNameReader::MaxNames), FNAME_Find).IsNone());
}

TEST(NetWire, NamesLongerThanTheEngineLimitAreRefused)
{
	FHostNetWriter Writer;
	// A name of MaxNameBytes is accepted and has NAME_SIZE - 1 characters, which leaves room for
	// the terminator; the second name is one character longer.
	WriteNewName(Writer, FString::ChrN(FHostNetNameReader::MaxNameBytes, 'a'));
	WriteNewName(Writer, FString::ChrN(NAME_SIZE, 'b'));
	FHostNetNameReader Names;
	FHostNetReader Reader(Writer.GetBytes().GetData(), Writer.Num());
	EXPECT_EQ(Names.Read(Reader).ToString().Len(), NAME_SIZE - 1);
	EXPECT_EQ(Names.Read(Reader), NAME_None);
	EXPECT_TRUE(Reader.IsError());
}

/** Pulls the packets the server sent a client out of the link before the client reads them. */
class NetPackets : public FNetTest
{
protected:
	FHostNetSessionOptions MakeOptions() const override
	{
		FHostNetSessionOptions Options;
		Options.NumClients = 1;
		return Options;
	}

	// Ticks the server world alone, so the packet can be taken from the client's connection still
	// unread. Without a packet the expectation fails and an empty array comes back, which keeps
	// Packets[0] in bounds.
	TArray<uint8> CaptureServerFrame()
	{
		Net().GetServerWorld()->Tick(LEVELTICK_All, Frame);
		TArray<TArray<uint8>> Packets;
		Net().GetClientConnection(0)->HostTakeDuePackets(Packets);
		EXPECT_EQ(Packets.Num(), 1);
		return Packets.Num() > 0 ? Packets[0] : TArray<uint8>();
	}

	bool Feed(const TArray<uint8>& Packet)
	{
		return Net().GetClientDriver(0)->HostReceivePacket(Net().GetClientConnection(0), Packet.GetData(), Packet.Num());
	}

	int32 CountClientActors() const
	{
		int32 Count = 0;
		for (AActor* Actor : Session->GetClientWorld(0)->GetActors())
		{
			Count += IsValid(Actor) ? 1 : 0;
		}
		return Count;
	}
};

TEST_F(NetPackets, APacketCutShortAnywhereChangesNothing)
{
	ANetProbeCarrier* Actor = SpawnOnServer<ANetProbeCarrier>();
	Actor->Label = FName(TEXT("FirstTimeName"));
	Actor->Entries = {{FName(TEXT("Key")), 1.f, 0}};
	// Captured before the client knows the actor, so this packet both creates it and introduces
	// its names; anything left behind by a partial read would show.
	const TArray<uint8> Packet = CaptureServerFrame();
	ASSERT_GT(Packet.Num(), 20);
	const int32 ActorsBefore = CountClientActors();
	// Each cut is a copy, so the bytes behind it are really gone. The lengths run from 1 to Num -
	// 1, which gives the rejected count expected below: a packet of 30 bytes would be refused 29
	// times.
	for (int32 Length = 1; Length < Packet.Num(); ++Length)
	{
		TArray<uint8> Cut(Packet.GetData(), Length);
		EXPECT_FALSE(Feed(Cut)) << "length " << Length;
		EXPECT_EQ(CountClientActors(), ActorsBefore) << "length " << Length;
	}
	EXPECT_EQ(Net().GetClientConnection(0)->HostRejectedPackets, Packet.Num() - 1);
	// The name table too is as it was: the whole packet still reads.
	EXPECT_TRUE(Feed(Packet));
	ANetProbeCarrier* Copy = Net().FindOnClient(0, Actor);
	ASSERT_NE(Copy, nullptr);
	EXPECT_EQ(Copy->Label, FName(TEXT("FirstTimeName")));
	EXPECT_EQ(Copy->Entries[0].Key, FName(TEXT("Key")));
}

TEST_F(NetPackets, MalformedPacketsAreRefusedWhole)
{
	StepFrames();
	ANetProbeActor* Actor = SpawnOnServer<ANetProbeActor>();
	StepFrames();
	ANetProbeActor* Copy = Net().FindOnClient(0, Actor);
	ASSERT_NE(Copy, nullptr);
	Actor->Count = 77;
	const TArray<uint8> Update = CaptureServerFrame();

	struct FCase
	{
		const char* Label;
		TFunction<TArray<uint8>(const TArray<uint8>&)> Make;
	};
	// Byte 0 is the length of what follows and byte 1 the message type. The trailing byte lies
	// outside that length, while the garbage case raises the length to cover its two extra bytes,
	// so a valid update comes first and must still not be applied. Patching one byte works while
	// the length is below 128.
	const FCase Cases[] = {
		{"trailing byte", [](const TArray<uint8>& P) { TArray<uint8> R = P; R.Add(0); return R; }},
		{"wrong length", [](const TArray<uint8>& P) { TArray<uint8> R = P; R[0] = R[0] + 1; return R; }},
		{"unknown message", [](const TArray<uint8>& P) { TArray<uint8> R = P; R[1] = 0x7f; return R; }},
		{"valid update followed by garbage", [](const TArray<uint8>& P) {
			 TArray<uint8> R = P;
			 R.Add(static_cast<uint8>(0x05));
			 R.Add(static_cast<uint8>(0x7f));
			 R[0] = static_cast<uint8>(R.Num() - 1);
			 return R;
		 }},
		{"all zero", [](const TArray<uint8>& P) { TArray<uint8> R; R.Init(0, P.Num()); return R; }},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_FALSE(Feed(Case.Make(Update))) << Case.Label;
		EXPECT_EQ(Copy->Count, 0) << Case.Label;
	}
	EXPECT_TRUE(Feed(Update));
	EXPECT_EQ(Copy->Count, 77);
}

TEST_F(NetPackets, AClientMaySendOnlyCalls)
{
	StepFrames();
	ANetProbeActor* Actor = SpawnOnServer<ANetProbeActor>();
	// What a server would send, arriving at the server from its client, is refused.
	const TArray<uint8> Open = CaptureServerFrame();
	UNetDriver* Server = Net().GetServerDriver();
	EXPECT_FALSE(Server->HostReceivePacket(Net().GetServerConnection(0), Open.GetData(), Open.Num()));
	EXPECT_EQ(Net().GetServerConnection(0)->HostRejectedPackets, 1);
	EXPECT_EQ(Actor->CallLog.Num(), 0);
}

TEST_F(NetPackets, CountersAddUpOnBothEnds)
{
	// The client's pawn owns the actor, which entitles that client to call server functions on it.
	ANetProbeActor* Actor = SpawnOnServer<ANetProbeActor>(Net().GetServerPawn(0));
	StepFrames();
	Net().FindOnClient(0, Actor)->ServerPing(1);
	StepFrames(2);
	const UNetConnection* ServerSide = Net().GetServerConnection(0);
	const UNetConnection* ClientSide = Net().GetClientConnection(0);
	EXPECT_GT(ServerSide->OutTotalPackets, 0);
	EXPECT_EQ(ServerSide->OutTotalBytes, ClientSide->InTotalBytes);
	EXPECT_EQ(ServerSide->OutTotalPackets, ClientSide->InTotalPackets);
	EXPECT_EQ(ClientSide->OutTotalBytes, ServerSide->InTotalBytes);
	// The ServerPing is all this client had to send; its idle frames produce no packets.
	EXPECT_EQ(ClientSide->OutTotalPackets, 1);
	EXPECT_EQ(ClientSide->HostRejectedPackets, 0);
}

// A client's call naming a class and a function that do not exist is refused, and its names stay out of the
// process's name table.
TEST_F(NetPackets, ARefusedPacketLeavesNoNameBehind)
{
	const FString ClassText = TEXT("/Script/Nowhere.NetPacketsClassNobodyDeclared");
	const FString FunctionText = TEXT("NetPacketsFunctionNobodyDeclared");
	FHostNetWriter Body;
	// A call: its type, the object id, the owner's class and the function, both as names sent for the first time.
	Body.WriteByte(6);
	Body.WriteUInt32(1);
	WriteNewName(Body, ClassText);
	WriteNewName(Body, FunctionText);
	// The length counts the body but not itself, so the body has to be finished first.
	FHostNetWriter Packet;
	Packet.WriteUInt32(static_cast<uint32>(Body.Num()));
	Packet.Append(Body);

	UNetConnection* ServerSide = Net().GetServerConnection(0);
	EXPECT_FALSE(Net().GetServerDriver()->HostReceivePacket(ServerSide, Packet.GetBytes().GetData(), Packet.Num()));
	EXPECT_EQ(ServerSide->HostRejectedPackets, 1);
	EXPECT_TRUE(FName(*ClassText, FNAME_Find).IsNone());
	EXPECT_TRUE(FName(*FunctionText, FNAME_Find).IsNone());
}
