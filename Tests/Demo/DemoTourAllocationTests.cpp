#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "DemoTestSupport.h"
#include "PellmoorNeedsComponent.h"

TEST(DemoTourAllocations, FramesWithTheTourAndItsCardAllocateNothingAfterTheFirst)
{
	if (!PellmoorAllocations::IsCounting())
	{
		GTEST_SKIP() << "allocations are not counted in this build";
	}
	FDemoGame Game;
	Game.Step(2);
	ASSERT_NE(Game.CardOf(0), nullptr);
	// The card slides in while its first objective is tested every frame, then rests; a long-running objective
	// and the slide of the next one cost nothing either, nor the needs HUD beside them, whose stamina number changes
	// as it regenerates.
	for (const bool bSecondObjective : {false, true})
	{
		if (bSecondObjective)
		{
			Game.Needs()->SetNeedValue(Game.Needs()->StaminaNeed, 10.f);
			Game.Step(60 * 3);
			ASSERT_EQ(FCardAccess::CurrentIndex(*Game.CardOf(0)), 1);
		}
		// Whole frames: the world, the tour with the other tickables, the UI.
		Game.Step();
		const uint64_t Before = PellmoorAllocations::Count();
		Game.Step(60);
		EXPECT_EQ(PellmoorAllocations::Count(), Before) << (bSecondObjective ? "second objective" : "first objective");
	}
}
