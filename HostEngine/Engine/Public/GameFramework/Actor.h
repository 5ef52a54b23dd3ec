#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Templates/SubclassOf.h"
#include "Engine/EngineTypes.h"
#include "Engine/EngineBaseTypes.h"
#include "Components/ActorComponent.h"
#include "Components/SceneComponent.h"
#include "Actor.generated.h"

class AActor;
class APawn;
class AController;
class UDamageType;
class UPrimitiveComponent;
class UWorld;
class UGameInstance;
class AWorldSettings;
class FTimerManager;
class UInputComponent;
struct FLifetimeProperty;
struct FMinimalViewInfo;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_FiveParams(FTakeAnyDamageSignature, AActor*, DamagedActor, float, Damage, const UDamageType*, DamageType, AController*, InstigatedBy, AActor*, DamageCauser);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FActorDestroyedSignature, AActor*, DestroyedActor);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FActorBeginOverlapSignature, AActor*, OverlappedActor, AActor*, OtherActor);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FActorEndOverlapSignature, AActor*, OverlappedActor, AActor*, OtherActor);

// An object that can be placed in or spawned into a world. Its root component gives it a transform; it owns
// components, ticks, takes damage and overlaps other actors.
UCLASS(BlueprintType, Blueprintable, Config = Engine)
class ENGINE_API AActor : public UObject
{
	GENERATED_BODY()

public:
	AActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	FActorTickFunction PrimaryActorTick;

	// Scales the frame time that this actor and its components tick with.
	float CustomTimeDilation = 1.f;

	// How often per second the server sends this actor's changed properties.
	float NetUpdateFrequency = 100.f;

	// Replicated only to the connection that owns the actor (player controllers).
	bool bOnlyRelevantToOwner = false;

	UPROPERTY()
	TArray<FName> Tags;

	// Set by the level loader for the actors a map places (not reflected on the host).
	bool bNetStartup = false;

	UPROPERTY(BlueprintAssignable)
	FTakeAnyDamageSignature OnTakeAnyDamage;

	UPROPERTY(BlueprintAssignable)
	FActorDestroyedSignature OnDestroyed;

	UPROPERTY(BlueprintAssignable)
	FActorBeginOverlapSignature OnActorBeginOverlap;

	UPROPERTY(BlueprintAssignable)
	FActorEndOverlapSignature OnActorEndOverlap;

	// The input component of a pawn possessed by a local player controller.
	UPROPERTY()
	UInputComponent* InputComponent = nullptr;

	// As a view target, the actor looks through its first active camera component.
	bool bFindCameraComponentWhenViewTarget = true;

	virtual void PostInitProperties() override;
	virtual UWorld* GetWorld() const override;
	virtual void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

	// Play lifecycle, driven by the world.
	virtual void PostActorCreated() {}
	virtual void OnConstruction(const FTransform& Transform) { (void)Transform; }
	virtual void PreInitializeComponents() {}
	virtual void InitializeComponents();
	virtual void PostInitializeComponents();
	virtual void UninitializeComponents();
	void DispatchBeginPlay(bool bFromLevelStreaming = false);
	void RouteEndPlay(const EEndPlayReason::Type EndPlayReason);
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason);
	virtual void Tick(float DeltaSeconds);
	virtual void TickActor(float DeltaTime, ELevelTick TickType, FActorTickFunction& ThisTickFunction);
	virtual void Destroyed();

	bool IsActorInitialized() const { return bActorInitialized; }
	bool HasActorBegunPlay() const { return BeginPlayState == EBeginPlayState::HasBegunPlay; }
	bool IsActorBeginningPlay() const { return BeginPlayState == EBeginPlayState::BeginningPlay; }
	bool IsActorBeingDestroyed() const { return bActorIsBeingDestroyed; }

	// Destroys the actor through its world; false when it cannot be destroyed.
	bool Destroy(bool bNetForce = false, bool bShouldModifyLevel = true);

	void RegisterAllComponents();
	void UnregisterAllComponents(bool bForReregister = false);
	virtual void PostRegisterAllComponents() {}

	USceneComponent* GetRootComponent() const { return RootComponent; }
	bool SetRootComponent(USceneComponent* NewRootComponent);

	UActorComponent* FindComponentByClass(const TSubclassOf<UActorComponent> ComponentClass) const;
	template <class T>
	T* FindComponentByClass() const
	{
		return static_cast<T*>(FindComponentByClass(T::StaticClass()));
	}
	UActorComponent* GetComponentByClass(TSubclassOf<UActorComponent> ComponentClass) const { return FindComponentByClass(ComponentClass); }
	TArray<UActorComponent*> GetComponentsByClass(TSubclassOf<UActorComponent> ComponentClass) const;
	TArray<UActorComponent*> GetComponentsByTag(TSubclassOf<UActorComponent> ComponentClass, FName Tag) const;
	const TSet<UActorComponent*>& GetComponents() const { return OwnedComponents; }
	template <class T, class AllocatorType>
	void GetComponents(TArray<T*, AllocatorType>& OutComponents, bool bIncludeFromChildActors = false) const
	{
		(void)bIncludeFromChildActors;
		OutComponents.Reset();
		for (UActorComponent* Component : OwnedComponents)
		{
			if (T* Typed = Cast<T>(Component))
			{
				OutComponents.Add(Typed);
			}
		}
	}
	void AddOwnedComponent(UActorComponent* Component);
	void RemoveOwnedComponent(UActorComponent* Component);

	virtual void SetOwner(AActor* NewOwner);
	AActor* GetOwner() const { return Owner; }
	template <class T>
	T* GetOwner() const
	{
		return Cast<T>(Owner);
	}
	APawn* GetInstigator() const { return Instigator; }
	template <class T>
	T* GetInstigator() const
	{
		return Cast<T>(Instigator);
	}
	AController* GetInstigatorController() const;
	void SetInstigator(APawn* InInstigator) { Instigator = InInstigator; }

	ENetRole GetLocalRole() const { return Role; }
	ENetRole GetRemoteRole() const { return RemoteRole; }
	bool HasAuthority() const { return Role == ROLE_Authority; }
	// Sets the local role; the host's network layer gives each machine's copy its role this way.
	void SetRole(ENetRole InRole) { Role = InRole; }
	// A copy spawned for a remote authority swaps its roles: its remote role becomes ROLE_Authority.
	void ExchangeNetRoles(bool bRemoteOwner);
	// After the first replicated state arrived on a client: begins play when the world has.
	virtual void PostNetInit();
	void SetAutonomousProxy(const bool bInAutonomousProxy, const bool bAllowForcePropertyCompare = true);
	ENetMode GetNetMode() const;
	bool IsNetMode(ENetMode Mode) const { return GetNetMode() == Mode; }
	void SetReplicates(bool bInReplicates);
	bool GetIsReplicated() const { return bReplicates; }
	// Loaded with the map on every machine, so it and its components are known to each side by name.
	bool IsNetStartupActor() const { return bNetStartup; }
	void SetReplicateMovement(bool bInReplicateMovement) { bReplicateMovement = bInReplicateMovement; }
	bool IsReplicatingMovement() const { return bReplicateMovement; }
	void ForceNetUpdate() {}

	bool ActorHasTag(FName Tag) const { return Tag != NAME_None && Tags.Contains(Tag); }

	// Zero location, rotation and unit scale without a root component.
	FVector GetActorLocation() const;
	FRotator GetActorRotation() const;
	FQuat GetActorQuat() const;
	FVector GetActorScale3D() const;
	FTransform GetActorTransform() const;
	FVector GetActorForwardVector() const;
	FVector GetActorRightVector() const;
	FVector GetActorUpVector() const;
	bool SetActorLocation(const FVector& NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	bool SetActorRotation(FRotator NewRotation, ETeleportType Teleport = ETeleportType::None);
	bool SetActorRotation(const FQuat& NewRotation, ETeleportType Teleport = ETeleportType::None);
	bool SetActorLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	bool SetActorTransform(const FTransform& NewTransform, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void SetActorScale3D(FVector NewScale3D);
	void AddActorWorldOffset(FVector DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	virtual FVector GetVelocity() const;
	float GetDistanceTo(const AActor* OtherActor) const;
	float GetSquaredDistanceTo(const AActor* OtherActor) const;
	float GetHorizontalDistanceTo(const AActor* OtherActor) const;

	void AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& AttachmentRules, FName SocketName = NAME_None);
	void AttachToActor(AActor* ParentActor, const FAttachmentTransformRules& AttachmentRules, FName SocketName = NAME_None);
	void DetachFromActor(const FDetachmentTransformRules& DetachmentRules);
	AActor* GetAttachParentActor() const;

	virtual void GetActorEyesViewPoint(FVector& OutLocation, FRotator& OutRotation) const;
	// The view of a camera that looks from this actor: its first active camera component's, else its eyes'.
	virtual void CalcCamera(float DeltaTime, FMinimalViewInfo& OutResult);

	virtual void SetActorHiddenInGame(bool bNewHidden);
	bool IsHidden() const { return bHidden; }
	void SetHidden(bool bInHidden) { bHidden = bInHidden; }
	void SetActorEnableCollision(bool bNewActorEnableCollision) { bActorEnableCollision = bNewActorEnableCollision; }
	bool GetActorEnableCollision() const { return bActorEnableCollision; }

	// Raises OnTakeAnyDamage for non-zero damage and returns the damage taken.
	virtual float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser);
	bool CanBeDamaged() const { return bCanBeDamaged; }
	void SetCanBeDamaged(bool bInCanBeDamaged) { bCanBeDamaged = bInCanBeDamaged; }

	virtual void NotifyActorBeginOverlap(AActor* OtherActor) { (void)OtherActor; }
	virtual void NotifyActorEndOverlap(AActor* OtherActor) { (void)OtherActor; }
	void GetOverlappingActors(TArray<AActor*>& OverlappingActors, TSubclassOf<AActor> ClassFilter = nullptr) const;
	void GetOverlappingComponents(TArray<UPrimitiveComponent*>& OverlappingComponents) const;
	bool IsOverlappingActor(const AActor* Other) const;

	void SetActorTickEnabled(bool bEnabled);
	bool IsActorTickEnabled() const { return PrimaryActorTick.IsTickFunctionEnabled(); }
	void SetActorTickInterval(float TickInterval) { PrimaryActorTick.UpdateTickIntervalAndCoolDown(TickInterval); }
	float GetActorTickInterval() const { return PrimaryActorTick.TickInterval; }
	void SetTickableWhenPaused(bool bTickableWhenPaused) { PrimaryActorTick.bTickEvenWhenPaused = bTickableWhenPaused; }
	bool CanEverTick() const { return PrimaryActorTick.bCanEverTick; }
	void AddTickPrerequisiteActor(AActor* PrerequisiteActor);
	void AddTickPrerequisiteComponent(UActorComponent* PrerequisiteComponent);
	virtual void RegisterActorTickFunctions(bool bRegister);
	void RegisterAllActorTickFunctions(bool bRegister, bool bDoComponents);

	FTimerManager& GetWorldTimerManager() const;
	AWorldSettings* GetWorldSettings() const;
	template <class T>
	T* GetGameInstance() const
	{
		return Cast<T>(GetGameInstanceInternal());
	}

	// The world sets these while it spawns and destroys the actor.
	void PostSpawnInitialize(const FTransform& SpawnTransform, AActor* InOwner, APawn* InInstigator, bool bRemoteOwned = false);
	void FinishSpawning(const FTransform& Transform);
	void SetActorIsBeingDestroyed() { bActorIsBeingDestroyed = true; }
	// Destroying an actor inside its own BeginPlay waits until BeginPlay has finished.
	void SetActorWantsDestroyDuringBeginPlay() { bActorWantsDestroyDuringBeginPlay = true; }

protected:
	virtual void BeginPlay();

	UPROPERTY()
	USceneComponent* RootComponent = nullptr;

	UPROPERTY()
	bool bReplicates = false;

private:
	enum class EBeginPlayState : uint8
	{
		HasNotBegunPlay,
		BeginningPlay,
		HasBegunPlay,
	};

	UGameInstance* GetGameInstanceInternal() const;

	UPROPERTY(Replicated)
	AActor* Owner = nullptr;

	UPROPERTY(Replicated)
	APawn* Instigator = nullptr;

	UPROPERTY()
	TSet<UActorComponent*> OwnedComponents;

	ENetRole Role = ROLE_Authority;
	ENetRole RemoteRole = ROLE_None;
	EBeginPlayState BeginPlayState = EBeginPlayState::HasNotBegunPlay;
	bool bActorInitialized = false;
	bool bActorIsBeingDestroyed = false;
	bool bHidden = false;
	bool bActorEnableCollision = true;
	bool bCanBeDamaged = true;
	bool bReplicateMovement = false;
	bool bActorWantsDestroyDuringBeginPlay = false;
	bool bHasFinishedSpawning = false;
	bool bExchangedRoles = false;
};

// A component array with inline storage, filled from an actor's components of the element type.
template <class T, uint32 NumElements = 24>
class TInlineComponentArray : public TArray<T, TInlineAllocator<NumElements>>
{
	using Super = TArray<T, TInlineAllocator<NumElements>>;

public:
	TInlineComponentArray() = default;
	explicit TInlineComponentArray(const AActor* Actor, bool bIncludeFromChildActors = false)
	{
		if (Actor != nullptr)
		{
			Actor->GetComponents(*this, bIncludeFromChildActors);
		}
	}
};
