/*
 * Writes properties on actors in the server's world, steps the session, and checks what each
 * client's copy holds afterwards. Most tests step once after spawning so the copies exist, then
 * change values and step again, which separates a property change from an actor's first arrival.
 * Cost is measured as the difference between two readings of the bytes sent to one client, so the
 * order of readings, assignments and steps matters. Server and client objects are different
 * instances, and FindOnClient leads from one to the other.
 */
#include "NetTestSupport.h"

using NetProperties = FNetTest;

namespace
{
	// Reads the total of the server's own connection to that client. It only grows, so a test
	// takes a reading before and after a step and subtracts.
	int64 BytesTo(FHostNetSession& Session, int32 Client)
	{
		return Session.GetServerConnection(Client)->OutTotalBytes;
	}
}

TEST_F(NetProperties, EveryKindOfValueArrivesAsTheServerHoldsIt)
{
	ANetProbeActor* Actor = SpawnOnServer<ANetProbeActor>();
	// The actor reaches the clients with its defaults here, so the values below travel as changes
	// to an existing copy.
	StepFrames();
	Actor->Count = -123456;
	// 0.1 has no exact binary form. The plain equality check further down passes only if the float
	// arrives without any rounding.
	Actor->Ratio = 0.1f;
	Actor->bFlag = true;
	Actor->Label = FName(TEXT("Hunger"));
	Actor->Text = TEXT("grüße \"quoted\"");
	Actor->Title = NSLOCTEXT("NetTests", "Title", "A title");
	Actor->Mood = ENetProbeMood::Angry;
	// This is -1099511627776, whose low 32 bits are all zero. Cut down to an int32 on the way it
	// would arrive as 0.
	Actor->Big = -(static_cast<int64>(1) << 40);
	Actor->Entries = {{FName(TEXT("A")), 1.5f, 0}, {FName(TEXT("B")), -2.f, 0}};
	Actor->Target = Net().GetServerPawn(1);
	StepFrames();

	ANetProbeActor* Copy = Net().FindOnClient(0, Actor);
	ASSERT_NE(Copy, nullptr);
	EXPECT_EQ(Copy->Count, -123456);
	EXPECT_EQ(Copy->Ratio, 0.1f);
	EXPECT_TRUE(Copy->bFlag);
	EXPECT_EQ(Copy->Label, FName(TEXT("Hunger")));
	EXPECT_STREQ(*Copy->Text, TEXT("grüße \"quoted\""));
	EXPECT_TRUE(Copy->Title.IdenticalTo(Actor->Title));
	EXPECT_EQ(Copy->Mood, ENetProbeMood::Angry);
	EXPECT_EQ(Copy->Big, -(static_cast<int64>(1) << 40));
	ASSERT_EQ(Copy->Entries.Num(), 2);
	EXPECT_EQ(Copy->Entries[1].Key, FName(TEXT("B")));
	EXPECT_EQ(Copy->Entries[1].Amount, -2.f);
	// The server's pawn pointer means nothing in the client's world, so the copy has to point at
	// that client's own copy of the pawn.
	EXPECT_EQ(Copy->Target, Net().FindOnClient(0, Net().GetServerPawn(1)));
}

TEST_F(NetProperties, OnlyChangedPropertiesTravelAndAnIdleWorldSendsNothing)
{
	ANetProbeActor* Actor = SpawnOnServer<ANetProbeActor>();
	// The extra frames let the spawn and its first state go out, so the reading below starts from
	// a quiet connection.
	StepFrames(3);
	const int64 Idle = BytesTo(Net(), 0);
	StepFrames(10);
	EXPECT_EQ(BytesTo(Net(), 0), Idle);

	Actor->Count = 5;
	StepFrames();
	const int64 OneInt = BytesTo(Net(), 0) - Idle;
	EXPECT_GT(OneInt, 0);
	// Setting the same value again is no change.
	Actor->Count = 5;
	StepFrames();
	EXPECT_EQ(BytesTo(Net(), 0) - Idle, OneInt);
	// A whole name costs more than an int the first time, and about as much once the connection knows it.
	Actor->Label = FName(TEXT("AVeryLongNameThatTravelsOnce"));
	StepFrames();
	// The repeated 5 added nothing, as just checked, so taking off OneInt leaves only the cost of
	// this name.
	const int64 FirstName = BytesTo(Net(), 0) - Idle - OneInt;
	Actor->Label = FName(TEXT("Other"));
	StepFrames();
	Actor->Label = FName(TEXT("AVeryLongNameThatTravelsOnce"));
	// Assigning the label sends nothing by itself; the bytes leave during the step. Reading here
	// also keeps the cost of "Other" out, while that detour makes the long name a change again.
	const int64 Before = BytesTo(Net(), 0);
	StepFrames();
	const int64 KnownName = BytesTo(Net(), 0) - Before;
	// The name has 28 characters, so more than 28 bytes means that its whole text travelled with
	// something around it. The second time its cost must not exceed that of the small int update.
	EXPECT_GT(FirstName, 28);
	EXPECT_LE(KnownName, OneInt);
}

TEST_F(NetProperties, FloatsTravelAsFourBytes)
{
	ANetProbeActor* Actor = SpawnOnServer<ANetProbeActor>();
	StepFrames();
	const int64 Start = BytesTo(Net(), 0);
	Actor->Count = 1;
	StepFrames();
	const int64 SmallInt = BytesTo(Net(), 0) - Start;
	Actor->Ratio = 123.456f;
	StepFrames();
	const int64 Float = BytesTo(Net(), 0) - Start - SmallInt;
	// What surrounds the value costs the same in both updates and cancels out. Count = 1 takes one
	// byte and the float four, which leaves 4 - 1 = 3.
	EXPECT_EQ(Float - SmallInt, 3);
}

TEST_F(NetProperties, ConditionsChooseTheReceivers)
{
	// Being owned by the pawn of client 0 makes client 0 the owner in every condition below, and
	// client 1 everybody else.
	ANetProbeActor* Actor = SpawnOnServer<ANetProbeActor>(Net().GetServerPawn(0));
	Actor->OwnerOnly = 1;
	Actor->SkipOwner = 2;
	Actor->InitialOnly = 3;
	Actor->Unmarked = 4;
	StepFrames();
	ANetProbeActor* OnOwner = Net().FindOnClient(0, Actor);
	ANetProbeActor* OnOther = Net().FindOnClient(1, Actor);
	ASSERT_NE(OnOwner, nullptr);
	ASSERT_NE(OnOther, nullptr);
	EXPECT_EQ(OnOwner->OwnerOnly, 1);
	EXPECT_EQ(OnOther->OwnerOnly, 0);
	EXPECT_EQ(OnOwner->SkipOwner, 0);
	EXPECT_EQ(OnOther->SkipOwner, 2);
	EXPECT_EQ(OnOwner->InitialOnly, 3);
	EXPECT_EQ(OnOther->InitialOnly, 3);
	// Unmarked was set to 4 in the same frame as its neighbours, yet the copy keeps its default.
	EXPECT_EQ(OnOwner->Unmarked, 0);

	Actor->InitialOnly = 30;
	Actor->OwnerOnly = 10;
	StepFrames();
	// The copies already had their first state, so the 30 stays on the server while the OwnerOnly
	// change made beside it arrives.
	EXPECT_EQ(OnOwner->InitialOnly, 3);
	EXPECT_EQ(OnOwner->OwnerOnly, 10);

	// Owner-only state follows ownership: the new owner receives what it has not seen yet.
	Actor->SetOwner(Net().GetServerPawn(1));
	StepFrames();
	// OwnerOnly was not assigned again after the owner changed. The 10 still arrives, so what was
	// sent has to be remembered for each connection, not once for the actor.
	EXPECT_EQ(OnOther->OwnerOnly, 10);
	Actor->SkipOwner = 20;
	StepFrames();
	EXPECT_EQ(OnOwner->SkipOwner, 20);
	// The roles have swapped: client 0 now gets SkipOwner and goes from 0 to 20. Client 1 keeps
	// the 2 it received earlier, since losing a value's updates does not reset it.
	EXPECT_EQ(OnOther->SkipOwner, 2);
}

TEST_F(NetProperties, AnActorWithoutAnOwningConnectionSendsOwnerOnlyStateToNobody)
{
	// The owner is itself an actor without an owner, so following the owners upwards ends without
	// reaching a connection. Neither client then counts as the owner, and both receive SkipOwner.
	ANetProbeActor* Actor = SpawnOnServer<ANetProbeActor>(SpawnOnServer<ANetProbeActor>());
	Actor->OwnerOnly = 5;
	Actor->SkipOwner = 6;
	StepFrames();
	for (int32 Client = 0; Client < 2; ++Client)
	{
		EXPECT_EQ(Net().FindOnClient(Client, Actor)->OwnerOnly, 0);
		EXPECT_EQ(Net().FindOnClient(Client, Actor)->SkipOwner, 6);
	}
}

TEST_F(NetProperties, NotReplicatedStructFieldsStayOnEachMachine)
{
	ANetProbeActor* Actor = SpawnOnServer<ANetProbeActor>();
	Actor->Entries = {{FName(TEXT("A")), 1.f, 100}};
	StepFrames();
	ANetProbeActor* Copy = Net().FindOnClient(0, Actor);
	ASSERT_EQ(Copy->Entries.Num(), 1);
	// The third value of an entry is LocalOnly. The server's 100 does not travel, and the element
	// made on the client starts at 0.
	EXPECT_EQ(Copy->Entries[0].LocalOnly, 0);
	// This mark on the client shows later whether an update writes into the existing element or
	// replaces it.
	Copy->Entries[0].LocalOnly = 7;

	// A change of the local field alone is no change at all.
	const int64 Before = BytesTo(Net(), 0);
	Actor->Entries[0].LocalOnly = 200;
	StepFrames();
	EXPECT_EQ(BytesTo(Net(), 0), Before);

	Actor->Entries[0].Amount = 2.f;
	Actor->Entries.Add({FName(TEXT("B")), 3.f, 300});
	StepFrames();
	ASSERT_EQ(Copy->Entries.Num(), 2);
	EXPECT_EQ(Copy->Entries[0].Amount, 2.f);
	// The array grows from one element to two, but element 0 is updated in place: Amount becomes 2
	// and the client's 7 survives. The new element starts at 0, not at the server's 300.
	EXPECT_EQ(Copy->Entries[0].LocalOnly, 7);
	EXPECT_EQ(Copy->Entries[1].LocalOnly, 0);
}

TEST_F(NetProperties, ReferencesToObjectsAClientDoesNotHaveArriveEmpty)
{
	ANetProbeActor* Actor = SpawnOnServer<ANetProbeActor>();
	AActor* NotReplicated = SpawnOnServer<AActor>();
	// Only client 0 has a copy of this controller, so one value on the server arrives as an object
	// on one client and as null on the other.
	Actor->Target = Net().GetServerPlayerController(0);
	StepFrames();
	EXPECT_EQ(Net().FindOnClient(0, Actor)->Target, Net().GetClientPlayerController(0));
	EXPECT_EQ(Net().FindOnClient(1, Actor)->Target, nullptr);

	Actor->Target = NotReplicated;
	StepFrames();
	EXPECT_EQ(Net().FindOnClient(0, Actor)->Target, nullptr);

	ANetProbeActor* Other = SpawnOnServer<ANetProbeActor>();
	// Other is spawned and referenced before the same step, so the reference has to resolve to an
	// actor that arrives in that very step.
	Actor->Target = Other;
	StepFrames();
	EXPECT_EQ(Net().FindOnClient(0, Actor)->Target, Net().FindOnClient(0, Other));
	// Once collected on the server the reference empties there, and the change travels.
	Other->Destroy();
	StepFrames();
	CollectGarbage();
	EXPECT_EQ(Actor->Target, nullptr);
	StepFrames();
	EXPECT_EQ(Net().FindOnClient(0, Actor)->Target, nullptr);
}

TEST_F(NetProperties, NotifiesRunAfterTheWholeUpdateByPolicy)
{
	ANetProbeActor* Actor = SpawnOnServer<ANetProbeActor>();
	StepFrames();
	ANetProbeActor* Copy = Net().FindOnClient(0, Actor);
	ASSERT_NE(Copy, nullptr);
	EXPECT_TRUE(Copy->NotifyLog.IsEmpty());

	Actor->First = 1;
	Actor->Second = 2;
	StepFrames();
	// The log line of First already shows Second=2. Both values were therefore written before the
	// first notify ran.
	EXPECT_EQ(ToStd(Copy->NotifyLog), (std::vector<std::string>{"OnRep_First First=1 Second=2", "OnRep_Second First=1 Second=2"}));

	// A receipt of the local value: the Always notify runs, the OnChanged one does not.
	Copy->NotifyLog.Reset();
	Copy->First = 5;
	Copy->Second = 6;
	Actor->First = 5;
	Actor->Second = 6;
	StepFrames();
	EXPECT_EQ(ToStd(Copy->NotifyLog), (std::vector<std::string>{"OnRep_First First=5 Second=6"}));
	// The server itself never gets a notify.
	EXPECT_TRUE(Actor->NotifyLog.IsEmpty());
}

// As in the engine, an update's notifies run in the order the properties are declared, the base class's first,
// whatever order GetLifetimeReplicatedProps registers them in.
TEST_F(NetProperties, NotifiesRunInDeclarationOrderBaseClassFirst)
{
	ANetProbeReordered* Actor = SpawnOnServer<ANetProbeReordered>();
	StepFrames();
	ANetProbeReordered* Copy = Net().FindOnClient(0, Actor);
	ASSERT_NE(Copy, nullptr);
	Copy->NotifyLog.Reset();

	// The assignments follow neither the declaration order nor base before derived, so the
	// expected log can't come from the order of writing.
	Actor->Late = 1;
	Actor->Second = 2;
	Actor->Early = 3;
	Actor->First = 4;
	StepFrames();
	EXPECT_EQ(ToStd(Copy->NotifyLog), (std::vector<std::string>{"OnRep_First First=4 Second=2", "OnRep_Second First=4 Second=2", "OnRep_Early", "OnRep_Late"}));
	EXPECT_EQ(Copy->Early, 3);
	EXPECT_EQ(Copy->Late, 1);
}

TEST_F(NetProperties, AComponentNotifySeesItsActorsPropertiesOfTheSameUpdate)
{
	ANetProbeCarrier* Actor = SpawnOnServer<ANetProbeCarrier>();
	StepFrames();
	Actor->Count = 8;
	Actor->Probe->Value = 4;
	StepFrames();
	const ANetProbeCarrier* Copy = Net().FindOnClient(1, Actor);
	// The component's notify reads the Count of its owning actor. OwnerCount=8 shows that the
	// actor's new value was in place before the component's notify ran.
	EXPECT_EQ(ToStd(Copy->Probe->NotifyLog), (std::vector<std::string>{"OnRep_Value Value=4 OwnerCount=8"}));
}

TEST_F(NetProperties, AnUpdateWaitsForTheActorsNetUpdate)
{
	ANetProbeActor* Actor = SpawnOnServer<ANetProbeActor>();
	Actor->NetUpdateFrequency = 30.f;
	// At 30 updates a second not every frame sends, so several frames pass before the copy is
	// looked up.
	StepFrames(4);
	ANetProbeActor* Copy = Net().FindOnClient(0, Actor);
	ASSERT_NE(Copy, nullptr);
	TArray<int32> SeenAfterEachFrame;
	for (int32 FrameIndex = 0; FrameIndex < 4; ++FrameIndex)
	{
		Actor->Count = FrameIndex + 1;
		StepFrames();
		SeenAfterEachFrame.Add(Copy->Count);
	}
	// At 60 frames a second, every other frame carries the latest value.
	EXPECT_TRUE(SeenAfterEachFrame == TArray<int32>({1, 1, 3, 3}) || SeenAfterEachFrame == TArray<int32>({0, 2, 2, 4}));
}

TEST_F(NetProperties, AnArrayThatMostlyStayedSendsOnlyItsChangedElements)
{
	ANetProbeActor* Actor = SpawnOnServer<ANetProbeActor>();
	for (int32 Index = 0; Index < 20; ++Index)
	{
		Actor->Entries.Add({FName(*FString::Printf(TEXT("Entry%d"), Index)), static_cast<float>(Index), Index});
	}
	StepFrames();
	ANetProbeActor* Copy = Net().FindOnClient(0, Actor);
	ASSERT_EQ(Copy->Entries.Num(), 20);

	const int64 Before = BytesTo(Net(), 0);
	Actor->Entries[7].Amount = 70.f;
	StepFrames();
	// The floats of all 20 entries alone would take 80 bytes, so fewer than 20 leaves room only
	// for a part of the array.
	EXPECT_LT(BytesTo(Net(), 0) - Before, 20);
	EXPECT_EQ(Copy->Entries[7].Amount, 70.f);
	EXPECT_EQ(Copy->Entries[8].Amount, 8.f);

	// Shorter and changed, then longer: the copy follows each time.
	Actor->Entries.SetNum(10);
	// The array shrinks and one of its remaining elements changes before a single step, so one
	// update has to carry both.
	Actor->Entries[2].Key = FName(TEXT("Two"));
	StepFrames();
	ASSERT_EQ(Copy->Entries.Num(), 10);
	EXPECT_EQ(Copy->Entries[2].Key, FName(TEXT("Two")));
	Actor->Entries.Add({FName(TEXT("Last")), 1.f, 0});
	StepFrames();
	ASSERT_EQ(Copy->Entries.Num(), 11);
	EXPECT_EQ(Copy->Entries[10].Key, FName(TEXT("Last")));
	// Element 7 was within the ten that stayed, so its earlier value outlives both the shrinking
	// and the growing.
	EXPECT_EQ(Copy->Entries[7].Amount, 70.f);
}
