/*
 * Checks module registration, loading, lookup and shutdown, once through the global manager and
 * once through a private one. The private run uses TRecordingModule, whose callbacks append to
 * GModuleEvents, so the exact order of startup, unload and deletion can be compared. Module 2
 * loads module 3 from its own startup through GTestManager, which makes the load order differ from
 * the registration order.
 */
#include "CoreMinimal.h"
#include "Modules/ModuleManager.h"

#include <gtest/gtest.h>

namespace
{
	TArray<FString> GModuleEvents;
	// Has to be set before module 2 starts, as its StartupModule calls through this pointer
	// without a check.
	FModuleManager* GTestManager = nullptr;

	template <int32 Id>
	class TRecordingModule : public IModuleInterface
	{
	public:
		static FString Name() { return FString::Printf(TEXT("Module%d"), (int)Id); }
		void StartupModule() override
		{
			// The event is logged before the nested load, so "start:Module2" comes ahead of
			// "start:Module3".
			GModuleEvents.Add(TEXT("start:") + Name());
			// Module 2 needs module 3 and loads it while starting.
			if (Id == 2)
			{
				GTestManager->LoadModule(TEXT("CoreTestModule3"));
			}
		}
		void PreUnloadCallback() override { GModuleEvents.Add(TEXT("preunload:") + Name()); }
		void ShutdownModule() override { GModuleEvents.Add(TEXT("shutdown:") + Name()); }
		// Logging from the destructor shows when the object itself goes away, separately from its
		// ShutdownModule call.
		~TRecordingModule() override { GModuleEvents.Add(TEXT("delete:") + Name()); }
	};

	template <int32 Id>
	IModuleInterface* CreateRecordingModule()
	{
		// The new object is handed over to the manager; the delete events in the shutdown test
		// show it being destroyed there.
		return new TRecordingModule<Id>();
	}

	class FStaticTestModule : public FDefaultGameModuleImpl
	{
	public:
		void StartupModule() override { bStarted = true; }
		bool bStarted = false;
	};
}

IMPLEMENT_MODULE(FStaticTestModule, CoreTestStaticModule)

TEST(CoreModules, StaticRegistrationAndLoad)
{
	FModuleManager& Manager = FModuleManager::Get();
	// Another test of this process may have loaded every registered module already.
	Manager.UnloadModule(TEXT("CoreTestStaticModule"));
	TArray<FName> Names;
	Manager.GetRegisteredModuleNames(Names);
	EXPECT_TRUE(Names.Contains(FName(TEXT("CoreTestStaticModule"))));
	EXPECT_TRUE(Manager.ModuleExists(TEXT("CoreTestStaticModule")));
	EXPECT_FALSE(Manager.ModuleExists(TEXT("CoreTestNoSuchModule")));
	// Asking for an unknown module is an ordinary failure that returns null.
	EXPECT_EQ(Manager.LoadModule(TEXT("CoreTestNoSuchModule")), nullptr);

	EXPECT_FALSE(Manager.IsModuleLoaded(TEXT("CoreTestStaticModule")));
	// GetModulePtr only looks: a registered module that is not loaded gives null and is not
	// started.
	EXPECT_EQ(FModuleManager::GetModulePtr<FStaticTestModule>(TEXT("CoreTestStaticModule")), nullptr);
	// The reference is valid only until the UnloadModule call at the end of this test.
	FStaticTestModule& Module = FModuleManager::LoadModuleChecked<FStaticTestModule>(TEXT("CoreTestStaticModule"));
	EXPECT_TRUE(Module.bStarted);
	EXPECT_TRUE(Module.IsGameModule());
	EXPECT_EQ(FModuleManager::GetModulePtr<FStaticTestModule>(TEXT("CoreTestStaticModule")), &Module);
	// Loading again, even in another case, returns the running instance instead of creating a
	// second one.
	EXPECT_EQ(Manager.LoadModule(TEXT("coretestSTATICmodule")), &Module);
	EXPECT_TRUE(Manager.UnloadModule(TEXT("CoreTestStaticModule")));
	EXPECT_FALSE(Manager.IsModuleLoaded(TEXT("CoreTestStaticModule")));
}

TEST(CoreModules, LoadAllAndShutdownOrder)
{
	// A separate manager keeps the process's other modules out of the expected lists and lets
	// shutdown run without touching them.
	FModuleManager Manager;
	GTestManager = &Manager;
	GModuleEvents.Reset();
	Manager.RegisterStaticallyLinkedModule(TEXT("CoreTestModule1"), &CreateRecordingModule<1>);
	Manager.RegisterStaticallyLinkedModule(TEXT("CoreTestModule2"), &CreateRecordingModule<2>);
	Manager.RegisterStaticallyLinkedModule(TEXT("CoreTestModule3"), &CreateRecordingModule<3>);
	Manager.RegisterStaticallyLinkedModule(TEXT("CoreTestModule4"), &CreateRecordingModule<4>);

	TArray<FName> Names;
	Manager.GetRegisteredModuleNames(Names);
	EXPECT_EQ(Names, (TArray<FName>{FName(TEXT("CoreTestModule1")), FName(TEXT("CoreTestModule2")), FName(TEXT("CoreTestModule3")), FName(TEXT("CoreTestModule4"))}));

	// Module 3 is already loaded when its own turn comes, so it is skipped and its start event
	// appears once.
	Manager.LoadAllRegisteredModules();
	EXPECT_EQ(GModuleEvents, (TArray<FString>{TEXT("start:Module1"), TEXT("start:Module2"), TEXT("start:Module3"), TEXT("start:Module4")}));

	// Shutdown runs in reverse order of completed loads: module 3 finished before module 2, which needs it.
	GModuleEvents.Reset();
	// Loads completed in the order 1, 3, 2, 4, so the reverse is 4, 2, 3, 1. The pre-unload
	// callbacks run for the whole group first, while all modules still exist; then each module is
	// shut down and deleted before the next.
	Manager.UnloadModulesAtShutdown();
	EXPECT_EQ(GModuleEvents, (TArray<FString>{
		TEXT("preunload:Module4"), TEXT("preunload:Module2"), TEXT("preunload:Module3"), TEXT("preunload:Module1"),
		TEXT("shutdown:Module4"), TEXT("delete:Module4"),
		TEXT("shutdown:Module2"), TEXT("delete:Module2"),
		TEXT("shutdown:Module3"), TEXT("delete:Module3"),
		TEXT("shutdown:Module1"), TEXT("delete:Module1")}));
	EXPECT_EQ(Manager.GetModuleCount(), 0);
	// Manager is destroyed when the test returns, so the global must not keep pointing at it.
	GTestManager = nullptr;
}
