/*
 * Follows a load through the cases where the component or the record is dead. An alive record
 * revives a dead component before its values apply, and health at the minimum afterwards is a new
 * death. A dead record applies needs and effects to a living component first and kills it last.
 * When both are dead, the component stays as it died apart from the new maximum. The recorded
 * killer shows which of these happened: a load that revives or kills leaves none, otherwise the
 * earlier one stays.
 */
#include "NeedsSaveTestSupport.h"

#include "Engine/World.h"
#include "GameFramework/Actor.h"

#include <algorithm>

using namespace NeedsSaveTest;

class NeedsSaveDeath : public FNeedsSaveTest
{
protected:
	/** The fixture's component, killed by an actor. */
	UPellmoorNeedsComponent* BuildDead()
	{
		UPellmoorNeedsComponent* Needs = BuildSaveFixture();
		// A real actor is used so that a killer of nullptr after the load proves it was cleared.
		Killer = GetWorld().GetWorld()->SpawnActor<AActor>(AActor::StaticClass(), FVector::ZeroVector, FRotator::ZeroRotator, FActorSpawnParameters());
		Needs->Kill(Killer);
		EXPECT_TRUE(Needs->IsDead());
		EXPECT_EQ(FAccess::LastKiller(*Needs), Killer);
		return Needs;
	}

	// The saved maximum defaults to 100 through SavedNeed, and effects are added by the tests that
	// need them.
	static FPellmoorNeedsSaveData Record(bool bDead, std::initializer_list<FPellmoorNeedsSaveEntry> SavedNeeds)
	{
		FPellmoorNeedsSaveData Data;
		Data.bIsDead = bDead;
		Data.Needs = SavedNeeds;
		return Data;
	}

	AActor* Killer = nullptr;
};

TEST_F(NeedsSaveDeath, AnAliveRecordRevivesAndSetsTheSavedHealth)
{
	UPellmoorNeedsComponent* Needs = BuildDead();
	FNeedsEventLog Log(*Needs);
	ASSERT_TRUE(Needs->LoadSaveData(Record(false, {SavedNeed("Health", 55.f)})));
	EXPECT_FALSE(Needs->IsDead());
	EXPECT_EQ(FAccess::LastKiller(*Needs), nullptr);
	EXPECT_EQ(Needs->GetHealth(), 55.f);
	const std::vector<std::string> Expected = {"Revived", "NeedChanged:Health", "NeedRestored:Health"};
	EXPECT_EQ(Log.Labels(), Expected);
}

// Health at its minimum is death on every path. An alive record whose health is at the minimum ends dead, also when
// the dead component's health is already there (the value does not change) and when the record names no health.
TEST_F(NeedsSaveDeath, AnAliveRecordAtMinimumHealthEndsInDeath)
{
	struct FCase
	{
		const char* What;
		FPellmoorNeedsSaveData Data;
	};
	// 0.00005 is within the 0.0001 tolerance and counts as the minimum, and -20 clamps to 0. NaN
	// is refused and the last but one row names no health, so both leave the 0 the component died
	// with.
	const FCase Cases[] = {
		{"saved health at the minimum", Record(false, {SavedNeed("Health", 0.f)})},
		{"saved health within the tolerance", Record(false, {SavedNeed("Health", 0.00005f)})},
		{"saved health below the range", Record(false, {SavedNeed("Health", -20.f)})},
		{"no saved health", Record(false, {SavedNeed("Hunger", 30.f)})},
		{"saved health that is not a number", Record(false, {SavedNeed("Health", NaN)})},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		UPellmoorNeedsComponent* Needs = BuildDead();
		FNeedsEventLog Log(*Needs);
		ASSERT_TRUE(Needs->LoadSaveData(Case.Data));
		EXPECT_TRUE(Needs->IsDead());
		EXPECT_EQ(FAccess::LastKiller(*Needs), nullptr);
		// Compared with the tolerance and not with 0, since the second row may leave 0.00005 in
		// place.
		EXPECT_LE(Needs->GetHealth(), 0.0001f);
		ASSERT_EQ(Log.Count("Revived"), 1);
		// Asserted, because the next check reads the first Death entry and needs it to exist.
		ASSERT_EQ(Log.Count("Death"), 1);
		EXPECT_EQ(Log.Of("Death")[0].Object, nullptr);
	}
}

TEST_F(NeedsSaveDeath, ADeadRecordKillsWithoutAKillerAfterTheEffects)
{
	for (const bool bClear : {true, false})
	{
		SCOPED_TRACE(bClear);
		UPellmoorNeedsComponent* Needs = BuildSaveFixture();
		Needs->bClearStatusEffectsOnDeath = bClear;
		FPellmoorNeedsSaveData Data = Record(true, {SavedNeed("Health", 70.f), SavedNeed("Hunger", 20.f)});
		Data.StatusEffects = {SavedEffect("Permanent", 0.f, 0.f)};
		FNeedsEventLog Log(*Needs);
		ASSERT_TRUE(Needs->LoadSaveData(Data));
		EXPECT_TRUE(Needs->IsDead());
		EXPECT_EQ(FAccess::LastKiller(*Needs), nullptr);
		EXPECT_EQ(Needs->GetHealth(), 0.f);
		EXPECT_EQ(Needs->GetNeedValue(FName(TEXT("Hunger"))), 20.f);
		// With clearing on, the effect was still added and the death then removed it; with
		// clearing off it outlives the death.
		EXPECT_EQ(Needs->GetActiveStatusEffects().Num(), bClear ? 0 : 1);
		// The saved values first, then the effects, then the health change and the death.
		const std::vector<std::string> Labels = Log.Labels();
		// Gives the position of the first match; a label that is not in the log gives the length
		// of the list.
		const auto At = [&Labels](const char* Label) { return std::find(Labels.begin(), Labels.end(), Label) - Labels.begin(); };
		EXPECT_LT(At("NeedChanged:Hunger"), At("EffectAdded:Permanent"));
		EXPECT_LT(At("EffectAdded:Permanent"), At("NeedEmpty:Health"));
		EXPECT_EQ(Labels.back(), "Death");
		// Hunger goes 60 to 20, health 80 to 70 from the record, and health 70 to 0 at the death.
		EXPECT_EQ(Log.Count("NeedChanged"), 3);
	}
}

TEST_F(NeedsSaveDeath, ADeadComponentKeepsItsHealthButTakesTheMaximum)
{
	UPellmoorNeedsComponent* Needs = BuildDead();
	FPellmoorNeedsSaveData Data = Record(true, {SavedNeed("Health", 90.f, 150.f)});
	Data.StatusEffects = {SavedEffect("Permanent", 0.f, 0.f)};
	FNeedsEventLog Log(*Needs);
	ASSERT_TRUE(Needs->LoadSaveData(Data));
	EXPECT_TRUE(Needs->IsDead());
	// The saved 90 is not applied, because a dead component's health stays at its minimum until it
	// is revived.
	EXPECT_EQ(Needs->GetHealth(), 0.f);
	EXPECT_EQ(Needs->GetMaxHealth(), 150.f);
	// A dead component takes no effects, and dies only once.
	EXPECT_TRUE(Needs->GetActiveStatusEffects().IsEmpty());
	EXPECT_EQ(Log.Count("Death"), 0);
	// No revival and no second death took place, so the actor from the first kill is still
	// recorded.
	EXPECT_EQ(FAccess::LastKiller(*Needs), Killer);
}
