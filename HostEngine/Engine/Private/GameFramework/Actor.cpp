/*
 * Carries an actor from spawn to destruction and gives callers one place to move, query and damage
 * it. PostSpawnInitialize settles roles, owner and placement and registers components;
 * FinishSpawning then runs construction, component initialization and, in a world already playing,
 * DispatchBeginPlay. On the way out Destroyed routes EndPlay and uninitializes components.
 * Position, rotation, scale and attachment are not stored here: those methods forward to
 * RootComponent and fall back to neutral values or do nothing without one. World services are
 * reached through GetWorld, which may be null, so its callers test the result.
 */
#include "GameFramework/Actor.h"

#include "Camera/CameraComponent.h"
#include "Camera/CameraTypes.h"
#include "Components/PrimitiveComponent.h"
#include "Engine/HostTickScheduler.h"
#include "Engine/World.h"
#include "GameFramework/DamageType.h"
#include "GameFramework/Pawn.h"
#include "TimerManager.h"

AActor::AActor(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	// Ticking is opt-in: the group and start state are set here, but a subclass must turn on
	// bCanEverTick before RegisterActorTickFunctions will register anything.
	PrimaryActorTick.TickGroup = TG_PrePhysics;
	PrimaryActorTick.bCanEverTick = false;
	PrimaryActorTick.bStartWithTickEnabled = true;
	PrimaryActorTick.Target = this;
}

void AActor::PostInitProperties()
{
	Super::PostInitProperties();
	// Derived once the properties are initialized, because it depends on the final bReplicates. A
	// replicating actor begins as SimulatedProxy on the remote side; SetAutonomousProxy can raise
	// that later.
	RemoteRole = bReplicates ? ROLE_SimulatedProxy : ROLE_None;
}

UWorld* AActor::GetWorld() const
{
	// A class default object lives in no world, so it answers null. Other actors find their world
	// by walking up the outer chain, which also gives null when no outer is a UWorld.
	if (HasAnyFlags(RF_ClassDefaultObject))
	{
		return nullptr;
	}
	return GetTypedOuter<UWorld>();
}

void AActor::InitializeComponents()
{
	// The inline array is a copy of the component pointers. A component that adds or removes
	// components from its own callback changes OwnedComponents but not the list being walked. The
	// other lifecycle loops rely on the same copy.
	TInlineComponentArray<UActorComponent*> Components(this);
	for (UActorComponent* Component : Components)
	{
		if (!Component->IsRegistered())
		{
			continue;
		}
		// Activation comes before InitializeComponent, so a component can find itself active when
		// it initializes. The state checks in both conditions keep a repeated call from doing
		// either step twice.
		if (Component->bAutoActivate && !Component->IsActive())
		{
			Component->Activate(true);
		}
		if (Component->bWantsInitializeComponent && !Component->HasBeenInitialized())
		{
			Component->InitializeComponent();
		}
	}
}

void AActor::PostInitializeComponents()
{
	// RouteEndPlay does nothing until this flag is set, so an override that leaves out the base
	// call also loses EndPlay and component cleanup.
	bActorInitialized = true;
}

void AActor::UninitializeComponents()
{
	TInlineComponentArray<UActorComponent*> Components(this);
	for (UActorComponent* Component : Components)
	{
		if (Component->HasBeenInitialized())
		{
			Component->UninitializeComponent();
		}
	}
}

void AActor::DispatchBeginPlay(bool bFromLevelStreaming)
{
	(void)bFromLevelStreaming;
	// The world is fetched only for a valid actor that has not begun play. A null world therefore
	// covers three refusals at once: already begun, invalid, or outside any world.
	UWorld* World = (!HasActorBegunPlay() && IsValid(this)) ? GetWorld() : nullptr;
	if (World == nullptr || BeginPlayState != EBeginPlayState::HasNotBegunPlay)
	{
		return;
	}
	// The state moves to BeginningPlay before the virtual call, so a nested DispatchBeginPlay from
	// inside BeginPlay fails the state test above and returns.
	BeginPlayState = EBeginPlayState::BeginningPlay;
	BeginPlay();
	// A destroy request flagged while BeginPlay was running is carried out here, after BeginPlay
	// has returned. The flag is cleared first so that the request is used once.
	if (bActorWantsDestroyDuringBeginPlay)
	{
		bActorWantsDestroyDuringBeginPlay = false;
		World->DestroyActor(this, true);
	}
}

void AActor::BeginPlay()
{
	// Component ticks are left out here (second argument false) because the loop below registers
	// each one just before that component's own BeginPlay.
	RegisterAllActorTickFunctions(true, false);
	TInlineComponentArray<UActorComponent*> Components(this);
	for (UActorComponent* Component : Components)
	{
		if (Component->IsRegistered() && !Component->HasBegunPlay())
		{
			Component->RegisterAllComponentTickFunctions(true);
			Component->BeginPlay();
		}
	}
	// Set last, so components begin play while the actor is still in BeginningPlay. An override
	// that skips the base call leaves the actor stuck in that state.
	BeginPlayState = EBeginPlayState::HasBegunPlay;
}

// An actor that was never initialized has nothing to undo. One that was initialized but never
// began play skips EndPlay yet still has its components uninitialized.
void AActor::RouteEndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (!bActorInitialized)
	{
		return;
	}
	if (HasActorBegunPlay())
	{
		EndPlay(EndPlayReason);
	}
	UninitializeComponents();
}

void AActor::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (!HasActorBegunPlay())
	{
		return;
	}
	// The state is reset before the components are told, so the actor already counts as not
	// playing while their EndPlay runs.
	BeginPlayState = EBeginPlayState::HasNotBegunPlay;
	RegisterActorTickFunctions(false);
	TInlineComponentArray<UActorComponent*> Components(this);
	for (UActorComponent* Component : Components)
	{
		if (Component->HasBegunPlay())
		{
			Component->EndPlay(EndPlayReason);
		}
	}
}

void AActor::Tick(float DeltaSeconds)
{
	(void)DeltaSeconds;
}

void AActor::TickActor(float DeltaTime, ELevelTick TickType, FActorTickFunction& ThisTickFunction)
{
	(void)TickType;
	(void)ThisTickFunction;
	if (IsValid(this) && GetWorld() != nullptr)
	{
		Tick(DeltaTime);
	}
}

void AActor::Destroyed()
{
	// Play ends and components are uninitialized before OnDestroyed fires, so its listeners see an
	// actor that has already shut down.
	RouteEndPlay(EEndPlayReason::Destroyed);
	OnDestroyed.Broadcast(this);
}

bool AActor::Destroy(bool bNetForce, bool bShouldModifyLevel)
{
	// A repeated request reports success, since the actor is already on its way out. False means
	// that there was no world or that the world refused.
	if (bActorIsBeingDestroyed || !IsValid(this))
	{
		return true;
	}
	UWorld* World = GetWorld();
	return World != nullptr && World->DestroyActor(this, bNetForce, bShouldModifyLevel);
}

void AActor::RegisterAllComponents()
{
	UWorld* World = GetWorld();
	if (World == nullptr)
	{
		return;
	}
	// The root is registered before the rest, so components attached to it find their parent
	// registered. The loop then skips it through the IsRegistered test.
	if (RootComponent != nullptr && !RootComponent->IsRegistered())
	{
		RootComponent->RegisterComponentWithWorld(World);
	}
	TInlineComponentArray<UActorComponent*> Components(this);
	for (UActorComponent* Component : Components)
	{
		if (!Component->IsRegistered())
		{
			Component->RegisterComponentWithWorld(World);
		}
	}
	// Runs even when no component needed registering, but not when the actor has no world.
	PostRegisterAllComponents();
}

void AActor::UnregisterAllComponents(bool bForReregister)
{
	(void)bForReregister;
	TInlineComponentArray<UActorComponent*> Components(this);
	for (UActorComponent* Component : Components)
	{
		Component->UnregisterComponent();
	}
}

bool AActor::SetRootComponent(USceneComponent* NewRootComponent)
{
	// The root must belong to this actor; null is accepted and clears it. Changing the root
	// neither detaches nor unregisters the previous one.
	if (NewRootComponent != nullptr && NewRootComponent->GetOwner() != this)
	{
		return false;
	}
	RootComponent = NewRootComponent;
	return true;
}

// Returns the first match in the order of the component set, counting subclasses as matches. With
// several matches callers should not depend on which one they get.
UActorComponent* AActor::FindComponentByClass(const TSubclassOf<UActorComponent> ComponentClass) const
{
	UClass* Class = ComponentClass.Get();
	if (Class == nullptr)
	{
		return nullptr;
	}
	for (UActorComponent* Component : OwnedComponents)
	{
		if (Component != nullptr && Component->IsA(Class))
		{
			return Component;
		}
	}
	return nullptr;
}

TArray<UActorComponent*> AActor::GetComponentsByClass(TSubclassOf<UActorComponent> ComponentClass) const
{
	TArray<UActorComponent*> Result;
	UClass* Class = ComponentClass.Get();
	for (UActorComponent* Component : OwnedComponents)
	{
		if (Component != nullptr && Class != nullptr && Component->IsA(Class))
		{
			Result.Add(Component);
		}
	}
	return Result;
}

TArray<UActorComponent*> AActor::GetComponentsByTag(TSubclassOf<UActorComponent> ComponentClass, FName Tag) const
{
	TArray<UActorComponent*> Result = GetComponentsByClass(ComponentClass);
	// The predicate dereferences without a null test because GetComponentsByClass has already
	// dropped null entries.
	Result.RemoveAll([Tag](const UActorComponent* Component) { return !Component->ComponentHasTag(Tag); });
	return Result;
}

void AActor::AddOwnedComponent(UActorComponent* Component)
{
	if (Component != nullptr)
	{
		OwnedComponents.Add(Component);
	}
}

void AActor::RemoveOwnedComponent(UActorComponent* Component)
{
	OwnedComponents.Remove(Component);
}

void AActor::SetOwner(AActor* NewOwner)
{
	if (Owner == NewOwner || !IsValid(this))
	{
		return;
	}
	// Walks up the owner chain to refuse a cycle, which would make this same walk endless. If A
	// owns B, then A.SetOwner(B) visits B, then A, finds itself and leaves the owner unchanged.
	// Null skips the loop and clears the owner.
	for (const AActor* Ancestor = NewOwner; Ancestor != nullptr; Ancestor = Ancestor->Owner)
	{
		if (Ancestor == this)
		{
			return;
		}
	}
	Owner = NewOwner;
}

AController* AActor::GetInstigatorController() const
{
	return Instigator != nullptr ? Instigator->GetController() : nullptr;
}

void AActor::SetAutonomousProxy(const bool bInAutonomousProxy, const bool bAllowForcePropertyCompare)
{
	(void)bAllowForcePropertyCompare;
	// Has an effect only on a replicating actor; otherwise RemoteRole stays as it is. Call it
	// after replication has been turned on.
	if (bReplicates)
	{
		RemoteRole = bInAutonomousProxy ? ROLE_AutonomousProxy : ROLE_SimulatedProxy;
	}
}

ENetMode AActor::GetNetMode() const
{
	const UWorld* World = GetWorld();
	return World != nullptr ? World->GetNetMode() : NM_Standalone;
}

void AActor::SetReplicates(bool bInReplicates)
{
	// Only the authority may change replication. Turning it on fills in SimulatedProxy only where
	// RemoteRole was None, so an AutonomousProxy already set is kept.
	if (bReplicates == bInReplicates || Role != ROLE_Authority)
	{
		return;
	}
	bReplicates = bInReplicates;
	if (!bInReplicates)
	{
		RemoteRole = ROLE_None;
	}
	else if (RemoteRole == ROLE_None)
	{
		RemoteRole = ROLE_SimulatedProxy;
	}
}

FVector AActor::GetActorLocation() const
{
	return RootComponent != nullptr ? RootComponent->GetComponentLocation() : FVector::ZeroVector;
}

FRotator AActor::GetActorRotation() const
{
	return RootComponent != nullptr ? RootComponent->GetComponentRotation() : FRotator::ZeroRotator;
}

FQuat AActor::GetActorQuat() const
{
	return RootComponent != nullptr ? RootComponent->GetComponentQuat() : FQuat::Identity;
}

FVector AActor::GetActorScale3D() const
{
	// The fallback is one, not zero, so code that multiplies by the scale of a rootless actor
	// leaves its values unchanged.
	return RootComponent != nullptr ? RootComponent->GetComponentScale() : FVector(1.f, 1.f, 1.f);
}

FTransform AActor::GetActorTransform() const
{
	return RootComponent != nullptr ? RootComponent->GetComponentTransform() : FTransform::Identity;
}

FVector AActor::GetActorForwardVector() const
{
	// The fallbacks of the three direction getters are the world X, Y and Z axes, matching the
	// identity rotation that GetActorQuat returns without a root.
	return RootComponent != nullptr ? RootComponent->GetForwardVector() : FVector(1.f, 0.f, 0.f);
}

FVector AActor::GetActorRightVector() const
{
	return RootComponent != nullptr ? RootComponent->GetRightVector() : FVector(0.f, 1.f, 0.f);
}

FVector AActor::GetActorUpVector() const
{
	return RootComponent != nullptr ? RootComponent->GetUpVector() : FVector(0.f, 0.f, 1.f);
}

// The result says only that there was a root to move, not that the target was reached: with bSweep
// a blocking hit may stop the move early, and the caller has to read the hit. Without a root the
// hit is reset so that no old result is left in it.
bool AActor::SetActorLocation(const FVector& NewLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (RootComponent == nullptr)
	{
		if (OutSweepHitResult != nullptr)
		{
			*OutSweepHitResult = FHitResult();
		}
		return false;
	}
	RootComponent->SetWorldLocation(NewLocation, bSweep, OutSweepHitResult, Teleport);
	return true;
}

bool AActor::SetActorRotation(FRotator NewRotation, ETeleportType Teleport)
{
	if (RootComponent == nullptr)
	{
		return false;
	}
	RootComponent->SetWorldRotation(NewRotation, false, nullptr, Teleport);
	return true;
}

bool AActor::SetActorRotation(const FQuat& NewRotation, ETeleportType Teleport)
{
	// Goes through the rotator overload, so both forms share the same null check and unswept
	// update.
	return SetActorRotation(NewRotation.Rotator(), Teleport);
}

bool AActor::SetActorLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (RootComponent == nullptr)
	{
		return false;
	}
	RootComponent->SetWorldLocationAndRotation(NewLocation, NewRotation, bSweep, OutSweepHitResult, Teleport);
	return true;
}

bool AActor::SetActorTransform(const FTransform& NewTransform, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (RootComponent == nullptr)
	{
		return false;
	}
	RootComponent->SetWorldTransform(NewTransform, bSweep, OutSweepHitResult, Teleport);
	return true;
}

void AActor::SetActorScale3D(FVector NewScale3D)
{
	if (RootComponent != nullptr)
	{
		RootComponent->SetWorldScale3D(NewScale3D);
	}
}

void AActor::AddActorWorldOffset(FVector DeltaLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (RootComponent != nullptr)
	{
		RootComponent->AddWorldOffset(DeltaLocation, bSweep, OutSweepHitResult, Teleport);
	}
}

FVector AActor::GetVelocity() const
{
	return RootComponent != nullptr ? RootComponent->GetComponentVelocity() : FVector::ZeroVector;
}

// Zero stands for a null actor as well as for one at the same spot. For an offset of (3, 4, 12)
// this gives 13, the squared form 169 and the horizontal form 5.
float AActor::GetDistanceTo(const AActor* OtherActor) const
{
	return OtherActor != nullptr ? (GetActorLocation() - OtherActor->GetActorLocation()).Size() : 0.f;
}

float AActor::GetSquaredDistanceTo(const AActor* OtherActor) const
{
	return OtherActor != nullptr ? (GetActorLocation() - OtherActor->GetActorLocation()).SizeSquared() : 0.f;
}

float AActor::GetHorizontalDistanceTo(const AActor* OtherActor) const
{
	return OtherActor != nullptr ? (GetActorLocation() - OtherActor->GetActorLocation()).Size2D() : 0.f;
}

void AActor::AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& AttachmentRules, FName SocketName)
{
	if (RootComponent != nullptr && Parent != nullptr)
	{
		RootComponent->AttachToComponent(Parent, AttachmentRules, SocketName);
	}
}

void AActor::AttachToActor(AActor* ParentActor, const FAttachmentTransformRules& AttachmentRules, FName SocketName)
{
	if (ParentActor != nullptr)
	{
		// A parent actor without a root passes null on, which AttachToComponent ignores.
		AttachToComponent(ParentActor->GetRootComponent(), AttachmentRules, SocketName);
	}
}

void AActor::DetachFromActor(const FDetachmentTransformRules& DetachmentRules)
{
	if (RootComponent != nullptr)
	{
		RootComponent->DetachFromComponent(DetachmentRules);
	}
}

AActor* AActor::GetAttachParentActor() const
{
	// The parent actor is not stored; it is the owner of whatever component the root is attached
	// to, so it follows attachment changes by itself.
	const USceneComponent* Parent = RootComponent != nullptr ? RootComponent->GetAttachParent() : nullptr;
	return Parent != nullptr ? Parent->GetOwner() : nullptr;
}

void AActor::GetActorEyesViewPoint(FVector& OutLocation, FRotator& OutRotation) const
{
	OutLocation = GetActorLocation();
	OutRotation = GetActorRotation();
}

// The first active camera component fills the whole view. Without one, only location and rotation
// are written, and the other fields of OutResult keep what the caller put there.
void AActor::CalcCamera(float DeltaTime, FMinimalViewInfo& OutResult)
{
	if (bFindCameraComponentWhenViewTarget)
	{
		// Straight over the component set, in its order: a view asked for every frame allocates nothing.
		for (UActorComponent* Component : OwnedComponents)
		{
			UCameraComponent* Camera = Cast<UCameraComponent>(Component);
			if (Camera != nullptr && Camera->IsActive())
			{
				Camera->GetCameraView(DeltaTime, OutResult);
				return;
			}
		}
	}
	GetActorEyesViewPoint(OutResult.Location, OutResult.Rotation);
}

void AActor::SetActorHiddenInGame(bool bNewHidden)
{
	bHidden = bNewHidden;
}

float AActor::TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser)
{
	UClass* DamageTypeClass = DamageEvent.DamageTypeClass.Get();
	// Damage types are read from the class default object, so no instance is created per hit. An
	// event that names no class uses the UDamageType defaults.
	const UDamageType* DamageType = DamageTypeClass != nullptr ? Cast<UDamageType>(DamageTypeClass->GetDefaultObject()) : GetDefault<UDamageType>();
	// Zero damage is not announced, but a negative amount is, since the test is only against zero.
	// No health is kept here: listeners decide what the damage means, and the amount is returned
	// unchanged.
	if (DamageAmount != 0.f)
	{
		OnTakeAnyDamage.Broadcast(this, DamageAmount, DamageType, EventInstigator, DamageCauser);
	}
	return DamageAmount;
}

void AActor::GetOverlappingActors(TArray<AActor*>& OverlappingActors, TSubclassOf<AActor> ClassFilter) const
{
	OverlappingActors.Reset();
	TInlineComponentArray<UPrimitiveComponent*> Primitives(this);
	for (const UPrimitiveComponent* Primitive : Primitives)
	{
		TArray<AActor*> ForComponent;
		Primitive->GetOverlappingActors(ForComponent, ClassFilter);
		for (AActor* Other : ForComponent)
		{
			// The actor's own components can overlap each other, so it is filtered out. AddUnique
			// is needed because one actor may touch several primitives here and would otherwise be
			// listed more than once.
			if (Other != this)
			{
				OverlappingActors.AddUnique(Other);
			}
		}
	}
}

void AActor::GetOverlappingComponents(TArray<UPrimitiveComponent*>& OverlappingComponents) const
{
	OverlappingComponents.Reset();
	TInlineComponentArray<UPrimitiveComponent*> Primitives(this);
	for (const UPrimitiveComponent* Primitive : Primitives)
	{
		TArray<UPrimitiveComponent*> ForComponent;
		Primitive->GetOverlappingComponents(ForComponent);
		for (UPrimitiveComponent* Other : ForComponent)
		{
			// Unlike GetOverlappingActors, this applies no filter for the actor's own components.
			OverlappingComponents.AddUnique(Other);
		}
	}
}

bool AActor::IsOverlappingActor(const AActor* Other) const
{
	TInlineComponentArray<UPrimitiveComponent*> Primitives(this);
	for (const UPrimitiveComponent* Primitive : Primitives)
	{
		if (Primitive->IsOverlappingActor(Other))
		{
			return true;
		}
	}
	return false;
}

void AActor::SetActorTickEnabled(bool bEnabled)
{
	if (!IsTemplate() && PrimaryActorTick.bCanEverTick)
	{
		PrimaryActorTick.SetTickFunctionEnable(bEnabled);
	}
}

void AActor::AddTickPrerequisiteActor(AActor* PrerequisiteActor)
{
	// Both sides must be able to tick, otherwise no ordering is recorded. When it is, this actor
	// ticks after the prerequisite.
	if (PrimaryActorTick.bCanEverTick && PrerequisiteActor != nullptr && PrerequisiteActor->PrimaryActorTick.bCanEverTick)
	{
		PrimaryActorTick.AddPrerequisite(PrerequisiteActor, PrerequisiteActor->PrimaryActorTick);
	}
}

void AActor::AddTickPrerequisiteComponent(UActorComponent* PrerequisiteComponent)
{
	if (PrimaryActorTick.bCanEverTick && PrerequisiteComponent != nullptr && PrerequisiteComponent->PrimaryComponentTick.bCanEverTick)
	{
		PrimaryActorTick.AddPrerequisite(PrerequisiteComponent, PrerequisiteComponent->PrimaryComponentTick);
	}
}

void AActor::RegisterActorTickFunctions(bool bRegister)
{
	if (!bRegister)
	{
		// Unregistering has no conditions, so it still works when the world is gone or
		// bCanEverTick has been switched off since registration.
		PrimaryActorTick.UnRegisterTickFunction();
		return;
	}
	UWorld* World = GetWorld();
	if (PrimaryActorTick.bCanEverTick && !IsTemplate() && World != nullptr)
	{
		// Target is set again here so that ticks reach this instance whatever the struct held
		// before.
		PrimaryActorTick.Target = this;
		PrimaryActorTick.RegisterTickFunction(&World->GetTickScheduler());
	}
}

void AActor::RegisterAllActorTickFunctions(bool bRegister, bool bDoComponents)
{
	RegisterActorTickFunctions(bRegister);
	if (!bDoComponents)
	{
		return;
	}
	TInlineComponentArray<UActorComponent*> Components(this);
	for (UActorComponent* Component : Components)
	{
		Component->RegisterAllComponentTickFunctions(bRegister);
	}
}

FTimerManager& AActor::GetWorldTimerManager() const
{
	const UWorld* World = GetWorld();
	if (World != nullptr)
	{
		return World->GetTimerManager();
	}
	// An actor outside any world gets a manager that never runs, so its timers do nothing.
	static FTimerManager Detached;
	// This one manager is shared by all actors that have no world, so a timer set here does not
	// move over when an actor later enters one.
	return Detached;
}

AWorldSettings* AActor::GetWorldSettings() const
{
	const UWorld* World = GetWorld();
	return World != nullptr ? World->GetWorldSettings() : nullptr;
}

UGameInstance* AActor::GetGameInstanceInternal() const
{
	const UWorld* World = GetWorld();
	return World != nullptr ? World->GetGameInstance() : nullptr;
}

void AActor::PostSpawnInitialize(const FTransform& SpawnTransform, AActor* InOwner, APawn* InInstigator, bool bRemoteOwned)
{
	// Roles are settled first so that the later steps see the final ones. The root is placed
	// before RegisterAllComponents, so components register at the spawn transform and not at the
	// origin.
	ExchangeNetRoles(bRemoteOwned);
	SetOwner(InOwner);
	Instigator = InInstigator;
	if (RootComponent != nullptr)
	{
		RootComponent->SetWorldTransform(SpawnTransform);
	}
	RegisterAllComponents();
	PostActorCreated();
}

void AActor::FinishSpawning(const FTransform& Transform)
{
	UWorld* World = GetWorld();
	if (World == nullptr || bHasFinishedSpawning)
	{
		return;
	}
	// Set before the callbacks below, so a FinishSpawning call made from OnConstruction returns at
	// once and construction does not run twice.
	bHasFinishedSpawning = true;
	OnConstruction(Transform);
	// While the world has not yet initialized its actors, the three initialization steps are
	// skipped here and the actor stays uninitialized when this returns.
	if (World->AreActorsInitialized())
	{
		PreInitializeComponents();
		InitializeComponents();
		PostInitializeComponents();
	}
	// A copy of a remote authority's actor begins play once its first state has arrived (PostNetInit).
	const bool bWaitsForNetInit = bExchangedRoles && RemoteRole == ROLE_Authority;
	// Validity is tested again because the callbacks above may have destroyed the actor.
	if (World->HasBegunPlay() && IsValid(this) && !bWaitsForNetInit)
	{
		DispatchBeginPlay();
	}
}
