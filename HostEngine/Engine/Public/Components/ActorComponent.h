/*
 * Declares the base of components: the link to an owner and a world, the lifecycle callbacks,
 * activation, ticking and replication settings. Progress through the lifecycle is kept in private
 * flags that the inline queries read, so callers can ask how far a component has come without a
 * virtual call. Tick settings are not stored separately but live in PrimaryComponentTick, which
 * the inline tick accessors read and write directly.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Engine/EngineTypes.h"
#include "Engine/EngineBaseTypes.h"
#include "ActorComponent.generated.h"

class AActor;
class UWorld;
struct FLifetimeProperty;

// Reusable behaviour that an actor owns. Registration gives it a world; the owner's initialisation,
// BeginPlay and EndPlay reach it in the engine's order.
UCLASS(DefaultToInstanced, BlueprintType, Abstract, Config = Engine)
class ENGINE_API UActorComponent : public UObject
{
	GENERATED_BODY()

public:
	UActorComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	FActorComponentTickFunction PrimaryComponentTick;

	UPROPERTY()
	TArray<FName> ComponentTags;

	// Activate when the component is created or when its owner initialises its components.
	UPROPERTY()
	bool bAutoActivate = false;

	// The owner's InitializeComponents calls InitializeComponent on this component.
	bool bWantsInitializeComponent = false;

	virtual void PostInitProperties() override;
	virtual UWorld* GetWorld() const override;
	virtual void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

	// Returns the stored pointer, not the result of a walk up the outers, so it is null until an
	// owner has been set.
	AActor* GetOwner() const { return OwnerPrivate; }
	// Null when there is no owner or when the owner is not a T.
	template <class T>
	T* GetOwner() const
	{
		return Cast<T>(GetOwner());
	}

	// The owner's local role; ROLE_None without an owner.
	ENetRole GetOwnerRole() const;
	ENetMode GetNetMode() const;
	bool IsNetMode(ENetMode Mode) const { return GetNetMode() == Mode; }
	bool IsNetSimulating() const;

	virtual void OnRegister();
	virtual void OnUnregister();
	virtual void OnComponentCreated();
	virtual void OnComponentDestroyed(bool bDestroyingHierarchy);
	virtual void InitializeComponent();
	virtual void UninitializeComponent();
	virtual void BeginPlay();
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason);
	virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction);

	void RegisterComponent();
	void RegisterComponentWithWorld(UWorld* InWorld);
	void UnregisterComponent();
	virtual void DestroyComponent(bool bPromoteChildren = false);

	bool IsRegistered() const { return bRegistered; }
	bool HasBeenCreated() const { return bHasBeenCreated; }
	bool HasBeenInitialized() const { return bHasBeenInitialized; }
	bool HasBegunPlay() const { return bHasBegunPlay; }
	bool IsBeingDestroyed() const { return bIsBeingDestroyed; }

	virtual void Activate(bool bReset = false);
	virtual void Deactivate();
	virtual void SetActive(bool bNewActive, bool bReset = false);
	// Goes through the virtual SetActive, so a subclass that overrides it sees toggles as well.
	void ToggleActive() { SetActive(!IsActive()); }
	bool IsActive() const { return bIsActive; }
	// Changes only the flag; a component that is already running is neither activated nor
	// deactivated by it.
	void SetAutoActivate(bool bNewAutoActivate) { bAutoActivate = bNewAutoActivate; }
	// True only while inactive; bAutoActivate plays no part in the answer.
	bool ShouldActivate() const { return !bIsActive; }

	virtual void SetComponentTickEnabled(bool bEnabled);
	bool IsComponentTickEnabled() const { return PrimaryComponentTick.IsTickFunctionEnabled(); }
	// The interval is handed to the tick function's own update instead of being assigned to
	// TickInterval, because the name of that call covers the running cool-down as well.
	void SetComponentTickInterval(float TickInterval) { PrimaryComponentTick.UpdateTickIntervalAndCoolDown(TickInterval); }
	float GetComponentTickInterval() const { return PrimaryComponentTick.TickInterval; }
	// Writes the group into the tick function and does nothing else here.
	void SetTickGroup(ETickingGroup NewTickGroup) { PrimaryComponentTick.TickGroup = NewTickGroup; }
	void SetTickableWhenPaused(bool bTickableWhenPaused) { PrimaryComponentTick.bTickEvenWhenPaused = bTickableWhenPaused; }
	void AddTickPrerequisiteActor(AActor* PrerequisiteActor);
	void AddTickPrerequisiteComponent(UActorComponent* PrerequisiteComponent);
	virtual void RegisterComponentTickFunctions(bool bRegister);
	void RegisterAllComponentTickFunctions(bool bRegister) { RegisterComponentTickFunctions(bRegister); }

	// Sets replication in a constructor, before the component is registered.
	void SetIsReplicatedByDefault(const bool bNewReplicates) { bReplicates = bNewReplicates; }
	// Does the same as SetIsReplicatedByDefault: it sets the flag and takes no further step.
	void SetIsReplicated(bool bShouldReplicate) { bReplicates = bShouldReplicate; }
	bool GetIsReplicated() const { return bReplicates; }

	// NAME_None never matches, even if ComponentTags holds an empty entry, so an unset tag can't
	// select a component by accident.
	bool ComponentHasTag(FName Tag) const { return Tag != NAME_None && ComponentTags.Contains(Tag); }
	void SetCanEverAffectNavigation(bool bRelevant) { bCanEverAffectNavigation = bRelevant; }
	bool CanEverAffectNavigation() const { return bCanEverAffectNavigation; }

protected:
	// Creating a component inside an actor's constructor gives it this owner; the world's spawn sets it again.
	friend class AActor;
	void SetOwnerFromOuter();

	UWorld* WorldPrivate = nullptr;

private:
	// Exposed through GetOwner. It is a plain pointer without UPROPERTY, so this declaration
	// itself does not keep the owner alive.
	AActor* OwnerPrivate = nullptr;
	// A new component starts with all these states false: not replicated, inactive, unregistered
	// and not yet created, initialized or in play.
	bool bReplicates = false;
	bool bIsActive = false;
	bool bRegistered = false;
	bool bHasBeenCreated = false;
	bool bHasBeenInitialized = false;
	bool bHasBegunPlay = false;
	bool bIsBeingDestroyed = false;
	bool bCanEverAffectNavigation = false;
};
