#include "Tickable.h"

namespace
{
	TArray<FTickableGameObject*>& GetTickableObjects()
	{
		static TArray<FTickableGameObject*> Objects;
		return Objects;
	}
}

FTickableGameObject::FTickableGameObject()
{
	GetTickableObjects().Add(this);
}

FTickableGameObject::~FTickableGameObject()
{
	GetTickableObjects().Remove(this);
}

void FTickableGameObject::TickObjects(UWorld* World, ELevelTick LevelTickType, bool bIsPaused, float DeltaSeconds)
{
	(void)LevelTickType;
	// Objects may come and go while others tick, so each is checked against the live list before it runs. The
	// snapshots are kept, one per nesting level (a tick may tick another world), so a frame allocates nothing.
	static TArray<TArray<FTickableGameObject*>> Snapshots;
	static int32 Depth = 0;
	const int32 Level = Depth++;
	if (Snapshots.Num() <= Level)
	{
		Snapshots.SetNum(Level + 1);
	}
	Snapshots[Level].Reset();
	Snapshots[Level].Append(GetTickableObjects());
	// Indexed each time: a nested call may move the snapshots.
	for (int32 Index = 0; Index < Snapshots[Level].Num(); ++Index)
	{
		FTickableGameObject* const Object = Snapshots[Level][Index];
		if (!GetTickableObjects().Contains(Object) || Object->GetTickableGameObjectWorld() != World)
		{
			continue;
		}
		const ETickableTickType TickType = Object->GetTickableTickType();
		if (TickType == ETickableTickType::Never || (TickType == ETickableTickType::Conditional && !Object->IsTickable()))
		{
			continue;
		}
		if (bIsPaused && !Object->IsTickableWhenPaused())
		{
			continue;
		}
		Object->Tick(DeltaSeconds);
	}
	--Depth;
}
