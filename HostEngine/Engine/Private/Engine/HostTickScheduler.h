#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"

class UWorld;

// Runs the registered tick functions of one world, group by group. Within a group, functions run in registration
// order, each after its prerequisites of the same group.
class FHostTickScheduler
{
public:
	explicit FHostTickScheduler(UWorld* InWorld) : World(InWorld) {}
	~FHostTickScheduler();
	FHostTickScheduler(const FHostTickScheduler&) = delete;
	FHostTickScheduler& operator=(const FHostTickScheduler&) = delete;

	void Add(FTickFunction* Function);
	void Remove(FTickFunction* Function);

	void StartFrame(float InDeltaSeconds, ELevelTick InTickType, bool bInPaused);
	void RunTickGroup(ETickingGroup Group);

private:
	void RunWithPrerequisites(FTickFunction* Function, ETickingGroup Group);
	bool ShouldRun(const FTickFunction* Function) const;
	bool IsRegistered(const FTickFunction* Function) const;

	UWorld* World = nullptr;
	TArray<FTickFunction*> Functions;
	TArray<FTickFunction*> GroupSnapshot;
	uint64 Frame = 0;
	float DeltaSeconds = 0.f;
	ELevelTick TickType = LEVELTICK_All;
	bool bPaused = false;
};
