/*
 * Checks the order in which worlds, actors, components and subsystems start and end. Probe classes
 * write a line to one shared event log at each callback, and tests compare the whole log or the
 * positions of entries in it. Because the log is shared, the place where a test resets it decides
 * which events it sees. The last two tests do not read the log: they cover actor iteration, spawn
 * names and map names.
 */
#include "FrameworkTestSupport.h"

#include "Engine/GameInstance.h"
#include "EngineUtils.h"
#include "Kismet/GameplayStatics.h"

class FrameworkLifecycle : public FFrameworkTest
{
protected:
	static FActorSpawnParameters Named(const TCHAR* Name)
	{
		FActorSpawnParameters Parameters;
		Parameters.Name = FName(Name);
		return Parameters;
	}
};

TEST_F(FrameworkLifecycle, SpawnedActorRunsComponentCallbacksInEngineOrder)
{
	FHostTestWorld TestWorld;
	UHostBroadcastRecorder* Recorder = MakeRecorder(TestWorld.GetWorld());
	// Reset after the world is built, so that the exact comparison below starts with the actor's
	// own events.
	FrameworkEventLog().Reset();

	AFrameworkProbeActor* Actor = TestWorld.Spawn<AFrameworkProbeActor>(FVector::ZeroVector, FRotator::ZeroRotator, Named(TEXT("A")));
	Actor->OnDestroyed.AddDynamic(Recorder, &UHostBroadcastRecorder::OnActor);
	AActor* DestroyedSeen = nullptr;
	Recorder->OnRecord = [&DestroyedSeen](const FHostRecordedCall& Call) { DestroyedSeen = Cast<AActor>(Call.GetObject(0)); };
	TestWorld.Step(0.1f);
	// Weak pointers are taken while the objects live, so that they can show afterwards that both
	// are gone.
	const TWeakObjectPtr<AFrameworkProbeActor> WeakActor(Actor);
	const TWeakObjectPtr<UFrameworkProbeComponent> WeakProbe(Actor->Probe);
	EXPECT_TRUE(Actor->Destroy());

	// The component registers and initializes before its actor begins play. From then on the actor
	// comes first in BeginPlay, Tick and EndPlay, and the component is uninitialized and
	// unregistered last.
	const std::vector<std::string> Expected = {"Probe:Register", "Probe:Initialize", "A:BeginPlay", "Probe:BeginPlay", "A:Tick", "Probe:Tick",
		"A:EndPlay:Destroyed", "Probe:EndPlay:Destroyed", "Probe:Uninitialize", "Probe:Unregister"};
	EXPECT_EQ(ToStd(FrameworkEventLog()), Expected);
	EXPECT_EQ(DestroyedSeen, Actor);
	EXPECT_FALSE(WeakActor.IsValid());
	EXPECT_FALSE(WeakProbe.IsValid());
	EXPECT_FALSE(TestWorld.GetWorld()->GetActors().Contains(Actor));
}

TEST_F(FrameworkLifecycle, ComponentsRegisteredAtRunTimeCatchUpWithTheirOwner)
{
	struct FCase
	{
		bool bWorldBegun;
		bool bRegister;
		std::vector<std::string> Expected;
	};
	// A late component catches up only as far as its owner has come: in a world that has not begun
	// play it stops after Initialize, and without registration nothing runs.
	const FCase Cases[] = {
		{true, true, {"Late:Register", "Late:Initialize", "Late:BeginPlay"}},
		{false, true, {"Late:Register", "Late:Initialize"}},
		{true, false, {}},
	};
	for (const FCase& Case : Cases)
	{
		FHostTestWorldOptions Options;
		Options.bBeginPlay = Case.bWorldBegun;
		FHostTestWorld TestWorld(Options);
		AActor* Owner = TestWorld.Spawn<AActor>();
		FrameworkEventLog().Reset();

		UFrameworkProbeComponent* Late = NewObject<UFrameworkProbeComponent>(Owner);
		// The label opens each log entry, so it has to be set before registration writes the first
		// one.
		Late->Label = TEXT("Late");
		if (Case.bRegister)
		{
			Late->RegisterComponent();
		}

		EXPECT_EQ(ToStd(FrameworkEventLog()), Case.Expected) << "begun " << Case.bWorldBegun << " register " << Case.bRegister;
		// The owner finds the component even in the unregistered case; being created inside the
		// actor is enough.
		EXPECT_EQ(Owner->FindComponentByClass<UFrameworkProbeComponent>(), Late);
		EXPECT_EQ(Late->GetOwner(), Owner);
		EXPECT_EQ(Late->IsRegistered(), Case.bRegister);
		if (!Case.bWorldBegun)
		{
			// Starting the world later delivers the BeginPlay that was held back.
			TestWorld.BeginPlay();
			EXPECT_EQ(FrameworkEventLog().Last(), FString(TEXT("Late:BeginPlay")));
		}
	}
}

TEST_F(FrameworkLifecycle, WorldSubsystemsExistBeforeActorsPlayAndOutliveTheirEndPlay)
{
	struct FCase
	{
		EWorldType::Type WorldType;
		bool bExpectSubsystem;
		const char* ExpectedEndPlay;
	};
	// Game and play-in-editor worlds get the subsystem, the two editor kinds do not. Only the
	// play-in-editor world ends play with a reason of its own.
	const FCase Cases[] = {
		{EWorldType::Game, true, "A:EndPlay:Quit"},
		{EWorldType::PIE, true, "A:EndPlay:EndPlayInEditor"},
		{EWorldType::Editor, false, "A:EndPlay:Quit"},
		{EWorldType::EditorPreview, false, "A:EndPlay:Quit"},
	};
	for (const FCase& Case : Cases)
	{
		// Here the reset comes before the world is built, because the subsystem's Initialize must
		// be found at index 0.
		FrameworkEventLog().Reset();
		FHostTestWorldOptions Options;
		Options.WorldType = Case.WorldType;
		Options.bBeginPlay = false;
		FHostTestWorld TestWorld(Options);
		UWorld* World = TestWorld.GetWorld();
		EXPECT_EQ(World->GetSubsystem<UFrameworkProbeWorldSubsystem>() != nullptr, Case.bExpectSubsystem);
		AFrameworkProbeActor* Actor = TestWorld.Spawn<AFrameworkProbeActor>();
		Actor->Label = TEXT("A");
		TestWorld.BeginPlay();
		// Torn down by hand, so the closing events are in the log before the lookups below.
		TestWorld.TearDown();

		const int32 Created = IndexOf(TEXT("WorldSubsystem:Initialize:0"));
		const int32 Gone = IndexOf(TEXT("WorldSubsystem:Deinitialize"));
		const int32 Began = IndexOf(TEXT("A:BeginPlay"));
		const int32 Ended = IndexOf(FString(Case.ExpectedEndPlay));
		EXPECT_NE(Began, INDEX_NONE);
		EXPECT_NE(Ended, INDEX_NONE) << Case.ExpectedEndPlay;
		if (Case.bExpectSubsystem)
		{
			EXPECT_EQ(Created, 0);
			// The subsystem must still exist while actors end play, so its entry has to come after
			// theirs.
			EXPECT_GT(Gone, Ended);
		}
		else
		{
			EXPECT_EQ(Created, INDEX_NONE);
			EXPECT_EQ(Gone, INDEX_NONE);
		}
	}
}

TEST_F(FrameworkLifecycle, GameInstanceSubsystemsLiveFromInitToShutdown)
{
	{
		FHostTestWorldOptions Options;
		Options.bWithGameInstance = true;
		FHostTestWorld TestWorld(Options);
		UGameInstance* GameInstance = TestWorld.GetGameInstance();
		ASSERT_NE(GameInstance, nullptr);
		EXPECT_NE(GameInstance->GetSubsystem<UFrameworkProbeGameInstanceSubsystem>(), nullptr);
		EXPECT_EQ(UGameplayStatics::GetGameInstance(TestWorld.GetWorld()), GameInstance);
		EXPECT_EQ(GameInstance->GetWorld(), TestWorld.GetWorld());
		EXPECT_EQ(IndexOf(TEXT("GameInstanceSubsystem:Deinitialize")), INDEX_NONE);
	}
	EXPECT_NE(IndexOf(TEXT("GameInstanceSubsystem:Initialize")), INDEX_NONE);
	EXPECT_GT(IndexOf(TEXT("GameInstanceSubsystem:Deinitialize")), IndexOf(TEXT("GameInstanceSubsystem:Initialize")));
}

TEST_F(FrameworkLifecycle, IteratorsSkipDestroyedActorsAndSpawnNamesAreUnique)
{
	FHostTestWorld TestWorld;
	UWorld* World = TestWorld.GetWorld();
	AFrameworkProbeActor* First = TestWorld.Spawn<AFrameworkProbeActor>(FVector::ZeroVector, FRotator::ZeroRotator, Named(TEXT("First")));
	AFrameworkProbeActor* Second = TestWorld.Spawn<AFrameworkProbeActor>();
	// The name is already taken, so the spawn gives null instead of a renamed actor.
	EXPECT_EQ(TestWorld.Spawn<AFrameworkProbeActor>(FVector::ZeroVector, FRotator::ZeroRotator, Named(TEXT("First"))), nullptr);

	TArray<AFrameworkProbeActor*> Visited;
	for (TActorIterator<AFrameworkProbeActor> It(World); It; ++It)
	{
		Visited.Add(*It);
		if (*It == First)
		{
			// Destroying Second while the iterator stands on First must keep it from being
			// visited, so one visit is expected in all.
			Second->Destroy();
		}
	}
	TArray<AActor*> Remaining;
	UGameplayStatics::GetAllActorsOfClass(World, AFrameworkProbeActor::StaticClass(), Remaining);

	EXPECT_EQ(Visited.Num(), 1);
	ASSERT_EQ(Remaining.Num(), 1);
	EXPECT_EQ(Remaining[0], First);
}

TEST_F(FrameworkLifecycle, MapNamesLoseTheirPlayInEditorPrefix)
{
	struct FCase
	{
		const TCHAR* Source;
		const TCHAR* Expected;
		int32 ExpectedInstance;
	};
	// The prefix is removed wherever the map's short name starts, with the path kept, and its
	// number is handed back: 12 for the second row. Without a number between the underscores the
	// name stays as it is.
	const FCase Cases[] = {
		{TEXT("UEDPIE_0_PellmoorNeedsExample"), TEXT("PellmoorNeedsExample"), 0},
		{TEXT("/Game/Maps/UEDPIE_12_Level"), TEXT("/Game/Maps/Level"), 12},
		{TEXT("PellmoorNeedsExample"), TEXT("PellmoorNeedsExample"), INDEX_NONE},
		{TEXT("UEDPIE_x_Map"), TEXT("UEDPIE_x_Map"), INDEX_NONE},
	};
	for (const FCase& Case : Cases)
	{
		// Neither a valid instance nor INDEX_NONE, so a call that left the value unwritten would
		// show.
		int32 Instance = -2;
		EXPECT_EQ(UWorld::RemovePIEPrefix(Case.Source, &Instance), FString(Case.Expected)) << Case.Source;
		EXPECT_EQ(Instance, Case.ExpectedInstance) << Case.Source;
	}
	FHostTestWorldOptions Options;
	Options.WorldType = EWorldType::PIE;
	Options.MapName = FName(TEXT("UEDPIE_0_Example"));
	FHostTestWorld TestWorld(Options);
	// The world itself reports its name with the prefix still on; removing it is up to the caller.
	EXPECT_EQ(TestWorld.GetWorld()->GetMapName(), FString(TEXT("UEDPIE_0_Example")));
	EXPECT_TRUE(TestWorld.GetWorld()->IsGameWorld());
}
