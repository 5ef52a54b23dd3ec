/*
 * Creates, finds and shuts down the subsystems that belong to one outer object, such as a world or
 * a game instance. Initialize gathers the concrete classes derived from BaseType and passes each
 * to AddAndInitializeSubsystem, which asks the class's default object whether to create an
 * instance. A subsystem may pull in another during its own Initialize through
 * InitializeDependency, which works only while bPopulating is set. The outer given to NewObject is
 * what the subsystems' GetWorld and GetGameInstance later cast back.
 */
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "Subsystems/GameInstanceSubsystem.h"
#include "Subsystems/Subsystem.h"
#include "Subsystems/SubsystemCollection.h"
#include "Subsystems/WorldSubsystem.h"
#include "UObject/HostReflection.h"
#include "UObject/UObjectIterator.h"

USubsystem::USubsystem(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
}

UWorldSubsystem::UWorldSubsystem(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
}

UWorld* UWorldSubsystem::GetWorld() const
{
	return Cast<UWorld>(GetOuter());
}

bool UWorldSubsystem::ShouldCreateSubsystem(UObject* Outer) const
{
	if (!Super::ShouldCreateSubsystem(Outer))
	{
		return false;
	}
	const UWorld* World = Cast<UWorld>(Outer);
	return World != nullptr && DoesSupportWorldType(World->WorldType);
}

bool UWorldSubsystem::DoesSupportWorldType(EWorldType::Type WorldType) const
{
	return WorldType == EWorldType::Game || WorldType == EWorldType::Editor || WorldType == EWorldType::PIE;
}

UGameInstanceSubsystem::UGameInstanceSubsystem(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
}

UGameInstance* UGameInstanceSubsystem::GetGameInstance() const
{
	return Cast<UGameInstance>(GetOuter());
}

UWorld* UGameInstanceSubsystem::GetWorld() const
{
	const UGameInstance* GameInstance = GetGameInstance();
	return GameInstance != nullptr ? GameInstance->GetWorld() : nullptr;
}

FSubsystemCollectionBase::FSubsystemCollectionBase(UClass* InBaseType) : BaseType(InBaseType)
{
}

FSubsystemCollectionBase::~FSubsystemCollectionBase()
{
	Deinitialize();
}

void FSubsystemCollectionBase::Initialize(UObject* NewOuter)
{
	// A set Outer marks the collection as populated, so a second call does nothing until
	// Deinitialize clears it.
	if (Outer != nullptr || NewOuter == nullptr || BaseType == nullptr)
	{
		return;
	}
	Outer = NewOuter;
	bPopulating = true;
	// Every native class of the loaded modules takes part, as in the engine, not only those used so far.
	FHostReflection::ConstructAllTypes();
	// Creating subsystems adds objects, so the classes are collected first and the object iterator
	// has finished before the first one is made.
	TArray<UClass*> Classes;
	for (TObjectIterator<UClass> It; It; ++It)
	{
		UClass* Class = *It;
		if (Class->IsChildOf(BaseType) && !Class->HasAnyClassFlags(CLASS_Abstract))
		{
			Classes.Add(Class);
		}
	}
	for (UClass* Class : Classes)
	{
		AddAndInitializeSubsystem(Class);
	}
	bPopulating = false;
}

void FSubsystemCollectionBase::Deinitialize()
{
	// Runs from the last added to the first; RemoveFromRoot pairs with the AddToRoot made at
	// creation.
	for (int32 Index = Subsystems.Num() - 1; Index >= 0; --Index)
	{
		USubsystem* Subsystem = Subsystems[Index];
		Subsystem->Deinitialize();
		Subsystem->RemoveFromRoot();
	}
	Subsystems.Reset();
	Outer = nullptr;
}

USubsystem* FSubsystemCollectionBase::InitializeDependency(TSubclassOf<USubsystem> SubsystemClass)
{
	UClass* Class = SubsystemClass.Get();
	if (!bPopulating || Class == nullptr || !Class->IsChildOf(BaseType) || Class->HasAnyClassFlags(CLASS_Abstract))
	{
		return nullptr;
	}
	return AddAndInitializeSubsystem(Class);
}

USubsystem* FSubsystemCollectionBase::GetSubsystemInternal(UClass* SubsystemClass) const
{
	if (SubsystemClass == nullptr)
	{
		return nullptr;
	}
	// An exact class match wins over a derived one, whatever the order in the array.
	for (USubsystem* Subsystem : Subsystems)
	{
		if (Subsystem->GetClass() == SubsystemClass)
		{
			return Subsystem;
		}
	}
	for (USubsystem* Subsystem : Subsystems)
	{
		if (Subsystem->IsA(SubsystemClass))
		{
			return Subsystem;
		}
	}
	return nullptr;
}

USubsystem* FSubsystemCollectionBase::AddAndInitializeSubsystem(UClass* SubsystemClass)
{
	if (USubsystem* Existing = GetSubsystemInternal(SubsystemClass))
	{
		// When only an instance of a derived class exists, the base class gets no instance of its
		// own and the caller receives null.
		return Existing->GetClass() == SubsystemClass ? Existing : nullptr;
	}
	// ShouldCreateSubsystem runs on the default object, before an instance exists, so overrides
	// must judge by the Outer argument and not by instance state.
	const USubsystem* Defaults = Cast<USubsystem>(SubsystemClass->GetDefaultObject());
	if (Defaults == nullptr || !Defaults->ShouldCreateSubsystem(Outer))
	{
		return nullptr;
	}
	USubsystem* Subsystem = NewObject<USubsystem>(Outer, SubsystemClass);
	if (Subsystem == nullptr)
	{
		return nullptr;
	}
	Subsystem->AddToRoot();
	// Added before Initialize so that a circular dependency ends: if A asks for B and B asks for
	// A, the second request finds A here, though A's Initialize has not returned yet.
	Subsystems.Add(Subsystem);
	Subsystem->Initialize(*this);
	return Subsystem;
}
