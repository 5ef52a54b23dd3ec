/*
 * Runs each group from a copy of its list, visiting prerequisites first. StartFrame must come
 * before the frame's RunTickGroup calls, since it advances Frame, the stamp that stops a second
 * visit, and regroups moved functions. The lists hold plain pointers, and fields in the functions
 * themselves record their scheduler, list and registration order.
 */
#include "Engine/HostTickScheduler.h"

#include "Engine/World.h"

FHostTickScheduler::~FHostTickScheduler()
{
	// A function may outlive the scheduler, so its pointer back is cleared.
	for (TArray<FTickFunction*>& List : GroupLists)
	{
		for (FTickFunction* Function : List)
		{
			Function->Scheduler = nullptr;
		}
	}
}

void FHostTickScheduler::Add(FTickFunction* Function)
{
	// Scheduler is not set here; until it points to this object, IsRegistered rejects the
	// function.
	Function->RegistrationSerial = ++NextRegistrationSerial;
	InsertInGroupList(Function);
}

void FHostTickScheduler::Remove(FTickFunction* Function)
{
	// Uses the recorded list, since TickGroup may have changed after listing.
	GroupLists[Function->ScheduledGroup].RemoveSingle(Function);
}

int32 FHostTickScheduler::GroupListOf(ETickingGroup Group)
{
	const int32 Index = static_cast<int32>(Group);
	return Index >= 0 && Index < TG_MAX ? Index : TG_MAX;
}

void FHostTickScheduler::InsertInGroupList(FTickFunction* Function)
{
	Function->ScheduledGroup = GroupListOf(Function->TickGroup);
	TArray<FTickFunction*>& List = GroupLists[Function->ScheduledGroup];
	int32 Index = List.Num();
	// A new function has the highest serial and stays at the end; a regrouped one with serial 3
	// goes between 2 and 5.
	while (Index > 0 && List[Index - 1]->RegistrationSerial > Function->RegistrationSerial)
	{
		--Index;
	}
	List.Insert(Function, Index);
}

void FHostTickScheduler::RegroupMovedFunctions()
{
	Moved.Reset();
	for (int32 ListIndex = 0; ListIndex < NumGroupLists; ++ListIndex)
	{
		GroupLists[ListIndex].RemoveAll([this, ListIndex](FTickFunction* Function)
		{
			if (GroupListOf(Function->TickGroup) == ListIndex)
			{
				return false;
			}
			Moved.Add(Function);
			return true;
		});
	}
	// Inserted only after all lists are filtered, so no list changes during its own pass.
	for (FTickFunction* Function : Moved)
	{
		InsertInGroupList(Function);
	}
}

void FHostTickScheduler::StartFrame(float InDeltaSeconds, ELevelTick InTickType, bool bInPaused)
{
	++Frame;
	DeltaSeconds = InDeltaSeconds;
	TickType = InTickType;
	bPaused = bInPaused;
	RegroupMovedFunctions();
}

void FHostTickScheduler::RunTickGroup(ETickingGroup Group)
{
	// Functions registered while the group runs wait for the next frame.
	const int32 ListIndex = GroupListOf(Group);
	GroupSnapshot.Reset();
	GroupSnapshot.Append(GroupLists[ListIndex]);
	for (FTickFunction* Function : GroupSnapshot)
	{
		if (IsListedIn(Function, ListIndex))
		{
			RunWithPrerequisites(Function, ListIndex);
		}
	}
}

void FHostTickScheduler::RunWithPrerequisites(FTickFunction* Function, int32 ListIndex)
{
	if (Function->VisitFrame == Frame)
	{
		return;
	}
	// Stamped before the prerequisites are visited, so a cycle ends: if A and B require each
	// other, reaching A first runs B, then A.
	Function->VisitFrame = Frame;
	// The prerequisites as they were when the function was reached, kept on a stack shared by the nested calls.
	const int32 First = PrerequisiteStack.Num();
	PrerequisiteStack.Append(Function->Prerequisites);
	const int32 Last = PrerequisiteStack.Num();
	for (int32 Index = First; Index < Last; ++Index)
	{
		// Copied, because nested calls append to the stack and may move its storage.
		const FTickFunction::FPrerequisite Prerequisite = PrerequisiteStack[Index];
		if (Prerequisite.Object.IsValid() && IsListedIn(Prerequisite.Function, ListIndex))
		{
			RunWithPrerequisites(Prerequisite.Function, ListIndex);
		}
	}
	PrerequisiteStack.SetNum(First);
	// Checked after the prerequisites, which may have disabled or unregistered it; those of a
	// disabled function still run.
	if (!IsRegistered(Function) || !ShouldRun(Function))
	{
		return;
	}
	float FunctionDelta = DeltaSeconds;
	// The first tick does not wait. After it, interval 0.1 with frames of 0.04 skips at 0.04 and
	// 0.08, then ticks with delta 0.12; the excess is not carried over.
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

bool FHostTickScheduler::IsListedIn(const FTickFunction* Function, int32 ListIndex) const
{
	return IsRegistered(Function) && Function->ScheduledGroup == ListIndex;
}
