#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "DemoTestSupport.h"
#include "Engine/GameInstance.h"
#include "Engine/GameViewportClient.h"
#include "PellmoorDemoTourSubsystem.h"
#include "PellmoorNeedsComponent.h"

TEST(DemoTourAllocations, TheTourAndItsCardAllocateNothingAfterTheirFirstFrames)
{
	if (!PellmoorAllocations::IsCounting())
	{
		GTEST_SKIP() << "allocations are not counted in this build";
	}
	FDemoGame Game;
	UPellmoorDemoTourSubsystem* const Tour = Game.GetGameInstance()->GetSubsystem<UPellmoorDemoTourSubsystem>();
	UGameViewportClient* const Viewport = Game.GetGameInstance()->GetGameViewportClient();
	Game.Step(2);
	ASSERT_NE(Game.CardOf(0), nullptr);

	// The card slides in while its first objective is tested every frame, then rests; a long-running objective
	// and the slide of the next one cost nothing either.
	for (const bool bSecondObjective : {false, true})
	{
		if (bSecondObjective)
		{
			Game.Needs()->SetNeedValue(Game.Needs()->StaminaNeed, 10.f);
			Game.Step(60 * 3);
			ASSERT_EQ(FCardAccess::CurrentIndex(*Game.CardOf(0)), 1);
		}
		Tour->Tick(FDemoGame::Frame);
		Viewport->HostTickAndPaint(FDemoGame::Frame);
		const uint64_t Before = PellmoorAllocations::Count();
		for (int32 Frame = 0; Frame < 60; ++Frame)
		{
			Tour->Tick(FDemoGame::Frame);
			Viewport->HostTickAndPaint(FDemoGame::Frame);
		}
		EXPECT_EQ(PellmoorAllocations::Count(), Before) << (bSecondObjective ? "second objective" : "first objective");
	}
}
