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
	// Objects may come and go while others tick, so each is checked against the live list before it runs.
	const TArray<FTickableGameObject*> Snapshot = GetTickableObjects();
	for (FTickableGameObject* Object : Snapshot)
	{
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
}
