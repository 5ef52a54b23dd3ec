/*
 * Keeps two maps: creation delegates by module name, filled by registration, and the module
 * objects made from them. A load runs the delegate, stores the object and then calls
 * StartupModule; an unload takes the object out of its map and then calls ShutdownModule.
 * RegistrationOrder drives bulk loading, while the load order counter drives shutdown, which runs
 * from the newest completed load to the oldest.
 */
#include "Modules/ModuleManager.h"

#include "Misc/App.h"

FModuleManager& FModuleManager::Get()
{
	// Never destroyed: modules register from static initialisers of other libraries, and the manager must outlive
	// every static that may still ask for a module during shutdown.
	static FModuleManager* Instance = new FModuleManager();
	return *Instance;
}

void FModuleManager::RegisterStaticallyLinkedModule(const FName InModuleName, FInitializeStaticallyLinkedModule InInitializerDelegate)
{
	// Registering a name again replaces its delegate but keeps its first place in the order.
	if (!Initializers.Contains(InModuleName))
	{
		RegistrationOrder.Add(InModuleName);
	}
	Initializers.Add(InModuleName, InInitializerDelegate);
}

IModuleInterface* FModuleManager::LoadModule(const FName InModuleName)
{
	EModuleLoadResult::Type FailureReason;
	return LoadModuleWithFailureReason(InModuleName, FailureReason);
}

IModuleInterface& FModuleManager::LoadModuleChecked(const FName InModuleName)
{
	IModuleInterface* Module = LoadModule(InModuleName);
	checkf(Module, TEXT("Module '%s' could not be loaded"), *InModuleName.ToString());
	return *Module;
}

IModuleInterface* FModuleManager::LoadModuleWithFailureReason(const FName InModuleName, EModuleLoadResult::Type& OutFailureReason)
{
	// A module still inside StartupModule is found here as well, so a circular load ends with
	// Success and a module that has not finished starting.
	if (FModuleInfo* Existing = Modules.Find(InModuleName))
	{
		OutFailureReason = EModuleLoadResult::Success;
		return Existing->Module.Get();
	}
	const FInitializeStaticallyLinkedModule* Initializer = Initializers.Find(InModuleName);
	// A registered but unbound delegate counts as not found.
	if (!Initializer || !*Initializer)
	{
		OutFailureReason = EModuleLoadResult::FileNotFound;
		return nullptr;
	}
	IModuleInterface* Module = (*Initializer)();
	if (!Module)
	{
		OutFailureReason = EModuleLoadResult::FailedToInitialize;
		return nullptr;
	}
	// The entry exists before StartupModule so that a module loading its dependencies (or itself) finds it.
	FModuleInfo& Info = Modules.Add(InModuleName);
	// The manager owns the module from here on.
	Info.Module.Reset(Module);
	Info.bLoading = true;
	Module->StartupModule();
	// Modules may have been added meanwhile; look the entry up again. The order counts completed loads, so a
	// dependency loaded from StartupModule is shut down after the module that needed it.
	FModuleInfo& Loaded = Modules.FindChecked(InModuleName);
	Loaded.bLoading = false;
	Loaded.LoadOrder = NextLoadOrder++;
	OutFailureReason = EModuleLoadResult::Success;
	return Module;
}

IModuleInterface* FModuleManager::GetModule(const FName InModuleName)
{
	FModuleInfo* Info = Modules.Find(InModuleName);
	return Info ? Info->Module.Get() : nullptr;
}

bool FModuleManager::IsModuleLoaded(const FName InModuleName) const
{
	return Modules.Contains(InModuleName);
}

bool FModuleManager::ModuleExists(const TCHAR* ModuleName) const
{
	// FNAME_Find keeps a mere query from adding an unknown name to the name table.
	return Initializers.Contains(FName(ModuleName, FNAME_Find));
}

bool FModuleManager::UnloadModule(const FName InModuleName, bool bIsShutdown)
{
	(void)bIsShutdown;
	FModuleInfo* Info = Modules.Find(InModuleName);
	if (!Info)
	{
		return false;
	}
	// The entry goes before ShutdownModule runs, so lookups made during the call no longer find
	// this module. The object itself is destroyed on return.
	TUniquePtr<IModuleInterface> Module = MoveTemp(Info->Module);
	Modules.Remove(InModuleName);
	Module->ShutdownModule();
	return true;
}

void FModuleManager::UnloadModulesAtShutdown()
{
	struct FModuleToUnload
	{
		FName Name;
		int32 LoadOrder;
	};
	// Names are copied out because unloading changes the map.
	TArray<FModuleToUnload> ModulesToUnload;
	for (const auto& Pair : Modules)
	{
		if (Pair.Value.Module && Pair.Value.Module->SupportsAutomaticShutdown())
		{
			ModulesToUnload.Add(FModuleToUnload{Pair.Key, Pair.Value.LoadOrder});
		}
	}
	// If A loads B from StartupModule, B completes first with, say, order 0 and A gets 1, so A is
	// unloaded before B.
	ModulesToUnload.StableSort([](const FModuleToUnload& A, const FModuleToUnload& B) { return A.LoadOrder > B.LoadOrder; });

	// The callbacks all run before this function starts unloading. Each entry is looked up again
	// because a callback may have unloaded another module.
	for (const FModuleToUnload& Entry : ModulesToUnload)
	{
		if (FModuleInfo* Info = Modules.Find(Entry.Name))
		{
			Info->Module->PreUnloadCallback();
		}
	}
	for (const FModuleToUnload& Entry : ModulesToUnload)
	{
		UnloadModule(Entry.Name, true);
	}
}

void FModuleManager::LoadAllRegisteredModules()
{
	// Iterates a copy, since a StartupModule may register more modules; those are not part of this
	// pass.
	const TArray<FName> Names = RegistrationOrder;
	for (const FName& Name : Names)
	{
		LoadModule(Name);
	}
}

void FModuleManager::GetRegisteredModuleNames(TArray<FName>& OutModuleNames) const
{
	OutModuleNames = RegistrationOrder;
}

// Constructing an instance is what sets the project name.
FPrimaryGameNameRegistrant::FPrimaryGameNameRegistrant(const TCHAR* InGameName)
{
	FApp::SetProjectName(InGameName);
}

IMPLEMENT_MODULE(FDefaultModuleImpl, Core)
