#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "UObject/SoftObjectPath.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "PellmoorNeedsEventSignatures.h"
#include "PellmoorNeedsNetValue.h"
#include "PellmoorNeedsPendingEvent.h"
#include "PellmoorNeedsRuntimeState.h"
#include "PellmoorNeedsSprintDetection.h"
#include "PellmoorNeedsTypes.h"
#include "PellmoorNeedsComponent.generated.h"

class AActor;
class ACharacter;
class APlayerController;
class UCharacterMovementComponent;
class UPellmoorNeedsPreset;
class UPellmoorNeedsSettings;

/**
 * Gives its owner a set of needs (health, stamina, hunger, ...) that decay, regenerate, cross thresholds and raise
 * events. The server is authoritative: it builds the need list, chooses the features and simulates; the owning
 * client follows by replication.
 */
UCLASS(ClassGroup = (PellmoorNeeds), meta = (BlueprintSpawnableComponent))
class PELLMOORNEEDS_API UPellmoorNeedsComponent : public UActorComponent
{
	GENERATED_BODY()

	/** Tests read and drive the private state through this accessor. */
	friend struct FPellmoorNeedsComponentTestAccess;

public:
	UPellmoorNeedsComponent(const FObjectInitializer& ObjectInitializer);

	virtual void InitializeComponent() override;
	virtual void BeginPlay() override;
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	/** Replaces the active features; a later need-list build keeps them. */
	UFUNCTION(BlueprintCallable, BlueprintAuthorityOnly, Category = "Pellmoor Needs|Features")
	void SetFeatures(const FPellmoorNeedsFeatures& NewFeatures);

	/** SetFeatures with the preset's features; a null preset does nothing. */
	UFUNCTION(BlueprintCallable, BlueprintAuthorityOnly, Category = "Pellmoor Needs|Features")
	void ApplyFeaturePreset(UPellmoorNeedsPreset* Preset);

	/** The active features; on the owning client the replicated copy. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|Features")
	const FPellmoorNeedsFeatures& GetFeatures() const;

	/** Freezes the clock, the needs and effect expiry; values are still sent and events still flushed. */
	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|Simulation")
	void SetNeedsPaused(bool bPause);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|Simulation")
	bool AreNeedsPaused() const;

	/** Degrees added to every environment-temperature sample; the next step samples again. */
	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|Temperature")
	void SetTemperatureOffset(float NewOffset);

	/** The environment temperature as the server last published it. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|Temperature")
	float GetEnvironmentTemperature() const;

	/** Preset whose features the component uses unless bOverrideFeatures is set. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Pellmoor Needs|Features")
	UPellmoorNeedsPreset* FeaturePreset = nullptr;

	/** Use FeatureOverride instead of any preset. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Pellmoor Needs|Features")
	bool bOverrideFeatures = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Pellmoor Needs|Features")
	FPellmoorNeedsFeatures FeatureOverride;

	/** Raised directly, after the queued events, whenever the active features change. */
	UPROPERTY(BlueprintAssignable, Category = "Pellmoor Needs|Events")
	FPellmoorNeedsFeaturesChangedSignature OnFeaturesChanged;

	/** Take the project settings' default needs into the need list. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Pellmoor Needs|Needs")
	bool bUseDefaultNeeds = true;

	/** Default needs not taken. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Pellmoor Needs|Needs")
	TArray<FName> ExcludedDefaultNeeds;

	/** The component's own needs; one with the name of a default need replaces it in place. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Pellmoor Needs|Needs")
	TArray<FPellmoorNeedsDefinition> Needs;

	/** Own status-effect definitions, searched before the custom and the project's ones. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Pellmoor Needs|Needs")
	TArray<FPellmoorNeedsStatusEffect> StatusEffects;

	/** The need that is health: its minimum means death; thresholds of other needs drain or heal it. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Pellmoor Needs|Needs")
	FName HealthNeed = FName(TEXT("Health"));

	/** The need that is stamina: sprinting and jumping spend it; exhaustion follows it. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Pellmoor Needs|Needs")
	FName StaminaNeed = FName(TEXT("Stamina"));

	/** Factor on every standard need's decay. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pellmoor Needs|Simulation")
	float DecayMultiplier = 1.f;

	/** Turn the owner's engine damage into health damage. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pellmoor Needs|Damage")
	bool bTakeEngineDamage = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pellmoor Needs|Damage")
	float DamageMultiplier = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pellmoor Needs|Damage")
	bool bClearStatusEffectsOnDeath = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pellmoor Needs|Stamina")
	EPellmoorNeedsSprintDetection SprintDetection = EPellmoorNeedsSprintDetection::Automatic;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pellmoor Needs|Stamina")
	float SprintStaminaPerSecond = 12.f;

	/** Walking speed that sprint detection compares with; 0 uses the speed captured from the movement component. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pellmoor Needs|Stamina")
	float WalkSpeed = 0.f;

	/** Below this ground speed nobody sprints. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pellmoor Needs|Stamina")
	float MinSprintSpeed = 50.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pellmoor Needs|Stamina")
	float JumpStaminaCost = 8.f;

	/** Refuse jumps that the stamina cannot pay. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pellmoor Needs|Stamina")
	bool bBlockJumpWithoutStamina = true;

	/** Stamina fill fraction at which exhaustion ends. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pellmoor Needs|Stamina")
	float ExhaustedRecoverPercent = 0.3f;

	/** Status effect held while exhausted. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pellmoor Needs|Stamina")
	FName ExhaustedStatusEffect = FName(TEXT("Exhausted"));

	/** Apply the speed factor to the owner's character movement. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pellmoor Needs|Stamina")
	bool bApplyMovementSpeed = true;

	/** Degrees added to every environment-temperature sample. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pellmoor Needs|Temperature")
	float TemperatureOffset = 0.f;

	/** Create the HUD for the local player. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Pellmoor Needs|HUD")
	bool bCreateHUD = true;

	/** Z-order of the HUD on the player's screen. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Pellmoor Needs|HUD")
	int32 HUDZOrder = 5;

	UPROPERTY(BlueprintAssignable, Category = "Pellmoor Needs|Events")
	FPellmoorNeedsChangedSignature OnNeedChanged;

	UPROPERTY(BlueprintAssignable, Category = "Pellmoor Needs|Events")
	FPellmoorNeedsNameSignature OnNeedEmpty;

	/** A need left its empty state. */
	UPROPERTY(BlueprintAssignable, Category = "Pellmoor Needs|Events")
	FPellmoorNeedsNameSignature OnNeedRestored;

	UPROPERTY(BlueprintAssignable, Category = "Pellmoor Needs|Events")
	FPellmoorNeedsNameSignature OnNeedLow;

	UPROPERTY(BlueprintAssignable, Category = "Pellmoor Needs|Events")
	FPellmoorNeedsEffectAddedSignature OnStatusEffectAdded;

	UPROPERTY(BlueprintAssignable, Category = "Pellmoor Needs|Events")
	FPellmoorNeedsEffectRemovedSignature OnStatusEffectRemoved;

	UPROPERTY(BlueprintAssignable, Category = "Pellmoor Needs|Events")
	FPellmoorNeedsDeathSignature OnDeath;

	UPROPERTY(BlueprintAssignable, Category = "Pellmoor Needs|Events")
	FPellmoorNeedsRevivedSignature OnRevived;

	UPROPERTY(BlueprintAssignable, Category = "Pellmoor Needs|Events")
	FPellmoorNeedsDamagedSignature OnDamaged;

	UPROPERTY(BlueprintAssignable, Category = "Pellmoor Needs|Events")
	FPellmoorNeedsExhaustedSignature OnExhaustedChanged;

	UPROPERTY(BlueprintAssignable, Category = "Pellmoor Needs|Events")
	FPellmoorNeedsItemConsumedSignature OnItemConsumed;

	/** Raised directly by sleeping, on the server and on the owning client. */
	UPROPERTY(BlueprintAssignable, Category = "Pellmoor Needs|Events")
	FPellmoorNeedsSleptSignature OnSlept;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pellmoor Needs|Sleep")
	float SleepHealthPerHour = 8.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pellmoor Needs|Sleep")
	float SleepHungerPerHour = 3.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pellmoor Needs|Sleep")
	float SleepThirstPerHour = 4.f;

	/** Hunger and thirst values below which sleep is refused. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pellmoor Needs|Sleep")
	float MinNeedToSleep = 15.f;

	/** Items may be consumed although they would change nothing. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pellmoor Needs|Items")
	bool bAllowConsumingWhenFull = false;

private:
	/** The needs that exist on this component, each with its current value and switched-off mark. */
	UPROPERTY(Transient)
	TArray<FPellmoorNeedsDefinition> NeedList;

	UPROPERTY()
	FPellmoorNeedsFeatures ActiveFeatures;

	UPROPERTY(Transient)
	TArray<FPellmoorNeedsNetValue> NetValues;

	/** Running status effects, in the order they were added. */
	UPROPERTY(Transient)
	TArray<FPellmoorNeedsActiveEffect> ActiveEffects;

	/** Status-effect definitions added at run time. */
	UPROPERTY(Transient)
	TArray<FPellmoorNeedsStatusEffect> CustomEffects;

	/** Health as other players see it. */
	UPROPERTY(Transient)
	float PublicHealth = 0.f;

	UPROPERTY(Transient)
	float PublicMaxHealth = 0.f;

	UPROPERTY(Transient)
	bool bDead = false;

	UPROPERTY(Transient)
	AActor* LastKiller = nullptr;

	UPROPERTY(Transient)
	bool bExhausted = false;

	/** Movement-speed factor computed by the server tick. */
	UPROPERTY(Transient)
	float NetSpeedMultiplier = 1.f;

	UPROPERTY(Transient)
	float NetEnvironmentTemperature = 20.f;

	/** The server clock as last published. */
	UPROPERTY(Transient)
	float NetClock = 0.f;

	/** Serialised with the component; the runtime neither reads nor writes it. */
	UPROPERTY()
	TArray<FSoftObjectPath> CookDependencies;

	/** One entry per entry of NeedList, same order and length. */
	TArray<FPellmoorNeedsRuntimeState> RuntimeStates;

	/** The event queue, and the buffer a flush swaps it with. */
	TArray<FPellmoorNeedsPendingEvent> PendingEvents;
	TArray<FPellmoorNeedsPendingEvent> DispatchEvents;

	/** The active effects as last received, for the receiving side's difference. */
	TArray<FPellmoorNeedsActiveEffect> EffectSnapshot;

	/** Condition status effects wanted by the current simulation step. */
	TArray<FName> DesiredConditionEffects;

	/** Status-effect ids reported by the last temperature sample. */
	TArray<FName> TemperatureEffects;

	/** Effect ids asked for without a definition, each recorded once. */
	TSet<FName> MissingEffectIds;

	/** Names of the server-only calls refused on this machine, each recorded once. */
	TSet<FName> ServerOnlyCalls;

	/** Local player for whom the HUD was made. */
	TWeakObjectPtr<APlayerController> HUDPlayerController;

	/** Killer handed to death while damage changes health. */
	TWeakObjectPtr<AActor> PendingKiller;

	/** Actor whose damage event, and character whose movement-mode event, is bound. */
	TWeakObjectPtr<AActor> BoundOwner;
	TWeakObjectPtr<ACharacter> BoundCharacter;

	/** Movement component whose speeds are scaled. */
	TWeakObjectPtr<UCharacterMovementComponent> BoundMovementComponent;

	/** The component's clock in seconds of game time; effect expiry times are on it. */
	float Clock = 0.f;

	/** Seconds since the last forced send of the replicated values. */
	float NetTimer = 0.f;

	/** Seconds since Clock was last copied to NetClock. */
	float ClockTimer = 0.f;

	/** Seconds since the last temperature sample; starting high makes the first step sample at once. */
	float TemperatureTimer = 1000.f;

	/** Environment temperature that temperature needs move towards. */
	float LocalEnvironmentTemperature = 20.f;

	/** Speeds of the bound movement component before scaling, and as last written (-1 for none). */
	float UnscaledWalkSpeed = 0.f;
	float UnscaledCrouchSpeed = 0.f;
	float AppliedWalkSpeed = -1.f;
	float AppliedCrouchSpeed = -1.f;

	/** First walking speed seen on a newly bound movement component; 0 until captured. */
	float BaseWalkSpeed = 0.f;

	/** Raised on every change of the need list (not of values); the HUD rebuilds its bars when it differs. */
	int32 NeedsRevision = 0;

	/** Raised on every change of the active effects; the HUD rebuilds its effect row when it differs. */
	int32 EffectsRevision = 0;

	bool bSprintRequested = false;
	bool bPaused = false;
	bool bFlushingEvents = false;
	bool bHUDVisible = true;

	/** Dead and exhausted states last reported by an event. */
	bool bLastDead = false;
	bool bLastExhausted = false;

	/** The need list has been built or received; the simulation waits for it. */
	bool bInitialized = false;

	/** ActiveFeatures has been chosen on this authority; a rebuild does not choose again. */
	bool bFeaturesResolved = false;

	float LastSleepHours = 0.f;
	int32 SleepCount = 0;

	/** True without an owner, or when the owner's local role is authority. */
	bool HasNeedsAuthority() const;

	/** Passes on the authority; elsewhere records FunctionName once among the refused calls and fails. */
	bool PassesAuthorityGuard(const TCHAR* FunctionName);

	/** Builds NeedList from the project's default needs and the own needs, and on the authority chooses the features once. */
	void BuildNeedList();

	/** Default needs first (each name once, none excluded), then the own needs, replacing in place or appended. */
	void CollectNeeds(const UPellmoorNeedsSettings& Settings);

	/** The environment starts at the first temperature need's value, or the project's ambient temperature. */
	void SeedEnvironmentTemperature(const UPellmoorNeedsSettings& Settings, bool bAuthority);

	/** The features the build takes: the override, the own preset, the project's preset, or the project's features. */
	const FPellmoorNeedsFeatures& ChooseFeatures(const UPellmoorNeedsSettings& Settings) const;

	/** Index of the first need of that name, switched off or not; INDEX_NONE for None or no match. */
	int32 FindNeedIndex(FName NeedName) const;

	/** FindNeedIndex, but INDEX_NONE when that need is switched off. */
	int32 FindActiveNeedIndex(FName NeedName) const;

	/** Marks every need switched off or on from ActiveFeatures. */
	void ApplyNeedFeatures();

	bool IsSwitchedOffByFeatures(const FPellmoorNeedsDefinition& Need) const;

	/** Puts NewFeatures in force: needs, revision, events, then OnFeaturesChanged. */
	void ChangeFeatures(const FPellmoorNeedsFeatures& NewFeatures);

	/** The authority's per-frame work. */
	void SimulateTick(float DeltaTime);

	/** One simulation step of every need. */
	void StepNeeds(float DeltaTime);

	void SampleEnvironmentTemperature(float DeltaTime);

	/** Adds the health damage and regeneration of every empty or full need to the health need's accumulators. */
	void GatherThresholdHealth(int32 HealthIndex);

	/** Moves every active need by its rates; stops as soon as the component dies. */
	void MoveNeeds(float Minutes);

	/** Enters or leaves exhaustion from the stamina need at StaminaIndex (INDEX_NONE when there is none). */
	void UpdateExhaustion(int32 StaminaIndex);

	void EndExhaustion();

	/** Product of the movement-speed factors in force, never below 0; 1 while dead. */
	float ComputeSpeedMultiplier() const;

	/** Clamps and writes a need's value, queuing the change and threshold events, then tests for death. */
	void SetValue(int32 Index, float NewValue);

	/** Recomputes a need's empty, low and full flags, queuing the transitions when bQueueEvents is set. */
	void UpdateThresholds(int32 Index, bool bQueueEvents);

	/** Makes RuntimeStates as long as NeedList. */
	void SyncNeedState();

	bool IsHealthAtMinimum(int32 Index) const;

	/** On the authority, a living component whose active health need sits at its minimum dies. */
	void KillIfHealthAtMinimum();

	/** Enters the dead state once per life. */
	void HandleDeath(AActor* Killer);

	/** Appends one record to the event queue; never dispatches. */
	void QueueEvent(EPellmoorNeedsEventKind Kind, FName Name = NAME_None, float A = 0.f, float B = 0.f, UObject* Object = nullptr);

	/** Dispatches the queue to the events, in passes, unless a flush is already running. */
	void FlushEvents();

	void DispatchEvent(const FPellmoorNeedsPendingEvent& Event);
};
