#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "GameFramework/Actor.h"
#include "GameFramework/GameModeBase.h"
#include "Subsystems/GameInstanceSubsystem.h"
#include "Subsystems/WorldSubsystem.h"
#include "FrameworkProbes.generated.h"

// The events the probes below saw, in order, as "<Who>:<Event>" texts.
FRAMEWORKTESTTYPES_API TArray<FString>& FrameworkEventLog();

// A component that writes each engine callback it receives to the event log.
UCLASS()
class FRAMEWORKTESTTYPES_API UFrameworkProbeComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UFrameworkProbeComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	virtual void OnRegister() override;
	virtual void OnUnregister() override;
	virtual void InitializeComponent() override;
	virtual void UninitializeComponent() override;
	virtual void BeginPlay() override;
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	// Written into the log in place of the object name.
	FString Label;
	float LastDeltaTime = 0.f;
	ELevelTick LastTickType = LEVELTICK_All;

private:
	void Log(const FString& Event) const;
};

// An actor with a probe component; it logs its own BeginPlay, Tick and EndPlay too.
UCLASS()
class FRAMEWORKTESTTYPES_API AFrameworkProbeActor : public AActor
{
	GENERATED_BODY()

public:
	AFrameworkProbeActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	UFrameworkProbeComponent* Probe = nullptr;

	virtual void Tick(float DeltaSeconds) override;
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	FString Label;

protected:
	virtual void BeginPlay() override;

private:
	void Log(const FString& Event) const;
};

// A world subsystem for game and play-in-editor worlds that logs its lifetime and what the world held then.
UCLASS()
class FRAMEWORKTESTTYPES_API UFrameworkProbeWorldSubsystem : public UWorldSubsystem
{
	GENERATED_BODY()

public:
	UFrameworkProbeWorldSubsystem(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	virtual void Initialize(FSubsystemCollectionBase& Collection) override;
	virtual void Deinitialize() override;

protected:
	virtual bool DoesSupportWorldType(EWorldType::Type WorldType) const override;
};

// A game instance subsystem that logs its lifetime.
UCLASS()
class FRAMEWORKTESTTYPES_API UFrameworkProbeGameInstanceSubsystem : public UGameInstanceSubsystem
{
	GENERATED_BODY()

public:
	UFrameworkProbeGameInstanceSubsystem(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	virtual void Initialize(FSubsystemCollectionBase& Collection) override;
	virtual void Deinitialize() override;
};

// An object that timers call back into.
UCLASS()
class FRAMEWORKTESTTYPES_API UFrameworkTimerTarget : public UObject
{
	GENERATED_BODY()

public:
	UFrameworkTimerTarget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void Fire();

	int32 Calls = 0;
};

// A game mode whose players get a character.
UCLASS()
class FRAMEWORKTESTTYPES_API AFrameworkCharacterGameMode : public AGameModeBase
{
	GENERATED_BODY()

public:
	AFrameworkCharacterGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
