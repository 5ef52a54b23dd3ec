/*
 * Checks overlap events and line traces among spheres, boxes and capsules in a host world.
 * SpawnShapeActor makes an actor with one registered shape as its root; tests then place or resize
 * shapes and step the world, which finds the pairs that began or stopped touching and raises their
 * events. A recorder bound to those events keeps them in order, so tests can compare who reported
 * whom, how often and in which sequence. Traces are asked of the world directly and need no step.
 */
#include "FrameworkTestSupport.h"

#include "CollisionQueryParams.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SphereComponent.h"
#include "GameFramework/Character.h"

namespace
{
	// The profile is set before registration, so the shape never enters the world with another
	// one. A plain actor has no root component to hold the spawn transform, which is why the
	// location and rotation are applied again once the shape is the root.
	template <class TShape>
	TShape* SpawnShapeActor(FHostTestWorld& TestWorld, const FVector& Location, const FRotator& Rotation, FName Profile)
	{
		AActor* Actor = TestWorld.Spawn<AActor>(Location, Rotation);
		TShape* Shape = NewObject<TShape>(Actor);
		Shape->SetCollisionProfileName(Profile);
		Actor->SetRootComponent(Shape);
		Shape->RegisterComponent();
		Shape->SetWorldLocationAndRotation(Location, Rotation);
		return Shape;
	}
}

class FrameworkCollision : public FFrameworkTest
{
protected:
	USphereComponent* SpawnTrigger(const FVector& Location, float Radius)
	{
		USphereComponent* Sphere = SpawnShapeActor<USphereComponent>(TestWorld, Location, FRotator::ZeroRotator, FName(TEXT("OverlapAllDynamic")));
		Sphere->SetSphereRadius(Radius);
		return Sphere;
	}

	FHostTestWorld TestWorld;
};

TEST_F(FrameworkCollision, OverlapsBeginAndEndOnceAFrameAtComponentAndActorLevel)
{
	// The trigger reaches 100 units from the origin and the character's capsule has a radius of
	// 34, so at 500 units they are far apart and the first step must record nothing.
	USphereComponent* Trigger = SpawnTrigger(FVector::ZeroVector, 100.f);
	AActor* TriggerActor = Trigger->GetOwner();
	ACharacter* Walker = TestWorld.Spawn<ACharacter>(FVector(500.f, 0.f, 88.f), FRotator::ZeroRotator);
	UHostBroadcastRecorder* Recorder = MakeRecorder(TestWorld.GetWorld());
	Trigger->OnComponentBeginOverlap.AddDynamic(Recorder, &UHostBroadcastRecorder::OnComponentBeginOverlap);
	Trigger->OnComponentEndOverlap.AddDynamic(Recorder, &UHostBroadcastRecorder::OnComponentEndOverlap);
	TriggerActor->OnActorBeginOverlap.AddDynamic(Recorder, &UHostBroadcastRecorder::OnActorPair);
	TriggerActor->OnActorEndOverlap.AddDynamic(Recorder, &UHostBroadcastRecorder::OnActorPair);
	TestWorld.Step(0.1f);
	ASSERT_EQ(Recorder->GetCalls().Num(), 0);

	// The lower end of the capsule's axis is at height 88 - 54 = 34, so it lies sqrt(120 * 120 +
	// 34 * 34), about 125, from the trigger's centre. That is less than 100 + 34 = 134, so the two
	// overlap.
	Walker->SetActorLocation(FVector(120.f, 0.f, 88.f));
	TestWorld.Step(0.1f, 3);
	// Three steps but only two calls: the begin is reported once for the component, then once for
	// the actor, and not again while the overlap lasts.
	ASSERT_EQ(Recorder->GetCalls().Num(), 2);
	EXPECT_EQ(Recorder->GetCalls()[0].Handler, FName(TEXT("OnComponentBeginOverlap")));
	EXPECT_EQ(Recorder->GetCalls()[0].GetObject(1), Walker);
	EXPECT_EQ(Recorder->GetCalls()[0].GetObject(2), Walker->GetCapsuleComponent());
	EXPECT_EQ(Recorder->GetCalls()[1].GetObject(1), Walker);
	TArray<AActor*> Pawns;
	Trigger->GetOverlappingActors(Pawns, APawn::StaticClass());
	EXPECT_EQ(Pawns.Num(), 1);
	EXPECT_TRUE(Walker->IsOverlappingActor(TriggerActor));
	TArray<AActor*> Characters;
	TriggerActor->GetOverlappingActors(Characters, ACharacter::StaticClass());
	EXPECT_EQ(Characters.Num(), 1);

	// At 300 units the gap is clear, and the ends come in the same order as the begins.
	// OnActorPair serves both actor events, so only the position in the list tells an end from a
	// begin.
	Walker->SetActorLocation(FVector(300.f, 0.f, 88.f));
	TestWorld.Step(0.1f);
	ASSERT_EQ(Recorder->GetCalls().Num(), 4);
	EXPECT_EQ(Recorder->GetCalls()[2].Handler, FName(TEXT("OnComponentEndOverlap")));
	EXPECT_EQ(Recorder->GetCalls()[3].Handler, FName(TEXT("OnActorPair")));
	EXPECT_FALSE(Trigger->IsOverlappingActor(Walker));

	Walker->SetActorLocation(FVector(0.f, 0.f, 88.f));
	TestWorld.Step(0.1f);
	// Destroying the character ends its overlap at once, with no further step. The count of two is
	// the earlier walk out plus this one.
	Walker->Destroy();
	EXPECT_EQ(Recorder->Count(TEXT("OnComponentEndOverlap")), 2);
}

TEST_F(FrameworkCollision, OnlyOverlapResponsesWithOverlapEventsOnBothSidesOverlap)
{
	struct FCase
	{
		const TCHAR* TriggerProfile;
		bool bTriggerEvents;
		bool bActorCollision;
		bool bExpectOverlap;
	};
	// The first two rows overlap. Each later row spoils one condition: events switched off on the
	// trigger, collision switched off on its actor, a profile without collision, and a profile
	// that blocks instead of overlapping.
	const FCase Cases[] = {
		{TEXT("OverlapAllDynamic"), true, true, true},
		{TEXT("Trigger"), true, true, true},
		{TEXT("OverlapAllDynamic"), false, true, false},
		{TEXT("OverlapAllDynamic"), true, false, false},
		{TEXT("NoCollision"), true, true, false},
		{TEXT("BlockAllDynamic"), true, true, false},
	};
	for (const FCase& Case : Cases)
	{
		// A new world for each row keeps the shapes of earlier rows, which stood in the same
		// place, out of the result.
		FHostTestWorld World;
		USphereComponent* Trigger = SpawnShapeActor<USphereComponent>(World, FVector::ZeroVector, FRotator::ZeroRotator, FName(Case.TriggerProfile));
		Trigger->SetGenerateOverlapEvents(Case.bTriggerEvents);
		Trigger->GetOwner()->SetActorEnableCollision(Case.bActorCollision);
		ACharacter* Walker = World.Spawn<ACharacter>(FVector(0.f, 0.f, 88.f), FRotator::ZeroRotator);
		World.Step(0.1f);
		EXPECT_EQ(Trigger->IsOverlappingActor(Walker), Case.bExpectOverlap) << Case.TriggerProfile << " events " << Case.bTriggerEvents << " collision " << Case.bActorCollision;
	}
}

TEST_F(FrameworkCollision, LineTracesHitTheNearestBlockingShape)
{
	// The near faces lie at 300 - 50 = 250 for this sphere and 600 - 50 = 550 for the one behind
	// it, which a trace along X reaches only when the first is ignored.
	USphereComponent* Sphere = SpawnShapeActor<USphereComponent>(TestWorld, FVector(300.f, 0.f, 0.f), FRotator::ZeroRotator, FName(TEXT("BlockAllDynamic")));
	Sphere->SetSphereRadius(50.f);
	// The quarter turn lays the 50 extent along world Y and the 20 extent along world X. A trace
	// from the origin along Y therefore hits at 300 - 50 = 250, and one from X = -100 hits at X =
	// -20, after 80 units.
	UBoxComponent* Box = SpawnShapeActor<UBoxComponent>(TestWorld, FVector(0.f, 300.f, 0.f), FRotator(0.f, 90.f, 0.f), FName(TEXT("BlockAllDynamic")));
	Box->SetBoxExtent(FVector(50.f, 20.f, 50.f));
	// The half height of 100 includes the round ends, so the lowest point is at 300 - 100 = 200.
	// From the side, a trace starting at Y = 100 meets the radius of 30 after 70 units.
	UCapsuleComponent* Capsule = SpawnShapeActor<UCapsuleComponent>(TestWorld, FVector(0.f, 0.f, 300.f), FRotator::ZeroRotator, FName(TEXT("BlockAllDynamic")));
	Capsule->SetCapsuleSize(30.f, 100.f);
	USphereComponent* Behind = SpawnShapeActor<USphereComponent>(TestWorld, FVector(600.f, 0.f, 0.f), FRotator::ZeroRotator, FName(TEXT("BlockAllDynamic")));
	Behind->SetSphereRadius(50.f);

	struct FCase
	{
		FVector Start;
		FVector End;
		UPrimitiveComponent* Expected;
		float ExpectedDistance;
		bool bIgnoreSphere;
	};
	// The last two rows must miss: one points away from all shapes, the other stops at 200, which
	// is 50 short of the sphere.
	const FCase Cases[] = {
		{FVector(0.f, 0.f, 0.f), FVector(1000.f, 0.f, 0.f), Sphere, 250.f, false},
		{FVector(0.f, 0.f, 0.f), FVector(1000.f, 0.f, 0.f), Behind, 550.f, true},
		{FVector(0.f, 0.f, 0.f), FVector(0.f, 1000.f, 0.f), Box, 250.f, false},
		{FVector(-100.f, 300.f, 0.f), FVector(100.f, 300.f, 0.f), Box, 80.f, false},
		{FVector(0.f, 0.f, 0.f), FVector(0.f, 0.f, 1000.f), Capsule, 200.f, false},
		{FVector(0.f, 100.f, 300.f), FVector(0.f, -100.f, 300.f), Capsule, 70.f, false},
		{FVector(0.f, 0.f, 0.f), FVector(-1000.f, 0.f, 0.f), nullptr, 0.f, false},
		{FVector(0.f, 0.f, 0.f), FVector(200.f, 0.f, 0.f), nullptr, 0.f, false},
	};
	for (const FCase& Case : Cases)
	{
		// The actor given here is left out of the trace; null leaves nothing out.
		FCollisionQueryParams Params(FName(TEXT("FrameworkTrace")), false, Case.bIgnoreSphere ? Sphere->GetOwner() : nullptr);
		FHitResult Hit;
		const bool bHit = TestWorld.GetWorld()->LineTraceSingleByChannel(Hit, Case.Start, Case.End, ECC_Visibility, Params);
		const FString Label = FString::Printf(TEXT("(%g,%g,%g)->(%g,%g,%g)"), Case.Start.X, Case.Start.Y, Case.Start.Z, Case.End.X, Case.End.Y, Case.End.Z);
		EXPECT_EQ(bHit, Case.Expected != nullptr) << *Label;
		EXPECT_EQ(Hit.bBlockingHit, bHit) << *Label;
		EXPECT_EQ(Hit.GetComponent(), Case.Expected) << *Label;
		// A miss has no actor, distance or impact point to compare.
		if (Case.Expected == nullptr)
		{
			continue;
		}
		EXPECT_EQ(Hit.GetActor(), Case.Expected->GetOwner()) << *Label;
		EXPECT_NEAR(Hit.Distance, Case.ExpectedDistance, 0.01f) << *Label;
		EXPECT_NEAR(FVector::Dist(Hit.ImpactPoint, Case.Start), Case.ExpectedDistance, 0.01f) << *Label;
		EXPECT_EQ(Params.TraceTag, FName(TEXT("FrameworkTrace")));
	}
}

TEST_F(FrameworkCollision, TracesFollowChannelResponsesAndScaledExtents)
{
	ACharacter* Character = TestWorld.Spawn<ACharacter>(FVector(300.f, 0.f, 88.f), FRotator::ZeroRotator);
	FHitResult Hit;
	const FVector Start(0.f, 0.f, 88.f);
	const FVector End(1000.f, 0.f, 88.f);
	// The same line is traced on two channels: the character's capsule lets visibility traces
	// through but blocks pawn traces, so only the second hits, at 300 - 34 = 266.
	EXPECT_FALSE(TestWorld.GetWorld()->LineTraceSingleByChannel(Hit, Start, End, ECC_Visibility));
	ASSERT_TRUE(TestWorld.GetWorld()->LineTraceSingleByChannel(Hit, Start, End, ECC_Pawn));
	EXPECT_EQ(Hit.GetActor(), Character);
	EXPECT_NEAR(Hit.Distance, 300.f - 34.f, 0.01f);

	UBoxComponent* Box = SpawnShapeActor<UBoxComponent>(TestWorld, FVector(0.f, 0.f, 1000.f), FRotator::ZeroRotator, FName(TEXT("BlockAll")));
	Box->SetBoxExtent(FVector(10.f, 20.f, 30.f));
	Box->GetOwner()->SetActorScale3D(FVector(2.f, 1.f, 0.5f));
	// Scale applies axis by axis: 10 * 2 = 20, 20 * 1 = 20 and 30 * 0.5 = 15. The unscaled extent
	// must keep the values that were set.
	EXPECT_EQ(Box->GetScaledBoxExtent(), FVector(20.f, 20.f, 15.f));
	EXPECT_EQ(Box->GetUnscaledBoxExtent(), FVector(10.f, 20.f, 30.f));
}

// New overlaps begin pair by pair in the order of the world's shapes, each pair tested where the shapes are when
// its turn comes: a handler that moves a shape onto two others makes both pairs begin in the same frame, after it.
TEST_F(FrameworkCollision, OverlapsBeginInShapeOrderAndSeeShapesMovedByEarlierHandlers)
{
	// The three start thousands of units apart, so nothing overlaps before the recorder is bound.
	USphereComponent* First = SpawnTrigger(FVector(-5000.f, 0.f, 0.f), 50.f);
	USphereComponent* Second = SpawnTrigger(FVector(0.f, -5000.f, 0.f), 50.f);
	USphereComponent* Far = SpawnTrigger(FVector(5000.f, 0.f, 0.f), 50.f);
	UHostBroadcastRecorder* Recorder = MakeRecorder(TestWorld.GetWorld());
	for (USphereComponent* Sphere : {First, Second, Far})
	{
		Sphere->OnComponentBeginOverlap.AddDynamic(Recorder, &UHostBroadcastRecorder::OnComponentBeginOverlap);
	}
	First->SetWorldLocation(FVector::ZeroVector);
	// Centres 60 apart with radii of 50 each overlap, as 60 is less than 100. Far is still away,
	// so this is the only pair when the step starts.
	Second->SetWorldLocation(FVector(60.f, 0.f, 0.f));
	Recorder->OnRecord = [Far](const FHostRecordedCall& Call)
	{
		// Only the first recorded call moves Far, to a point 30 units from both others; later
		// calls must leave the shapes alone.
		if (Call.Sequence == 0)
		{
			Far->SetWorldLocation(FVector(30.f, 0.f, 0.f));
		}
	};
	TestWorld.Step(0.1f);

	std::vector<std::pair<UObject*, UObject*>> Begun;
	for (const FHostRecordedCall& Call : Recorder->GetCalls())
	{
		Begun.emplace_back(Call.GetObject(0), Call.GetObject(2));
	}
	// Each pair is reported from both sides, so three pairs give six calls. Far was moved during
	// the very first call, yet its pairs come only after Second has reported First.
	const std::vector<std::pair<UObject*, UObject*>> Expected = {
		{First, Second}, {Second, First}, {First, Far}, {Far, First}, {Second, Far}, {Far, Second}};
	EXPECT_EQ(Begun, Expected);
}

// The overlap update passes over only pairs that cannot touch: over frames of spheres, boxes and capsules, turned,
// scaled, touching exactly, one huge and one far out, each component's own check against every other finds nothing
// left to begin or end.
TEST_F(FrameworkCollision, OverlapUpdateAgreesWithEachComponentsFullCheck)
{
	// A fixed seed makes each run of a build test the same layout, so a failure can be repeated.
	uint32 Seed = 2027u;
	auto Next = [&Seed](float Low, float High)
	{
		// Unsigned arithmetic wraps around by definition, and the generator relies on that.
		Seed = Seed * 1664525u + 1013904223u;
		// Dropping 8 bits leaves 24, which a float holds exactly, and dividing by 2 to the 24th
		// gives a fraction below 1. A shifted value of 8388608 gives 0.5, so the range -300 to 300
		// yields 0.
		return Low + (High - Low) * static_cast<float>(Seed >> 8) / 16777216.f;
	};
	auto NextVector = [&Next](float Low, float High) { return FVector(Next(Low, High), Next(Low, High), Next(Low, High)); };
	const FName OverlapAll(TEXT("OverlapAllDynamic"));
	TArray<UPrimitiveComponent*> Shapes;
	for (int32 Index = 0; Index < 90; ++Index)
	{
		const FVector Location = NextVector(-300.f, 300.f);
		const FRotator Rotation(Next(-180.f, 180.f), Next(-180.f, 180.f), Next(-180.f, 180.f));
		if (Index % 3 == 0)
		{
			USphereComponent* Sphere = SpawnShapeActor<USphereComponent>(TestWorld, Location, Rotation, OverlapAll);
			Sphere->SetSphereRadius(Next(5.f, 60.f));
			Shapes.Add(Sphere);
		}
		else if (Index % 3 == 1)
		{
			UBoxComponent* Box = SpawnShapeActor<UBoxComponent>(TestWorld, Location, Rotation, OverlapAll);
			Box->SetBoxExtent(NextVector(5.f, 50.f));
			Shapes.Add(Box);
		}
		else
		{
			UCapsuleComponent* Capsule = SpawnShapeActor<UCapsuleComponent>(TestWorld, Location, Rotation, OverlapAll);
			Capsule->SetCapsuleSize(Next(5.f, 30.f), Next(5.f, 90.f));
			Shapes.Add(Capsule);
		}
		// Every seventh shape gets a different scale on each axis. Since 7 is no multiple of 3,
		// all three kinds are reached: index 0 is a sphere, 7 a box and 14 a capsule.
		if (Index % 7 == 0)
		{
			Shapes.Last()->SetWorldScale3D(NextVector(0.5f, 2.f));
		}
	}
	// These two are 100 apart with radii of 50 each, so they touch exactly, which is to count as
	// overlapping.
	USphereComponent* Left = SpawnTrigger(FVector(1000.f, 0.f, 0.f), 50.f);
	USphereComponent* Right = SpawnTrigger(FVector(1100.f, 0.f, 0.f), 50.f);
	// The square of this radius, about 9e38, is beyond the largest float of about 3.4e38, so
	// arithmetic on squares in single precision becomes infinite here.
	USphereComponent* Huge = SpawnTrigger(FVector(0.f, 0.f, 5000.f), 3.e19f);
	USphereComponent* Far = SpawnTrigger(FVector(1.e30f, 0.f, 0.f), 1.f);
	Shapes.Append({Left, Right, Huge, Far});
	UHostBroadcastRecorder* Recorder = MakeRecorder(TestWorld.GetWorld());
	for (UPrimitiveComponent* Shape : Shapes)
	{
		// Resizing a shape began its overlaps at once; the world's update is to find them all again.
		Shape->ClearComponentOverlaps(false);
		// Binding comes after the clearing, so the recorder holds only events raised from here on.
		Shape->OnComponentBeginOverlap.AddDynamic(Recorder, &UHostBroadcastRecorder::OnComponentBeginOverlap);
		Shape->OnComponentEndOverlap.AddDynamic(Recorder, &UHostBroadcastRecorder::OnComponentEndOverlap);
	}

	int32 Overlaps = 0;
	for (int32 Frame = 0; Frame < 4; ++Frame)
	{
		TestWorld.Step(0.1f);
		// Taken after the world's own update; if any shape's full check below still finds
		// something to begin or end, the count grows and the comparison fails.
		const int32 Events = Recorder->GetCalls().Num();
		for (UPrimitiveComponent* Shape : Shapes)
		{
			Shape->UpdateOverlaps();
			TArray<UPrimitiveComponent*> Overlapping;
			Shape->GetOverlappingComponents(Overlapping);
			// Each touching pair is counted twice, once from either side. With 94 shapes, the 93
			// others touching the huge one give 2 * 93 = 186 a frame and 744 over four frames, so
			// the final check asks for more than 844.
			Overlaps += Overlapping.Num();
		}
		EXPECT_EQ(Recorder->GetCalls().Num(), Events) << "frame " << Frame;
		// Only the 90 random shapes move between frames; the four special ones, added after them,
		// keep their places.
		for (int32 Index = 0; Index < 90; ++Index)
		{
			Shapes[Index]->AddWorldOffset(NextVector(-40.f, 40.f));
		}
	}
	EXPECT_TRUE(Left->IsOverlappingComponent(Right));
	// By plain distance Far is outside the huge radius, 1e30 against 3e19, yet the pair is
	// expected to overlap. Both squares are infinite as floats, and a comparison of squares would
	// see them as equal. Against Left, whose radius is small, the infinite distance still counts
	// as apart.
	EXPECT_TRUE(Far->IsOverlappingComponent(Huge));
	EXPECT_FALSE(Far->IsOverlappingComponent(Left));
	// Besides everything touching the huge sphere, the shapes themselves overlap often.
	EXPECT_GT(Overlaps, 4 * 2 * 93 + 100);
}
