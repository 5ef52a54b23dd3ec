/*
 * Takes a component through its life: registered with a world, created, initialized, playing, and
 * back down to destroyed. RegisterComponentWithWorld and DestroyComponent drive the steps, and
 * each step's hook sets or clears a flag that later calls test, so a step is not repeated and only
 * steps that happened are undone. How far registration goes depends on the owning actor:
 * initialization waits for an initialized owner and BeginPlay for one that plays. Ticking is
 * registered and unregistered along the way with the world's tick scheduler.
 */
#include "Components/ActorComponent.h"

#include "Engine/HostTickScheduler.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

UActorComponent::UActorComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	PrimaryComponentTick.TickGroup = TG_DuringPhysics;
	PrimaryComponentTick.bStartWithTickEnabled = true;
	// While this is false, registering the tick, enabling it and adding prerequisites all do
	// nothing. A component that wants to tick has to set it.
	PrimaryComponentTick.bCanEverTick = false;
	PrimaryComponentTick.Target = this;
}

void UActorComponent::PostInitProperties()
{
	Super::PostInitProperties();
	SetOwnerFromOuter();
}

void UActorComponent::SetOwnerFromOuter()
{
	// Takes the nearest actor in the chain of outers, or null if there is none, in which case the
	// component has no owner.
	OwnerPrivate = GetTypedOuter<AActor>();
	if (OwnerPrivate != nullptr)
	{
		OwnerPrivate->AddOwnedComponent(this);
	}
}

UWorld* UActorComponent::GetWorld() const
{
	// The world given at registration wins over the owner's. It is set only between registering
	// and unregistering, so before and after that the answer comes from the owner.
	if (WorldPrivate != nullptr)
	{
		return WorldPrivate;
	}
	if (OwnerPrivate != nullptr)
	{
		return OwnerPrivate->GetWorld();
	}
	return HasAnyFlags(RF_ClassDefaultObject) ? nullptr : Super::GetWorld();
}

void UActorComponent::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
}

ENetRole UActorComponent::GetOwnerRole() const
{
	return OwnerPrivate != nullptr ? OwnerPrivate->GetLocalRole() : ROLE_None;
}

ENetMode UActorComponent::GetNetMode() const
{
	if (OwnerPrivate != nullptr)
	{
		return OwnerPrivate->GetNetMode();
	}
	const UWorld* World = GetWorld();
	return World != nullptr ? World->GetNetMode() : NM_Standalone;
}

bool UActorComponent::IsNetSimulating() const
{
	// Without an owner the role is ROLE_None, which also counts as not being the authority.
	return GetIsReplicated() && GetOwnerRole() != ROLE_Authority;
}

void UActorComponent::OnRegister()
{
	bRegistered = true;
}

void UActorComponent::OnUnregister()
{
	bRegistered = false;
}

void UActorComponent::OnComponentCreated()
{
	bHasBeenCreated = true;
}

void UActorComponent::OnComponentDestroyed(bool bDestroyingHierarchy)
{
	(void)bDestroyingHierarchy;
	bHasBeenCreated = false;
}

void UActorComponent::InitializeComponent()
{
	bHasBeenInitialized = true;
}

void UActorComponent::UninitializeComponent()
{
	bHasBeenInitialized = false;
}

void UActorComponent::BeginPlay()
{
	bHasBegunPlay = true;
}

void UActorComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	(void)EndPlayReason;
	bHasBegunPlay = false;
	// Ticking ends with play, even if the component stays registered.
	RegisterComponentTickFunctions(false);
}

void UActorComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	(void)DeltaTime;
	(void)TickType;
	(void)ThisTickFunction;
}

void UActorComponent::RegisterComponent()
{
	AActor* Owner = GetOwner();
	UWorld* World = Owner != nullptr ? Owner->GetWorld() : GetWorld();
	RegisterComponentWithWorld(World);
}

void UActorComponent::RegisterComponentWithWorld(UWorld* InWorld)
{
	if (IsRegistered() || InWorld == nullptr || !IsValid(this) || IsBeingDestroyed())
	{
		return;
	}
	AActor* Owner = GetOwner();
	// An owner's component list must hold the component before any hook runs, so it is added here
	// if it is not there yet.
	if (Owner != nullptr && !Owner->GetComponents().Contains(this))
	{
		Owner->AddOwnedComponent(this);
	}
	// Set before the hooks below, so that GetWorld already returns this world inside them.
	WorldPrivate = InWorld;
	// The flag outlives UnregisterComponent, so registering again neither repeats
	// OnComponentCreated nor activates the component a second time.
	if (!bHasBeenCreated)
	{
		OnComponentCreated();
		if (bAutoActivate && (Owner == nullptr || Owner->IsActorInitialized()))
		{
			Activate(true);
		}
	}
	OnRegister();
	if (Owner == nullptr || Owner->IsActorInitialized())
	{
		if (bWantsInitializeComponent && !bHasBeenInitialized)
		{
			InitializeComponent();
		}
	}
	// An owner in the middle of its own BeginPlay counts too. The tick function is registered
	// first, so it is already in place when the component's BeginPlay runs.
	if (Owner != nullptr && (Owner->HasActorBegunPlay() || Owner->IsActorBeginningPlay()))
	{
		RegisterComponentTickFunctions(true);
		if (!bHasBegunPlay)
		{
			BeginPlay();
		}
	}
}

void UActorComponent::UnregisterComponent()
{
	if (!IsRegistered())
	{
		return;
	}
	RegisterComponentTickFunctions(false);
	OnUnregister();
	// Cleared last, because OnUnregister may still need the world, for example when its handlers
	// end overlaps.
	WorldPrivate = nullptr;
}

void UActorComponent::DestroyComponent(bool bPromoteChildren)
{
	(void)bPromoteChildren;
	if (bIsBeingDestroyed)
	{
		return;
	}
	// Set before any hook, so a hook that calls DestroyComponent again returns at once, and
	// RegisterComponentWithWorld refuses the component from here on.
	bIsBeingDestroyed = true;
	if (bHasBegunPlay)
	{
		EndPlay(EEndPlayReason::Destroyed);
	}
	if (bHasBeenInitialized)
	{
		UninitializeComponent();
	}
	// Undoes registration in reverse: play ends first, then initialization, then the tie to the
	// world, and OnComponentDestroyed comes after all of them.
	UnregisterComponent();
	if (bHasBeenCreated)
	{
		OnComponentDestroyed(false);
	}
	if (AActor* Owner = GetOwner())
	{
		Owner->RemoveOwnedComponent(this);
		// Clears the owner's root as well, so that it does not go on pointing at a destroyed
		// component.
		if (Owner->GetRootComponent() == this)
		{
			Owner->SetRootComponent(nullptr);
		}
	}
	MarkPendingKill();
}

void UActorComponent::Activate(bool bReset)
{
	// A reset activates without asking ShouldActivate.
	if (bReset || ShouldActivate())
	{
		bIsActive = true;
	}
}

void UActorComponent::Deactivate()
{
	bIsActive = false;
}

void UActorComponent::SetActive(bool bNewActive, bool bReset)
{
	if (bNewActive)
	{
		Activate(bReset);
		return;
	}
	Deactivate();
}

void UActorComponent::SetComponentTickEnabled(bool bEnabled)
{
	if (PrimaryComponentTick.bCanEverTick && !IsTemplate())
	{
		PrimaryComponentTick.SetTickFunctionEnable(bEnabled);
	}
}

void UActorComponent::AddTickPrerequisiteActor(AActor* PrerequisiteActor)
{
	// Both sides must be able to tick, otherwise the request is dropped silently. The check
	// happens now, so bCanEverTick has to be set on both before this call.
	if (PrimaryComponentTick.bCanEverTick && PrerequisiteActor != nullptr && PrerequisiteActor->PrimaryActorTick.bCanEverTick)
	{
		PrimaryComponentTick.AddPrerequisite(PrerequisiteActor, PrerequisiteActor->PrimaryActorTick);
	}
}

void UActorComponent::AddTickPrerequisiteComponent(UActorComponent* PrerequisiteComponent)
{
	if (PrimaryComponentTick.bCanEverTick && PrerequisiteComponent != nullptr && PrerequisiteComponent->PrimaryComponentTick.bCanEverTick)
	{
		PrimaryComponentTick.AddPrerequisite(PrerequisiteComponent, PrerequisiteComponent->PrimaryComponentTick);
	}
}

void UActorComponent::RegisterComponentTickFunctions(bool bRegister)
{
	if (!bRegister)
	{
		PrimaryComponentTick.UnRegisterTickFunction();
		return;
	}
	UWorld* World = GetWorld();
	// Templates and components without a world are never handed to a scheduler.
	if (!PrimaryComponentTick.bCanEverTick || IsTemplate() || World == nullptr)
	{
		return;
	}
	PrimaryComponentTick.Target = this;
	PrimaryComponentTick.RegisterTickFunction(&World->GetTickScheduler());
}
