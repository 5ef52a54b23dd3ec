/*
 * Answers object queries by walking the whole global object array; no index is kept here, so each
 * query with a non-null argument costs a full pass. Matches are collected first and the callback
 * runs afterwards, so objects that the callback creates are not visited. The Get functions are
 * thin wrappers that append to Results without clearing it.
 */
#include "UObject/UObjectHash.h"

#include "ObjectSystem.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/UObjectArray.h"

namespace
{
	template <typename Predicate>
	void ForEachLiveObject(Predicate&& Visit)
	{
		for (int32 Index = 0; Index < GUObjectArray.GetObjectArrayNum(); ++Index)
		{
			const FUObjectItem* Item = GUObjectArray.IndexToObject(Index);
			if (Item && Item->Object && !Item->IsUnreachable())
			{
				Visit(Item->Object);
			}
		}
	}
}

void GetObjectsWithOuter(const UObject* Outer, TArray<UObject*>& Results, bool bIncludeNestedObjects, EObjectFlags ExclusionFlags)
{
	ForEachObjectWithOuter(Outer, [&Results](UObject* Object) { Results.Add(Object); }, bIncludeNestedObjects, ExclusionFlags);
}

void ForEachObjectWithOuter(const UObject* Outer, const std::function<void(UObject*)>& Operation, bool bIncludeNestedObjects, EObjectFlags ExclusionFlags)
{
	if (Outer == nullptr)
	{
		return;
	}
	TArray<UObject*> Matches;
	ForEachLiveObject([&](UObject* Object) {
		// A nested search accepts an object at any depth below Outer, the direct search only those
		// whose immediate outer is Outer. Outer itself is never a match in the nested case.
		const bool bMatches = bIncludeNestedObjects ? (Object != Outer && Object->IsIn(Outer)) : Object->GetOuter() == Outer;
		if (bMatches && !Object->HasAnyFlags(ExclusionFlags))
		{
			Matches.Add(Object);
		}
	});
	for (UObject* Object : Matches)
	{
		Operation(Object);
	}
}

void GetObjectsOfClass(const UClass* ClassToLookFor, TArray<UObject*>& Results, bool bIncludeDerivedClasses, EObjectFlags ExcludeFlags)
{
	ForEachObjectOfClass(ClassToLookFor, [&Results](UObject* Object) { Results.Add(Object); }, bIncludeDerivedClasses, ExcludeFlags);
}

void ForEachObjectOfClass(const UClass* ClassToLookFor, const std::function<void(UObject*)>& Operation, bool bIncludeDerivedClasses, EObjectFlags ExcludeFlags)
{
	if (ClassToLookFor == nullptr)
	{
		return;
	}
	TArray<UObject*> Matches;
	ForEachLiveObject([&](UObject* Object) {
		const bool bMatches = bIncludeDerivedClasses ? Object->IsA(ClassToLookFor) : Object->GetClass() == ClassToLookFor;
		if (bMatches && !Object->HasAnyFlags(ExcludeFlags))
		{
			Matches.Add(Object);
		}
	});
	for (UObject* Object : Matches)
	{
		Operation(Object);
	}
}

void GetDerivedClasses(const UClass* ClassToLookFor, TArray<UClass*>& Results, bool bRecursive)
{
	if (ClassToLookFor == nullptr)
	{
		return;
	}
	// Has to come before the scan, which can only find classes that already exist as objects in
	// the array.
	FHostObjectSystem::Get().ConstructAllRegisteredTypes();
	ForEachObjectOfClass(UClass::StaticClass(), [&](UObject* Object) {
		// The cast holds because the query visits only instances of UClass and its subclasses.
		UClass* Class = static_cast<UClass*>(Object);
		// IsChildOf counts a class as a child of itself, so the starting class is left out here.
		if (Class == ClassToLookFor)
		{
			return;
		}
		if (bRecursive ? Class->IsChildOf(ClassToLookFor) : Class->GetSuperClass() == ClassToLookFor)
		{
			Results.Add(Class);
		}
	}, true, RF_NoFlags);
}
