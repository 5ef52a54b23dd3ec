/*
 * Keeps a process-wide table from object paths to live objects and answers queries about the types
 * compiled into script packages. The public asset calls forward to one hidden registry instance,
 * which also reports its entries to the garbage collector. The reflection queries walk the linked
 * list of package registrars and run their construct functions, so asking for a package's types
 * can also build them.
 */
#include "UObject/HostAssetRegistry.h"
#include "UObject/HostReflection.h"
#include "UObject/HostRPCHooks.h"

#include "ObjectSystem.h"
#include "UObject/Class.h"
#include "UObject/GCObject.h"
#include "UObject/GeneratedCppIncludes.h"

// Starts out null, which UObject::ProcessEvent reads as "no routing": net functions are then
// invoked locally like the others.
FHostRPCHooks::FRouteFunction FHostRPCHooks::Route = nullptr;

namespace
{
	// Deriving from FGCObject is what lets the raw pointers in Assets take part in garbage
	// collection; the map alone would not keep its objects alive.
	class FHostAssetRegistryImpl final : public FHostAssetRegistry, public FGCObject
	{
	public:
		void RegisterImpl(const FString& ObjectPath, UObject* Object) { Assets.Add(ObjectPath, Object); }
		void UnregisterImpl(const FString& ObjectPath) { Assets.Remove(ObjectPath); }
		void ClearImpl() { Assets.Empty(); }

		UObject* FindImpl(const FString& ObjectPath) const
		{
			// The path as given is tried first, so an entry registered under a short name wins
			// over the expanded form.
			if (UObject* const* Found = Assets.Find(ObjectPath))
			{
				return *Found;
			}
			// "/Game/Folder/Asset" names the asset "/Game/Folder/Asset.Asset".
			int32 Slash = INDEX_NONE;
			int32 Dot = INDEX_NONE;
			// The retry is only for paths without a dot. One that already names an object inside a
			// package fails here if the exact lookup failed.
			if (!ObjectPath.FindLastChar(TEXT('.'), Dot) && ObjectPath.FindLastChar(TEXT('/'), Slash))
			{
				// For "/Game/Folder/Asset" the last slash is at 12, so Mid(13) gives "Asset" and
				// the key becomes "/Game/Folder/Asset.Asset".
				if (UObject* const* Found = Assets.Find(ObjectPath + TEXT(".") + ObjectPath.Mid(Slash + 1)))
				{
					return *Found;
				}
			}
			return nullptr;
		}

		TArray<FString> Paths() const
		{
			TArray<FString> Result;
			Assets.GetKeys(Result);
			return Result;
		}

		virtual void AddReferencedObjects(FReferenceCollector& Collector) override
		{
			// Iterates by reference so that the collector works on the pointer stored in the map
			// and not on a copy.
			for (auto& Pair : Assets)
			{
				Collector.AddReferencedObject(Pair.Value);
			}
		}
		virtual FString GetReferencerName() const override { return FString(TEXT("FHostAssetRegistry")); }

	private:
		TMap<FString, UObject*> Assets;
	};

	FHostAssetRegistryImpl& Registry()
	{
		// Allocated on first use and never deleted, so static destruction order at exit cannot
		// take it away from a late caller.
		static FHostAssetRegistryImpl* Instance = new FHostAssetRegistryImpl();
		return *Instance;
	}
}

FHostAssetRegistry& FHostAssetRegistry::Get()
{
	return Registry();
}

void FHostAssetRegistry::Register(const FString& ObjectPath, UObject* Object)
{
	// Empty paths and null objects are dropped silently. Registering null therefore does not
	// remove an existing entry; that takes Unregister.
	if (ObjectPath.IsEmpty() || Object == nullptr)
	{
		return;
	}
	Registry().RegisterImpl(ObjectPath, Object);
}

void FHostAssetRegistry::Unregister(const FString& ObjectPath)
{
	Registry().UnregisterImpl(ObjectPath);
}

void FHostAssetRegistry::Clear()
{
	Registry().ClearImpl();
}

UObject* FHostAssetRegistry::Find(const FString& ObjectPath) const
{
	return Registry().FindImpl(ObjectPath);
}

TArray<FString> FHostAssetRegistry::GetRegisteredPaths() const
{
	return Registry().Paths();
}

TArray<FString> FHostReflection::GetScriptPackageNames()
{
	TArray<FString> Names;
	for (UE4CodeGen_Private::FPackageRegistrar* Registrar = UE4CodeGen_Private::FPackageRegistrar::GetFirst(); Registrar; Registrar = Registrar->Next)
	{
		// Several registrars may carry the same package name, so duplicates are folded here.
		Names.AddUnique(FString(Registrar->PackageName));
	}
	return Names;
}

bool FHostReflection::GetScriptPackageTypes(const FString& PackageName, FHostScriptPackageTypes& OutTypes)
{
	// Resets the output first, so a caller's old contents never mix with the result, even when the
	// package is not found.
	OutTypes = FHostScriptPackageTypes();
	bool bFound = false;
	for (UE4CodeGen_Private::FPackageRegistrar* Registrar = UE4CodeGen_Private::FPackageRegistrar::GetFirst(); Registrar; Registrar = Registrar->Next)
	{
		if (PackageName != Registrar->PackageName)
		{
			continue;
		}
		// Set on a name match, so a package that registers no types still counts as found. The
		// walk goes on to merge further registrars of the same name.
		bFound = true;
		for (int32 Index = 0; Index < Registrar->NumClasses; ++Index)
		{
			OutTypes.Classes.Add(Registrar->Classes[Index]());
		}
		for (int32 Index = 0; Index < Registrar->NumStructs; ++Index)
		{
			OutTypes.Structs.Add(Registrar->Structs[Index]());
		}
		for (int32 Index = 0; Index < Registrar->NumEnums; ++Index)
		{
			OutTypes.Enums.Add(Registrar->Enums[Index]());
		}
		for (int32 Index = 0; Index < Registrar->NumDelegates; ++Index)
		{
			OutTypes.DelegateSignatures.Add(Registrar->Delegates[Index]());
		}
	}
	return bFound;
}

void FHostReflection::ConstructAllTypes()
{
	FHostObjectSystem::Get().ConstructAllRegisteredTypes();
}
