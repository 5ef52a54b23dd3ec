/*
 * Sets timers on a test world's timer manager, steps the world and counts the callbacks. Most
 * tests bind UFrameworkTimerTarget::Fire, which raises a counter; the others use lambdas. Time
 * moves only through Step, and a handle says whether its timer is still pending. The steps and
 * rates are mainly multiples of a quarter second, which floats hold exactly, so due times fall
 * right on frame ends.
 */
#include "FrameworkTestSupport.h"

#include "TimerManager.h"

#include <limits>

class FrameworkTimer : public FFrameworkTest
{
protected:
	// The world is the target's outer, which doesn't keep it alive through a garbage collection.
	UFrameworkTimerTarget* MakeTarget() { return NewObject<UFrameworkTimerTarget>(TestWorld.GetWorld()); }
	FTimerManager& Timers() { return TestWorld.GetWorld()->GetTimerManager(); }

	FHostTestWorld TestWorld;
};

TEST_F(FrameworkTimer, OneShotLoopAndFirstDelayFireOnSchedule)
{
	struct FCase
	{
		float Rate;
		bool bLoop;
		float FirstDelay;
		std::vector<int32> CallsAfterEachQuarterSecond;
	};
	// A negative first delay means that the rate is used instead. With delay 0.25 and rate 1,
	// calls come in steps 1 and 5. With delay 0 and rate 0.25, the first step covers the shots at
	// 0 and at 0.25 s, so it counts 2.
	const FCase Cases[] = {
		{1.f, false, -1.f, {0, 0, 0, 1, 1, 1, 1, 1}},
		{0.5f, true, -1.f, {0, 1, 1, 2, 2, 3, 3, 4}},
		{1.f, true, 0.25f, {1, 1, 1, 1, 2, 2, 2, 2}},
		{0.25f, true, 0.f, {2, 3, 4, 5, 6, 7, 8, 9}},
	};
	for (const FCase& Case : Cases)
	{
		UFrameworkTimerTarget* Target = MakeTarget();
		FTimerHandle Handle;
		Timers().SetTimer(Handle, Target, &UFrameworkTimerTarget::Fire, Case.Rate, Case.bLoop, Case.FirstDelay);
		std::vector<int32> Calls;
		for (size_t Step = 0; Step < Case.CallsAfterEachQuarterSecond.size(); ++Step)
		{
			TestWorld.Step(0.25f);
			Calls.push_back(Target->Calls);
		}
		EXPECT_EQ(Calls, Case.CallsAfterEachQuarterSecond) << "rate " << Case.Rate << " loop " << Case.bLoop << " first " << Case.FirstDelay;
		EXPECT_EQ(Timers().IsTimerActive(Handle), Case.bLoop);
		// The cases share one world, so a looping timer has to be cleared before the next case.
		Timers().ClearTimer(Handle);
	}
}

TEST_F(FrameworkTimer, SettingAPendingHandleAgainReplacesItsTimer)
{
	UFrameworkTimerTarget* Target = MakeTarget();
	FTimerHandle Handle;
	Timers().SetTimer(Handle, Target, &UFrameworkTimerTarget::Fire, 1.f, false);
	TestWorld.Step(0.5f);
	// A copy of the old handle, since the next SetTimer overwrites Handle with a new one.
	const FTimerHandle First = Handle;
	Timers().SetTimer(Handle, Target, &UFrameworkTimerTarget::Fire, 1.f, false);

	EXPECT_FALSE(Timers().TimerExists(First));
	EXPECT_FLOAT_EQ(Timers().GetTimerRemaining(Handle), 1.f);
	// The first timer had 0.5 s left when it was replaced, so it would have fired within this
	// step.
	TestWorld.Step(0.75f);
	EXPECT_EQ(Target->Calls, 0);
	TestWorld.Step(0.25f);
	EXPECT_EQ(Target->Calls, 1);
	EXPECT_FALSE(Timers().IsTimerActive(Handle));
}

TEST_F(FrameworkTimer, RatesThatAreNotPositiveClearTheHandle)
{
	// NaN compares false with everything, so a plain "Rate <= 0" test would let it through.
	const float Rates[] = {0.f, -1.f, std::numeric_limits<float>::quiet_NaN()};
	for (float Rate : Rates)
	{
		UFrameworkTimerTarget* Target = MakeTarget();
		FTimerHandle Handle;
		// Gives the next call a live timer to clear; left alone, it would fire twice in the 1 s
		// step.
		Timers().SetTimer(Handle, Target, &UFrameworkTimerTarget::Fire, 0.5f, true);
		Timers().SetTimer(Handle, Target, &UFrameworkTimerTarget::Fire, Rate, true);
		TestWorld.Step(1.f);
		EXPECT_FALSE(Handle.IsValid()) << Rate;
		EXPECT_EQ(Target->Calls, 0) << Rate;
	}
}

TEST_F(FrameworkTimer, ClearTimerAndRemainingTime)
{
	UFrameworkTimerTarget* Target = MakeTarget();
	FTimerHandle Handle;
	Timers().SetTimer(Handle, Target, &UFrameworkTimerTarget::Fire, 2.f, true);
	TestWorld.Step(0.5f);
	EXPECT_FLOAT_EQ(Timers().GetTimerRemaining(Handle), 1.5f);

	Timers().ClearTimer(Handle);
	TestWorld.Step(2.f);

	EXPECT_FALSE(Handle.IsValid());
	// -1 stands for no timer, as 0 could be a timer that is just due.
	EXPECT_FLOAT_EQ(Timers().GetTimerRemaining(Handle), -1.f);
	EXPECT_EQ(Target->Calls, 0);
}

TEST_F(FrameworkTimer, TimersOfGoneObjectsAreDroppedUncalled)
{
	UFrameworkTimerTarget* Target = MakeTarget();
	FTimerHandle Handle;
	Timers().SetTimer(Handle, Target, &UFrameworkTimerTarget::Fire, 0.5f, true);
	Target->MarkPendingKill();

	TestWorld.Step(0.5f);
	EXPECT_FALSE(Timers().TimerExists(Handle));

	UFrameworkTimerTarget* Collected = MakeTarget();
	Timers().SetTimer(Handle, Collected, &UFrameworkTimerTarget::Fire, 0.5f, true);
	// Only a raw local pointer refers to Collected, and the collector doesn't see those. The timer
	// doesn't hold it either, so Collected must not be used from here on.
	CollectGarbage();
	TestWorld.Step(0.5f);
	EXPECT_FALSE(Timers().TimerExists(Handle));
}

TEST_F(FrameworkTimer, CallbacksMayRearmTheirOwnHandle)
{
	int32 Calls = 0;
	FTimerHandle Handle;
	TFunction<void()> Rearm;
	Rearm = [this, &Calls, &Handle, &Rearm]()
	{
		++Calls;
		// SetTimer is given a copy to move from; moving Rearm itself would leave it empty for the
		// next shot.
		TFunction<void()> Again = Rearm;
		Timers().SetTimer(Handle, MoveTemp(Again), 0.5f, false);
	};
	TFunction<void()> First = Rearm;
	Timers().SetTimer(Handle, MoveTemp(First), 0.5f, false);

	TestWorld.Step(0.5f, 3);

	// Each shot starts a new 0.5 s wait, so three steps give one call each, and the third leaves a
	// timer pending.
	EXPECT_EQ(Calls, 3);
	EXPECT_TRUE(Timers().IsTimerActive(Handle));
}

TEST_F(FrameworkTimer, ActorsReachTheirWorldsTimerManager)
{
	AActor* Actor = TestWorld.Spawn<AActor>();
	EXPECT_EQ(&Actor->GetWorldTimerManager(), &Timers());
	FTimerDelegate Delegate;
	int32 Calls = 0;
	Delegate.BindLambda([&Calls]() { ++Calls; });
	FTimerHandle Handle;
	Actor->GetWorldTimerManager().SetTimer(Handle, Delegate, 0.25f, false);
	TestWorld.Step(0.25f);
	EXPECT_EQ(Calls, 1);
}
