/*
 * Steps small test worlds by fixed frame times and checks which ticks ran, in what order and with
 * what delta. Probe actors and components append "<label>:Tick" to the shared event log, and the
 * tests filter that log by suffix. Tickables and timers write to the same log where their place
 * among the tick groups matters. Settings are made before the step that should show them, and the
 * log is reset after set-up where earlier entries would blur the result.
 */
#include "FrameworkTestSupport.h"

#include "GameFramework/WorldSettings.h"
#include "Kismet/GameplayStatics.h"
#include "Tickable.h"
#include "TimerManager.h"

namespace
{
	// Logs its ticks for one world.
	class FLoggingTickable : public FTickableGameObject
	{
	public:
		// Tickables join the engine's list on construction and leave it on destruction, so making
		// one is enough to have it ticked.
		explicit FLoggingTickable(UWorld* InWorld) : World(InWorld) {}

		virtual void Tick(float DeltaTime) override
		{
			(void)DeltaTime;
			FrameworkEventLog().Add(TEXT("Tickable:Tick"));
		}
		virtual TStatId GetStatId() const override { RETURN_QUICK_DECLARE_CYCLE_STAT(FLoggingTickable, STATGROUP_Tickables); }
		virtual UWorld* GetTickableGameObjectWorld() const override { return World; }

	private:
		UWorld* World;
	};

	// Runs a callback when it ticks, for the world it names.
	class FCallbackTickable : public FTickableGameObject
	{
	public:
		// InWorld may be null: the tickable then belongs to the pass that TickObjects makes for a
		// null world.
		FCallbackTickable(UWorld* InWorld, TFunction<void()> InOnTick) : World(InWorld), OnTick(MoveTemp(InOnTick)) {}

		virtual void Tick(float) override { OnTick(); }
		virtual TStatId GetStatId() const override { RETURN_QUICK_DECLARE_CYCLE_STAT(FCallbackTickable, STATGROUP_Tickables); }
		virtual UWorld* GetTickableGameObjectWorld() const override { return World; }

	private:
		UWorld* World;
		TFunction<void()> OnTick;
	};

	// Labels the actor "A" and its component "AProbe", for example. The labels are set once Spawn
	// has returned, so whatever is logged during spawning carries the object names instead.
	AFrameworkProbeActor* SpawnProbe(FHostTestWorld& TestWorld, const TCHAR* Label)
	{
		AFrameworkProbeActor* Actor = TestWorld.Spawn<AFrameworkProbeActor>();
		Actor->Label = Label;
		Actor->Probe->Label = FString(Label) + TEXT("Probe");
		return Actor;
	}

	UFrameworkProbeComponent* AddRuntimeProbe(AActor* Owner, const TCHAR* Label, bool bCanEverTick, bool bStartWithTickEnabled)
	{
		UFrameworkProbeComponent* Probe = NewObject<UFrameworkProbeComponent>(Owner);
		Probe->Label = Label;
		// Both flags have to be set before RegisterComponent, which sets up the tick function from
		// them.
		Probe->PrimaryComponentTick.bCanEverTick = bCanEverTick;
		Probe->PrimaryComponentTick.bStartWithTickEnabled = bStartWithTickEnabled;
		Probe->RegisterComponent();
		return Probe;
	}
}

class FrameworkTick : public FFrameworkTest
{
};

TEST_F(FrameworkTick, GroupsRunInFrameOrderWithTimersAndTickablesAfterPostPhysics)
{
	FHostTestWorldOptions Options;
	// Play begins only after the groups are chosen, so the first frame is already sorted by them.
	Options.bBeginPlay = false;
	FHostTestWorld TestWorld(Options);
	AFrameworkProbeActor* A = SpawnProbe(TestWorld, TEXT("A"));
	AFrameworkProbeActor* B = SpawnProbe(TestWorld, TEXT("B"));
	AFrameworkProbeActor* C = SpawnProbe(TestWorld, TEXT("C"));
	A->Probe->SetTickGroup(TG_PostPhysics);
	B->Probe->SetTickGroup(TG_PrePhysics);
	C->Probe->SetTickGroup(TG_DuringPhysics);
	C->PrimaryActorTick.TickGroup = TG_LastDemotable;
	TestWorld.BeginPlay();
	FLoggingTickable Tickable(TestWorld.GetWorld());
	FTimerHandle Timer;
	// 0.05 s is shorter than the 0.1 s step, so the timer fires within that one frame.
	TestWorld.GetWorld()->GetTimerManager().SetTimer(Timer, []() { FrameworkEventLog().Add(TEXT("Timer:Tick")); }, 0.05f, false);
	FrameworkEventLog().Reset();

	TestWorld.Step(0.1f);

	// Actors A and B stay in the default pre-physics group with BProbe. CProbe follows during
	// physics and AProbe after it, then timers, then tickables, and last actor C from
	// TG_LastDemotable.
	const std::vector<std::string> Expected = {"A:Tick", "B:Tick", "BProbe:Tick", "CProbe:Tick", "AProbe:Tick", "Timer:Tick", "Tickable:Tick", "C:Tick"};
	EXPECT_EQ(ToStd(EventsEndingWith(TEXT(":Tick"))), Expected);
}

// A group change made during a frame (here by a timer, between the early and the late groups) applies from the next
// frame, as the engine queues a frame's ticks when the frame starts: each moved function ticks once in every frame.
TEST_F(FrameworkTick, AGroupChangedDuringAFrameAppliesFromTheNextFrame)
{
	FHostTestWorld TestWorld;
	AFrameworkProbeActor* X = SpawnProbe(TestWorld, TEXT("X"));
	AFrameworkProbeActor* Y = SpawnProbe(TestWorld, TEXT("Y"));
	X->Probe->SetTickGroup(TG_PostUpdateWork);
	Y->Probe->SetTickGroup(TG_LastDemotable);
	FTimerHandle Timer;
	TestWorld.GetWorld()->GetTimerManager().SetTimer(Timer, [X, Y]()
	{
		X->Probe->SetTickGroup(TG_LastDemotable);
		Y->Probe->SetTickGroup(TG_PrePhysics);
	}, 0.05f, false);
	FrameworkEventLog().Reset();

	TestWorld.Step(0.1f, 2);

	// Frame one keeps the old groups: X in TG_PostUpdateWork, then Y in TG_LastDemotable. Frame
	// two uses the new ones: Y in TG_PrePhysics, then X in TG_LastDemotable. Had Y moved at once,
	// its new group would have been over already and it would have missed frame one.
	const std::vector<std::string> Expected = {"XProbe:Tick", "YProbe:Tick", "YProbe:Tick", "XProbe:Tick"};
	// The suffix leaves out the actors' own "X:Tick" and "Y:Tick" entries.
	EXPECT_EQ(ToStd(EventsEndingWith(TEXT("Probe:Tick"))), Expected);
}

TEST_F(FrameworkTick, TickFunctionsHonourCanEverTickStartEnabledAndRuntimeSwitches)
{
	struct FCase
	{
		bool bCanEverTick;
		bool bStartWithTickEnabled;
		int32 Switch; // -1 none, 0 disable, 1 enable, after BeginPlay
		int32 ExpectedTicks;
	};
	// bCanEverTick outranks the switch: with it false, enabling at runtime still gives 0 ticks.
	// With it true, the switch overrides the start setting, and an enabled probe ticks once in
	// each of the two frames.
	const FCase Cases[] = {
		{false, true, -1, 0},
		{false, true, 1, 0},
		{true, false, -1, 0},
		{true, false, 1, 2},
		{true, true, 0, 0},
		{true, true, -1, 2},
	};
	for (const FCase& Case : Cases)
	{
		FrameworkEventLog().Reset();
		// A fresh world for each case, so the probe of an earlier case, also labelled P, can't add
		// ticks to this one.
		FHostTestWorld TestWorld;
		AActor* Owner = TestWorld.Spawn<AActor>();
		UFrameworkProbeComponent* Probe = AddRuntimeProbe(Owner, TEXT("P"), Case.bCanEverTick, Case.bStartWithTickEnabled);
		if (Case.Switch >= 0)
		{
			Probe->SetComponentTickEnabled(Case.Switch == 1);
		}
		TestWorld.Step(0.1f, 2);
		EXPECT_EQ(EventsEndingWith(TEXT("P:Tick")).Num(), Case.ExpectedTicks) << "can " << Case.bCanEverTick << " start " << Case.bStartWithTickEnabled << " switch " << Case.Switch;
	}
}

TEST_F(FrameworkTick, ActorTickSwitchAndIntervalApply)
{
	FHostTestWorld TestWorld;
	AFrameworkProbeActor* Actor = SpawnProbe(TestWorld, TEXT("A"));
	Actor->Probe->SetComponentTickInterval(0.25f);
	// Stops the actor's own tick only; its component has a separate tick function and goes on.
	Actor->SetActorTickEnabled(false);

	TestWorld.Step(0.1f, 4);

	EXPECT_EQ(EventsEndingWith(TEXT("A:Tick")).Num(), 0);
	// The first tick comes at once, the next once a quarter second has gathered, with all of it as its frame time.
	EXPECT_EQ(EventsEndingWith(TEXT("AProbe:Tick")).Num(), 2);
	// The probe ticks in frame 1. Frames 2 and 3 gather 0.2 s, short of 0.25, and frame 4 makes it
	// 0.3 s. The tolerance allows for rounding in the sum of 0.1f steps.
	EXPECT_NEAR(Actor->Probe->LastDeltaTime, 0.3f, 1.e-5f);
	Actor->SetActorTickEnabled(true);
	TestWorld.Step(0.1f);
	EXPECT_EQ(EventsEndingWith(TEXT("A:Tick")).Num(), 1);
}

TEST_F(FrameworkTick, PauseFreezesGameTimeTimersAndOrdinaryTicks)
{
	FHostTestWorld TestWorld;
	UWorld* World = TestWorld.GetWorld();
	AFrameworkProbeActor* Ordinary = SpawnProbe(TestWorld, TEXT("O"));
	AFrameworkProbeActor* WhenPaused = SpawnProbe(TestWorld, TEXT("W"));
	// Only this component is let through the pause; the actor that owns it keeps the default.
	WhenPaused->Probe->SetTickableWhenPaused(true);
	UFrameworkTimerTarget* Target = NewObject<UFrameworkTimerTarget>(World);
	FTimerHandle Timer;
	World->GetTimerManager().SetTimer(Timer, Target, &UFrameworkTimerTarget::Fire, 0.5f, true);
	TestWorld.Step(0.5f, 2);
	ASSERT_FLOAT_EQ(World->GetTimeSeconds(), 1.f);
	ASSERT_EQ(Target->Calls, 2);

	EXPECT_TRUE(UGameplayStatics::SetGamePaused(World, true));
	FrameworkEventLog().Reset();
	TestWorld.Step(0.5f, 2);

	EXPECT_TRUE(UGameplayStatics::IsGamePaused(World));
	EXPECT_FLOAT_EQ(World->GetTimeSeconds(), 1.f);
	// Real time runs on through the pause: two steps before and two during it, 4 * 0.5 = 2 s.
	EXPECT_FLOAT_EQ(World->GetRealTimeSeconds(), 2.f);
	EXPECT_FLOAT_EQ(World->GetDeltaSeconds(), 0.5f);
	EXPECT_EQ(Target->Calls, 2);
	EXPECT_EQ(EventsEndingWith(TEXT("OProbe:Tick")).Num(), 0);
	EXPECT_EQ(EventsEndingWith(TEXT("WProbe:Tick")).Num(), 2);
	EXPECT_EQ(WhenPaused->Probe->LastTickType, LEVELTICK_PauseTick);

	UGameplayStatics::SetGamePaused(World, false);
	// The timer takes up where it stopped. One step brings game time to 1.5 s and gives the third
	// call, with none made up for the second spent paused.
	TestWorld.Step(0.5f);
	EXPECT_FLOAT_EQ(World->GetTimeSeconds(), 1.5f);
	EXPECT_EQ(Target->Calls, 3);
	EXPECT_EQ(Ordinary->Probe->LastTickType, LEVELTICK_All);
}

TEST_F(FrameworkTick, TimeDilationScalesGameTimeAndFrameTimes)
{
	struct FCase
	{
		float WorldDilation;
		float ActorDilation;
		float ExpectedGameTime;
		float ExpectedComponentDelta;
	};
	// Game time is step * world dilation; the component's delta is multiplied by the actor's
	// dilation too. In the last case 0.2 * 0.5 = 0.1 s of game time, and 0.1 * 2 = 0.2 s for the
	// component.
	const FCase Cases[] = {{1.f, 1.f, 0.2f, 0.2f}, {0.5f, 1.f, 0.1f, 0.1f}, {0.5f, 2.f, 0.1f, 0.2f}};
	for (const FCase& Case : Cases)
	{
		FHostTestWorld TestWorld;
		UWorld* World = TestWorld.GetWorld();
		World->GetWorldSettings()->TimeDilation = Case.WorldDilation;
		AFrameworkProbeActor* Actor = SpawnProbe(TestWorld, TEXT("A"));
		Actor->CustomTimeDilation = Case.ActorDilation;

		TestWorld.Step(0.2f);

		EXPECT_FLOAT_EQ(World->GetTimeSeconds(), Case.ExpectedGameTime);
		// The actor serves only to find the world here, so its own dilation has no part in the
		// result.
		EXPECT_FLOAT_EQ(UGameplayStatics::GetTimeSeconds(Actor), Case.ExpectedGameTime);
		EXPECT_FLOAT_EQ(World->GetRealTimeSeconds(), 0.2f);
		EXPECT_FLOAT_EQ(Actor->Probe->LastDeltaTime, Case.ExpectedComponentDelta);
	}
}

// A tickable may tick another world's tickables from its own tick, and make new tickables: the outer pass then goes
// on where it was.
TEST_F(FrameworkTick, ATickableTickingAnotherWorldsTickablesLeavesTheOuterPassWhole)
{
	// The worlds are declared ahead of the tickables that point to them. Locals are destroyed in
	// reverse order, so the tickables go first.
	FHostTestWorld First;
	FHostTestWorld Second;
	std::vector<std::string> Log;
	FCallbackTickable Inner(Second.GetWorld(), [&Log]() { Log.push_back("Inner"); });
	TArray<TUniquePtr<FCallbackTickable>> Made;
	FCallbackTickable Outer(nullptr, [&]()
	{
		Log.push_back("Outer");
		// Enough new tickables that the lists behind the passes must grow.
		for (int32 Index = 0; Index < 40; ++Index)
		{
			// These name First's world, which neither pass asks for, so they grow the lists
			// without ticking. Made keeps them alive after the callback returns.
			Made.Add(TUniquePtr<FCallbackTickable>(new FCallbackTickable(First.GetWorld(), []() {})));
		}
		// Runs inside the outer pass and reaches Inner alone, as Outer and After belong to the
		// null world.
		FTickableGameObject::TickObjects(Second.GetWorld(), LEVELTICK_All, false, 0.1f);
	});
	FCallbackTickable After(nullptr, [&Log]() { Log.push_back("After"); });

	FTickableGameObject::TickObjects(nullptr, LEVELTICK_All, false, 0.1f);
	EXPECT_EQ(Log, (std::vector<std::string>{"Outer", "Inner", "After"}));
	Log.clear();
	// The second pass starts with 40 extra tickables and adds 40 more, hence 80, yet the order of
	// calls is the same.
	FTickableGameObject::TickObjects(nullptr, LEVELTICK_All, false, 0.1f);
	EXPECT_EQ(Log, (std::vector<std::string>{"Outer", "Inner", "After"}));
	EXPECT_EQ(Made.Num(), 80);
}
