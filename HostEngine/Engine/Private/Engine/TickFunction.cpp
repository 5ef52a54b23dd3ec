/*
 * Attaches tick functions to a scheduler and passes each tick on to the target actor or component.
 * A function belongs to at most one scheduler, and its destructor unregisters it so that the
 * scheduler is not left with a dangling pointer.
 */
#include "Engine/EngineBaseTypes.h"

#include "Components/ActorComponent.h"
#include "Engine/HostTickScheduler.h"
#include "GameFramework/Actor.h"

FTickFunction::~FTickFunction()
{
	UnRegisterTickFunction();
}

void FTickFunction::SetTickFunctionEnable(bool bInEnabled)
{
	bTickEnabled = bInEnabled;
	// Makes a later registration keep this choice: a function disabled before it is registered
	// stays disabled even if bStartWithTickEnabled is set.
	bEnableStateExplicit = true;
	if (!bInEnabled)
	{
		TimeSinceLastTick = 0.f;
	}
}

void FTickFunction::UpdateTickIntervalAndCoolDown(float NewTickInterval)
{
	TickInterval = NewTickInterval;
	TimeSinceLastTick = 0.f;
}

void FTickFunction::AddPrerequisite(UObject* TargetObject, FTickFunction& TargetTickFunction)
{
	// A function that waited for itself could never run.
	if (TargetObject == nullptr || &TargetTickFunction == this)
	{
		return;
	}
	for (const FPrerequisite& Existing : Prerequisites)
	{
		if (Existing.Function == &TargetTickFunction && Existing.Object.Get() == TargetObject)
		{
			return;
		}
	}
	FPrerequisite Prerequisite;
	Prerequisite.Object = TargetObject;
	Prerequisite.Function = &TargetTickFunction;
	Prerequisites.Add(Prerequisite);
}

void FTickFunction::RemovePrerequisite(UObject* TargetObject, FTickFunction& TargetTickFunction)
{
	Prerequisites.RemoveAll([TargetObject, &TargetTickFunction](const FPrerequisite& Prerequisite)
		{ return Prerequisite.Function == &TargetTickFunction && Prerequisite.Object.Get() == TargetObject; });
}

void FTickFunction::RegisterTickFunction(FHostTickScheduler* InScheduler)
{
	if (InScheduler == nullptr || Scheduler == InScheduler)
	{
		return;
	}
	// Leaves the old scheduler first, so moving to a new one does not leave the function in both.
	UnRegisterTickFunction();
	if (!bEnableStateExplicit)
	{
		bTickEnabled = bStartWithTickEnabled;
	}
	bHasTicked = false;
	TimeSinceLastTick = 0.f;
	Scheduler = InScheduler;
	Scheduler->Add(this);
}

void FTickFunction::UnRegisterTickFunction()
{
	if (Scheduler == nullptr)
	{
		return;
	}
	Scheduler->Remove(this);
	Scheduler = nullptr;
}

void FActorTickFunction::ExecuteTick(float DeltaTime, ELevelTick TickType)
{
	if (IsValid(Target) && !Target->IsActorBeingDestroyed())
	{
		// The actor's own dilation comes on top of the delta passed in: 0.02 s at 0.5 ticks the
		// actor with 0.01 s.
		Target->TickActor(DeltaTime * Target->CustomTimeDilation, TickType, *this);
	}
}

void FActorComponentTickFunction::ExecuteTick(float DeltaTime, ELevelTick TickType)
{
	if (!IsValid(Target) || Target->IsBeingDestroyed())
	{
		return;
	}
	const AActor* Owner = Target->GetOwner();
	// Components follow their owner's dilation; one without an owner runs at normal speed.
	const float TimeDilation = Owner != nullptr ? Owner->CustomTimeDilation : 1.f;
	Target->TickComponent(DeltaTime * TimeDilation, TickType, this);
}
