#pragma once

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtrTemplates.h"

class UObject;
class AActor;
class UActorComponent;
class FHostTickScheduler;

// Groups in which tick functions run, in frame order.
enum ETickingGroup
{
	TG_PrePhysics,
	TG_StartPhysics,
	TG_DuringPhysics,
	TG_EndPhysics,
	TG_PostPhysics,
	TG_PostUpdateWork,
	TG_LastDemotable,
	TG_NewlySpawned,
	TG_MAX,
};

// What kind of frame a world is running.
enum ELevelTick
{
	LEVELTICK_TimeOnly = 0,
	LEVELTICK_ViewportsOnly = 1,
	LEVELTICK_All = 2,
	LEVELTICK_PauseTick = 3,
};

// The network role of a world.
enum ENetMode
{
	NM_Standalone,
	NM_DedicatedServer,
	NM_ListenServer,
	NM_Client,
	NM_MAX,
};

// A function that a world calls once per frame in its tick group.
struct ENGINE_API FTickFunction
{
	ETickingGroup TickGroup = TG_PrePhysics;
	ETickingGroup EndTickGroup = TG_PrePhysics;
	bool bTickEvenWhenPaused = false;
	bool bCanEverTick = false;
	bool bStartWithTickEnabled = true;
	bool bAllowTickOnDedicatedServer = true;
	bool bHighPriority = false;
	bool bRunOnAnyThread = false;
	// Seconds between two ticks; 0 or less ticks every frame.
	float TickInterval = 0.f;

	FTickFunction() = default;
	FTickFunction(const FTickFunction&) = delete;
	FTickFunction& operator=(const FTickFunction&) = delete;
	virtual ~FTickFunction();

	// The host runs ticks on the game thread only, so the thread arguments of the engine are not passed.
	virtual void ExecuteTick(float DeltaTime, ELevelTick TickType) = 0;

	void SetTickFunctionEnable(bool bInEnabled);
	bool IsTickFunctionEnabled() const { return bTickEnabled; }
	bool IsTickFunctionRegistered() const { return Scheduler != nullptr; }
	void UpdateTickIntervalAndCoolDown(float NewTickInterval);

	// This function will not run in a frame before the target function has run in it.
	void AddPrerequisite(UObject* TargetObject, FTickFunction& TargetTickFunction);
	void RemovePrerequisite(UObject* TargetObject, FTickFunction& TargetTickFunction);

	// Host scheduling; registering applies bStartWithTickEnabled unless the enabled state was set explicitly before.
	void RegisterTickFunction(FHostTickScheduler* InScheduler);
	void UnRegisterTickFunction();

private:
	friend class FHostTickScheduler;

	struct FPrerequisite
	{
		TWeakObjectPtr<UObject> Object;
		FTickFunction* Function = nullptr;
	};

	TArray<FPrerequisite> Prerequisites;
	FHostTickScheduler* Scheduler = nullptr;
	bool bTickEnabled = true;
	bool bEnableStateExplicit = false;
	bool bHasTicked = false;
	float TimeSinceLastTick = 0.f;
	uint64 LastFrame = 0;
	uint64 VisitFrame = 0;
	// Where the scheduler keeps the function: the group list it is in, and its place in registration order.
	int32 ScheduledGroup = 0;
	uint64 RegistrationSerial = 0;
};

// The tick function of an actor: calls AActor::TickActor.
struct ENGINE_API FActorTickFunction : public FTickFunction
{
	AActor* Target = nullptr;

	virtual void ExecuteTick(float DeltaTime, ELevelTick TickType) override;
};

// The tick function of an actor component: calls UActorComponent::TickComponent.
struct ENGINE_API FActorComponentTickFunction : public FTickFunction
{
	UActorComponent* Target = nullptr;

	virtual void ExecuteTick(float DeltaTime, ELevelTick TickType) override;
};
