#include "ReplicationTestFixture.h"

#include "Engine/NetDriver.h"
#include "GameFramework/Pawn.h"

using NeedsReplicationBuild = FNeedsReplicationTest;

TEST_F(NeedsReplicationBuild, EachMachineHoldsItsShareAfterTheBuild)
{
	Start();
	const std::vector<std::string> Names = {"Health", "Stamina", "Hunger", "Thirst", "Focus"};

	EXPECT_EQ(NeedNames(*Server), Names);
	ASSERT_EQ(FAccess::NetValues(*Server).Num(), 5);
	EXPECT_EQ(FindNetValue(*Server, "Hunger")->Value, 50.f);
	EXPECT_EQ(FAccess::PublicHealth(*Server), 100.f);
	EXPECT_EQ(FAccess::PublicMaxHealth(*Server), 100.f);

	// The owner gets the list and the values, not the public health.
	EXPECT_EQ(NeedNames(*Owner), Names);
	EXPECT_EQ(FAccess::NetValues(*Owner).Num(), 5);
	EXPECT_EQ(NeedValue(*Owner, "Hunger"), 50.f);
	EXPECT_TRUE(FAccess::IsInitialized(*Owner));
	EXPECT_EQ(FAccess::PublicHealth(*Owner), 0.f);
	EXPECT_EQ(Owner->GetOwnerRole(), ROLE_AutonomousProxy);

	// The other machine keeps its own list and follows the health through the public copy.
	EXPECT_EQ(NeedNames(*Other), Names);
	EXPECT_EQ(FAccess::NetValues(*Other).Num(), 0);
	EXPECT_EQ(FAccess::PublicHealth(*Other), 100.f);
	EXPECT_EQ(FAccess::PublicMaxHealth(*Other), 100.f);
	EXPECT_EQ(Other->GetOwnerRole(), ROLE_SimulatedProxy);

	// Nobody raised an event on the way in.
	EXPECT_TRUE(OwnerLog->Events().IsEmpty());
	EXPECT_TRUE(OtherLog->Events().IsEmpty());
}

TEST_F(NeedsReplicationBuild, TheOwnerBuildsItsOwnListFirstAndThenTakesTheServers)
{
	Start([](UPellmoorNeedsComponent& Needs) { Needs.Needs = {MakeNeed("Extra", 0.f, 20.f, 5.f)}; });
	// A component added at run time arrives with its class defaults: only the owner learns of the server's extra need.
	EXPECT_EQ(NeedNames(*Owner), (std::vector<std::string>{"Health", "Stamina", "Hunger", "Thirst", "Focus", "Extra"}));
	EXPECT_EQ(NeedValue(*Owner, "Extra"), 5.f);
	EXPECT_EQ(FAccess::NeedsRevision(*Owner), 2);
	EXPECT_EQ(NeedNames(*Other), (std::vector<std::string>{"Health", "Stamina", "Hunger", "Thirst", "Focus"}));
	EXPECT_EQ(FAccess::NeedsRevision(*Other), 1);
	EXPECT_EQ(FAccess::RuntimeStates(*Owner).Num(), 6);
}

TEST_F(NeedsReplicationBuild, ALateJoinerGetsTheCurrentValuesQuietly)
{
	Start();
	Server->ModifyNeed(FName(TEXT("Hunger")), -20.f);
	Step();
	const int32 Late = Session->AddClient();
	Step();
	UPellmoorNeedsComponent* LateOther = Session->FindOnClient(Late, Server);
	ASSERT_NE(LateOther, nullptr);
	// It is not the owner: its own list, with health from the public copy.
	EXPECT_EQ(NeedValue(*LateOther, "Hunger"), 50.f);
	EXPECT_EQ(FAccess::PublicHealth(*LateOther), 100.f);
	EXPECT_EQ(NeedValue(*Owner, "Hunger"), 30.f);
}

TEST_F(NeedsReplicationBuild, AnAIPawnsOwnerOnlyStateGoesToNobody)
{
	Start();
	APawn* AIPawn = Session->GetServerWorld()->SpawnActor<APawn>();
	UPellmoorNeedsComponent* AINeeds = NewObject<UPellmoorNeedsComponent>(AIPawn);
	AINeeds->RegisterComponent();
	AINeeds->ModifyNeed(FName(TEXT("Health")), -10.f);
	Step();
	for (int32 Client = 0; Client < 2; ++Client)
	{
		UPellmoorNeedsComponent* Copy = Session->FindOnClient(Client, AINeeds);
		ASSERT_NE(Copy, nullptr);
		EXPECT_EQ(FAccess::NetValues(*Copy).Num(), 0) << "client " << Client;
		EXPECT_EQ(FAccess::NeedsRevision(*Copy), 1) << "client " << Client;
		EXPECT_EQ(FAccess::PublicHealth(*Copy), 90.f) << "client " << Client;
		EXPECT_EQ(NeedValue(*Copy, "Health"), 90.f) << "client " << Client;
	}
}

TEST_F(NeedsReplicationBuild, StandaloneAndOwnerlessComponentsNeverWriteTheReplicatedValues)
{
	FHostTestWorld World;
	UPellmoorNeedsComponent* Standalone = NewObject<UPellmoorNeedsComponent>(World.Spawn<APawn>());
	Standalone->RegisterComponent();
	// Without an owner the component counts as the authority, even in a server's world, but sends nothing.
	FHostTestWorldOptions ServerOptions;
	ServerOptions.NetMode = NM_DedicatedServer;
	FHostTestWorld ServerWorld(ServerOptions);
	UPellmoorNeedsComponent* Ownerless = NewObject<UPellmoorNeedsComponent>(ServerWorld.GetWorld());
	ASSERT_EQ(Ownerless->GetNetMode(), NM_DedicatedServer);
	FAccess::BuildNeedList(*Ownerless);
	for (UPellmoorNeedsComponent* Needs : {Standalone, Ownerless})
	{
		Needs->ModifyNeed(FName(TEXT("Health")), -30.f);
		FAccess::UpdateAllNetValues(*Needs, true);
		FAccess::UpdatePublicHealth(*Needs, true);
	}
	World.Step(Frame, 40);
	for (const UPellmoorNeedsComponent* Needs : {Standalone, Ownerless})
	{
		EXPECT_EQ(FAccess::NetValues(*Needs).Num(), 0);
		EXPECT_EQ(FAccess::PublicHealth(*Needs), 0.f);
		EXPECT_EQ(FAccess::PublicMaxHealth(*Needs), 0.f);
	}
	EXPECT_EQ(NeedValue(*Standalone, "Health"), 70.f);
}
