/*
 * Runs a world from creation to teardown: it spawns and destroys actors, drives the frame, logs
 * players in and answers line traces. Actors is the central list; spawning adds to it, and
 * startup, teardown and traces walk it. Tick fixes the order of a frame: time, incoming network,
 * early tick groups, timers, tickable objects, late groups, outgoing network. Login goes through
 * the game mode, so SetGameMode must succeed before SpawnPlayActor can. Once teardown has begun,
 * spawning and ticking are refused.
 */
#include "Engine/World.h"

#include "Collision/HostCollision.h"
#include "Collision/HostOverlapUpdate.h"
#include "Components/PrimitiveComponent.h"
#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "Engine/GameViewportClient.h"
#include "Engine/HostTickScheduler.h"
#include "Engine/NetDriver.h"
#include "Engine/Player.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/WorldSettings.h"
#include "Tickable.h"
#include "TimerManager.h"
#include "UObject/Package.h"

namespace
{
	// The split between the two lists is where timers and tickable objects run, so
	// TG_PostUpdateWork sees what they changed in the same frame.
	constexpr ETickingGroup GroupsBeforeTimers[] = {TG_PrePhysics, TG_StartPhysics, TG_DuringPhysics, TG_EndPhysics, TG_PostPhysics};
	constexpr ETickingGroup GroupsAfterTimers[] = {TG_PostUpdateWork, TG_LastDemotable};

	void MarkActorPendingKill(AActor* Actor)
	{
		// Works from a collected copy of the components, and marks them before the actor that owns
		// them.
		TInlineComponentArray<UActorComponent*> Components(Actor);
		for (UActorComponent* Component : Components)
		{
			Component->MarkPendingKill();
		}
		Actor->MarkPendingKill();
	}
}

UWorld::UWorld(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	TimerManager = new FTimerManager();
	TickScheduler = new FHostTickScheduler(this);
	OverlapUpdate = new FHostOverlapUpdate();
}

UWorld::~UWorld()
{
	// The world owns these three and deletes them in reverse order of creation.
	delete OverlapUpdate;
	delete TickScheduler;
	delete TimerManager;
}

UWorld* UWorld::CreateWorld(const EWorldType::Type InWorldType, bool bInformEngineOfWorld, FName WorldName, bool bAddToRoot)
{
	UWorld* World = NewObject<UWorld>(GetTransientPackage(), UWorld::StaticClass());
	if (World == nullptr)
	{
		return nullptr;
	}
	World->WorldType = InWorldType;
	World->MapName = WorldName == NAME_None ? FString(TEXT("Untitled")) : WorldName.ToString();
	if (bAddToRoot)
	{
		// Keeps garbage collection off the world until DestroyWorld takes it out of the root set.
		World->AddToRoot();
	}
	World->InitWorld();
	if (bInformEngineOfWorld && GEngine != nullptr)
	{
		GEngine->AddWorld(World);
		// Remembered so that DestroyWorld unregisters the world even when its caller passes false.
		World->bInformedEngine = true;
	}
	return World;
}

void UWorld::InitWorld()
{
	if (bIsWorldInitialized)
	{
		return;
	}
	// Spawned before the subsystems start, so they can already read the settings.
	WorldSettings = SpawnActor<AWorldSettings>();
	SubsystemCollection.Initialize(this);
	bIsWorldInitialized = true;
}

void UWorld::DestroyWorld(bool bInformEngineOfWorld, UWorld* NewWorld)
{
	(void)NewWorld;
	if (bIsTearingDown)
	{
		return;
	}
	// Set before any end-play code runs, so a nested DestroyWorld returns at once and SpawnActor
	// refuses new actors.
	bIsTearingDown = true;
	const EEndPlayReason::Type Reason = WorldType == EWorldType::PIE ? EEndPlayReason::EndPlayInEditor : EEndPlayReason::Quit;
	// A copy, because end-play code may destroy actors and so change Actors during the loop.
	// IsValid then skips the ones already gone.
	const TArray<AActor*> Snapshot = Actors;
	for (AActor* Actor : Snapshot)
	{
		if (IsValid(Actor))
		{
			Actor->RouteEndPlay(Reason);
		}
	}
	// Sits between the two passes: actors have ended play, but those still valid keep their
	// registered components while subsystems shut down.
	SubsystemCollection.Deinitialize();
	for (AActor* Actor : Snapshot)
	{
		if (IsValid(Actor))
		{
			Actor->UnregisterAllComponents();
			MarkActorPendingKill(Actor);
		}
	}
	Actors.Reset();
	Controllers.Reset();
	PlayerControllers.Reset();
	WorldSettings = nullptr;
	AuthorityGameMode = nullptr;
	if ((bInformEngineOfWorld || bInformedEngine) && GEngine != nullptr)
	{
		GEngine->RemoveWorld(this);
	}
	// The instance may already point at another world, and that link must survive.
	if (OwningGameInstance != nullptr && OwningGameInstance->GetWorld() == this)
	{
		OwningGameInstance->SetHostWorld(nullptr);
	}
	OwningGameInstance = nullptr;
	RemoveFromRoot();
	MarkPendingKill();
}

void UWorld::InitializeActorsForPlay()
{
	if (bActorsInitialized)
	{
		return;
	}
	// Set before the loop, so a nested call from an actor's initialization does not start a second
	// pass.
	bActorsInitialized = true;
	// Actors spawned during this loop are not in the copy and are not visited by it.
	const TArray<AActor*> Snapshot = Actors;
	for (AActor* Actor : Snapshot)
	{
		if (IsValid(Actor) && !Actor->IsActorInitialized())
		{
			Actor->PreInitializeComponents();
			Actor->InitializeComponents();
			Actor->PostInitializeComponents();
		}
	}
}

void UWorld::BeginPlay()
{
	InitializeActorsForPlay();
	// With a game mode present, starting play is left to it and the world settings are not
	// notified here.
	if (AuthorityGameMode != nullptr)
	{
		AuthorityGameMode->StartPlay();
		return;
	}
	if (WorldSettings != nullptr)
	{
		WorldSettings->NotifyBeginPlay();
	}
}

void UWorld::Tick(ELevelTick TickType, float DeltaSeconds)
{
	if (bIsTearingDown)
	{
		return;
	}
	// A negative or NaN delta becomes zero, so time cannot run backwards.
	const float RawDelta = DeltaSeconds >= 0.f ? DeltaSeconds : 0.f;
	const float Dilation = WorldSettings != nullptr ? WorldSettings->GetEffectiveTimeDilation() : 1.f;
	const float Dilated = RawDelta * Dilation;
	const bool bPaused = IsPaused();
	// Clocks move before anything ticks, so code run this frame reads the new time. The network
	// driver gets the undilated delta, while ticks and timers get the dilated one.
	AdvanceTime(RawDelta, Dilated);
	if (NetDriver != nullptr)
	{
		NetDriver->TickDispatch(RawDelta);
	}

	TickScheduler->StartFrame(Dilated, TickType, bPaused);
	for (ETickingGroup Group : GroupsBeforeTimers)
	{
		if (Group == TG_EndPhysics)
		{
			// Refreshed once the TG_DuringPhysics group has run, so that TG_EndPhysics and later
			// groups work with overlaps that reflect this frame's movement.
			UpdateAllOverlaps();
		}
		TickScheduler->RunTickGroup(Group);
	}
	// A paused world holds its timers back altogether, whereas tick groups and tickable objects
	// still run and are told about the pause.
	if (TickType != LEVELTICK_TimeOnly && !bPaused)
	{
		TimerManager->Tick(Dilated);
	}
	FTickableGameObject::TickObjects(this, TickType, bPaused, Dilated);
	for (ETickingGroup Group : GroupsAfterTimers)
	{
		TickScheduler->RunTickGroup(Group);
	}
	if (NetDriver != nullptr)
	{
		NetDriver->TickFlush(RawDelta);
	}
}

void UWorld::AdvanceTime(float RawDeltaSeconds, float DilatedDeltaSeconds)
{
	RealTimeSeconds += RawDeltaSeconds;
	DeltaTimeSeconds = DilatedDeltaSeconds;
	UnpausedTimeSeconds += DilatedDeltaSeconds;
	// TimeSeconds alone stops during a pause. One second at dilation 0.5 adds 1 to RealTimeSeconds
	// and 0.5 to UnpausedTimeSeconds, and 0.5 here unless paused.
	if (!IsPaused())
	{
		TimeSeconds += DilatedDeltaSeconds;
	}
}

AActor* UWorld::SpawnActor(UClass* Class, const FVector* Location, const FRotator* Rotation, const FActorSpawnParameters& SpawnParameters)
{
	// A missing rotation or location counts as zero, and scale is always one.
	const FTransform Transform(Rotation != nullptr ? *Rotation : FRotator::ZeroRotator, Location != nullptr ? *Location : FVector::ZeroVector, FVector(1.f, 1.f, 1.f));
	return SpawnActor(Class, &Transform, SpawnParameters);
}

AActor* UWorld::SpawnActor(UClass* Class, const FTransform* Transform, const FActorSpawnParameters& SpawnParameters)
{
	if (Class == nullptr || bIsTearingDown || !Class->IsChildOf(AActor::StaticClass()) || Class->HasAnyClassFlags(CLASS_Abstract))
	{
		return nullptr;
	}
	// A name already used by an object in this world is refused before NewObject is asked to
	// create another with it.
	if (SpawnParameters.Name != NAME_None && StaticFindObjectFast(nullptr, this, SpawnParameters.Name) != nullptr)
	{
		return nullptr;
	}
	AActor* Actor = NewObject<AActor>(this, Class, SpawnParameters.Name, RF_NoFlags, SpawnParameters.Template);
	if (Actor == nullptr)
	{
		return nullptr;
	}
	// Listed before its spawn code runs, so that code can find the actor in the world, and
	// destroying it there removes it again.
	Actors.Add(Actor);
	const FTransform SpawnTransform = Transform != nullptr ? *Transform : FTransform::Identity;
	Actor->PostSpawnInitialize(SpawnTransform, SpawnParameters.Owner, SpawnParameters.Instigator, SpawnParameters.bRemoteOwned);
	// Initialization may have destroyed the actor; the same check is repeated after
	// FinishSpawning.
	if (!IsValid(Actor))
	{
		return nullptr;
	}
	// With bDeferConstruction the actor comes back unfinished, and the caller has to call
	// FinishSpawning.
	if (!SpawnParameters.bDeferConstruction)
	{
		Actor->FinishSpawning(SpawnTransform);
	}
	return IsValid(Actor) ? Actor : nullptr;
}

bool UWorld::DestroyActor(AActor* Actor, bool bNetForce, bool bShouldModifyLevel)
{
	(void)bShouldModifyLevel;
	if (Actor == nullptr || Actor->GetWorld() != this)
	{
		return false;
	}
	// Already on its way out, so the request counts as met. This also stops recursion when
	// Destroyed() asks for destruction again.
	if (!IsValid(Actor) || Actor->IsActorBeingDestroyed())
	{
		return true;
	}
	// Destroying an actor in the middle of its BeginPlay would pull it out from under running
	// code, so the wish is only recorded. True here means accepted, not yet gone.
	if (Actor->IsActorBeginningPlay())
	{
		Actor->SetActorWantsDestroyDuringBeginPlay();
		return true;
	}
	// An actor this side has no authority over goes away only when bNetForce is set.
	if (Actor->GetLocalRole() != ROLE_Authority && !bNetForce)
	{
		return false;
	}
	// Must precede Destroyed(), as the early return above relies on this flag.
	Actor->SetActorIsBeingDestroyed();
	Actor->Destroyed();
	Actor->SetOwner(nullptr);
	TimerManager->ClearAllTimersForObject(Actor);
	Actor->UnregisterAllComponents();
	Actors.Remove(Actor);
	if (Actor == AuthorityGameMode)
	{
		AuthorityGameMode = nullptr;
	}
	MarkActorPendingKill(Actor);
	return true;
}

bool UWorld::IsPaused() const
{
	return WorldSettings != nullptr && WorldSettings->IsHostPaused();
}

// Cuts the first play-in-editor marker out of a name. For "/Game/UEDPIE_3_Arena" Start is 6, the
// digit is read at 13, the underscore sits at 14, and the result is "/Game/Arena" with instance ID
// 3.
FString UWorld::RemovePIEPrefix(const FString& Source, int32* OutPIEInstanceID)
{
	static const FString Prefix(TEXT("UEDPIE_"));
	if (OutPIEInstanceID != nullptr)
	{
		*OutPIEInstanceID = INDEX_NONE;
	}
	const int32 Start = Source.Find(Prefix);
	if (Start == INDEX_NONE)
	{
		return Source;
	}
	int32 Cursor = Start + Prefix.Len();
	int32 InstanceID = 0;
	const int32 DigitsStart = Cursor;
	while (Cursor < Source.Len() && Source[Cursor] >= '0' && Source[Cursor] <= '9')
	{
		InstanceID = InstanceID * 10 + (Source[Cursor] - '0');
		++Cursor;
	}
	// The marker counts only with at least one digit and a closing underscore; "UEDPIE_Arena"
	// comes back unchanged with the ID left at INDEX_NONE.
	if (Cursor == DigitsStart || Cursor >= Source.Len() || Source[Cursor] != '_')
	{
		return Source;
	}
	if (OutPIEInstanceID != nullptr)
	{
		*OutPIEInstanceID = InstanceID;
	}
	return Source.Left(Start) + Source.Mid(Cursor + 1);
}

bool UWorld::IsGameWorld() const
{
	return WorldType == EWorldType::Game || WorldType == EWorldType::PIE || WorldType == EWorldType::GamePreview || WorldType == EWorldType::GameRPC;
}

bool UWorld::IsEditorWorld() const
{
	// PIE is in both lists, so a play-in-editor world is a game world and an editor world at once.
	return WorldType == EWorldType::Editor || WorldType == EWorldType::EditorPreview || WorldType == EWorldType::PIE;
}

UGameViewportClient* UWorld::GetGameViewport() const
{
	return OwningGameInstance != nullptr ? OwningGameInstance->GetGameViewportClient() : nullptr;
}

void UWorld::SetGameInstance(UGameInstance* NewGI)
{
	OwningGameInstance = NewGI;
	if (NewGI != nullptr)
	{
		// Sets the link in both directions, which DestroyWorld later undoes.
		NewGI->SetHostWorld(this);
	}
}

bool UWorld::SetGameMode(TSubclassOf<AGameModeBase> GameModeClass)
{
	// A world takes one game mode, and a client takes none.
	if (AuthorityGameMode != nullptr || NetMode == NM_Client || GameModeClass.Get() == nullptr)
	{
		return false;
	}
	AuthorityGameMode = SpawnActor<AGameModeBase>(GameModeClass.Get());
	if (AuthorityGameMode == nullptr)
	{
		return false;
	}
	FString Error;
	// The game mode gets the plain map name, so it sees the same name in the editor as in a game.
	AuthorityGameMode->InitGame(RemovePIEPrefix(MapName), FString(), Error);
	return true;
}

APlayerController* UWorld::SpawnPlayActor(UPlayer* NewPlayer, ENetRole RemoteRole, FString& Error)
{
	Error.Empty();
	if (AuthorityGameMode == nullptr)
	{
		Error = TEXT("No game mode to log the player in");
		return nullptr;
	}
	APlayerController* NewPlayerController = AuthorityGameMode->Login(NewPlayer, RemoteRole, FString(), FString(), Error);
	if (NewPlayerController == nullptr)
	{
		return nullptr;
	}
	NewPlayerController->SetRole(ROLE_Authority);
	NewPlayerController->SetReplicates(RemoteRole != ROLE_None);
	if (RemoteRole == ROLE_AutonomousProxy)
	{
		NewPlayerController->SetAutonomousProxy(true);
	}
	// Linked before any possession, matching RegisterPawnForAutoPossess, which also wants a
	// controller that has its player.
	NewPlayerController->SetPlayer(NewPlayer);
	// A placed pawn waiting for this player is possessed first, so the game mode spawns none of its own.
	PushPendingAutoPossess(NewPlayerController);
	AuthorityGameMode->PostLogin(NewPlayerController);
	return NewPlayerController;
}

APlayerController* UWorld::GetFirstPlayerController() const
{
	for (const TWeakObjectPtr<APlayerController>& Controller : PlayerControllers)
	{
		// Entries are weak and can outlive their controller, so stale ones are skipped.
		if (Controller.IsValid())
		{
			return Controller.Get();
		}
	}
	return nullptr;
}

TArray<APlayerController*> UWorld::GetPlayerControllers() const
{
	TArray<APlayerController*> Result;
	for (const TWeakObjectPtr<APlayerController>& Controller : PlayerControllers)
	{
		if (Controller.IsValid())
		{
			Result.Add(Controller.Get());
		}
	}
	return Result;
}

void UWorld::AddController(AController* Controller)
{
	if (Controller == nullptr)
	{
		return;
	}
	Controllers.AddUnique(Controller);
	if (APlayerController* PlayerController = Cast<APlayerController>(Controller))
	{
		PlayerControllers.AddUnique(PlayerController);
	}
}

namespace
{
	int32 PlayerIndexOf(const APawn& Pawn)
	{
		// Turns the setting into a zero-based position: Player0 gives 0 and Player2 gives 2.
		return static_cast<int32>(Pawn.AutoPossessPlayer.GetValue()) - static_cast<int32>(EAutoReceiveInput::Player0);
	}
}

void UWorld::RegisterPawnForAutoPossess(APawn* Pawn)
{
	if (Pawn == nullptr || Pawn->AutoPossessPlayer == EAutoReceiveInput::Disabled)
	{
		return;
	}
	const TArray<APlayerController*> Players = GetPlayerControllers();
	const int32 Index = PlayerIndexOf(*Pawn);
	// The index counts live controllers in the order they were added. One whose Player is still
	// null is not ready, so the pawn waits for its login.
	if (Players.IsValidIndex(Index) && Players[Index]->Player != nullptr)
	{
		Players[Index]->Possess(Pawn);
		return;
	}
	PendingAutoPossessPawns.AddUnique(Pawn);
}

void UWorld::PushPendingAutoPossess(APlayerController* PlayerController)
{
	const int32 Index = GetPlayerControllers().IndexOfByKey(PlayerController);
	for (int32 Entry = 0; Entry < PendingAutoPossessPawns.Num(); ++Entry)
	{
		APawn* Pawn = PendingAutoPossessPawns[Entry].Get();
		// A pawn that has found another controller meanwhile is passed over, though its entry
		// stays in the list.
		if (IsValid(Pawn) && PlayerIndexOf(*Pawn) == Index && Pawn->GetController() == nullptr)
		{
			// Taken off the list before Possess runs, and the loop ends after one pawn, so changes
			// made to the list by Possess do no harm.
			PendingAutoPossessPawns.RemoveAt(Entry);
			PlayerController->Possess(Pawn);
			return;
		}
	}
}

void UWorld::RemoveController(AController* Controller)
{
	// Also sweeps out entries whose controller is already gone.
	Controllers.RemoveAll([Controller](const TWeakObjectPtr<AController>& Entry) { return !Entry.IsValid() || Entry.Get() == Controller; });
	PlayerControllers.RemoveAll([Controller](const TWeakObjectPtr<APlayerController>& Entry) { return !Entry.IsValid() || Entry.Get() == Controller; });
}

AWorldSettings* UWorld::GetWorldSettings(bool bCheckStreamingPersistent, bool bChecked) const
{
	(void)bCheckStreamingPersistent;
	(void)bChecked;
	return WorldSettings;
}

float UWorld::GetGravityZ() const
{
	return WorldSettings != nullptr ? WorldSettings->GetGravityZ() : 0.f;
}

bool UWorld::LineTraceSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End, ECollisionChannel TraceChannel, const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam) const
{
	(void)ResponseParam;
	// Reset up front, so a miss does not leave an earlier result behind.
	OutHit = FHitResult(Start, End);
	const FVector Delta = End - Start;
	// A segment of almost no length has no usable direction and counts as a miss.
	if (Delta.SizeSquared() <= KINDA_SMALL_NUMBER * KINDA_SMALL_NUMBER)
	{
		return false;
	}
	TArray<UPrimitiveComponent*> Primitives;
	GetRegisteredPrimitives(Primitives);
	UPrimitiveComponent* BestComponent = nullptr;
	FHostRayHit Best;
	for (UPrimitiveComponent* Primitive : Primitives)
	{
		// Only shapes that block the channel take part; one that merely overlaps it does not stop
		// the trace.
		if (Params.IsIgnored(Primitive) || !Primitive->IsQueryCollisionEnabled() || Primitive->GetCollisionResponseToChannel(TraceChannel) != ECR_Block)
		{
			continue;
		}
		FHostRayHit Hit;
		// Keeps the nearest hit, and on equal times the component found first.
		if (HostCollision::Raycast(HostCollision::MakeComponentShape(*Primitive), Start, End, Hit) && (BestComponent == nullptr || Hit.Time < Best.Time))
		{
			Best = Hit;
			BestComponent = Primitive;
		}
	}
	if (BestComponent == nullptr)
	{
		return false;
	}
	OutHit.bBlockingHit = true;
	OutHit.bStartPenetrating = Best.bStartInside;
	OutHit.Time = Best.Time;
	// Time is a fraction of the segment: 0.25 on a trace from the origin to X = 200 gives distance
	// 50 and location X = 50.
	OutHit.Distance = Best.Time * Delta.Size();
	OutHit.Location = Start + Delta * Best.Time;
	// A line has no thickness, so the point reached and the point of impact are the same.
	OutHit.ImpactPoint = OutHit.Location;
	OutHit.Normal = Best.Normal;
	OutHit.ImpactNormal = Best.Normal;
	OutHit.Actor = BestComponent->GetOwner();
	OutHit.Component = BestComponent;
	return true;
}

bool UWorld::LineTraceTestByChannel(const FVector& Start, const FVector& End, ECollisionChannel TraceChannel, const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam) const
{
	FHitResult Hit;
	return LineTraceSingleByChannel(Hit, Start, End, TraceChannel, Params, ResponseParam);
}

void UWorld::GetRegisteredPrimitives(TArray<UPrimitiveComponent*>& OutPrimitives) const
{
	// The caller's array is emptied first, so old entries never mix with the new.
	OutPrimitives.Reset();
	for (AActor* Actor : Actors)
	{
		if (!IsValid(Actor))
		{
			continue;
		}
		// Straight from the owned set: a component list per actor would cost an allocation per actor and frame.
		for (UActorComponent* Owned : Actor->GetComponents())
		{
			UPrimitiveComponent* Component = Cast<UPrimitiveComponent>(Owned);
			// Registration is tested because an actor may own components that are not in the world
			// at present.
			if (IsValid(Component) && Component->IsRegistered())
			{
				OutPrimitives.Add(Component);
			}
		}
	}
}

void UWorld::UpdateAllOverlaps()
{
	OverlapUpdate->Run(*this);
}
