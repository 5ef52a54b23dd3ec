#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/UnrealString.h"
#include "Misc/AssertionMacros.h"
#include "Modules/ModuleInterface.h"
#include "Templates/UniquePtr.h"
#include "UObject/NameTypes.h"

class FDefaultModuleImpl : public IModuleInterface
{
};

class FDefaultGameModuleImpl : public FDefaultModuleImpl
{
public:
	bool IsGameModule() const override { return true; }
};

namespace EModuleLoadResult
{
	enum Type
	{
		Success,
		FileNotFound,
		FileIncompatible,
		CouldNotBeLoadedByOS,
		FailedToInitialize,
	};
}

// Module registry of the monolithic host build: every linked module registers a factory from a static
// initialiser (IMPLEMENT_MODULE); loading creates the module and runs its StartupModule.
class CORE_API FModuleManager
{
public:
	typedef IModuleInterface* (*FInitializeStaticallyLinkedModule)();

	static FModuleManager& Get();

	// Host-only: a separate, empty manager (used by tests); engine code always goes through Get().
	FModuleManager() = default;
	FModuleManager(const FModuleManager&) = delete;
	FModuleManager& operator=(const FModuleManager&) = delete;

	void RegisterStaticallyLinkedModule(const FName InModuleName, FInitializeStaticallyLinkedModule InInitializerDelegate);

	// Loads (creates and starts) the module if needed; null for an unknown module.
	IModuleInterface* LoadModule(const FName InModuleName);
	IModuleInterface& LoadModuleChecked(const FName InModuleName);
	IModuleInterface* LoadModuleWithFailureReason(const FName InModuleName, EModuleLoadResult::Type& OutFailureReason);
	IModuleInterface* GetModule(const FName InModuleName);
	bool IsModuleLoaded(const FName InModuleName) const;
	bool ModuleExists(const TCHAR* ModuleName) const;
	int32 GetModuleCount() const { return Modules.Num(); }

	// Shuts the module down and deletes it; false when it was not loaded.
	bool UnloadModule(const FName InModuleName, bool bIsShutdown = false);

	// Calls PreUnloadCallback on every loaded module that supports automatic shutdown, then shuts them down and
	// deletes them, the most recently loaded first.
	void UnloadModulesAtShutdown();

	// Host-only: loads every registered module in registration order.
	void LoadAllRegisteredModules();
	// Host-only: names of all registered modules in registration order.
	void GetRegisteredModuleNames(TArray<FName>& OutModuleNames) const;

	template <typename TModuleInterface>
	static TModuleInterface& LoadModuleChecked(const FName ModuleName)
	{
		return static_cast<TModuleInterface&>(Get().LoadModuleChecked(ModuleName));
	}

	template <typename TModuleInterface>
	static TModuleInterface* LoadModulePtr(const FName ModuleName)
	{
		return static_cast<TModuleInterface*>(Get().LoadModule(ModuleName));
	}

	template <typename TModuleInterface>
	static TModuleInterface& GetModuleChecked(const FName ModuleName)
	{
		IModuleInterface* Module = Get().GetModule(ModuleName);
		checkf(Module, TEXT("Module is not loaded"));
		return static_cast<TModuleInterface&>(*Module);
	}

	// The module if it is loaded, else null; never loads it.
	template <typename TModuleInterface>
	static TModuleInterface* GetModulePtr(const FName ModuleName)
	{
		return static_cast<TModuleInterface*>(Get().GetModule(ModuleName));
	}

private:
	struct FModuleInfo
	{
		TUniquePtr<IModuleInterface> Module;
		int32 LoadOrder = 0;
		bool bLoading = false;
	};

	TArray<FName> RegistrationOrder;
	TMap<FName, FInitializeStaticallyLinkedModule> Initializers;
	TMap<FName, FModuleInfo> Modules;
	int32 NextLoadOrder = 1;
};

// Registers a module factory during static initialisation.
template <class ModuleClass>
class FStaticallyLinkedModuleRegistrant
{
public:
	explicit FStaticallyLinkedModuleRegistrant(const TCHAR* InModuleName)
	{
		FModuleManager::Get().RegisterStaticallyLinkedModule(FName(InModuleName), &InitializeModule);
	}

	static IModuleInterface* InitializeModule() { return new ModuleClass(); }
};

// Host-only: records the primary game's name for FApp::GetProjectName.
struct CORE_API FPrimaryGameNameRegistrant
{
	explicit FPrimaryGameNameRegistrant(const TCHAR* InGameName);
};

#define IMPLEMENT_MODULE(ModuleImplClass, ModuleName) \
	static FStaticallyLinkedModuleRegistrant<ModuleImplClass> ModuleRegistrant##ModuleName(TEXT(#ModuleName)); \
	extern "C" void IMPLEMENT_MODULE_##ModuleName() {}

#define IMPLEMENT_GAME_MODULE(ModuleImplClass, ModuleName) IMPLEMENT_MODULE(ModuleImplClass, ModuleName)

#define IMPLEMENT_PRIMARY_GAME_MODULE(ModuleImplClass, ModuleName, GameName) \
	IMPLEMENT_GAME_MODULE(ModuleImplClass, ModuleName) \
	static FPrimaryGameNameRegistrant PrimaryGameNameRegistrant##ModuleName(TEXT(GameName));
