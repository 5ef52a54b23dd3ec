/*
 * Plays the same character on a dedicated server and on its owning client and compares the two
 * copies at chosen frames. Server is the server's pawn and Owner is the first client's copy of it.
 * A Step(2) looks before anything can cross the latency of 4 frames, while Step(RoundTrip), 2 * 4
 * + 4 = 12 frames, lets the other side receive and act. Several tests depend on this difference to
 * tell a local decision from one that arrived over the network.
 */
#include "ExampleNetTestSupport.h"

#include "Camera/CameraComponent.h"
#include "ExampleProbes.h"
#include "PellmoorNeedsPreset.h"

TEST_F(FExampleNetTest, TheOwningClientsSprintReachesTheServer)
{
	Press(EKeys::LeftShift);
	Press(EKeys::W);
	Step(2);
	EXPECT_TRUE(Owner->IsSprintActive());
	EXPECT_FALSE(Server->IsSprintActive());
	Step(RoundTrip);
	EXPECT_TRUE(Server->IsSprintActive());
	EXPECT_FLOAT_EQ(Server->GetCharacterMovement()->MaxWalkSpeed, 760.f);
}

TEST_F(FExampleNetTest, ExhaustionStopsTheServerOnItsOwnAndThenTheOwningClient)
{
	Press(EKeys::LeftShift);
	Press(EKeys::W);
	Step(RoundTrip);
	ASSERT_TRUE(Server->IsSprintActive());

	Server->Needs->SetNeedValue(TEXT("Stamina"), 0.f);
	Step(2);
	ASSERT_TRUE(Server->Needs->IsExhausted());
	EXPECT_FALSE(Server->IsSprintActive());
	// WalkSpeedOf divides out the needs' speed multiplier, so the plain walk speed is compared
	// even while exhaustion slows the character.
	EXPECT_FLOAT_EQ(WalkSpeedOf(*Server), 450.f);
	EXPECT_TRUE(Owner->IsSprintActive()) << "the owning client has not heard of the exhaustion yet";

	Step(RoundTrip);
	EXPECT_TRUE(Owner->Needs->IsExhausted());
	EXPECT_FALSE(Owner->IsSprintActive());
	EXPECT_FLOAT_EQ(WalkSpeedOf(*Owner), 450.f);
	EXPECT_FALSE(Server->IsSprintActive());
}

TEST_F(FExampleNetTest, AClientAskingToSprintWhileTheServerForbidsItWalks)
{
	// The server character's own tick would end a forbidden sprint too; without it only the request's check counts.
	Server->SetActorTickEnabled(false);
	Server->Needs->SetNeedValue(TEXT("Stamina"), 0.f);
	Step(RoundTrip);
	ASSERT_TRUE(Server->Needs->IsExhausted());
	RequestSprint(true);
	Step(RoundTrip);
	EXPECT_FALSE(Server->IsSprintActive());
	EXPECT_FLOAT_EQ(WalkSpeedOf(*Server), 450.f);

	// The same request is now accepted, which shows that the earlier one was refused for
	// exhaustion and not lost on the way.
	Server->Needs->SetNeedValue(TEXT("Stamina"), 100.f);
	Step(RoundTrip);
	ASSERT_FALSE(Server->Needs->IsExhausted());
	RequestSprint(true);
	Step(RoundTrip);
	EXPECT_TRUE(Server->IsSprintActive());
	EXPECT_FLOAT_EQ(WalkSpeedOf(*Server), 760.f);
}

TEST_F(FExampleNetTest, PresetRequestsAreCheckedOnBothSides)
{
	// Each machine holds its own presets: the client's decide what it sends, the server's what is applied.
	UPellmoorNeedsPreset* NoHunger = NewObject<UPellmoorNeedsPreset>(Server);
	NoHunger->Features.bHunger = false;
	UPellmoorNeedsPreset* NoThirst = NewObject<UPellmoorNeedsPreset>(Server);
	NoThirst->Features.bThirst = false;
	// The two presets switch off different features, so the flag that falls tells which index was
	// applied. Had F3 been sent as index 2, Hunger would be off.
	Server->SwitchablePresets = {nullptr, NoThirst, NoHunger};
	UPellmoorNeedsPreset* ClientPreset = NewObject<UPellmoorNeedsPreset>(Owner);
	Owner->SwitchablePresets = {ClientPreset, nullptr};

	// Index 0: sent, and dropped by the server's empty entry; 1: never sent; 2: out of range on the client.
	for (const FKey& Key : {EKeys::F1, EKeys::F2, EKeys::F3})
	{
		Press(Key);
	}
	Step(RoundTrip);
	EXPECT_TRUE(Server->Needs->GetFeatures().bHunger);
	EXPECT_TRUE(Server->Needs->GetFeatures().bThirst);

	Owner->SwitchablePresets = {ClientPreset, ClientPreset};
	// F2 is still held from the first round; it has to be released for a frame before it can count
	// as a new press.
	FHostInputFeed::ReleaseKey(OwnerController, EKeys::F2);
	Step();
	Press(EKeys::F2);
	Step(RoundTrip);
	EXPECT_TRUE(Server->Needs->GetFeatures().bHunger);
	// The server applied its own NoThirst at index 1, although the client holds a different preset
	// there.
	EXPECT_FALSE(Server->Needs->GetFeatures().bThirst);
	EXPECT_FALSE(Owner->Needs->GetFeatures().bThirst);
}

TEST_F(FExampleNetTest, AClientsInteractionRunsOnTheServerWithTheServersCharacter)
{
	FVector Location;
	FRotator Rotation;
	Session->GetServerPlayerController(0)->GetPlayerViewPoint(Location, Rotation);
	AExampleReplicatedInteractTarget* Target = Session->GetServer().Spawn<AExampleReplicatedInteractTarget>(Location + Rotation.Vector() * 150.f);
	ASSERT_NE(Target, nullptr);
	Step(RoundTrip);
	// The client can only name a target that has already been replicated to it, so this has to
	// hold before E is pressed.
	ASSERT_NE(Session->FindOnClient(0, Target->Receiver), nullptr);

	Press(EKeys::E);
	Step(RoundTrip);
	EXPECT_EQ(Target->Receiver->Calls, 1);
	EXPECT_EQ(Target->Receiver->LastInteractor, Server);
	EXPECT_EQ(Session->FindOnClient(0, Target->Receiver)->Calls, 0);
}

TEST_F(FExampleNetTest, TheOwningClientFollowsDeathAndTheServersRevival)
{
	Server->Needs->Kill(nullptr);
	Step(RoundTrip);
	ASSERT_TRUE(Owner->Needs->IsDead());
	EXPECT_EQ(Owner->GetCharacterMovement()->MovementMode, MOVE_None);
	EXPECT_LT(Owner->Camera->GetRelativeLocation().Z, 68.f);

	// Nothing here calls Revive: the server's character has to come back by itself once its delay
	// has run out.
	Session->StepFor(4.f, Frame);
	Step(RoundTrip);
	EXPECT_FALSE(Server->Needs->IsDead());
	EXPECT_FALSE(Owner->Needs->IsDead());
	EXPECT_EQ(Owner->GetCharacterMovement()->MovementMode, MOVE_Walking);
}
