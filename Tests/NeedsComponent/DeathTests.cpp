/*
 * Pins down when health at its minimum kills: inside a step, at build, on a write that changes
 * nothing and when the health feature is switched on. The tests fill the need list, build it and
 * drive steps by hand, with a log attached to record the events. A death found at build stays
 * queued until the next step dispatches it. Without authority the build leaves the character
 * alive.
 */
#include "NeedsComponentTestFixture.h"

namespace
{
	FPellmoorNeedsDefinition HealthAt(float Start)
	{
		FPellmoorNeedsDefinition Health = DefaultNeed("Health");
		Health.StartValue = Start;
		return Health;
	}
}

class NeedsDeath : public FNeedsComponentTest
{
protected:
	/** Health sits at its minimum but is switched off, so the character is alive. */
	UPellmoorNeedsComponent* AliveWithHealthOffAtMinimum()
	{
		UPellmoorNeedsComponent* Needs = MakeOwnerless();
		Needs->Needs.Add(HealthAt(0.f));
		// Must be set before the build: with health switched on, a start at the minimum would
		// already kill there.
		Needs->bOverrideFeatures = true;
		Needs->FeatureOverride.bHealth = false;
		FAccess::BuildNeedList(*Needs);
		return Needs;
	}
};

TEST_F(NeedsDeath, HealthEmptiedInsideTheStepStopsTheStep)
{
	FPellmoorNeedsDefinition Poison = MakeNeed("Poison", 0.f, 100.f, 0.f);
	Poison.WhenEmpty.HealthDamagePerMinute = 600.f;
	UPellmoorNeedsComponent* Needs = MakeOwnerless();
	Needs->Needs.Add(HealthAt(1.f));
	Needs->Needs.Add(MakeNeed("Stamina", 0.f, 100.f, 0.f));
	Needs->Needs.Add(Poison);
	FAccess::BuildNeedList(*Needs);
	FNeedsEventLog Log(*Needs);

	// The empty Poison need deals 600 * 0.5 / 60 = 5 damage in this step, more than the 1 health
	// left.
	FAccess::SimulateTick(*Needs, 0.5f);
	EXPECT_TRUE(Needs->IsDead());
	EXPECT_EQ(Log.Labels(), (std::vector<std::string>{"NeedChanged:Health", "NeedEmpty:Health", "Death"}));
	// The needs after health did not move, and exhaustion was not looked at.
	EXPECT_EQ(NeedValue(*Needs, "Hunger"), 100.f);
	EXPECT_FALSE(Needs->IsExhausted());

	Log.Reset();
	FAccess::SimulateTick(*Needs, 0.5f);
	EXPECT_EQ(NeedValue(*Needs, "Thirst"), 100.f);
	// The clock counts both steps, 2 * 0.5 s, although the needs stand still after death.
	EXPECT_EQ(FAccess::Clock(*Needs), 1.f);
	EXPECT_TRUE(Log.Labels().empty());
}

// A living character with health at its minimum used to be left alive and unkillable.
TEST_F(NeedsDeath, BuildWithHealthAtItsMinimumKills)
{
	UPellmoorNeedsComponent* Needs = MakeOwnerless();
	Needs->Needs.Add(HealthAt(0.f));
	FAccess::BuildNeedList(*Needs);
	EXPECT_TRUE(Needs->IsDead());

	FNeedsEventLog Log(*Needs);
	FAccess::SimulateTick(*Needs, 0.5f);
	EXPECT_EQ(Log.Labels(), (std::vector<std::string>{"Death"}));
	EXPECT_EQ(Log.Events()[0].Object, nullptr);
}

TEST_F(NeedsDeath, WritingTheUnchangedMinimumKills)
{
	UPellmoorNeedsComponent* Needs = AliveWithHealthOffAtMinimum();
	ASSERT_FALSE(Needs->IsDead());
	FNeedsEventLog Log(*Needs);
	// Writing 0 over 0 raises no NeedChanged, yet the minimum is still checked.
	FAccess::SetValue(*Needs, 0, 0.f);
	EXPECT_TRUE(Needs->IsDead());
	FAccess::FlushEvents(*Needs);
	EXPECT_EQ(Log.Labels(), (std::vector<std::string>{"Death"}));
}

TEST_F(NeedsDeath, SwitchingHealthOnAtItsMinimumKills)
{
	UPellmoorNeedsComponent* Needs = AliveWithHealthOffAtMinimum();
	FNeedsEventLog Log(*Needs);
	Needs->SetFeatures(FPellmoorNeedsFeatures());
	EXPECT_TRUE(Needs->IsDead());
	// SetFeatures dispatches the queued death before it raises its own event.
	EXPECT_EQ(Log.Labels(), (std::vector<std::string>{"Death", "FeaturesChanged"}));
}

TEST_F(NeedsDeath, OnlyTheAuthorityKillsAtBuild)
{
	AActor* Remote = GetWorld().Spawn<APawn>();
	Remote->SetRole(ROLE_AutonomousProxy);
	UPellmoorNeedsComponent* Needs = AddToActor(Remote, [](UPellmoorNeedsComponent& Component) { Component.Needs.Add(HealthAt(0.f)); });
	EXPECT_FALSE(Needs->IsDead());
}
