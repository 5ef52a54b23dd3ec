/*
 * Appends a line to one shared log for each engine callback that the probe objects receive, so
 * that tests can compare the order of events. The place of each entry relative to the Super call
 * is part of that order: components log set-up after Super and teardown before it, while the actor
 * logs both BeginPlay and EndPlay first. Moving a Log call across its Super call can therefore
 * reorder the log. UFrameworkTimerTarget counts its calls instead of logging them.
 */
#include "FrameworkProbes.h"

#include "Engine/World.h"
#include "GameFramework/Character.h"

namespace
{
	const TCHAR* ReasonName(EEndPlayReason::Type Reason)
	{
		switch (Reason)
		{
		case EEndPlayReason::Destroyed: return TEXT("Destroyed");
		case EEndPlayReason::LevelTransition: return TEXT("LevelTransition");
		case EEndPlayReason::EndPlayInEditor: return TEXT("EndPlayInEditor");
		case EEndPlayReason::RemovedFromWorld: return TEXT("RemovedFromWorld");
		case EEndPlayReason::Quit: return TEXT("Quit");
		}
		// Reached only by a value outside the listed reasons; having no default label lets
		// compilers warn about an enumerator that isn't handled.
		return TEXT("?");
	}
}

TArray<FString>& FrameworkEventLog()
{
	// Built on first use and kept for the whole run, so entries pile up across worlds and tests
	// until someone resets the log.
	static TArray<FString> Log;
	return Log;
}

UFrameworkProbeComponent::UFrameworkProbeComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	// The engine skips InitializeComponent and UninitializeComponent for components that don't ask
	// for them.
	bWantsInitializeComponent = true;
}

void UFrameworkProbeComponent::Log(const FString& Event) const
{
	// The label is read at the time of the event, so entries made before it is set carry the
	// object name.
	FrameworkEventLog().Add((Label.IsEmpty() ? GetName() : Label) + TEXT(":") + Event);
}

void UFrameworkProbeComponent::OnRegister()
{
	Super::OnRegister();
	Log(TEXT("Register"));
}

void UFrameworkProbeComponent::OnUnregister()
{
	// Logged while the component is still registered, before Super takes that down.
	Log(TEXT("Unregister"));
	Super::OnUnregister();
}

void UFrameworkProbeComponent::InitializeComponent()
{
	Super::InitializeComponent();
	Log(TEXT("Initialize"));
}

void UFrameworkProbeComponent::UninitializeComponent()
{
	Log(TEXT("Uninitialize"));
	Super::UninitializeComponent();
}

void UFrameworkProbeComponent::BeginPlay()
{
	Super::BeginPlay();
	Log(TEXT("BeginPlay"));
}

void UFrameworkProbeComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	Log(FString(TEXT("EndPlay:")) + ReasonName(EndPlayReason));
	Super::EndPlay(EndPlayReason);
}

void UFrameworkProbeComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	// Only the latest tick is kept; a test that needs the number of ticks counts log entries.
	LastDeltaTime = DeltaTime;
	LastTickType = TickType;
	Log(TEXT("Tick"));
}

AFrameworkProbeActor::AFrameworkProbeActor(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
	// The probe is a plain actor component without a transform, so a scene component has to be the
	// root.
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	Probe = CreateDefaultSubobject<UFrameworkProbeComponent>(TEXT("Probe"));
}

void AFrameworkProbeActor::Log(const FString& Event) const
{
	FrameworkEventLog().Add((Label.IsEmpty() ? GetName() : Label) + TEXT(":") + Event);
}

void AFrameworkProbeActor::BeginPlay()
{
	// Super starts the components' play, so logging first puts the actor's entry ahead of its
	// probe's.
	Log(TEXT("BeginPlay"));
	Super::BeginPlay();
}

void AFrameworkProbeActor::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	Log(TEXT("Tick"));
}

void AFrameworkProbeActor::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	// Super ends play for the components, so here too the actor's entry comes before the probe's.
	Log(FString(TEXT("EndPlay:")) + ReasonName(EndPlayReason));
	Super::EndPlay(EndPlayReason);
}

UFrameworkProbeWorldSubsystem::UFrameworkProbeWorldSubsystem(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
}

void UFrameworkProbeWorldSubsystem::Initialize(FSubsystemCollectionBase& Collection)
{
	Super::Initialize(Collection);
	const UWorld* World = GetWorld();
	// Ends in 1 if the world had begun play by then, else 0. A null world also gives 0.
	FrameworkEventLog().Add(FString::Printf(TEXT("WorldSubsystem:Initialize:%d"), World != nullptr && World->HasBegunPlay() ? 1 : 0));
}

void UFrameworkProbeWorldSubsystem::Deinitialize()
{
	FrameworkEventLog().Add(TEXT("WorldSubsystem:Deinitialize"));
	Super::Deinitialize();
}

bool UFrameworkProbeWorldSubsystem::DoesSupportWorldType(EWorldType::Type WorldType) const
{
	// Worlds of other types, such as editor and preview worlds, don't get this subsystem and so
	// add no entries.
	return WorldType == EWorldType::Game || WorldType == EWorldType::PIE;
}

UFrameworkProbeGameInstanceSubsystem::UFrameworkProbeGameInstanceSubsystem(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
}

void UFrameworkProbeGameInstanceSubsystem::Initialize(FSubsystemCollectionBase& Collection)
{
	Super::Initialize(Collection);
	FrameworkEventLog().Add(TEXT("GameInstanceSubsystem:Initialize"));
}

void UFrameworkProbeGameInstanceSubsystem::Deinitialize()
{
	FrameworkEventLog().Add(TEXT("GameInstanceSubsystem:Deinitialize"));
	Super::Deinitialize();
}

UFrameworkTimerTarget::UFrameworkTimerTarget(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
}

void UFrameworkTimerTarget::Fire()
{
	// The count belongs to the one target, so timers bound to different targets can be told apart.
	++Calls;
}

AFrameworkCharacterGameMode::AFrameworkCharacterGameMode(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	// Set in the constructor, so it is in place before any player needs a pawn.
	DefaultPawnClass = ACharacter::StaticClass();
}
