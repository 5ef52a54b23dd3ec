/*
 * Kills the character and follows the automatic revival and the camera over time. The delay is
 * bracketed by frames on both sides, and the camera is sampled frame by frame and again once it
 * has settled.
 */
#include "ExampleTestSupport.h"

namespace
{
constexpr float Tick = 1.f / 60.f;
} // namespace

TEST_F(FExampleCharacterTest, ReviveDelaysHaveAShortestValue)
{
	// Zero, negative and NaN delays all become 0.1 seconds. Each row looks two frames before the
	// expected time and one frame after it: for 0.1 that is about 0.067 and 0.117.
	const struct
	{
		float Delay;
		float Expected;
	} Cases[] = {{4.f, 4.f}, {0.f, 0.1f}, {-3.f, 0.1f}, {NAN, 0.1f}};
	for (const auto& Case : Cases)
	{
		Character->ReviveDelay = Case.Delay;
		Needs->Kill(nullptr);
		ASSERT_TRUE(Needs->IsDead());
		StepFor(Case.Expected - 2.f * Tick);
		EXPECT_TRUE(Needs->IsDead()) << Case.Delay;
		StepFor(3.f * Tick);
		EXPECT_FALSE(Needs->IsDead()) << Case.Delay;
	}
}

TEST_F(FExampleCharacterTest, WithoutAutoReviveTheCharacterStaysDead)
{
	Character->bAutoRevive = false;
	Needs->Kill(nullptr);
	StepFor(10.f);
	EXPECT_TRUE(Needs->IsDead());
	EXPECT_EQ(Movement->MovementMode, MOVE_None);
}

TEST_F(FExampleCharacterTest, ARevivalFromElsewhereMakesTheTimerANoOp)
{
	Needs->Kill(nullptr);
	StepFor(1.f);
	Needs->Revive(0.25f, false);
	EXPECT_FALSE(Needs->IsDead());
	StepFor(4.f);
	// The timer's own revival would have filled Health, so staying below half shows that it did
	// nothing.
	EXPECT_LT(Needs->GetHealthPercent(), 0.5f);
}

TEST_F(FExampleCharacterTest, TheDeadCameraEasesDownAndBack)
{
	Character->bAutoRevive = false;
	EXPECT_FLOAT_EQ(CameraHeight(), 68.f);
	Needs->Kill(nullptr);
	float Previous = CameraHeight();
	for (int32 Frame = 0; Frame < 30; ++Frame)
	{
		Step();
		EXPECT_LT(CameraHeight(), Previous);
		Previous = CameraHeight();
	}
	StepFor(5.f);
	EXPECT_NEAR(CameraHeight(), -45.f, 0.01f);
	StepFor(2.f);
	EXPECT_NEAR(CameraHeight(), -45.f, 0.01f);

	Needs->Revive(1.f, true);
	Step();
	EXPECT_GT(CameraHeight(), -45.f);
	StepFor(3.f);
	EXPECT_NEAR(CameraHeight(), 68.f, 0.01f);
}
