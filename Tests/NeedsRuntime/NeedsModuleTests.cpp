#include "PellmoorNeedsModule.h"
#include "Widgets/PellmoorNeedsIcons.h"

#include "Misc/App.h"
#include "Modules/ModuleManager.h"

#include <gtest/gtest.h>

namespace
{
	/** A cache that reports its own destruction. */
	class FWatchedIcons : public FPellmoorNeedsIcons
	{
	public:
		explicit FWatchedIcons(int32& InDestructions)
			: Destructions(InDestructions)
		{
		}

		virtual ~FWatchedIcons() override
		{
			++Destructions;
		}

	private:
		int32& Destructions;
	};

	/** Leaves the process-wide slot empty after each test, whatever the test put into it. */
	class NeedsModuleShutdown : public ::testing::Test
	{
	protected:
		virtual void TearDown() override
		{
			FPellmoorNeedsIcons::GetCache().Reset();
		}
	};
}

TEST_F(NeedsModuleShutdown, WithoutACacheDoesNothing)
{
	ASSERT_FALSE(FPellmoorNeedsIcons::GetCache().IsValid());

	FPellmoorNeedsModule Module;
	Module.ShutdownModule();

	EXPECT_FALSE(FPellmoorNeedsIcons::GetCache().IsValid());
}

TEST_F(NeedsModuleShutdown, DeletesTheCacheOnceAndLeavesTheSlotEmpty)
{
	int32 Destructions = 0;
	FPellmoorNeedsIcons::GetCache() = MakeUnique<FWatchedIcons>(Destructions);

	FPellmoorNeedsModule Module;
	Module.ShutdownModule();

	EXPECT_EQ(Destructions, 1);
	EXPECT_FALSE(FPellmoorNeedsIcons::GetCache().IsValid());

	// What the slot's exit-time destruction does: with the slot empty, nothing is deleted a second time.
	FPellmoorNeedsIcons::GetCache().Reset();
	Module.ShutdownModule();
	EXPECT_EQ(Destructions, 1);
}

TEST(NeedsModules, PluginAndDemoModulesAreRegisteredByName)
{
	IModuleInterface* const Plugin = FModuleManager::Get().LoadModule(TEXT("PellmoorNeeds"));
	ASSERT_NE(Plugin, nullptr);
	EXPECT_NE(dynamic_cast<FPellmoorNeedsModule*>(Plugin), nullptr);
	EXPECT_FALSE(Plugin->IsGameModule());

	IModuleInterface* const Demo = FModuleManager::Get().LoadModule(TEXT("PellmoorDemo"));
	ASSERT_NE(Demo, nullptr);
	EXPECT_TRUE(Demo->IsGameModule());
	EXPECT_EQ(FString(FApp::GetProjectName()), FString(TEXT("PellmoorNeedsDemo")));
}
