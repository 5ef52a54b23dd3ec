#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "UObject/NameTypes.h"
#include "UObject/ObjectMacros.h"

#include <unordered_map>

class UObject;
class UClass;
class UPackage;
class FObjectInitializer;

// Process-wide state of the object system that is not the object array: the name hash, the script packages and
// the construction stack. Allocated on first use and never destroyed, so nothing at exit can outlive it.
class FHostObjectSystem
{
public:
	static FHostObjectSystem& Get();

	// Builds the CoreUObject classes (UObject, UClass, UPackage ...) on first use.
	void EnsureBootstrapped();
	bool IsBootstrapped() const { return bBootstrapped; }

	void AddToHash(UObject* Object);
	void RemoveFromHash(UObject* Object);
	UObject* FindInHash(const UObject* Outer, FName Name) const;
	// Moves an object to a new name and outer (used by Rename and by bootstrapping).
	void Rehome(UObject* Object, UObject* NewOuter, FName NewName);

	// The package "/Script/<Module>", created (and rooted) on first request.
	UPackage* FindOrCreateScriptPackage(const TCHAR* PackageName);
	// Constructs every type registered for a script package that has not been constructed yet.
	void ConstructRegisteredTypes(const FString& PackageName);
	void ConstructAllRegisteredTypes();

	// Construction stack (one per thread).
	static void PushInitializer(FObjectInitializer* Initializer);
	static void PopInitializer(FObjectInitializer* Initializer);
	static FObjectInitializer* TopInitializer();
	static FObjectInitializer* FindInitializerFor(const UObject* Object);

	// Creates a reflection object (class, struct, enum, function, script package) of native type T. These skip the
	// class default object and are rooted.
	template <class T>
	T* NewReflectionObject(UClass* Class, UObject* Outer, FName Name);

private:
	FHostObjectSystem() = default;

	struct FKey
	{
		const UObject* Outer;
		FName Name;
		bool operator==(const FKey& Other) const { return Outer == Other.Outer && Name == Other.Name; }
	};
	struct FKeyHash
	{
		size_t operator()(const FKey& Key) const { return std::hash<const void*>()(Key.Outer) ^ ((size_t)GetTypeHash(Key.Name) * 31u); }
	};

	void* AllocateReflectionObject(UClass* Class, UObject* Outer, FName Name, SIZE_T Size, SIZE_T Alignment, FObjectInitializer*& OutInitializer);
	void FinishReflectionObject(UObject* Object, FObjectInitializer* Initializer);

	std::unordered_map<FKey, UObject*, FKeyHash> Hash;
	bool bBootstrapped = false;
	bool bBootstrapping = false;
};

template <class T>
T* FHostObjectSystem::NewReflectionObject(UClass* Class, UObject* Outer, FName Name)
{
	FObjectInitializer* Initializer = nullptr;
	void* Memory = AllocateReflectionObject(Class, Outer, Name, sizeof(T), alignof(T), Initializer);
	T* Object = ::new ((EInternal*)Memory) T();
	FinishReflectionObject(Object, Initializer);
	return Object;
}
