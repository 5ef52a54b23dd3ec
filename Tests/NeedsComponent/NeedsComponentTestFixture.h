#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "CoreMinimal.h"
#include "GameFramework/Pawn.h"
#include "HostTesting/HostBroadcastRecorder.h"
#include "HostTesting/HostTestWorld.h"
#include "NeedsComponentTestAccess.h"
#include "PellmoorNeedsComponent.h"
#include "PellmoorNeedsSettings.h"

using FAccess = FPellmoorNeedsComponentTestAccess;

/** One broadcast of one of the component's events, with the component's clock at that moment. */
struct FNeedsEvent
{
	FName Event;
	FName Name;
	TArray<float> Numbers;
	UObject* Object = nullptr;
	float Clock = 0.f;
};

/** Records every event of one needs component, across all thirteen events, in the order they are broadcast. */
class FNeedsEventLog
{
public:
	explicit FNeedsEventLog(UPellmoorNeedsComponent& InNeeds);
	~FNeedsEventLog();
	FNeedsEventLog(const FNeedsEventLog&) = delete;
	FNeedsEventLog& operator=(const FNeedsEventLog&) = delete;

	/** Runs inside each broadcast, after the event is recorded. */
	TFunction<void(const FNeedsEvent&)> OnEvent;

	const TArray<FNeedsEvent>& Events() const { return Recorded; }
	int32 Count(const char* Event) const;
	/** Every broadcast of that event, in order. */
	TArray<FNeedsEvent> Of(const char* Event) const;
	/** The first event of that kind about that name, or null. */
	const FNeedsEvent* Find(const char* Event, const char* Name) const;
	/** The clock at the first event of that kind about that name; NaN when there is none. */
	float ClockOf(const char* Event, const char* Name) const;
	/** "Event" or "Event:Name" per broadcast, for order comparisons. */
	std::vector<std::string> Labels() const;
	void Reset() { Recorded.Reset(); }

private:
	UHostBroadcastRecorder* MakeRecorder(const char* Event);

	UPellmoorNeedsComponent& Needs;
	TArray<UHostBroadcastRecorder*> Recorders;
	TArray<FNeedsEvent> Recorded;
};

/** Restores the project settings that a test changes. */
class FSettingsRestorer
{
public:
	FSettingsRestorer();
	~FSettingsRestorer();

	static UPellmoorNeedsSettings& Mutable();

private:
	TSoftObjectPtr<UPellmoorNeedsPreset> FeaturePreset;
	FPellmoorNeedsFeatures Features;
	TArray<FPellmoorNeedsDefinition> DefaultNeeds;
	float AmbientTemperature = 0.f;
	bool bUseDayNightCycle = false;
	float DayLengthMinutes = 0.f;
	float StartTimeOfDay = 0.f;
	float NightTemperatureDrop = 0.f;
	TSoftObjectPtr<UCurveFloat> DayNightCurve;
};

/** A need with the record's defaults and the given name, range and start value. */
FPellmoorNeedsDefinition MakeNeed(const char* Name, float Min = 0.f, float Max = 100.f, float Start = 100.f);

/** The built-in default need of that name, as the settings hold it. */
FPellmoorNeedsDefinition DefaultNeed(const char* Name);

/** The built-in Health, Stamina, Hunger and Thirst without decay or regeneration. */
TArray<FPellmoorNeedsDefinition> StillDefaultNeeds();

const FPellmoorNeedsDefinition* FindNeed(const UPellmoorNeedsComponent& Needs, const char* Name);
float NeedValue(const UPellmoorNeedsComponent& Needs, const char* Name);
std::vector<std::string> NeedNames(const UPellmoorNeedsComponent& Needs);

/**
 * Base fixture: the settings are restored after each test; components made here are kept from garbage collection
 * until the test ends.
 */
class FNeedsComponentTest : public ::testing::Test
{
protected:
	void TearDown() override;

	/** A component without an owner: authority for the build and the guard, but its tick never simulates. */
	UPellmoorNeedsComponent* MakeOwnerless();

	/** An ownerless component (authority) with the default needs, configured before its need list is built. */
	UPellmoorNeedsComponent* Build(TFunctionRef<void(UPellmoorNeedsComponent&)> Configure);
	UPellmoorNeedsComponent* Build();

	/** An ownerless component (authority) built with only these needs. */
	UPellmoorNeedsComponent* BuildOnly(std::initializer_list<FPellmoorNeedsDefinition> OwnNeeds);

	/** Configure runs before the component is registered, so before its InitializeComponent and BeginPlay. */
	UPellmoorNeedsComponent* AddToActor(AActor* Owner, TFunctionRef<void(UPellmoorNeedsComponent&)> Configure);
	UPellmoorNeedsComponent* AddToActor(AActor* Owner);

	/** A standalone game world with one pawn that carries a component, configured before it initialises. */
	UPellmoorNeedsComponent* SpawnPawnWithNeeds(TFunctionRef<void(UPellmoorNeedsComponent&)> Configure);
	UPellmoorNeedsComponent* SpawnPawnWithNeeds();

	FHostTestWorld& GetWorld();

	FSettingsRestorer Settings;

private:
	std::unique_ptr<FHostTestWorld> World;
	TArray<UPellmoorNeedsComponent*> Rooted;
};
