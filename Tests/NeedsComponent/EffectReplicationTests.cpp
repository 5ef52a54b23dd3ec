/*
 * Checks that status effects kept by the server show up on the owner's copy with the same stacks,
 * time left, condition flag and custom definition, and that another client receives none of them.
 * Changes are made on Server, and a Step has to pass before Owner is read. The event logs show
 * that additions and removals are also announced on the owner's side.
 */
#include "ReplicationTestFixture.h"

namespace
{
	std::vector<int32> AddedStacks(const FNeedsEventLog& Log)
	{
		std::vector<int32> Result;
		for (const FNeedsEvent& Event : Log.Of("EffectAdded"))
		{
			// The stack count travels as a float in the event's first number.
			Result.push_back(static_cast<int32>(Event.Numbers[0]));
		}
		return Result;
	}

	// Returns a pointer into the component's own list, or null when the effect is not running.
	// Look it up again after a step, because the list may have changed.
	const FPellmoorNeedsActiveEffect* FindActive(const UPellmoorNeedsComponent& Needs, const char* Id)
	{
		const FName EffectId(Id);
		return Needs.GetActiveStatusEffects().FindByPredicate([EffectId](const FPellmoorNeedsActiveEffect& Effect) { return Effect.Id == EffectId; });
	}
}

class NeedsEffectReplication : public FNeedsReplicationTest
{
};

TEST_F(NeedsEffectReplication, TheOwnerSeesStacksAndTimeAsTheServerKeepsThem)
{
	Start();
	ASSERT_TRUE(Server->AddStatusEffect(TEXT("Bleeding"), 0.f, 3));
	Step();
	EXPECT_EQ(Owner->GetStatusEffectStacks(TEXT("Bleeding")), 3);
	// The 0 passed as duration selects the 20 seconds of the effect's definition.
	EXPECT_NEAR(Owner->GetStatusEffectRemainingTime(TEXT("Bleeding")), 20.f, 2.f * Frame);

	// The owner's clock runs on between the server's publications, so the time left keeps falling there too.
	StepFor(5.f);
	EXPECT_NEAR(Owner->GetStatusEffectRemainingTime(TEXT("Bleeding")), Server->GetStatusEffectRemainingTime(TEXT("Bleeding")), 2.f * Frame);
	EXPECT_NEAR(Owner->GetStatusEffectRemainingTime(TEXT("Bleeding")), 15.f, 3.f * Frame);

	ASSERT_TRUE(Server->AddStatusEffect(TEXT("Bleeding"), 0.f, 3));
	Step();
	// Three stacks plus three would be 6, but Bleeding is capped at 5.
	EXPECT_EQ(Owner->GetStatusEffectStacks(TEXT("Bleeding")), 5);
	EXPECT_EQ(AddedStacks(*OwnerLog), AddedStacks(*ServerLog));
	EXPECT_EQ(AddedStacks(*OwnerLog), (std::vector<int32>{3, 5}));

	// Expiry on the server reaches the owner as a removal; nobody else hears of any of it.
	StepFor(21.f);
	// 21 seconds outlast the full 20 even if the second add restarted the time.
	EXPECT_EQ(FindActive(*Server, "Bleeding"), nullptr);
	EXPECT_EQ(FindActive(*Owner, "Bleeding"), nullptr);
	EXPECT_EQ(OwnerLog->Count("EffectRemoved"), 1);
	EXPECT_EQ(OtherLog->Count("EffectAdded") + OtherLog->Count("EffectRemoved"), 0);
	EXPECT_TRUE(Other->GetActiveStatusEffects().IsEmpty());
}

TEST_F(NeedsEffectReplication, ConditionEffectsAndCustomDefinitionsReachTheOwner)
{
	Start(
		[](UPellmoorNeedsComponent& Needs)
		{
			FPellmoorNeedsDefinition Thirst = MakeNeed("Thirst", 0.f, 10.f, 10.f);
			Thirst.WhenEmpty.StatusEffect = TEXT("Dehydrated");
			Needs.Needs.Add(Thirst);
		});
	FPellmoorNeedsStatusEffect Gloom;
	Gloom.Id = TEXT("Gloom");
	Gloom.Duration = 40.f;
	Gloom.bIsDebuff = true;
	ASSERT_TRUE(Server->AddCustomStatusEffect(Gloom));
	Server->SetNeedValue(TEXT("Thirst"), 0.f);
	Step(2);

	const FPellmoorNeedsActiveEffect* Dehydrated = FindActive(*Owner, "Dehydrated");
	ASSERT_NE(Dehydrated, nullptr);
	EXPECT_TRUE(Dehydrated->bFromCondition);
	// An effect held by a condition has no end time, which is reported as -1.
	EXPECT_EQ(Owner->GetStatusEffectRemainingTime(TEXT("Dehydrated")), -1.f);
	FPellmoorNeedsStatusEffect Found;
	// The definition was given to the server alone, so finding it here shows that it was
	// replicated too.
	ASSERT_TRUE(Owner->FindStatusEffectDefinition(TEXT("Gloom"), Found));
	EXPECT_TRUE(Found.bIsDebuff);
	EXPECT_TRUE(Owner->HasStatusEffect(TEXT("Gloom")));

	// The owner's copy refuses changes of its own; the server's removal reaches it.
	EXPECT_FALSE(Owner->RemoveStatusEffect(TEXT("Gloom")));
	EXPECT_TRUE(FAccess::ServerOnlyCalls(*Owner).Contains(FName(TEXT("RemoveStatusEffect"))));
	Server->RemoveAllStatusEffects(true);
	Step(2);
	EXPECT_EQ(FindActive(*Owner, "Gloom"), nullptr);
	ASSERT_NE(FindActive(*Owner, "Dehydrated"), nullptr) << "the condition brings it back at the server's next step";

	// Any value above the minimum of 0 ends the condition, and its effect goes with it.
	Server->SetNeedValue(TEXT("Thirst"), 5.f);
	Step(2);
	EXPECT_TRUE(Owner->GetActiveStatusEffects().IsEmpty());
}
