#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Templates/SubclassOf.h"
#include "Engine/EngineTypes.h"
#include "Engine/EngineBaseTypes.h"
#include "CollisionQueryParams.h"
#include "GameFramework/Actor.h"
#include "Subsystems/SubsystemCollection.h"
#include "Subsystems/WorldSubsystem.h"
#include "World.generated.h"

class AActor;
class APawn;
class AController;
class APlayerController;
class AGameModeBase;
class AWorldSettings;
class UGameInstance;
class UGameViewportClient;
class UNetDriver;
class UPlayer;
class UPrimitiveComponent;
class FTimerManager;
class FHostOverlapUpdate;
class FHostTickScheduler;

// Optional settings of one SpawnActor call.
struct ENGINE_API FActorSpawnParameters
{
	FName Name;
	AActor* Template = nullptr;
	AActor* Owner = nullptr;
	APawn* Instigator = nullptr;
	ESpawnActorCollisionHandlingMethod SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::Undefined;
	bool bNoFail = false;
	// The caller finishes the spawn with AActor::FinishSpawning.
	bool bDeferConstruction = false;
	// The actor is a copy of a remote authority's actor; the network layer sets this.
	bool bRemoteOwned = false;
};

// A world: its actors, their frame, game time, timers and subsystems. The host keeps one level's actors directly in
// the world.
UCLASS()
class ENGINE_API UWorld final : public UObject
{
	GENERATED_BODY()

public:
	UWorld(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
	virtual ~UWorld() override;

	EWorldType::Type WorldType = EWorldType::None;

	// Creates and initialises a world; its map name is WorldName. The world is rooted until DestroyWorld.
	static UWorld* CreateWorld(const EWorldType::Type InWorldType, bool bInformEngineOfWorld, FName WorldName = NAME_None, bool bAddToRoot = true);
	// Creates the world settings, the timer manager and the world subsystems.
	void InitWorld();
	// Ends play for every actor, deinitialises the subsystems and releases the actors.
	void DestroyWorld(bool bInformEngineOfWorld, UWorld* NewWorld = nullptr);
	bool IsInitialized() const { return bIsWorldInitialized; }
	bool IsTearingDown() const { return bIsTearingDown; }

	// Initialises the components of the actors already in the world.
	void InitializeActorsForPlay();
	bool AreActorsInitialized() const { return bActorsInitialized; }
	// Begins play: through the game mode when there is one, else directly.
	void BeginPlay();
	bool HasBegunPlay() const { return bBegunPlay; }
	void SetBegunPlay(bool bHasBegunPlay) { bBegunPlay = bHasBegunPlay; }

	// One frame: tick groups in order (with the overlap pass after the physics groups), then timers, then this
	// world's tickable objects.
	void Tick(ELevelTick TickType, float DeltaSeconds);

	AActor* SpawnActor(UClass* Class, const FVector* Location = nullptr, const FRotator* Rotation = nullptr, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());
	AActor* SpawnActor(UClass* Class, const FTransform* Transform, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());
	AActor* SpawnActor(UClass* Class, const FTransform& Transform, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters()) { return SpawnActor(Class, &Transform, SpawnParameters); }

	template <class T>
	T* SpawnActor(const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return Cast<T>(SpawnActor(T::StaticClass(), nullptr, nullptr, SpawnParameters));
	}
	template <class T>
	T* SpawnActor(const FVector& Location, const FRotator& Rotation, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return Cast<T>(SpawnActor(T::StaticClass(), &Location, &Rotation, SpawnParameters));
	}
	template <class T>
	T* SpawnActor(UClass* Class, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return Cast<T>(SpawnActor(Class, nullptr, nullptr, SpawnParameters));
	}
	template <class T>
	T* SpawnActor(UClass* Class, const FVector& Location, const FRotator& Rotation, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return Cast<T>(SpawnActor(Class, &Location, &Rotation, SpawnParameters));
	}
	template <class T>
	T* SpawnActor(UClass* Class, const FTransform& Transform, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return Cast<T>(SpawnActor(Class, &Transform, SpawnParameters));
	}
	template <class T>
	T* SpawnActorDeferred(UClass* Class, const FTransform& Transform, AActor* Owner = nullptr, APawn* Instigator = nullptr, ESpawnActorCollisionHandlingMethod CollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::Undefined)
	{
		FActorSpawnParameters Parameters;
		Parameters.Owner = Owner;
		Parameters.Instigator = Instigator;
		Parameters.SpawnCollisionHandlingOverride = CollisionHandlingOverride;
		Parameters.bDeferConstruction = true;
		return Cast<T>(SpawnActor(Class, &Transform, Parameters));
	}

	// Ends play for the actor (EndPlay with Destroyed), unregisters it and marks it pending kill.
	bool DestroyActor(AActor* Actor, bool bNetForce = false, bool bShouldModifyLevel = true);

	// The actors in spawn order; destroyed actors are gone from it.
	const TArray<AActor*>& GetActors() const { return Actors; }

	// Game time: scaled by time dilation and frozen while paused.
	float GetTimeSeconds() const { return TimeSeconds; }
	float GetUnpausedTimeSeconds() const { return UnpausedTimeSeconds; }
	float GetRealTimeSeconds() const { return RealTimeSeconds; }
	float GetDeltaSeconds() const { return DeltaTimeSeconds; }
	float TimeSince(float Time) const { return GetTimeSeconds() - Time; }
	bool IsPaused() const;

	// The map name this world was created with, as the engine reports it (play-in-editor prefix included).
	FString GetMapName() const { return MapName; }
	// Strips a play-in-editor prefix "UEDPIE_<n>_" from a map or package name.
	static FString RemovePIEPrefix(const FString& Source, int32* OutPIEInstanceID = nullptr);
	bool IsGameWorld() const;
	bool IsEditorWorld() const;
	bool IsPlayInEditor() const { return WorldType == EWorldType::PIE; }
	bool UsesGameHiddenFlags() const { return IsGameWorld(); }

	ENetMode GetNetMode() const { return NetMode; }
	bool IsNetMode(ENetMode Mode) const { return NetMode == Mode; }
	// The host's network layer sets the mode of each world.
	void SetHostNetMode(ENetMode InNetMode) { NetMode = InNetMode; }

	// Reads arriving packets before the frame's ticks and sends replicated state after them.
	UNetDriver* GetNetDriver() const { return NetDriver; }
	void SetNetDriver(UNetDriver* NewDriver) { NetDriver = NewDriver; }

	UGameInstance* GetGameInstance() const { return OwningGameInstance; }
	template <class T>
	T* GetGameInstance() const
	{
		return Cast<T>(OwningGameInstance);
	}
	void SetGameInstance(UGameInstance* NewGI);

	// The viewport of the game instance's screen; null without a game instance or local player.
	UGameViewportClient* GetGameViewport() const;

	AGameModeBase* GetAuthGameMode() const { return AuthorityGameMode; }
	template <class T>
	T* GetAuthGameMode() const
	{
		return Cast<T>(AuthorityGameMode);
	}
	// Spawns the game mode of this world on the authority; false on clients or when one exists.
	bool SetGameMode(TSubclassOf<AGameModeBase> GameModeClass);

	// Logs a player in through the game mode: spawns its controller and, through the game mode, its pawn.
	APlayerController* SpawnPlayActor(UPlayer* NewPlayer, ENetRole RemoteRole, FString& Error);
	APlayerController* GetFirstPlayerController() const;
	template <class T>
	T* GetFirstPlayerController() const
	{
		return Cast<T>(GetFirstPlayerController());
	}
	int32 GetNumPlayerControllers() const { return PlayerControllers.Num(); }
	// The player controllers in the order they were added.
	TArray<APlayerController*> GetPlayerControllers() const;
	void AddController(AController* Controller);
	// A pawn that asks for a player: the controller of that player possesses it now when it exists, else when it
	// is given its player.
	void RegisterPawnForAutoPossess(APawn* Pawn);
	void RemoveController(AController* Controller);

	AWorldSettings* GetWorldSettings(bool bCheckStreamingPersistent = false, bool bChecked = true) const;
	float GetGravityZ() const;
	FTimerManager& GetTimerManager() const { return *TimerManager; }

	template <typename TSubsystemClass>
	TSubsystemClass* GetSubsystem() const
	{
		return SubsystemCollection.GetSubsystem<TSubsystemClass>(TSubsystemClass::StaticClass());
	}
	UWorldSubsystem* GetSubsystemBase(TSubclassOf<UWorldSubsystem> SubsystemClass) const
	{
		return SubsystemCollection.GetSubsystem<UWorldSubsystem>(SubsystemClass);
	}

	// The first blocking hit of the line against the shapes of registered primitive components.
	bool LineTraceSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End, ECollisionChannel TraceChannel, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam, const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;
	bool LineTraceTestByChannel(const FVector& Start, const FVector& End, ECollisionChannel TraceChannel, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam, const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;

	// The primitive components that take part in overlaps and traces, in actor and component order.
	void GetRegisteredPrimitives(TArray<UPrimitiveComponent*>& OutPrimitives) const;
	// Brings every component's overlaps up to date, raising begin and end events.
	void UpdateAllOverlaps();

	FHostTickScheduler& GetTickScheduler() const { return *TickScheduler; }
	virtual UWorld* GetWorld() const override { return const_cast<UWorld*>(this); }

private:
	void AdvanceTime(float RawDeltaSeconds, float DilatedDeltaSeconds);
	// Possesses the waiting pawn that asks for this controller's player index, if any.
	void PushPendingAutoPossess(APlayerController* PlayerController);

	UPROPERTY()
	TArray<AActor*> Actors;

	UPROPERTY()
	AWorldSettings* WorldSettings = nullptr;

	UPROPERTY()
	AGameModeBase* AuthorityGameMode = nullptr;

	UPROPERTY()
	UGameInstance* OwningGameInstance = nullptr;

	UPROPERTY()
	UNetDriver* NetDriver = nullptr;

	TArray<TWeakObjectPtr<AController>> Controllers;
	TArray<TWeakObjectPtr<APlayerController>> PlayerControllers;
	TArray<TWeakObjectPtr<APawn>> PendingAutoPossessPawns;
	FSubsystemCollection<UWorldSubsystem> SubsystemCollection;
	FTimerManager* TimerManager = nullptr;
	FHostTickScheduler* TickScheduler = nullptr;
	FHostOverlapUpdate* OverlapUpdate = nullptr;
	FString MapName;
	ENetMode NetMode = NM_Standalone;
	float TimeSeconds = 0.f;
	float UnpausedTimeSeconds = 0.f;
	float RealTimeSeconds = 0.f;
	float DeltaTimeSeconds = 0.f;
	bool bIsWorldInitialized = false;
	bool bActorsInitialized = false;
	bool bBegunPlay = false;
	bool bIsTearingDown = false;
	bool bInformedEngine = false;
};
