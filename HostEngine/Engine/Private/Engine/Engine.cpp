/*
 * Defines the global engine pointer, finds the world of a context object, and keeps a list of
 * worlds, without duplicates, through weak pointers.
 */
#include "Engine/Engine.h"

#include "Engine/World.h"

UEngine* GEngine = nullptr;

UEngine::UEngine(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
}

UWorld* UEngine::GetWorldFromContextObject(const UObject* Object, EGetWorldErrorMode ErrorMode) const
{
	(void)ErrorMode;
	return Object != nullptr ? Object->GetWorld() : nullptr;
}

void UEngine::AddWorld(UWorld* World)
{
	if (World != nullptr && !Worlds.Contains(World))
	{
		Worlds.Add(World);
	}
}

void UEngine::RemoveWorld(UWorld* World)
{
	// Entries whose world has gone are dropped along with the requested one.
	Worlds.RemoveAll([World](const TWeakObjectPtr<UWorld>& Entry) { return !Entry.IsValid() || Entry.Get() == World; });
}
