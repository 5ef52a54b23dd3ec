/*
 * Exercises the consumable from spawning through consumption, refusal, respawn and animation. The
 * fixture sets hunger and thirst to 50, places items around the character and counts their
 * OnConsumed broadcasts with a rooted recorder, while walking is driven by real key presses so
 * that overlaps come from movement. Expected values follow from the default item, which adds 30
 * hunger and 5 thirst. One test runs on the network fixture instead, to compare the server's item
 * with the client's copy.
 */
#include "ExampleNetTestSupport.h"

#include "ExampleProbes.h"
#include "Components/SphereComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Example/PellmoorNeedsExampleConsumable.h"
#include "HostTesting/HostBroadcastRecorder.h"

/** The example character in a standalone world, with consumables placed on its way forward (+X). */
class FExampleConsumableTest : public FExampleCharacterTest
{
protected:
	// Seconds for one full bob at 2.2 radians per second, about 2.86.
	static constexpr float BobPeriod = 2.f * PI / 2.2f;

	void SetUp() override
	{
		FExampleCharacterTest::SetUp();
		Recorder = NewObject<UHostBroadcastRecorder>();
		// The collector does not see a plain C++ member, so the root set keeps the recorder alive
		// until TearDown.
		Recorder->AddToRoot();
		// Starting at 50 leaves room for the item's 30 and 5 to show without reaching the maximum.
		Needs->SetNeedValue(TEXT("Hunger"), 50.f);
		Needs->SetNeedValue(TEXT("Thirst"), 50.f);
	}

	void TearDown() override
	{
		// Cleared first, so that no broadcast during the world's teardown runs a lambda whose
		// captured locals are gone.
		Recorder->OnRecord = nullptr;
		Recorder->RemoveFromRoot();
		FExampleCharacterTest::TearDown();
	}

	/** A consumable this far ahead of the character, configured before it begins play; its OnConsumed is recorded. */
	APellmoorNeedsExampleConsumable* Place(float Distance, TFunctionRef<void(APellmoorNeedsExampleConsumable&)> Configure)
	{
		FActorSpawnParameters Parameters;
		// Holds construction back until FinishSpawning, which gives Configure its chance to change
		// the defaults first.
		Parameters.bDeferConstruction = true;
		const FVector Location = Character->GetActorLocation() + FVector(Distance, 0.f, 0.f);
		APellmoorNeedsExampleConsumable* Consumable = World->Spawn<APellmoorNeedsExampleConsumable>(Location, FRotator::ZeroRotator, Parameters);
		check(Consumable != nullptr);
		Configure(*Consumable);
		Consumable->FinishSpawning(FTransform(Location));
		// Bound after spawning has finished, so a consumption during FinishSpawning would go
		// uncounted. The tests avoid that by placing items 300 or 1000 units away, well beyond the
		// trigger's 80 plus the capsule's 38.
		Consumable->OnConsumed.AddDynamic(Recorder, &UHostBroadcastRecorder::OnActor);
		return Consumable;
	}
	APellmoorNeedsExampleConsumable* Place(float Distance)
	{
		return Place(Distance, [](APellmoorNeedsExampleConsumable&) {});
	}

	/** Walks forward (or back) until the character has passed Distance along X from where it stood. */
	void WalkTo(float X)
	{
		// X is a world coordinate, so callers add the character's starting position themselves.
		// Its side of the character picks the key.
		const FKey& Key = X > Character->GetActorLocation().X ? EKeys::W : EKeys::S;
		Press(Key);
		// Stops within 20 units of X, or after 600 steps if something blocks the way. A single
		// step must cover less than the 40 units of this band, or the character could jump across
		// it.
		for (int32 Frame = 0; Frame < 600 && FMath::Abs(Character->GetActorLocation().X - X) > 20.f; ++Frame)
		{
			Step();
		}
		Release(Key);
		// Lets the character come to rest. Braking from 450 at 2400 per second squared takes about
		// 0.19 seconds at most.
		StepFor(1.f);
	}

	float Hunger() const { return Needs->GetNeedValue(TEXT("Hunger")); }
	int32 Consumed() const { return Recorder->Count(TEXT("OnActor")); }
	static bool IsShown(const APellmoorNeedsExampleConsumable& Consumable) { return Consumable.Mesh->IsVisible(); }
	static float BobHeight(const APellmoorNeedsExampleConsumable& Consumable) { return Consumable.Mesh->GetRelativeLocation().Z; }

	UHostBroadcastRecorder* Recorder = nullptr;
};

TEST_F(FExampleConsumableTest, ConstructionBuildsTheTriggerMeshAndBerries)
{
	// Out of the character's reach, so the item is still available when it is checked below.
	const APellmoorNeedsExampleConsumable* Consumable = Place(1000.f);
	EXPECT_TRUE(Consumable->PrimaryActorTick.bCanEverTick);
	EXPECT_TRUE(Consumable->GetIsReplicated());
	ASSERT_NE(Consumable->Trigger, nullptr);
	EXPECT_EQ(Consumable->GetRootComponent(), Consumable->Trigger);
	EXPECT_EQ(Consumable->Trigger->GetFName(), FName(TEXT("Trigger")));
	EXPECT_FLOAT_EQ(Consumable->Trigger->GetUnscaledSphereRadius(), 80.f);
	EXPECT_EQ(Consumable->Trigger->GetCollisionProfileName(), FName(TEXT("OverlapAllDynamic")));
	EXPECT_TRUE(Consumable->Trigger->GetGenerateOverlapEvents());
	ASSERT_NE(Consumable->Mesh, nullptr);
	EXPECT_EQ(Consumable->Mesh->GetFName(), FName(TEXT("Mesh")));
	EXPECT_EQ(Consumable->Mesh->GetAttachParent(), Consumable->Trigger);
	EXPECT_FALSE(Consumable->Mesh->IsQueryCollisionEnabled());
	EXPECT_FALSE(Consumable->Mesh->GetGenerateOverlapEvents());

	EXPECT_EQ(Consumable->ItemId, FName(TEXT("Berries")));
	// Copied into an array because a map has no index. The checks below therefore fix the order of
	// the effects too.
	TArray<TPair<FName, float>> Effects;
	for (const TPair<FName, float>& Pair : Consumable->Effects)
	{
		Effects.Add(Pair);
	}
	ASSERT_EQ(Effects.Num(), 3);
	EXPECT_EQ(Effects[0].Key, FName(TEXT("Hunger")));
	EXPECT_EQ(Effects[0].Value, 30.f);
	EXPECT_EQ(Effects[1].Key, FName(TEXT("Thirst")));
	EXPECT_EQ(Effects[1].Value, 5.f);
	EXPECT_EQ(Effects[2].Key, FName(TEXT("Effect.WellFed")));
	// The amount is zero because this key names a status effect, not a need. Walking in shows it
	// arriving as WellFed.
	EXPECT_EQ(Effects[2].Value, 0.f);
	EXPECT_FLOAT_EQ(Consumable->RespawnSeconds, 15.f);
	EXPECT_TRUE(Consumable->bConsumeOnOverlap);
	EXPECT_TRUE(Consumable->bAnimate);
	EXPECT_TRUE(Consumable->IsAvailable());
}

TEST_F(FExampleConsumableTest, WalkingInFeedsTheCharacterAndHidesTheConsumable)
{
	APellmoorNeedsExampleConsumable* Consumable = Place(300.f);
	WalkTo(Character->GetActorLocation().X + 300.f);
	// 50 + 30 for hunger and 50 + 5 for thirst. The exact comparison holds only while the needs do
	// not decay during the walk.
	EXPECT_FLOAT_EQ(Hunger(), 80.f);
	EXPECT_FLOAT_EQ(Needs->GetNeedValue(TEXT("Thirst")), 55.f);
	EXPECT_TRUE(Needs->HasStatusEffect(TEXT("WellFed")));
	// Asserted, since the next line reads the first recorded call.
	ASSERT_EQ(Consumed(), 1);
	EXPECT_EQ(Recorder->GetCalls()[0].GetObject(0), Character);
	EXPECT_FALSE(Consumable->IsAvailable());
	EXPECT_FALSE(IsShown(*Consumable));
}

TEST_F(FExampleConsumableTest, ARefusedItemStaysUntilTheCharacterComesAgain)
{
	// With both needs full the item has nothing to add, and its WellFed effect alone does not get
	// it accepted.
	Needs->SetNeedValue(TEXT("Hunger"), 100.f);
	Needs->SetNeedValue(TEXT("Thirst"), 100.f);
	const float Start = Character->GetActorLocation().X;
	APellmoorNeedsExampleConsumable* Consumable = Place(300.f);
	WalkTo(Start + 300.f);
	EXPECT_EQ(Consumed(), 0);
	EXPECT_TRUE(Consumable->IsAvailable());
	EXPECT_TRUE(IsShown(*Consumable));
	EXPECT_FALSE(Needs->HasStatusEffect(TEXT("WellFed")));

	// Hungry again while standing inside: no new overlap, so nothing happens until the character comes back.
	Needs->SetNeedValue(TEXT("Hunger"), 50.f);
	StepFor(1.f);
	EXPECT_EQ(Consumed(), 0);
	// Walking back leaves the trigger and ends the overlap, so the second walk in begins a new
	// one.
	WalkTo(Start);
	WalkTo(Start + 300.f);
	EXPECT_EQ(Consumed(), 1);
	EXPECT_FLOAT_EQ(Hunger(), 80.f);
}

TEST_F(FExampleConsumableTest, AHandlerTryingAgainCannotConsumeTwice)
{
	// Covers both ways a consumption can end: 15 hides the item for a while, 0 removes it.
	for (const float RespawnSeconds : {15.f, 0.f})
	{
		Needs->SetNeedValue(TEXT("Hunger"), 10.f);
		Recorder->Reset();
		APellmoorNeedsExampleConsumable* Consumable = Place(1000.f, [RespawnSeconds](APellmoorNeedsExampleConsumable& Placed) { Placed.RespawnSeconds = RespawnSeconds; });
		TArray<bool> Retries;
		Recorder->OnRecord = [this, Consumable, &Retries](const FHostRecordedCall&)
		{
			// This runs inside the outer TryConsume, during its OnConsumed broadcast, so the item
			// must already be marked as taken by then.
			Retries.Add(Consumable->IsAvailable());
			Retries.Add(Consumable->TryConsume(Character));
		};
		EXPECT_TRUE(Consumable->TryConsume(Character)) << RespawnSeconds;
		// The lambda refers to this pass's Retries, which is gone when the pass ends.
		Recorder->OnRecord = nullptr;
		// Exactly two entries also prove that the handler ran once. A nested success would
		// broadcast again and add more.
		EXPECT_EQ(Retries, (TArray<bool>{false, false})) << RespawnSeconds;
		EXPECT_EQ(Consumed(), 1) << RespawnSeconds;
		// 10 + 30. A second helping would give 70.
		EXPECT_FLOAT_EQ(Hunger(), 40.f) << RespawnSeconds;
	}
}

TEST_F(FExampleConsumableTest, WithoutARespawnDelayTheConsumableIsGone)
{
	// NaN is false in every ordered comparison, so a check for "zero or less" would miss it.
	// Asking whether the delay is greater than zero sends all three values the same way.
	for (const float RespawnSeconds : {0.f, -5.f, NAN})
	{
		Needs->SetNeedValue(TEXT("Hunger"), 10.f);
		Recorder->Reset();
		// A weak pointer, because a raw one could not tell that the actor has been destroyed.
		TWeakObjectPtr<APellmoorNeedsExampleConsumable> Consumable =
			Place(1000.f, [RespawnSeconds](APellmoorNeedsExampleConsumable& Placed) { Placed.RespawnSeconds = RespawnSeconds; });
		EXPECT_TRUE(Consumable->TryConsume(Character)) << RespawnSeconds;
		EXPECT_EQ(Consumed(), 1) << RespawnSeconds;
		Step();
		EXPECT_FALSE(Consumable.IsValid()) << RespawnSeconds;
	}
}

TEST_F(FExampleConsumableTest, ARespawnFeedsAPawnStillStandingInside)
{
	APellmoorNeedsExampleConsumable* Consumable = Place(300.f);
	float ConsumedAt = 0.f;
	// The delay runs from the moment of consumption, but WalkTo goes on for a second or more after
	// it, so the time is noted here.
	Recorder->OnRecord = [this, &ConsumedAt](const FHostRecordedCall&) { ConsumedAt = World->GetWorld()->GetTimeSeconds(); };
	WalkTo(Character->GetActorLocation().X + 300.f);
	Recorder->OnRecord = nullptr;
	ASSERT_EQ(Consumed(), 1);
	Needs->SetNeedValue(TEXT("Hunger"), 50.f);

	// Steps to 14.9 seconds after the consumption, whatever the walk took. If it came at 3.0 and
	// the clock now shows 4.5, this is 13.4 seconds. The 0.2 further down then crosses the 15
	// second mark.
	StepFor(ConsumedAt + 14.9f - World->GetWorld()->GetTimeSeconds());
	EXPECT_FALSE(Consumable->IsAvailable());
	EXPECT_FALSE(IsShown(*Consumable));
	EXPECT_EQ(Consumed(), 1);
	StepFor(0.2f);
	EXPECT_EQ(Consumed(), 2);
	EXPECT_FLOAT_EQ(Hunger(), 80.f);
	// Unavailable again, because the respawned item was eaten at once by the pawn inside.
	EXPECT_FALSE(Consumable->IsAvailable());
}

TEST_F(FExampleConsumableTest, ARespawnWithAFullPawnInsideStaysAvailable)
{
	APellmoorNeedsExampleConsumable* Consumable = Place(300.f);
	WalkTo(Character->GetActorLocation().X + 300.f);
	ASSERT_EQ(Consumed(), 1);
	Needs->SetNeedValue(TEXT("Hunger"), 100.f);
	Needs->SetNeedValue(TEXT("Thirst"), 100.f);
	// The delay began during the walk, so a full 15 seconds from here is certain to pass its end.
	StepFor(15.f);
	EXPECT_TRUE(Consumable->IsAvailable());
	EXPECT_TRUE(IsShown(*Consumable));
	EXPECT_EQ(Consumed(), 1);
}

TEST_F(FExampleConsumableTest, WithoutConsumeOnOverlapOnlyExplicitCallsConsume)
{
	APellmoorNeedsExampleConsumable* Consumable = Place(300.f, [](APellmoorNeedsExampleConsumable& Placed) { Placed.bConsumeOnOverlap = false; });
	WalkTo(Character->GetActorLocation().X + 300.f);
	EXPECT_EQ(Consumed(), 0);
	EXPECT_TRUE(Consumable->IsAvailable());

	// The flag governs overlaps only. A direct call still consumes.
	EXPECT_TRUE(Consumable->TryConsume(Character));
	EXPECT_EQ(Consumed(), 1);
	// Makes the pawn inside hungry again. Otherwise a refusal for being full would look the same
	// as no offer at all.
	Needs->SetNeedValue(TEXT("Hunger"), 50.f);
	// The respawn does not offer it to the pawn inside either.
	StepFor(15.1f);
	EXPECT_TRUE(Consumable->IsAvailable());
	EXPECT_EQ(Consumed(), 1);
}

TEST_F(FExampleConsumableTest, TryConsumeRefusesWhatItCannotFeed)
{
	APellmoorNeedsExampleConsumable* Consumable = Place(1000.f);
	// An actor without a needs component, which must be refused just like null.
	AActor* WithoutNeeds = World->Spawn<AExampleInteractTarget>(FVector(0.f, 2000.f, 0.f));
	EXPECT_FALSE(Consumable->TryConsume(nullptr));
	EXPECT_FALSE(Consumable->TryConsume(WithoutNeeds));
	EXPECT_TRUE(Consumable->IsAvailable());
	EXPECT_EQ(Consumed(), 0);
	EXPECT_FLOAT_EQ(Hunger(), 50.f);
}

TEST_F(FExampleConsumableTest, TheMeshBobsEightUnitsAndTurnsFiftyDegreesASecond)
{
	APellmoorNeedsExampleConsumable* Consumable = Place(1000.f);
	// The mesh is placed at the trigger's centre.
	constexpr float Base = 0.f;
	float Lowest = 1e9f;
	float Highest = -1e9f;
	// The frames together must span more than one period of about 2.86 seconds, so that both
	// turning points are seen.
	for (int32 Frame = 0; Frame < 240; ++Frame)
	{
		Step();
		Lowest = FMath::Min(Lowest, BobHeight(*Consumable));
		Highest = FMath::Max(Highest, BobHeight(*Consumable));
		const float Yaw = Consumable->Mesh->GetRelativeRotation().Yaw;
		EXPECT_GE(Yaw, 0.f);
		EXPECT_LT(Yaw, 360.f);
	}
	// The frames sample the curve near its peaks but not exactly on them, hence the wider
	// tolerance.
	EXPECT_NEAR(Highest, Base + 8.f, 0.05f);
	EXPECT_NEAR(Lowest, Base - 8.f, 0.05f);

	// A whole period comes back to the same height, half a period to the mirrored one.
	const float Height = BobHeight(*Consumable);
	const float Yaw = Consumable->Mesh->GetRelativeRotation().Yaw;
	World->Step(BobPeriod);
	EXPECT_NEAR(BobHeight(*Consumable), Height, 1e-3f);
	World->Step(BobPeriod / 2.f);
	EXPECT_NEAR(BobHeight(*Consumable) - Base, -(Height - Base), 1e-3f);
	// At 50 degrees a second a full turn takes 7.2 seconds. One and a half periods, about 4.28
	// seconds, have already passed since Yaw was read, so about 2.92 remain.
	World->Step(7.2f - 1.5f * BobPeriod);
	// NormalizeAxis brings the difference into the range around zero, so 359.99 against 0.01 reads
	// as a small angle. In the last check a wrap from 340 to 30 still counts as 50.
	EXPECT_NEAR(FRotator::NormalizeAxis(Consumable->Mesh->GetRelativeRotation().Yaw - Yaw), 0.f, 1e-2f);
	World->Step(1.f);
	EXPECT_NEAR(FRotator::NormalizeAxis(Consumable->Mesh->GetRelativeRotation().Yaw - Yaw), 50.f, 1e-2f);
}

TEST_F(FExampleConsumableTest, TheAnimationKeepsItsPrecisionAfterLongPlay)
{
	APellmoorNeedsExampleConsumable* Consumable = Place(1000.f);
	// Neighbouring single-precision values are a whole second apart at this size. A phase taken
	// from such a time would not advance within one frame, and the height below would stand still.
	World->Step(1.0e7f);
	const float Height = BobHeight(*Consumable);
	Step();
	EXPECT_NE(BobHeight(*Consumable), Height);
	const float Later = BobHeight(*Consumable);
	World->Step(BobPeriod);
	EXPECT_NEAR(BobHeight(*Consumable), Later, 1e-3f);
	EXPECT_LE(FMath::Abs(Later), 8.f);
}

TEST_F(FExampleConsumableTest, AStillOrHiddenConsumableDoesNotMove)
{
	// Set through Place because the tick is expected to be off as soon as spawning is complete.
	APellmoorNeedsExampleConsumable* Still = Place(1000.f, [](APellmoorNeedsExampleConsumable& Placed) { Placed.bAnimate = false; });
	EXPECT_FALSE(Still->IsActorTickEnabled());
	APellmoorNeedsExampleConsumable* Hidden = Place(-1000.f);
	Needs->SetNeedValue(TEXT("Hunger"), 10.f);
	ASSERT_TRUE(Hidden->TryConsume(Character));
	// The position is read after a step with the item hidden, and the two seconds that follow stay
	// well short of the 15 second respawn.
	Step();
	const FVector HiddenAt = Hidden->Mesh->GetRelativeLocation();
	StepFor(2.f);
	EXPECT_TRUE(Still->Mesh->GetRelativeLocation().IsZero());
	EXPECT_TRUE(Still->Mesh->GetRelativeRotation().IsZero());
	EXPECT_EQ(Hidden->Mesh->GetRelativeLocation(), HiddenAt);
}

TEST_F(FExampleNetTest, AConsumableIsDecidedOnTheServerAndFollowedByClients)
{
	Server->Needs->SetNeedValue(TEXT("Hunger"), 10.f);
	APellmoorNeedsExampleConsumable* OnServer = Session->GetServer().Spawn<APellmoorNeedsExampleConsumable>(FVector(0.f, 3000.f, 0.f));
	APellmoorNeedsExampleConsumable* Gone = Session->GetServer().Spawn<APellmoorNeedsExampleConsumable>(FVector(0.f, -3000.f, 0.f));
	// Changed after spawning and still effective, so the delay is read when the item is consumed.
	Gone->RespawnSeconds = 0.f;
	Step(RoundTrip);
	APellmoorNeedsExampleConsumable* OnClient = Session->FindOnClient(0, OnServer);
	TWeakObjectPtr<APellmoorNeedsExampleConsumable> GoneOnClient = Session->FindOnClient(0, Gone);
	ASSERT_NE(OnClient, nullptr);
	ASSERT_TRUE(GoneOnClient.IsValid());
	// The bobbing is only for show, so the server does not tick the item while the client does.
	EXPECT_FALSE(OnServer->IsActorTickEnabled());
	EXPECT_TRUE(OnClient->IsActorTickEnabled());
	// Refused although the item is still available on the client, since only the server may
	// decide.
	EXPECT_FALSE(OnClient->TryConsume(Owner));

	ASSERT_TRUE(OnServer->TryConsume(Server));
	ASSERT_TRUE(Gone->TryConsume(Server));
	Step(RoundTrip);
	// 10 + 30 + 30, one helping from each of the two items.
	EXPECT_FLOAT_EQ(Server->Needs->GetNeedValue(TEXT("Hunger")), 70.f);
	EXPECT_FALSE(OnClient->IsAvailable());
	EXPECT_FALSE(OnClient->Mesh->IsVisible());
	// The item without a respawn is destroyed on the client too, while the other one is merely
	// hidden there.
	EXPECT_FALSE(GoneOnClient.IsValid());

	Session->StepFor(15.f, Frame);
	// The respawn happens on the server, and the client needs this extra time to hear of it.
	Step(RoundTrip);
	EXPECT_TRUE(OnServer->IsAvailable());
	EXPECT_TRUE(OnClient->IsAvailable());
	EXPECT_TRUE(OnClient->Mesh->IsVisible());
}

TEST_F(FExampleConsumableTest, AHandlerOfTheNeedsTryingAgainCannotConsumeTwice)
{
	// The needs raise their own events while the item is applied, before the consumable's OnConsumed.
	const struct
	{
		const TCHAR* Event;
		float RespawnSeconds;
	} Cases[] = {{TEXT("ItemConsumed"), 15.f}, {TEXT("ItemConsumed"), 0.f}, {TEXT("NeedChanged"), 15.f}, {TEXT("NeedChanged"), 0.f}};
	for (const auto& Case : Cases)
	{
		Needs->SetNeedValue(TEXT("Hunger"), 10.f);
		Recorder->Reset();
		const float RespawnSeconds = Case.RespawnSeconds;
		APellmoorNeedsExampleConsumable* Consumable = Place(1000.f, [RespawnSeconds](APellmoorNeedsExampleConsumable& Placed) { Placed.RespawnSeconds = RespawnSeconds; });
		// A recorder of its own, so that the fixture's Recorder keeps counting nothing but
		// OnConsumed.
		UHostBroadcastRecorder* NeedsRecorder = NewObject<UHostBroadcastRecorder>();
		NeedsRecorder->AddToRoot();
		if (FCString::Strcmp(Case.Event, TEXT("ItemConsumed")) == 0)
		{
			// The handler has to match the event's signature: one name here, a name and two floats
			// for OnNeedChanged.
			Needs->OnItemConsumed.AddDynamic(NeedsRecorder, &UHostBroadcastRecorder::OnName);
		}
		else
		{
			Needs->OnNeedChanged.AddDynamic(NeedsRecorder, &UHostBroadcastRecorder::OnNameFloatFloat);
		}
		TArray<bool> Retries;
		NeedsRecorder->OnRecord = [this, Consumable, &Retries](const FHostRecordedCall&)
		{
			Retries.Add(Consumable->IsAvailable());
			Retries.Add(Consumable->TryConsume(Character));
		};
		EXPECT_TRUE(Consumable->TryConsume(Character)) << Case.Event << " " << RespawnSeconds;
		NeedsRecorder->OnRecord = nullptr;
		// Needs outlives the pass, so the binding is removed before the recorder loses its root.
		Needs->OnItemConsumed.RemoveAll(NeedsRecorder);
		Needs->OnNeedChanged.RemoveAll(NeedsRecorder);
		NeedsRecorder->RemoveFromRoot();
		// One consumption may change several needs, so the number of calls is left open. It must
		// not be zero, though, or the next check would pass on an empty array.
		ASSERT_GT(Retries.Num(), 0) << Case.Event << " " << RespawnSeconds;
		EXPECT_FALSE(Retries.Contains(true)) << Case.Event << " " << RespawnSeconds;
		EXPECT_EQ(Consumed(), 1) << Case.Event << " " << RespawnSeconds;
		EXPECT_FLOAT_EQ(Hunger(), 40.f) << Case.Event << " " << RespawnSeconds;
	}
}

TEST_F(FExampleConsumableTest, ARefusedItemIsStillAvailableToTheNextTry)
{
	Needs->SetNeedValue(TEXT("Hunger"), 100.f);
	Needs->SetNeedValue(TEXT("Thirst"), 100.f);
	APellmoorNeedsExampleConsumable* Consumable = Place(1000.f);
	// A refusal has to leave the item available. If it is marked as taken before the needs are
	// asked, the mark must be undone.
	EXPECT_FALSE(Consumable->TryConsume(Character));
	EXPECT_TRUE(Consumable->IsAvailable());
	Needs->SetNeedValue(TEXT("Hunger"), 50.f);
	EXPECT_TRUE(Consumable->TryConsume(Character));
	EXPECT_EQ(Consumed(), 1);
}

TEST_F(FExampleConsumableTest, ADestroyedConsumableFeedsNoOne)
{
	// A Blueprint may still hold the consumable until it is collected.
	for (const float RespawnSeconds : {15.f, 0.f})
	{
		// Hungry enough to be fed, so a refusal can only come from the destroyed item.
		Needs->SetNeedValue(TEXT("Hunger"), 50.f);
		Recorder->Reset();
		APellmoorNeedsExampleConsumable* Consumable = Place(1000.f, [RespawnSeconds](APellmoorNeedsExampleConsumable& Placed) { Placed.RespawnSeconds = RespawnSeconds; });
		// Destroy ends the actor's life in the world, but the object's memory stays until garbage
		// collection, so the call below still reaches it.
		Consumable->Destroy();
		EXPECT_FALSE(Consumable->TryConsume(Character)) << RespawnSeconds;
		EXPECT_EQ(Consumed(), 0) << RespawnSeconds;
		EXPECT_FLOAT_EQ(Hunger(), 50.f) << RespawnSeconds;
	}
}
