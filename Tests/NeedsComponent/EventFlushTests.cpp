/*
 * Feeds events into a component's queue and checks how FlushEvents hands them to listeners. A
 * flush works in passes: events queued by a handler wait for the pass after the current one, and a
 * nested flush leaves them to the one already running. Limits on passes and on events per flush
 * end endless chains, and whatever is left is dropped. An event raised directly, such as
 * FeaturesChanged, does not wait in the queue.
 */
#include "NeedsComponentTestFixture.h"

#include "GameFramework/Actor.h"

class NeedsEventFlush : public FNeedsComponentTest
{
protected:
	UPellmoorNeedsComponent* Needs = nullptr;

	void SetUp() override
	{
		Needs = MakeOwnerless();
		FAccess::BuildNeedList(*Needs);
	}

	// Kinds that carry no name keep the default, which Unreal turns into the empty name NAME_None.
	void Queue(EPellmoorNeedsEventKind Kind, const char* Name = "None", float A = 0.f, float B = 0.f, UObject* Object = nullptr)
	{
		FAccess::QueueEvent(*Needs, Kind, FName(Name), A, B, Object);
	}
};

TEST_F(NeedsEventFlush, DispatchesEachKindWithItsArgumentsInQueueOrder)
{
	AActor* Killer = GetWorld().Spawn<AActor>();
	// Destroyed after queueing and before the flush, to show that a queued event does not hand out
	// an actor that has gone.
	AActor* Gone = GetWorld().Spawn<AActor>();
	struct FKindCase
	{
		EPellmoorNeedsEventKind Kind;
		const char* Name;
		float A;
		float B;
		AActor* Object;
		const char* Label;
		std::vector<float> Numbers;
		// What the listener gets: the same actor as Object, or null if it was destroyed in the
		// meantime.
		AActor* Received;
	};
	// Numbers lists what arrives, not what was queued. A stack count is rounded to the nearest
	// whole number, so 2.5 becomes 3 and 2.49 becomes 2. The exhausted flag is true only above one
	// half, so 0.5 arrives as 0.
	const std::vector<FKindCase> Cases = {
		{EPellmoorNeedsEventKind::NeedChanged, "Food", 5.f, 7.f, nullptr, "NeedChanged:Food", {5.f, 7.f}, nullptr},
		{EPellmoorNeedsEventKind::NeedEmpty, "Food", 0.f, 0.f, nullptr, "NeedEmpty:Food", {}, nullptr},
		{EPellmoorNeedsEventKind::NeedRestored, "Food", 0.f, 0.f, nullptr, "NeedRestored:Food", {}, nullptr},
		{EPellmoorNeedsEventKind::NeedLow, "Food", 0.f, 0.f, nullptr, "NeedLow:Food", {}, nullptr},
		{EPellmoorNeedsEventKind::EffectAdded, "Bleeding", 2.5f, 0.f, nullptr, "EffectAdded:Bleeding", {3.f}, nullptr},
		{EPellmoorNeedsEventKind::EffectAdded, "Bleeding", 2.49f, 0.f, nullptr, "EffectAdded:Bleeding", {2.f}, nullptr},
		{EPellmoorNeedsEventKind::EffectRemoved, "Bleeding", 0.f, 0.f, nullptr, "EffectRemoved:Bleeding", {}, nullptr},
		{EPellmoorNeedsEventKind::Death, "None", 0.f, 0.f, Killer, "Death", {}, Killer},
		{EPellmoorNeedsEventKind::Death, "None", 0.f, 0.f, Gone, "Death", {}, nullptr},
		{EPellmoorNeedsEventKind::Revived, "None", 0.f, 0.f, nullptr, "Revived", {}, nullptr},
		{EPellmoorNeedsEventKind::Damaged, "None", 12.5f, 0.f, Killer, "Damaged", {12.5f}, Killer},
		{EPellmoorNeedsEventKind::ExhaustedChanged, "None", 1.f, 0.f, nullptr, "ExhaustedChanged", {1.f}, nullptr},
		{EPellmoorNeedsEventKind::ExhaustedChanged, "None", 0.5f, 0.f, nullptr, "ExhaustedChanged", {0.f}, nullptr},
		{EPellmoorNeedsEventKind::ItemConsumed, "Apple", 0.f, 0.f, nullptr, "ItemConsumed:Apple", {}, nullptr},
	};
	FNeedsEventLog Log(*Needs);
	for (const FKindCase& Case : Cases)
	{
		Queue(Case.Kind, Case.Name, Case.A, Case.B, Case.Object);
	}
	// A kind without a case in the dispatch is skipped: 15 events are queued and 14 arrive.
	Queue(static_cast<EPellmoorNeedsEventKind>(11), "Unknown");
	Gone->Destroy();
	EXPECT_TRUE(Log.Labels().empty()) << "queued events wait for the flush";

	FAccess::FlushEvents(*Needs);
	// Has to stop the test on failure, because the loop uses the event's index to read Cases.
	ASSERT_EQ(Log.Events().Num(), static_cast<int32>(Cases.size()));
	for (int32 Index = 0; Index < Log.Events().Num(); ++Index)
	{
		const FKindCase& Case = Cases[Index];
		const FNeedsEvent& Event = Log.Events()[Index];
		SCOPED_TRACE(Case.Label);
		EXPECT_EQ(Log.Labels()[Index], Case.Label);
		EXPECT_EQ(std::vector<float>(Event.Numbers.GetData(), Event.Numbers.GetData() + Event.Numbers.Num()), Case.Numbers);
		EXPECT_EQ(Event.Object, Case.Received);
	}
}

TEST_F(NeedsEventFlush, EventsQueuedByHandlersFollowInTheNextPass)
{
	FNeedsEventLog Log(*Needs);
	Log.OnEvent = [this](const FNeedsEvent& Event)
	{
		if (Event.Name == FName(TEXT("First")))
		{
			// The new name does not match the handler's check, so the chain ends after one
			// follower. It arrives after Second, which belongs to the pass already running.
			Queue(EPellmoorNeedsEventKind::NeedChanged, "FromHandler");
			// A flush asked for inside a flush only queues; the running flush dispatches.
			FAccess::FlushEvents(*Needs);
		}
	};
	Queue(EPellmoorNeedsEventKind::NeedChanged, "First");
	Queue(EPellmoorNeedsEventKind::NeedLow, "Second");
	FAccess::FlushEvents(*Needs);
	EXPECT_EQ(Log.Labels(), (std::vector<std::string>{"NeedChanged:First", "NeedLow:Second", "NeedChanged:FromHandler"}));
}

TEST_F(NeedsEventFlush, BoundsPassesAndRecordsThenDropsTheRest)
{
	struct FFanOutCase
	{
		int32 EventsPerEvent;
		// Counts the whole flush. With two followers the passes hold 1, 2, 4 and so on up to 2048
		// events, 4095 in 12 passes, so the bound of 4096 is reached at the first event of the
		// 13th.
		int32 Dispatched;
	};
	// One follower per event: the 16-pass limit. Two per event: the per-flush bound stops the geometric growth.
	const FFanOutCase Cases[] = {{1, 16}, {2, 4096}};
	for (const FFanOutCase& Case : Cases)
	{
		SCOPED_TRACE(Case.EventsPerEvent);
		// Both cases use the fixture's one component, so the second relies on the first leaving an
		// empty queue.
		FNeedsEventLog Log(*Needs);
		Log.OnEvent = [this, &Case](const FNeedsEvent&)
		{
			for (int32 Follower = 0; Follower < Case.EventsPerEvent; ++Follower)
			{
				Queue(EPellmoorNeedsEventKind::NeedChanged, "Chain");
			}
		};
		Queue(EPellmoorNeedsEventKind::NeedChanged, "Chain");
		FAccess::FlushEvents(*Needs);
		EXPECT_EQ(Log.Count("NeedChanged"), Case.Dispatched);

		// What was left over is gone: the next flush has nothing to dispatch.
		FAccess::FlushEvents(*Needs);
		EXPECT_EQ(Log.Count("NeedChanged"), Case.Dispatched);
	}
}

TEST_F(NeedsEventFlush, OperationsInsideAHandlerJoinTheRunningFlush)
{
	UPellmoorNeedsComponent* Exhausted = MakeOwnerless();
	Exhausted->Needs.Add(MakeNeed("Stamina", 0.f, 100.f, 0.f));
	FAccess::BuildNeedList(*Exhausted);
	FAccess::SimulateTick(*Exhausted, 0.1f);
	ASSERT_TRUE(Exhausted->IsExhausted());

	// Attached after the step that exhausts, so the one ExhaustedChanged in the log is the end of
	// exhaustion.
	FNeedsEventLog Log(*Exhausted);
	Log.OnEvent = [Exhausted](const FNeedsEvent& Event)
	{
		if (Event.Name == FName(TEXT("Trigger")))
		{
			FPellmoorNeedsFeatures NoStamina;
			NoStamina.bStamina = false;
			// Switching stamina off ends exhaustion, which queues an event while the outer flush
			// is still on its first one.
			Exhausted->SetFeatures(NoStamina);
		}
	};
	FAccess::QueueEvent(*Exhausted, EPellmoorNeedsEventKind::NeedLow, TEXT("Trigger"));
	FAccess::QueueEvent(*Exhausted, EPellmoorNeedsEventKind::NeedLow, TEXT("Other"));
	FAccess::FlushEvents(*Exhausted);

	// The direct event is raised at once; the queued end of exhaustion waits for the next pass.
	EXPECT_EQ(Log.Labels(), (std::vector<std::string>{"NeedLow:Trigger", "FeaturesChanged", "NeedLow:Other", "ExhaustedChanged"}));
}
