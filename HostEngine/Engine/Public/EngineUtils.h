#pragma once

#include "CoreMinimal.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

// Iterates the live actors of a world that are of a class, in spawn order. Actors spawned during the iteration are
// not visited; actors destroyed during it are skipped.
template <typename ActorType>
class TActorIterator
{
public:
	explicit TActorIterator(const UWorld* InWorld, TSubclassOf<ActorType> InClass = ActorType::StaticClass())
	{
		if (InWorld == nullptr)
		{
			return;
		}
		UClass* Class = InClass.Get();
		for (AActor* Actor : InWorld->GetActors())
		{
			if (Actor != nullptr && Class != nullptr && Actor->IsA(Class))
			{
				Snapshot.Add(Actor);
			}
		}
		SkipDead();
	}

	explicit operator bool() const { return Index < Snapshot.Num(); }
	ActorType* operator*() const { return static_cast<ActorType*>(Snapshot[Index].Get()); }
	ActorType* operator->() const { return **this; }
	TActorIterator& operator++()
	{
		++Index;
		SkipDead();
		return *this;
	}

private:
	void SkipDead()
	{
		while (Index < Snapshot.Num() && !IsValid(Snapshot[Index].Get()))
		{
			++Index;
		}
	}

	TArray<TWeakObjectPtr<AActor>> Snapshot;
	int32 Index = 0;
};

// The same as a range for range-based for loops.
template <typename ActorType>
class TActorRange
{
public:
	explicit TActorRange(const UWorld* InWorld, TSubclassOf<ActorType> InClass = ActorType::StaticClass()) : Iterator(InWorld, InClass) {}

	struct FEnd
	{
	};
	struct FIterator
	{
		TActorIterator<ActorType>* Iterator;
		ActorType* operator*() const { return **Iterator; }
		FIterator& operator++()
		{
			++*Iterator;
			return *this;
		}
		bool operator!=(const FEnd&) const { return static_cast<bool>(*Iterator); }
	};

	FIterator begin() { return FIterator{&Iterator}; }
	FEnd end() { return FEnd{}; }

private:
	TActorIterator<ActorType> Iterator;
};
