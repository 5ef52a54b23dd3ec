#include "Engine/HostTickScheduler.h"

#include "Engine/World.h"

FHostTickScheduler::~FHostTickScheduler()
{
	for (FTickFunction* Function : Functions)
	{
		Function->Scheduler = nullptr;
	}
}

void FHostTickScheduler::Add(FTickFunction* Function)
{
	Functions.AddUnique(Function);
}

void FHostTickScheduler::Remove(FTickFunction* Function)
{
	Functions.Remove(Function);
}

void FHostTickScheduler::StartFrame(float InDeltaSeconds, ELevelTick InTickType, bool bInPaused)
{
	++Frame;
	DeltaSeconds = InDeltaSeconds;
	TickType = InTickType;
	bPaused = bInPaused;
}

void FHostTickScheduler::RunTickGroup(ETickingGroup Group)
{
	// Functions registered while the group runs wait for the next frame. The snapshot keeps its storage between
	// groups, so a steady frame allocates nothing.
	GroupSnapshot.Reset();
	GroupSnapshot.Append(Functions);
	for (FTickFunction* Function : GroupSnapshot)
	{
		if (IsRegistered(Function) && Function->TickGroup == Group)
		{
			RunWithPrerequisites(Function, Group);
		}
	}
}

void FHostTickScheduler::RunWithPrerequisites(FTickFunction* Function, ETickingGroup Group)
{
	if (Function->VisitFrame == Frame)
	{
		return;
	}
	Function->VisitFrame = Frame;
	const TArray<FTickFunction::FPrerequisite> Prerequisites = Function->Prerequisites;
	for (const FTickFunction::FPrerequisite& Prerequisite : Prerequisites)
	{
		if (Prerequisite.Object.IsValid() && IsRegistered(Prerequisite.Function) && Prerequisite.Function->TickGroup == Group)
		{
			RunWithPrerequisites(Prerequisite.Function, Group);
		}
	}
	if (!IsRegistered(Function) || !ShouldRun(Function))
	{
		return;
	}
	float FunctionDelta = DeltaSeconds;
	if (Function->TickInterval > 0.f && Function->bHasTicked)
	{
		Function->TimeSinceLastTick += DeltaSeconds;
		if (Function->TimeSinceLastTick < Function->TickInterval)
		{
			return;
		}
		FunctionDelta = Function->TimeSinceLastTick;
	}
	Function->TimeSinceLastTick = 0.f;
	Function->bHasTicked = true;
	Function->LastFrame = Frame;
	Function->ExecuteTick(FunctionDelta, bPaused ? LEVELTICK_PauseTick : TickType);
}

bool FHostTickScheduler::ShouldRun(const FTickFunction* Function) const
{
	if (!Function->bTickEnabled)
	{
		return false;
	}
	if (bPaused && !Function->bTickEvenWhenPaused)
	{
		return false;
	}
	return Function->bAllowTickOnDedicatedServer || World == nullptr || World->GetNetMode() != NM_DedicatedServer;
}

bool FHostTickScheduler::IsRegistered(const FTickFunction* Function) const
{
	return Function != nullptr && Function->Scheduler == this;
}
