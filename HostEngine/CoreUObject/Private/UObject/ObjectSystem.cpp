/*
 * Holds the name hash, the per-thread stack of running object constructions and the bootstrap of
 * the classes that describe classes. Bootstrapping has a cycle to break: a UClass needs a class
 * and a package that do not exist yet, so the intrinsic classes are first made bare and then
 * patched and rehomed. Reflection objects are allocated, constructed with their initializer alive,
 * and finally rooted. Other types come from construct functions listed by package registrars,
 * which this code runs on request.
 */
#include "ObjectSystem.h"

#include "HAL/UnrealMemory.h"
#include "UObject/Class.h"
#include "UObject/GeneratedCppIncludes.h"
#include "UObject/Package.h"
#include "UObject/UObjectArray.h"

namespace
{
	// Limits nesting per thread: 256 initializers fit, and pushing one more fails the check in
	// PushInitializer.
	constexpr int32 MaxConstructionDepth = 256;
	// Raw pointers that the stack does not own. Each initializer must be popped before it goes
	// away.
	thread_local FObjectInitializer* GInitializerStack[MaxConstructionDepth];
	thread_local int32 GInitializerDepth = 0;

	// Slots for the classes made during bootstrapping. They are null until EnsureBootstrapped has
	// filled them, so readers call that first.
	struct FIntrinsicClasses
	{
		UClass* Object = nullptr;
		UClass* Field = nullptr;
		UClass* Struct = nullptr;
		UClass* Class = nullptr;
		UClass* ScriptStruct = nullptr;
		UClass* Function = nullptr;
		UClass* DelegateFunction = nullptr;
		UClass* Enum = nullptr;
		UClass* Package = nullptr;
	};

	FIntrinsicClasses GIntrinsic;

	const TCHAR* const CoreUObjectPackageName = TEXT("/Script/CoreUObject");
}

FHostObjectSystem& FHostObjectSystem::Get()
{
	static FHostObjectSystem* System = new FHostObjectSystem();
	return *System;
}

void FHostObjectSystem::PushInitializer(FObjectInitializer* Initializer)
{
	check(GInitializerDepth < MaxConstructionDepth);
	GInitializerStack[GInitializerDepth++] = Initializer;
}

void FHostObjectSystem::PopInitializer(FObjectInitializer* Initializer)
{
	// Initializers must leave in the reverse order of their arrival; popping any but the top one
	// fails the check.
	check(GInitializerDepth > 0 && GInitializerStack[GInitializerDepth - 1] == Initializer);
	--GInitializerDepth;
}

FObjectInitializer* FHostObjectSystem::TopInitializer()
{
	return GInitializerDepth > 0 ? GInitializerStack[GInitializerDepth - 1] : nullptr;
}

FObjectInitializer* FHostObjectSystem::FindInitializerFor(const UObject* Object)
{
	// Searches the whole stack and not just its top, because an object may ask for its initializer
	// while a nested construction is pushed above it. The innermost match wins.
	for (int32 Index = GInitializerDepth - 1; Index >= 0; --Index)
	{
		if (GInitializerStack[Index]->GetObj() == Object)
		{
			return GInitializerStack[Index];
		}
	}
	return nullptr;
}

void FHostObjectSystem::AddToHash(UObject* Object)
{
	// A second object with the same outer and name replaces the first in the hash without
	// complaint; checking for conflicts is up to the caller, as Rename does.
	Hash[FKey{Object->GetOuter(), Object->GetFName()}] = Object;
}

void FHostObjectSystem::RemoveFromHash(UObject* Object)
{
	const auto Found = Hash.find(FKey{Object->GetOuter(), Object->GetFName()});
	// The entry may by now belong to a later object with the same key. Erasing without the pointer
	// comparison would make that object impossible to find.
	if (Found != Hash.end() && Found->second == Object)
	{
		Hash.erase(Found);
	}
}

UObject* FHostObjectSystem::FindInHash(const UObject* Outer, FName Name) const
{
	const auto Found = Hash.find(FKey{Outer, Name});
	return Found == Hash.end() ? nullptr : Found->second;
}

void* FHostObjectSystem::AllocateReflectionObject(UClass* Class, UObject* Outer, FName Name, SIZE_T Size, SIZE_T Alignment, FObjectInitializer*& OutInitializer)
{
	// Gives zeroed memory, on which NewReflectionObject then runs the constructor. The caller owns
	// the initializer until FinishReflectionObject deletes it.
	void* Memory = FMemory::MallocZeroed(Size, (uint32)Alignment);
	FStaticConstructObjectParameters Params(Class);
	Params.Outer = Outer;
	Params.Name = Name;
	Params.SetFlags = RF_Public | RF_Standalone | RF_MarkAsNative;
	OutInitializer = new FObjectInitializer(static_cast<UObject*>(Memory), Params);
	return Memory;
}

void FHostObjectSystem::FinishReflectionObject(UObject* Object, FObjectInitializer* Initializer)
{
	// Must wait until the constructor has run, because that is where the object reads its class,
	// outer, name and flags.
	delete Initializer;
	// Rooting keeps the garbage collector from taking reflection objects that nothing else refers
	// to.
	Object->AddToRoot();
}

void FHostObjectSystem::Rehome(UObject* Object, UObject* NewOuter, FName NewName)
{
	// Has to precede the two assignments: the key is computed from the current outer and name, so
	// a later removal would miss the old entry and leave it behind.
	RemoveFromHash(Object);
	Object->OuterPrivate = NewOuter;
	Object->NamePrivate = NewName;
	AddToHash(Object);
}

namespace
{
	UClass* MakeIntrinsicClass(UClass*& Slot, const TCHAR* Name, UClass* Super, int32 Size, int32 Alignment, uint32 Flags, UClass::ClassConstructorType Constructor)
	{
		// Class and outer are null because neither UClass's own class nor the core package exists
		// yet. EnsureBootstrapped fills in both afterwards.
		UClass* Class = FHostObjectSystem::Get().NewReflectionObject<UClass>(nullptr, nullptr, FName(Name));
		Slot = Class;
		Class->SetSuperStruct(Super);
		Class->ClassFlags = (EClassFlags)Flags | CLASS_Native | CLASS_Intrinsic | CLASS_Constructed;
		Class->ClassConfigName = FName(TEXT("Engine"));
		Class->ClassConstructor = Constructor;
		Class->ClassAddReferencedObjects = &UObject::AddReferencedObjects;
		Class->SetPropertiesSize(Size);
		Class->SetMinAlignment(Alignment);
		return Class;
	}

	template <class T>
	void ConstructIntrinsic(const FObjectInitializer& X)
	{
		::new ((EInternal*)X.GetObj()) T(X);
	}
}

void FHostObjectSystem::EnsureBootstrapped()
{
	// The second flag stops recursion: code run while bootstrapping can ask for a static class,
	// which leads back here. It then returns at once and gets whatever the slot holds so far.
	if (bBootstrapped || bBootstrapping)
	{
		return;
	}
	bBootstrapping = true;
// The name is taken one character in, which drops the type prefix: "UObject" is registered as
// "Object".
#define HOST_INTRINSIC(TClass, Slot, Super) MakeIntrinsicClass(GIntrinsic.Slot, &TEXT(#TClass)[1], Super, (int32)sizeof(TClass), (int32)alignof(TClass), TClass::StaticClassFlags, &ConstructIntrinsic<TClass>)
	// Order matters from here on: a parent's slot is read when its child is made, so parents come
	// first. UDelegateFunction, for example, follows UFunction, which follows UStruct.
	HOST_INTRINSIC(UObject, Object, nullptr);
	HOST_INTRINSIC(UField, Field, GIntrinsic.Object);
	HOST_INTRINSIC(UStruct, Struct, GIntrinsic.Field);
	HOST_INTRINSIC(UClass, Class, GIntrinsic.Struct);
	HOST_INTRINSIC(UScriptStruct, ScriptStruct, GIntrinsic.Struct);
	HOST_INTRINSIC(UFunction, Function, GIntrinsic.Struct);
	HOST_INTRINSIC(UDelegateFunction, DelegateFunction, GIntrinsic.Function);
	HOST_INTRINSIC(UEnum, Enum, GIntrinsic.Field);
	HOST_INTRINSIC(UPackage, Package, GIntrinsic.Object);
#undef HOST_INTRINSIC

	// Possible only now that the UPackage class exists. Like other packages it has no outer.
	UPackage* CorePackage = NewReflectionObject<UPackage>(GIntrinsic.Package, nullptr, FName(CoreUObjectPackageName));
	UClass* const All[] = { GIntrinsic.Object, GIntrinsic.Field, GIntrinsic.Struct, GIntrinsic.Class, GIntrinsic.ScriptStruct, GIntrinsic.Function, GIntrinsic.DelegateFunction, GIntrinsic.Enum, GIntrinsic.Package };
	for (UClass* Class : All)
	{
		// Closes the cycle: the class of every intrinsic class, UClass included, is UClass.
		Class->ClassPrivate = GIntrinsic.Class;
		Class->ClassWithin = GIntrinsic.Object;
		// Moves the class from a null outer into the core package, keeping its name. This changes
		// its hash key, so assigning the outer alone would not do.
		Rehome(Class, CorePackage, Class->GetFName());
	}
	bBootstrapping = false;
	bBootstrapped = true;
}

UPackage* FHostObjectSystem::FindOrCreateScriptPackage(const TCHAR* PackageName)
{
	// Needed before the lookup, since the core package is itself created by bootstrapping and
	// GIntrinsic.Package is used below.
	EnsureBootstrapped();
	const FName Name(PackageName);
	if (UObject* Existing = FindInHash(nullptr, Name))
	{
		// The cast relies on an outerless object under this name being a package.
		return static_cast<UPackage*>(Existing);
	}
	return NewReflectionObject<UPackage>(GIntrinsic.Package, nullptr, Name);
}

void FHostObjectSystem::ConstructRegisteredTypes(const FString& PackageName)
{
	for (UE4CodeGen_Private::FPackageRegistrar* Registrar = UE4CodeGen_Private::FPackageRegistrar::GetFirst(); Registrar; Registrar = Registrar->Next)
	{
		if (PackageName != Registrar->PackageName)
		{
			continue;
		}
		for (int32 Index = 0; Index < Registrar->NumClasses; ++Index)
		{
			// The returned class is dropped; the call is made for its effect of constructing the
			// type.
			Registrar->Classes[Index]();
		}
		for (int32 Index = 0; Index < Registrar->NumStructs; ++Index)
		{
			Registrar->Structs[Index]();
		}
		for (int32 Index = 0; Index < Registrar->NumEnums; ++Index)
		{
			Registrar->Enums[Index]();
		}
		for (int32 Index = 0; Index < Registrar->NumDelegates; ++Index)
		{
			Registrar->Delegates[Index]();
		}
	}
}

void FHostObjectSystem::ConstructAllRegisteredTypes()
{
	for (UE4CodeGen_Private::FPackageRegistrar* Registrar = UE4CodeGen_Private::FPackageRegistrar::GetFirst(); Registrar; Registrar = Registrar->Next)
	{
		// A name shared by several registrars is processed once for each of them, so construct
		// functions have to tolerate repeated calls, as the intrinsic ones do.
		ConstructRegisteredTypes(Registrar->PackageName);
	}
}

// The intrinsic classes answer through the same construct functions the header tool emits for generated classes.
#define HOST_IMPLEMENT_INTRINSIC_CLASS(TClass, Slot) \
	UClass* Z_Construct_UClass_##TClass() \
	{ \
		FHostObjectSystem::Get().EnsureBootstrapped(); \
		return GIntrinsic.Slot; \
	} \
	UClass* TClass::GetPrivateStaticClass() { return Z_Construct_UClass_##TClass(); }

// Each line defines a construct function and the class's GetPrivateStaticClass. Both bootstrap on
// demand, so the first use of any of these classes builds them all.
HOST_IMPLEMENT_INTRINSIC_CLASS(UObject, Object)
HOST_IMPLEMENT_INTRINSIC_CLASS(UField, Field)
HOST_IMPLEMENT_INTRINSIC_CLASS(UStruct, Struct)
HOST_IMPLEMENT_INTRINSIC_CLASS(UClass, Class)
HOST_IMPLEMENT_INTRINSIC_CLASS(UScriptStruct, ScriptStruct)
HOST_IMPLEMENT_INTRINSIC_CLASS(UFunction, Function)
HOST_IMPLEMENT_INTRINSIC_CLASS(UDelegateFunction, DelegateFunction)
HOST_IMPLEMENT_INTRINSIC_CLASS(UEnum, Enum)
HOST_IMPLEMENT_INTRINSIC_CLASS(UPackage, Package)

#undef HOST_IMPLEMENT_INTRINSIC_CLASS

namespace
{
	const UE4CodeGen_Private::FClassConstructFn IntrinsicClasses[] = {
		&Z_Construct_UClass_UObject,
		&Z_Construct_UClass_UField,
		&Z_Construct_UClass_UStruct,
		&Z_Construct_UClass_UClass,
		&Z_Construct_UClass_UScriptStruct,
		&Z_Construct_UClass_UFunction,
		&Z_Construct_UClass_UDelegateFunction,
		&Z_Construct_UClass_UEnum,
		&Z_Construct_UClass_UPackage,
	};
	// Lists the intrinsic classes under "/Script/CoreUObject", so package queries treat them like
	// generated types. There are no structs, enums or delegates to add.
	UE4CodeGen_Private::FPackageRegistrar IntrinsicRegistrar(CoreUObjectPackageName, IntrinsicClasses, UE_ARRAY_COUNT(IntrinsicClasses), nullptr, 0, nullptr, 0, nullptr, 0);
}
