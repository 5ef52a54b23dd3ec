#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"

class UWorld;

// Runs the registered tick functions of one world, group by group. Within a group, functions run in registration
// order, each after its prerequisites of the same group. Each group keeps its own list, so a group costs only its own
// functions. As in the engine, a function runs in the group it had when the frame started (or when it was registered
// during the frame): a change of TickGroup takes effect from the next frame, and no tick is lost or run twice.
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
	// One list per group that runs, and a last one for groups that never run.
	static constexpr int32 NumGroupLists = TG_MAX + 1;

	static int32 GroupListOf(ETickingGroup Group);
	void InsertInGroupList(FTickFunction* Function);
	// Moves the functions whose group was changed since they were listed.
	void RegroupMovedFunctions();
	void RunWithPrerequisites(FTickFunction* Function, int32 ListIndex);
	bool ShouldRun(const FTickFunction* Function) const;
	bool IsRegistered(const FTickFunction* Function) const;
	bool IsListedIn(const FTickFunction* Function, int32 ListIndex) const;

	UWorld* World = nullptr;
	TArray<FTickFunction*> GroupLists[NumGroupLists];
	// Scratch lists that keep their storage between frames, so a steady frame allocates nothing.
	TArray<FTickFunction*> GroupSnapshot;
	TArray<FTickFunction*> Moved;
	TArray<FTickFunction::FPrerequisite> PrerequisiteStack;
	uint64 NextRegistrationSerial = 0;
	uint64 Frame = 0;
	float DeltaSeconds = 0.f;
	ELevelTick TickType = LEVELTICK_All;
	bool bPaused = false;
};
