#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Engine/EngineTypes.h"
#include "Templates/SubclassOf.h"
#include "UObject/SoftObjectPath.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "PellmoorNeedsEventSignatures.h"
#include "PellmoorNeedsNetValue.h"
#include "PellmoorNeedsPendingEvent.h"
#include "PellmoorNeedsRuntimeState.h"
#include "PellmoorNeedsSaveData.h"
#include "PellmoorNeedsSprintDetection.h"
#include "PellmoorNeedsTickCache.h"
#include "PellmoorNeedsTypes.h"
#include "PellmoorNeedsComponent.generated.h"

class AActor;
class ACharacter;
class AController;
class APawn;
class APlayerController;
class UCharacterMovementComponent;
class UDamageType;
class UPellmoorNeedsPreset;
class UPellmoorNeedsSettings;
class UUserWidget;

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

	// Lifecycle, authority, the simulation clock and the owner's events

public:
	UPellmoorNeedsComponent(const FObjectInitializer& ObjectInitializer);

	virtual void InitializeComponent() override;
	virtual void BeginPlay() override;
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	/** Freezes the clock, the needs and effect expiry; values are still sent and events still flushed. */
	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|Simulation")
	void SetNeedsPaused(bool bPause);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|Simulation")
	bool AreNeedsPaused() const;

	/** The component's clock in seconds of game time; the expiry times of running effects are on it. */
	float GetClock() const { return Clock; }

private:
	/** Serialised with the component; the runtime neither reads nor writes it. */
	UPROPERTY()
	TArray<FSoftObjectPath> CookDependencies;

	/** Names of the server-only calls refused on this machine, each recorded once. */
	TSet<FName> ServerOnlyCalls;

	/** Actor whose damage event, and character whose movement-mode event, is bound. */
	TWeakObjectPtr<AActor> BoundOwner;
	TWeakObjectPtr<ACharacter> BoundCharacter;

	/** The owner as last looked at, as a pawn or as a controller (whose pawn is asked each time); null when neither. */
	mutable const AActor* CachedOwner = nullptr;
	mutable APawn* CachedOwnerPawn = nullptr;
	mutable ACharacter* CachedOwnerCharacter = nullptr;
	mutable const AController* CachedOwnerController = nullptr;

	/** The owner's events are bound to the owner itself, a pawn: that stays so for the component's life. */
	bool bBoundToOwnerPawn = false;

	/** The pawn last looked at, and that pawn as a character (null when it is none). */
	mutable TWeakObjectPtr<APawn> CachedPawn;
	mutable ACharacter* CachedCharacter = nullptr;

	/** The component's clock in seconds of game time; effect expiry times are on it. */
	float Clock = 0.f;

	bool bPaused = false;

	/** The need list has been built or received; the simulation waits for it. */
	bool bInitialized = false;

	/** True without an owner, or when the owner's local role is authority. */
	bool HasNeedsAuthority() const;

	/** Passes on the authority; elsewhere records FunctionName once among the refused calls and fails. */
	bool PassesAuthorityGuard(const TCHAR* FunctionName);

	/** The authority's per-frame work. */
	void SimulateTick(float DeltaTime);

	/** Keeps the damage event of the current pawn (or the owner) and the movement-mode event of its character bound. */
	void BindOwnerEvents();

	void UnbindOwnerEvents();

	// Features

public:
	/** Replaces the active features; a later need-list build keeps them. */
	UFUNCTION(BlueprintCallable, BlueprintAuthorityOnly, Category = "Pellmoor Needs|Features")
	void SetFeatures(const FPellmoorNeedsFeatures& NewFeatures);

	/** SetFeatures with the preset's features; a null preset does nothing. */
	UFUNCTION(BlueprintCallable, BlueprintAuthorityOnly, Category = "Pellmoor Needs|Features")
	void ApplyFeaturePreset(UPellmoorNeedsPreset* Preset);

	/** The active features; on the owning client the replicated copy. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|Features")
	const FPellmoorNeedsFeatures& GetFeatures() const;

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

private:
	/** ActiveFeatures has been chosen on this authority; a rebuild does not choose again. */
	bool bFeaturesResolved = false;

	/** OnFeaturesChanged broadcasts running, one inside the other. */
	int32 FeaturesChangeDepth = 0;

	/** The features the build takes: the override, the own preset, the project's preset, or the project's features. */
	const FPellmoorNeedsFeatures& ChooseFeatures(const UPellmoorNeedsSettings& Settings) const;

	/** Marks every need switched off or on from ActiveFeatures. */
	void ApplyNeedFeatures();

	bool IsSwitchedOffByFeatures(const FPellmoorNeedsDefinition& Need) const;

	/** Puts NewFeatures in force: needs, revision, events, then OnFeaturesChanged. */
	void ChangeFeatures(const FPellmoorNeedsFeatures& NewFeatures);

	// Needs: the list, its operations and queries, and the simulation step. Mutators run on the authority only;
	// queries answer from the list this machine holds.

public:
	/** Adds a need (at its clamped start value) or replaces the need of that name, keeping its clamped current value. */
	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|Needs")
	void AddOrUpdateNeed(const FPellmoorNeedsDefinition& Need);

	/** Removes the need of that name; queues no event and so does not flush. */
	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|Needs")
	bool RemoveNeed(FName NeedName);

	/** Changes a need by Delta within its range; returns the change actually applied. A dead character's health stays. */
	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|Needs")
	float ModifyNeed(FName NeedName, float Delta);

	/** Sets a need's value within its range; a dead character's health stays. */
	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|Needs")
	void SetNeedValue(FName NeedName, float NewValue);

	/** Sets a need's maximum (at least its minimum plus 0.0001), optionally keeping its fill fraction. */
	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|Needs")
	void SetNeedMax(FName NeedName, float NewMax, bool bKeepPercent);

	/** Every need back to its start value, but a dead character's health. */
	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|Needs")
	void ResetNeeds();

	/** Copies the need of that name, switched off or not, into OutNeed. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|Needs")
	bool GetNeed(FName NeedName, FPellmoorNeedsDefinition& OutNeed) const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|Needs")
	float GetNeedValue(FName NeedName) const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|Needs")
	float GetNeedMax(FName NeedName) const;

	/** Fill fraction 0..1 of the range; for temperature needs the place on the scale. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|Needs")
	float GetNeedPercent(FName NeedName) const;

	/** Every need, switched-off ones included. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|Needs")
	const TArray<FPellmoorNeedsDefinition>& GetNeeds() const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|Needs")
	float GetHealth() const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|Needs")
	float GetMaxHealth() const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|Needs")
	float GetHealthPercent() const;

	/** True also for a switched-off need. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|Needs")
	bool HasNeed(FName NeedName) const;

	/** The need exists and is not switched off. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|Needs")
	bool IsNeedActive(FName NeedName) const;

	/** At the minimum; for temperature needs below the comfort band. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|Needs")
	bool IsNeedEmpty(FName NeedName) const;

	/** At the maximum, for both types (not the full fraction). */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|Needs")
	bool IsNeedFull(FName NeedName) const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|Needs")
	bool IsNeedLow(FName NeedName) const;

	/** Take the project settings' default needs into the need list. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Pellmoor Needs|Needs")
	bool bUseDefaultNeeds = true;

	/** Default needs not taken. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Pellmoor Needs|Needs")
	TArray<FName> ExcludedDefaultNeeds;

	/** The component's own needs; one with the name of a default need replaces it in place. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Pellmoor Needs|Needs")
	TArray<FPellmoorNeedsDefinition> Needs;

	/** The need that is health: its minimum means death; thresholds of other needs drain or heal it. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Pellmoor Needs|Needs")
	FName HealthNeed = FName(TEXT("Health"));

	/** The need that is stamina: sprinting and jumping spend it; exhaustion follows it. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Pellmoor Needs|Needs")
	FName StaminaNeed = FName(TEXT("Stamina"));

	/** Factor on every standard need's decay. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pellmoor Needs|Simulation")
	float DecayMultiplier = 1.f;

	UPROPERTY(BlueprintAssignable, Category = "Pellmoor Needs|Events")
	FPellmoorNeedsChangedSignature OnNeedChanged;

	UPROPERTY(BlueprintAssignable, Category = "Pellmoor Needs|Events")
	FPellmoorNeedsNameSignature OnNeedEmpty;

	/** A need left its empty state. */
	UPROPERTY(BlueprintAssignable, Category = "Pellmoor Needs|Events")
	FPellmoorNeedsNameSignature OnNeedRestored;

	UPROPERTY(BlueprintAssignable, Category = "Pellmoor Needs|Events")
	FPellmoorNeedsNameSignature OnNeedLow;

private:
	/** One entry per entry of NeedList, same order and length. */
	TArray<FPellmoorNeedsRuntimeState> RuntimeStates;

	/** Raised on every change of the need list (not of values); the HUD rebuilds its bars when it differs. */
	int32 NeedsRevision = 0;

	/** Raised whenever a need's empty, low or full flag changes. */
	int32 FlagsRevision = 0;

	/** Where the health and stamina needs were last found. */
	mutable FPellmoorNeedsIndexCache HealthIndexCache;
	mutable FPellmoorNeedsIndexCache StaminaIndexCache;

	/** The last walk over the thresholds of the needs. */
	FPellmoorNeedsThresholdSums ThresholdSums;

	/** Builds NeedList from the project's default needs and the own needs, and on the authority chooses the features once. */
	void BuildNeedList();

	/** Default needs first (each name once, none excluded), then the own needs, replacing in place or appended. */
	void CollectNeeds(const UPellmoorNeedsSettings& Settings);

	/** Index of the first need of that name, switched off or not; INDEX_NONE for None or no match. */
	int32 FindNeedIndex(FName NeedName) const;

	/** FindNeedIndex, but INDEX_NONE when that need is switched off. */
	int32 FindActiveNeedIndex(FName NeedName) const;

	/** FindNeedIndex through Cache, searching only when the list changed since. */
	int32 FindNeedIndexCached(FName NeedName, FPellmoorNeedsIndexCache& Cache) const
	{
		const bool bFresh = Cache.Name == NeedName && Cache.Revision == NeedsRevision && Cache.Num == NeedList.Num()
			&& (Cache.Index == INDEX_NONE || IsNamedAt(Cache.Index, NeedName));
		return bFresh ? Cache.Index : RefindNeedIndex(NeedName, Cache);
	}

	/** Searches the need of that name again and keeps the index in Cache with the list it was found in. */
	int32 RefindNeedIndex(FName NeedName, FPellmoorNeedsIndexCache& Cache) const;

	/** FindActiveNeedIndex of HealthNeed and of StaminaNeed, through their caches. */
	int32 FindActiveHealthIndex() const;
	int32 FindActiveStaminaIndex() const;

	/** The sums of the thresholds of the active needs, walked again only when a flag or the list changed. */
	const FPellmoorNeedsThresholdSums& WalkThresholds()
	{
		const FPellmoorNeedsThresholdKey Key{NeedsRevision, FlagsRevision, NeedList.Num(), RuntimeStates.Num()};
		return ThresholdSums.Key == Key ? ThresholdSums : RewalkThresholds(Key);
	}

	/** Walks the thresholds again, for the state Key describes. */
	const FPellmoorNeedsThresholdSums& RewalkThresholds(const FPellmoorNeedsThresholdKey& Key);

	/** After the list or the features changed: switches, the health-at-minimum death test and the list revision. */
	void RefreshNeedList();

	/** Makes RuntimeStates as long as NeedList. */
	void SyncNeedState();

	/** One simulation step of every need. */
	void StepNeeds(float DeltaTime);

	/** Adds the health damage and regeneration of every empty or full need to the health need's accumulators. */
	void GatherThresholdHealth(int32 HealthIndex);

	/**
	 * Moves every active need by its rates; stops as soon as the component dies. Each need is moved, clamped and
	 * tested against its thresholds from its runtime state, as SetValue would, reading the list only for its value;
	 * a standard need over a range that is not finite goes through SetValue itself.
	 */
	void MoveNeeds(float Minutes);

	/** Clamps and writes a need's value, queuing the change and threshold events, then tests for death. */
	void SetValue(int32 Index, float NewValue);

	/** Recomputes a need's empty, low and full flags, queuing the transitions when bQueueEvents is set. */
	void UpdateThresholds(int32 Index, bool bQueueEvents);

	/** Stores a need's new flags, queuing the empty, restored and low transitions when bQueueEvents is set. */
	void SetThresholdFlags(FPellmoorNeedsRuntimeState& State, bool bEmpty, bool bLow, bool bFull, bool bQueueEvents);

	/** The flags of a temperature need at Value, from the comfort band its runtime state holds. */
	void SetTemperatureFlags(FPellmoorNeedsRuntimeState& State, float Value, bool bQueueEvents);

	/** The step's new flags of a standard need, stored with their events only when one of them turns. */
	void SetStandardFlags(FPellmoorNeedsRuntimeState& State, bool bEmpty, bool bLow, bool bFull);

	/** The list revision and length the runtime states last copied their definitions under. */
	int32 MirroredRevision = -1;
	int32 MirroredCount = -1;

	/** Makes RuntimeStates as long as NeedList and, when the list changed since, copies every definition into them. */
	void MirrorNeeds();

	/** Copies the definition at Index into its runtime state, with what the step derives from it. */
	void MirrorNeed(int32 Index);

	/** The runtime state at Index while its copy of the definition is current, else null. */
	const FPellmoorNeedsRuntimeState* FindCurrentMirror(int32 Index) const
	{
		if (MirroredRevision != NeedsRevision || MirroredCount != NeedList.Num() || !RuntimeStates.IsValidIndex(Index))
		{
			return nullptr;
		}
		const FPellmoorNeedsRuntimeState& State = RuntimeStates[Index];
		return State.bMirrored ? &State : nullptr;
	}

	/** The need at Index is switched off, read from the runtime state's copy while it is current. */
	bool IsSwitchedOffAt(int32 Index) const
	{
		const FPellmoorNeedsRuntimeState* Mirror = FindCurrentMirror(Index);
		return Mirror ? Mirror->bSwitchedOff : NeedList[Index].bSwitchedOff;
	}

	/** The need at Index has that name, read from the runtime state's copy while it is current. */
	bool IsNamedAt(int32 Index, FName Name) const
	{
		const FPellmoorNeedsRuntimeState* Mirror = FindCurrentMirror(Index);
		return (Mirror ? Mirror->Name : NeedList[Index].Name) == Name;
	}

	/** The runtime state at Index, its copy of the definition taken if it has none. */
	FPellmoorNeedsRuntimeState& MirroredState(int32 Index)
	{
		FPellmoorNeedsRuntimeState& State = RuntimeStates[Index];
		if (!State.bMirrored)
		{
			MirrorNeed(Index);
		}
		return State;
	}

	// Status effects. Mutators run on the authority only; queries read the running effects this machine holds.

public:
	/** Adds the effect by its stacking rule; a DurationOverride of 0 or less uses the definition's duration. */
	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|Status Effects")
	bool AddStatusEffect(FName EffectId, float DurationOverride, int32 Stacks);

	/** Stores the definition (replacing a custom one of the same id), then adds one stack of it. */
	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|Status Effects")
	bool AddCustomStatusEffect(const FPellmoorNeedsStatusEffect& Effect);

	/** Removes the running effect of that id, whatever holds it; a condition that still holds brings it back. */
	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|Status Effects")
	bool RemoveStatusEffect(FName EffectId);

	/** Removes every running effect, or with bDebuffsOnly every one but the buffs that have a definition. */
	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|Status Effects")
	void RemoveAllStatusEffects(bool bDebuffsOnly);

	/** False whenever status effects are switched off. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|Status Effects")
	bool HasStatusEffect(FName EffectId) const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|Status Effects")
	int32 GetStatusEffectStacks(FName EffectId) const;

	/** Seconds left; -1 for an effect without expiry (permanent or held by a condition), 0 when it is not running. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|Status Effects")
	float GetStatusEffectRemainingTime(FName EffectId) const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|Status Effects")
	bool FindStatusEffectDefinition(FName EffectId, FPellmoorNeedsStatusEffect& OutEffect) const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|Status Effects")
	const TArray<FPellmoorNeedsActiveEffect>& GetActiveStatusEffects() const;

	/**
	 * The definition of an effect id: the own StatusEffects first, then the custom ones, then the project's. Null for
	 * None or an unknown id. Points into the array it was found in, valid until that array changes.
	 */
	const FPellmoorNeedsStatusEffect* FindEffectDefinition(FName EffectId) const;

	/** Changes whenever the running effects change; the HUD rebuilds its effect row when it differs from the one it saw. */
	int32 GetEffectsRevision() const { return EffectsRevision; }

	/** Own status-effect definitions, searched before the custom and the project's ones. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Pellmoor Needs|Needs")
	TArray<FPellmoorNeedsStatusEffect> StatusEffects;

	UPROPERTY(BlueprintAssignable, Category = "Pellmoor Needs|Events")
	FPellmoorNeedsEffectAddedSignature OnStatusEffectAdded;

	UPROPERTY(BlueprintAssignable, Category = "Pellmoor Needs|Events")
	FPellmoorNeedsEffectRemovedSignature OnStatusEffectRemoved;

private:
	/** Condition status effects wanted by the current simulation step. */
	TArray<FName> DesiredConditionEffects;

	/** Effect ids asked for without a definition, each recorded once. */
	TSet<FName> MissingEffectIds;

	/** Raised on every change of the active effects; the HUD rebuilds its effect row when it differs. */
	int32 EffectsRevision = 0;

	/**
	 * Where the own, custom and project effect definitions were at the last step, and a revision raised whenever that
	 * changed. Only code outside the step changes them, so each step looks once.
	 */
	FPellmoorNeedsEffectDefinitions EffectDefinitions;
	int32 EffectDefinitionsRevision = 0;

	/** The modifiers of the running effects resolved to their needs, in effect and modifier order, and their key. */
	FPellmoorNeedsEffectKey ModifierPlanKey;
	TArray<FPellmoorNeedsModifierTarget> ModifierPlan;

	/** What the condition effects were last brought in line with. */
	FPellmoorNeedsConditionKey ConditionKey;

	/** Index of the first running effect with that id, of any kind; INDEX_NONE when there is none. */
	int32 FindActiveEffectIndex(FName EffectId) const;

	/**
	 * Adds or re-adds Definition's effect by its stacking rule, or as a condition-held entry; queues EffectAdded and
	 * does not flush. False when dead, status effects are off, the duration is not finite, or the rule refuses.
	 */
	bool AddStatusEffectInternal(const FPellmoorNeedsStatusEffect& Definition, float Duration, int32 Stacks, bool bFromCondition);

	/** Removes one running effect, keeping the order of the rest; queues EffectRemoved and does not flush. */
	void RemoveEffectAt(int32 Index);

	/** Raises EffectsRevision and, on the authority, publishes the clock the expiry times are on. */
	void MarkEffectsDirty();

	/** Records an effect id that has no definition, once. */
	void WarnMissingEffect(FName EffectId);

	/** Adds the per-minute modifiers of the running effects, per stack, to the runtime entries of their needs. */
	void GatherEffectModifiers();

	/** Holds the effects that empty and full needs, exhaustion and the temperature sample call for; drops the rest. */
	void UpdateConditionEffects();

	/** Removes the timed effects whose time is up, last to first. */
	void ExpireEffects();

	/** Factor multiplied by the movement-speed factor of every running effect that has a definition. */
	float ApplyEffectSpeedFactors(float Factor) const;

	/** Raises EffectDefinitionsRevision when the arrays the effect definitions are found in moved or changed length. */
	void NoteEffectDefinitions();

	/** What the running effects and their definitions are now, for the caches derived from them; asked several times a
	 *  step, so built where it is compared. */
	FPellmoorNeedsEffectKey MakeEffectKey() const
	{
		return {EffectsRevision, ActiveEffects.Num(), NeedsRevision, NeedList.Num(), EffectDefinitionsRevision, ActiveFeatures.bStatusEffects};
	}

	/** Resolves the running effects' modifiers into ModifierPlan. */
	void PlanEffectModifiers();

	// Items: a map of need names ("Warmth" for the first temperature need), "Effect." and "Cure." keys to amounts.

public:
	/** Refused only while dead, or when every active standard need the item feeds is within 0.01 of its maximum. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|Items")
	bool CanConsumeItem(FName ItemId, const TMap<FName, float>& Effects) const;

	/** Applies the pairs in map order, then raises OnItemConsumed when anything changed; returns whether it did. */
	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|Items")
	bool ApplyItemEffects(FName ItemId, const TMap<FName, float>& Effects);

	/** Items may be consumed although they would change nothing. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pellmoor Needs|Items")
	bool bAllowConsumingWhenFull = false;

	UPROPERTY(BlueprintAssignable, Category = "Pellmoor Needs|Events")
	FPellmoorNeedsItemConsumedSignature OnItemConsumed;

private:
	/** One "Effect." pair: one stack for Duration seconds (0 or less: the definition's duration). */
	bool AddItemEffect(FName EffectId, float Duration);

	/** One "Cure." pair: removes the first running effect of that id, of any kind. */
	bool CureItemEffect(FName EffectId);

	/** One need pair; true when the need's value moved. */
	bool ApplyItemAmount(FName Key, float Amount);

	// Stamina, sprinting, jumping, exhaustion and movement speed. The component never blocks a move itself: owners
	// ask first.

public:
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|Stamina")
	bool IsSprinting() const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|Stamina")
	bool CanSprint() const;

	/** Whether the stamina can pay for a jump. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|Stamina")
	bool CanJump() const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|Stamina")
	bool IsExhausted() const;

	/** The factor the needs and effects put on the owner's walking speeds. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|Stamina")
	float GetMovementSpeedMultiplier() const;

	/** Spends Amount when the stamina can pay it; true also when nothing had to be spent. */
	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|Stamina")
	bool ConsumeStamina(float Amount);

	/** Records the owner's sprint request; the owning client also sends it to the server. */
	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|Stamina")
	void SetSprinting(bool bSprinting);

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

	UPROPERTY(BlueprintAssignable, Category = "Pellmoor Needs|Events")
	FPellmoorNeedsExhaustedSignature OnExhaustedChanged;

protected:
	/** The owning client's sprint request, taken as sent; it never hides a sprint the server sees (ComputeSprinting). */
	UFUNCTION(Server, Reliable)
	void ServerSetSprinting(bool bSprinting);

	/** Bound to the owner character's movement-mode changes: a jump off the ground costs stamina. */
	UFUNCTION()
	void HandleMovementModeChanged(ACharacter* Character, EMovementMode PrevMovementMode, uint8 PreviousCustomMode);

private:
	/** Movement component whose speeds are scaled. */
	TWeakObjectPtr<UCharacterMovementComponent> BoundMovementComponent;

	/** Speeds of the bound movement component before scaling, and as last written (-1 for none). */
	float UnscaledWalkSpeed = 0.f;
	float UnscaledCrouchSpeed = 0.f;
	float AppliedWalkSpeed = -1.f;
	float AppliedCrouchSpeed = -1.f;

	/** First walking speed seen on a newly bound movement component; 0 until captured. */
	float BaseWalkSpeed = 0.f;

	bool bSprintRequested = false;

	/** Exhausted state last reported by an event. */
	bool bLastExhausted = false;

	/** The movement-speed factor as last computed, and its key. */
	FPellmoorNeedsSpeedKey SpeedKey;
	float CachedSpeedMultiplier = 1.f;

	/** The owner when it is a pawn, else the pawn of the owning controller; may be null. */
	APawn* GetOwnerPawn() const;

	/** GetOwnerPawn as a character; may be null. */
	ACharacter* GetOwnerCharacter() const;

	UCharacterMovementComponent* GetCharacterMovementOfOwner() const;

	/**
	 * Whether the owner sprints now, by the request, the detection mode and the ground speed. On the server, a pawn a
	 * remote player drives also counts as sprinting in Manual detection when it moves clearly faster than walking.
	 * StaminaIndex is the active stamina need, INDEX_NONE when there is none (then nobody sprints).
	 */
	bool ComputeSprinting(int32 StaminaIndex) const;

	/** While the owner sprints, the stamina need at StaminaIndex drains by SprintStaminaPerSecond. */
	void AddSprintDrain(int32 StaminaIndex);

	/** Spends from the stamina need at Index without a sufficiency test, sends it and flushes. */
	void SpendStamina(int32 Index, float Amount);

	/** JumpStaminaCost, or 0 when it is not a positive finite number. */
	float GetJumpStaminaCost() const;

	/** Enters or leaves exhaustion from the stamina need at StaminaIndex (INDEX_NONE when there is none). */
	void UpdateExhaustion(int32 StaminaIndex);

	void EndExhaustion();

	/** Product of the movement-speed factors in force, never below 0; 1 while dead. */
	float ComputeSpeedMultiplier();

	/** Scales the owner character's walking speeds by NetSpeedMultiplier, adopting speeds others set meanwhile. */
	void ApplyMovementSpeed();

	/** Puts back the unscaled speeds that nobody else changed since, and forgets the movement component. */
	void RestoreMovementSpeed();

	// Damage, death and revival. Mutators run on the authority only.

public:
	/** Removes health, scaled by DamageMultiplier; returns the health actually removed. */
	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|Damage")
	float ApplyDamage(float Damage, AActor* DamageCauser);

	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|Damage")
	void Kill(AActor* Killer);

	/** Returns the health actually added; a switched-off health need is healed too. */
	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|Damage")
	float Heal(float Amount);

	/** Health to HealthPercent (0.01..1) of its range, optionally every other need to its start value. */
	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|Damage")
	void Revive(float HealthPercent, bool bResetOtherNeeds);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|Damage")
	bool IsDead() const;

	/** Turn the owner's engine damage into health damage. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pellmoor Needs|Damage")
	bool bTakeEngineDamage = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pellmoor Needs|Damage")
	float DamageMultiplier = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pellmoor Needs|Damage")
	bool bClearStatusEffectsOnDeath = true;

	UPROPERTY(BlueprintAssignable, Category = "Pellmoor Needs|Events")
	FPellmoorNeedsDeathSignature OnDeath;

	UPROPERTY(BlueprintAssignable, Category = "Pellmoor Needs|Events")
	FPellmoorNeedsRevivedSignature OnRevived;

	UPROPERTY(BlueprintAssignable, Category = "Pellmoor Needs|Events")
	FPellmoorNeedsDamagedSignature OnDamaged;

protected:
	/** Bound to the owner's engine damage. */
	UFUNCTION()
	void HandleTakeAnyDamage(AActor* DamagedActor, float Damage, const UDamageType* DamageType, AController* InstigatedBy, AActor* DamageCauser);

private:
	/** Killer handed to death while damage changes health. */
	TWeakObjectPtr<AActor> PendingKiller;

	/** Dead state last reported by an event. */
	bool bLastDead = false;

	/** Damage from any source: the causer goes to OnDamaged, the killer to the death. Returns the health removed. */
	float ApplyDamageInternal(float Damage, AActor* Causer, AActor* Killer);

	/** The health value a revival gives, widening a range too narrow to hold any living value. */
	float RevivedHealth(int32 HealthIndex, float Percent);

	bool IsHealthAtMinimum(int32 Index) const;

	/** On the authority, a living component whose active health need sits at its minimum dies. */
	void KillIfHealthAtMinimum();

	/** Enters the dead state once per life. */
	void HandleDeath(AActor* Killer);

	// Temperature: the environment that temperature needs move towards

public:
	/** Degrees added to every environment-temperature sample; the next step samples again. */
	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|Temperature")
	void SetTemperatureOffset(float NewOffset);

	/** The environment temperature as the server last published it. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|Temperature")
	float GetEnvironmentTemperature() const;

	/** Degrees added to every environment-temperature sample. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pellmoor Needs|Temperature")
	float TemperatureOffset = 0.f;

private:
	/** Status-effect ids reported by the last temperature sample. */
	TArray<FName> TemperatureEffects;

	/** Seconds since the last temperature sample; starting high makes the first step sample at once. */
	float TemperatureTimer = 1000.f;

	/** Environment temperature that temperature needs move towards. */
	float LocalEnvironmentTemperature = 20.f;

	/** Raised whenever TemperatureEffects is sampled afresh. */
	int32 TemperatureEffectsRevision = 0;

	/** The environment starts at the first temperature need's value, or the project's ambient temperature. */
	void SeedEnvironmentTemperature(const UPellmoorNeedsSettings& Settings, bool bAuthority);

	void SampleEnvironmentTemperature(float DeltaTime);

	/**
	 * The world's temperature at the owner pawn (or the owner), its status effects added to TemperatureEffects;
	 * the project's ambient temperature in worlds without a temperature subsystem.
	 */
	float SampleWorldTemperature();

	/** The next value of a temperature need at Value: drifts towards the environment by at most its adaptation rate, then shifts. */
	float StepTemperatureNeed(float Value, const FPellmoorNeedsRuntimeState& State, float Minutes) const;

	// Sleep

public:
	/**
	 * Trades hours for rest on the authority: heals, fills stamina, spends hunger and thirst, ends the exhausted effect,
	 * moves the world's hour and tells the sleeper's own machine. Hours are capped at a week; hours that are not a
	 * positive number refuse with an empty reason, a refusal by CanSleep or a death during the sleep with its reason.
	 */
	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|Sleep")
	bool Sleep(float Hours, FText& FailReason);

	/** Whether sleep is possible by the state this machine holds; otherwise Reason tells the player why not. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|Sleep")
	bool CanSleep(FText& Reason) const;

	/** The hours a sleep of that length lasts: at most a week; 0 when it is not a positive finite number. */
	static float GetSleepableHours(float Hours);

	/** Completed sleeps as this machine saw them; the HUD shows its sleep overlay when the count changes. */
	int32 GetSleepCount() const { return SleepCount; }

	float GetLastSleepHours() const { return LastSleepHours; }

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pellmoor Needs|Sleep")
	float SleepHealthPerHour = 8.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pellmoor Needs|Sleep")
	float SleepHungerPerHour = 3.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pellmoor Needs|Sleep")
	float SleepThirstPerHour = 4.f;

	/** Hunger and thirst values below which sleep is refused. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pellmoor Needs|Sleep")
	float MinNeedToSleep = 15.f;

	/** Raised directly by sleeping, on the server and on the owning client. */
	UPROPERTY(BlueprintAssignable, Category = "Pellmoor Needs|Events")
	FPellmoorNeedsSleptSignature OnSlept;

private:
	/** The owning player's machine counts the sleep too and moves its own clock; the needs arrive by replication. */
	UFUNCTION(Client, Reliable)
	void ClientSlept(float Hours);

	float LastSleepHours = 0.f;
	int32 SleepCount = 0;

	/** OnSlept broadcasts running, one inside the other. */
	int32 SleptBroadcastDepth = 0;

	/** Heals, fills stamina, spends hunger and thirst and ends the exhausted effect; false when the sleeper died meanwhile. */
	bool RestFor(float Hours);

	/** Moves this world's clock, counts the sleep on this machine and raises OnSlept. */
	void RecordSleep(float Hours);

	/** A player controller on another machine owns the component, through its pawn or as its owner. */
	bool HasRemoteOwningPlayer() const;

	// Events: the queue that every state change goes through

private:
	/** The event queue, and the buffer a flush swaps it with. */
	TArray<FPellmoorNeedsPendingEvent> PendingEvents;
	TArray<FPellmoorNeedsPendingEvent> DispatchEvents;

	bool bFlushingEvents = false;

	/** Appends one record to the event queue; never dispatches. */
	void QueueEvent(EPellmoorNeedsEventKind Kind, FName Name = NAME_None, float A = 0.f, float B = 0.f, UObject* Object = nullptr);

	/** Dispatches the queue to the events, in passes, unless a flush is already running. */
	void FlushEvents();

	void DispatchEvent(const FPellmoorNeedsPendingEvent& Event);

	// Replication. Sends of the replicated values happen on a networked authority only; unforced, a value waits until
	// it moved enough.

public:
	virtual void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

protected:
	// Notify handlers: they rebuild the state on receiving machines and raise the server's events there.

	/** The owner's need list arrived; values come from NetValues, needs it held before keep their events. */
	UFUNCTION()
	void OnRep_NeedList();

	UFUNCTION()
	void OnRep_NetValues();

	UFUNCTION()
	void OnRep_ActiveEffects();

	/** Other machines' health follows the server's public copy. */
	UFUNCTION()
	void OnRep_PublicHealth();

	UFUNCTION()
	void OnRep_Dead();

	UFUNCTION()
	void OnRep_Exhausted();

	UFUNCTION()
	void OnRep_NetClock();

private:
	UFUNCTION()
	void OnRep_Features();

	// The replicated properties, declared in exactly the order GetLifetimeReplicatedProps registers them. The engine
	// calls the notify handlers of one update in declaration order, and the features event must come after every
	// other event of that update: keep ActiveFeatures last.

	/** The needs that exist on this component, each with its current value and switched-off mark. */
	UPROPERTY(Transient, ReplicatedUsing = OnRep_NeedList)
	TArray<FPellmoorNeedsDefinition> NeedList;

	UPROPERTY(Transient, ReplicatedUsing = OnRep_NetValues)
	TArray<FPellmoorNeedsNetValue> NetValues;

	/** Running status effects, in the order they were added. */
	UPROPERTY(Transient, ReplicatedUsing = OnRep_ActiveEffects)
	TArray<FPellmoorNeedsActiveEffect> ActiveEffects;

	/** Status-effect definitions added at run time. */
	UPROPERTY(Transient, Replicated)
	TArray<FPellmoorNeedsStatusEffect> CustomEffects;

	/** Health as other players see it. */
	UPROPERTY(Transient, ReplicatedUsing = OnRep_PublicHealth)
	float PublicHealth = 0.f;

	UPROPERTY(Transient, ReplicatedUsing = OnRep_PublicHealth)
	float PublicMaxHealth = 0.f;

	UPROPERTY(Transient, ReplicatedUsing = OnRep_Dead)
	bool bDead = false;

	UPROPERTY(Transient, Replicated)
	AActor* LastKiller = nullptr;

	UPROPERTY(Transient, ReplicatedUsing = OnRep_Exhausted)
	bool bExhausted = false;

	/** Movement-speed factor computed by the server tick. */
	UPROPERTY(Transient, Replicated)
	float NetSpeedMultiplier = 1.f;

	UPROPERTY(Transient, Replicated)
	float NetEnvironmentTemperature = 20.f;

	/** The server clock as last published. */
	UPROPERTY(Transient, ReplicatedUsing = OnRep_NetClock)
	float NetClock = 0.f;

	UPROPERTY(ReplicatedUsing = OnRep_Features)
	FPellmoorNeedsFeatures ActiveFeatures;

	/** The active effects as last received, for the receiving side's difference. */
	TArray<FPellmoorNeedsActiveEffect> EffectSnapshot;

	/**
	 * Names and values of NeedList as the receiving side's handlers last left it, in list order (RuntimeStates
	 * still matches it when the next list arrives): what a received list is compared with.
	 */
	TArray<FPellmoorNeedsNetValue> NeedValueSnapshot;

	/** The first need of each name, as of the list revision and length it was made for. */
	TMap<FName, int32> NeedIndexByName;
	int32 NeedIndexByNameRevision = -1;
	int32 NeedIndexByNameCount = -1;

	/** Seconds since the last forced send of the replicated values. */
	float NetTimer = 0.f;

	/** Seconds since Clock was last copied to NetClock. */
	float ClockTimer = 0.f;

	bool CanSendNetValues() const;

	/** Refreshes the replicated value of the need at NeedIndex; a NetValues out of step with the list is rebuilt. */
	void UpdateNetValue(int32 NeedIndex, bool bForce);

	/** Refreshes every replicated value and makes NetValues as long as the need list. */
	void UpdateAllNetValues(bool bForce);

	/** Refreshes PublicHealth and PublicMaxHealth from the health need. */
	void UpdatePublicHealth(bool bForce);

	/** The tick's sends: every replicated value and the public health, asking once whether values may be sent. */
	void SendTickValues(bool bForce);

	/** UpdateAllNetValues and UpdatePublicHealth once the caller knows that values may be sent. */
	void SendAllNetValues(bool bForce);
	void SendPublicHealth(bool bForce);

	/** How every mutating operation ends: all values and the public health sent forced, then one flush. */
	void SendForcedAndFlush();

	/** The need's value as a received update implies, or its own when NetValues (indexed by name) has no entry of that name. */
	float ReceivedNeedValue(const FPellmoorNeedsDefinition& Need, const TMap<FName, int32>& ReceivedIndex) const;

	/** Records the list's names and values as the receiving side now holds them. */
	void TakeNeedValueSnapshot();

	// Save data and save slots. Saving works on any machine; loading runs on the authority only.

public:
	/** The record of this component: need values and maxima, timed and permanent effects, custom effects, death, offset. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|Save")
	FPellmoorNeedsSaveData GetSaveData() const;

	/** Writes GetSaveData to the slot; false for an unsafe slot name or when the engine does not write it. */
	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|Save")
	bool SaveToSlot(const FString& SlotName, int32 UserIndex);

	/** Applies the record in the slot; false for an unsafe name, a missing or damaged slot, or another save class. */
	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|Save")
	bool LoadFromSlot(const FString& SlotName, int32 UserIndex);

	/**
	 * Applies a record: revival or death, custom effects, offset, need maxima and values, the timed and permanent
	 * effects. Values that are not finite and effects that could never end are refused; stacks are kept to the cap.
	 */
	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|Save")
	bool LoadSaveData(const FPellmoorNeedsSaveData& Data);

private:
	/** Maxima, then values, of the needs the record names; a dead component keeps its health value. */
	void ApplySavedNeeds(const TArray<FPellmoorNeedsSaveEntry>& SavedNeeds);

	/** Drops the running effects no condition holds, then re-adds the saved ones. */
	void ApplySavedEffects(const TArray<FPellmoorNeedsEffectSaveEntry>& SavedEffects);

	/** Re-adds one saved effect in place of any running one of its id, unless it is refused. */
	void ApplySavedEffect(const FPellmoorNeedsEffectSaveEntry& Saved);

	// HUD

public:
	/** Create the HUD for the local player. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Pellmoor Needs|HUD")
	bool bCreateHUD = true;

	/** HUD widget class; first choice, before the project settings' class and the default needs widget. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Pellmoor Needs|HUD")
	TSubclassOf<UUserWidget> HUDWidgetClass;

	/** Z-order of the HUD on the player's screen. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Pellmoor Needs|HUD")
	int32 HUDZOrder = 5;

	/** The local player controller of the owner (the owner itself or its pawn's controller); null otherwise. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|HUD")
	APlayerController* GetLocalPlayerController() const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|HUD")
	UUserWidget* GetHUDWidget() const { return HUDWidget; }

	/** Changes whenever the need list itself changes; the HUD rebuilds its bars when it differs from the one it saw. */
	int32 GetNeedsRevision() const { return NeedsRevision; }

	/** Shows (SelfHitTestInvisible) or collapses the HUD; a HUD made later takes the last value. */
	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|HUD")
	void SetHUDVisible(bool bVisible);

	/** Replaces the HUD at once with one of NewClass; null means the settings' class, else the default widget. */
	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|HUD")
	void SetHUDWidgetClass(TSubclassOf<UUserWidget> NewClass);

private:
	/** Creates, keeps on screen or removes the local player's HUD; every tick on every machine. */
	void UpdateHUD();

	/** Creates the HUD for PlayerController when allowed and none exists, hands it this component and shows it. */
	void CreateHUD(APlayerController* PlayerController);

	/** Takes the HUD off the screen and lets it go. */
	void RemoveHUD();

	/** The first usable class of the component's, the settings' and the default one. */
	UClass* ChooseHUDClass() const;

	UPROPERTY(Transient)
	UUserWidget* HUDWidget = nullptr;

	/** Local player for whom the HUD was made. */
	TWeakObjectPtr<APlayerController> HUDPlayerController;

	/** Set at BeginPlay on a dedicated server, which has no local player and stays a dedicated server through play. */
	bool bOnDedicatedServer = false;

	bool bHUDVisible = true;
};
