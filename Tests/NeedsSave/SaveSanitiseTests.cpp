#include "NeedsSaveTestSupport.h"

using namespace NeedsSaveTest;

class NeedsSaveSanitise : public FNeedsSaveTest
{
};

// A record is applied field by field: each number the simulation cannot use is refused or clamped, the rest of the
// record still applies. The fixture starts with health 80/100 and hunger 60/100.
TEST_F(NeedsSaveSanitise, BadNeedFieldsAreRefusedOneByOne)
{
	struct FCase
	{
		const char* What;
		float Value;
		float MaxValue;
		float LoadedValue;
		float LoadedMax;
	};
	const FCase Cases[] = {
		{"value not a number", NaN, 100.f, 60.f, 100.f},
		{"value infinite", Infinity, 100.f, 60.f, 100.f},
		{"value minus infinity", -Infinity, 100.f, 60.f, 100.f},
		{"maximum not a number", 30.f, NaN, 30.f, 100.f},
		{"maximum infinite", 30.f, Infinity, 30.f, 100.f},
		{"maximum below the minimum", 30.f, -5.f, 0.0001f, 0.0001f},
		{"maximum below the held value", NaN, 40.f, 40.f, 40.f},
		{"value above the maximum", 500.f, 100.f, 100.f, 100.f},
		{"value below the minimum", -3.f, 100.f, 0.f, 100.f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		UPellmoorNeedsComponent* Needs = BuildSaveFixture();
		FPellmoorNeedsSaveData Data;
		Data.Needs = {SavedNeed("Hunger", Case.Value, Case.MaxValue), SavedNeed("Health", 45.f)};
		ASSERT_TRUE(Needs->LoadSaveData(Data));
		EXPECT_EQ(Needs->GetNeedValue(FName(TEXT("Hunger"))), Case.LoadedValue);
		EXPECT_EQ(Needs->GetNeedMax(FName(TEXT("Hunger"))), Case.LoadedMax);
		EXPECT_EQ(Needs->GetHealth(), 45.f);
		EXPECT_FALSE(Needs->IsDead());
	}
}

// A timed effect needs a finite time left, or it would never run out; a permanent one a finite duration.
TEST_F(NeedsSaveSanitise, EffectsThatCouldNeverEndAreRefused)
{
	struct FCase
	{
		const char* What;
		FPellmoorNeedsEffectSaveEntry Saved;
		bool bLoaded;
	};
	const FCase Cases[] = {
		{"time left not a number", SavedEffect("Timed", NaN, 30.f), false},
		{"time left infinite", SavedEffect("Timed", Infinity, 30.f), false},
		{"duration not a number", SavedEffect("Timed", 5.f, NaN), false},
		{"duration infinite", SavedEffect("Timed", 5.f, Infinity), false},
		{"permanent with a time left that is not a number", SavedEffect("Permanent", NaN, 0.f), false},
		{"negative time left", SavedEffect("Timed", -1.f, 30.f), false},
		{"more time left than the duration", SavedEffect("Timed", 45.f, 30.f), true},
		{"permanent", SavedEffect("Permanent", 0.f, -2.f), true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		UPellmoorNeedsComponent* Needs = BuildSaveFixture();
		FPellmoorNeedsSaveData Data;
		Data.StatusEffects = {Case.Saved, SavedEffect("Stacked", 10.f, 60.f, 2)};
		ASSERT_TRUE(Needs->LoadSaveData(Data));
		EXPECT_EQ(Needs->HasStatusEffect(Case.Saved.Id), Case.bLoaded);
		EXPECT_EQ(Needs->GetStatusEffectStacks(FName(TEXT("Stacked"))), 2);
		for (const FPellmoorNeedsActiveEffect& Effect : Needs->GetActiveStatusEffects())
		{
			EXPECT_TRUE(FMath::IsFinite(Effect.ExpireTime));
			EXPECT_TRUE(FMath::IsFinite(Effect.Duration));
		}
	}
	UPellmoorNeedsComponent* Needs = BuildSaveFixture();
	FPellmoorNeedsSaveData Data;
	Data.StatusEffects = {SavedEffect("Timed", 45.f, 30.f)};
	ASSERT_TRUE(Needs->LoadSaveData(Data));
	EXPECT_EQ(FindActive(*Needs, "Timed")->Duration, 45.f);
}

TEST_F(NeedsSaveSanitise, CustomDefinitionsAndOffsetThatAreNotFiniteAreRefused)
{
	UPellmoorNeedsComponent* Needs = BuildSaveFixture();
	Needs->SetTemperatureOffset(2.f);
	FPellmoorNeedsSaveData Data;
	Data.TemperatureOffset = NaN;
	FPellmoorNeedsStatusEffect Good;
	Good.Id = FName(TEXT("Good"));
	FPellmoorNeedsStatusEffect BadDuration = Good;
	BadDuration.Id = FName(TEXT("BadDuration"));
	BadDuration.Duration = NaN;
	FPellmoorNeedsStatusEffect BadModifier = Good;
	BadModifier.Id = FName(TEXT("BadModifier"));
	FPellmoorNeedsModifier& Modifier = BadModifier.Modifiers.AddDefaulted_GetRef();
	Modifier.Need = FName(TEXT("Hunger"));
	Modifier.PerMinute = Infinity;
	FPellmoorNeedsStatusEffect BadSpeed = Good;
	BadSpeed.Id = FName(TEXT("BadSpeed"));
	BadSpeed.MovementSpeedMultiplier = -Infinity;
	FPellmoorNeedsStatusEffect NoId = Good;
	NoId.Id = NAME_None;
	Data.CustomStatusEffects = {BadDuration, Good, BadModifier, BadSpeed, NoId};
	ASSERT_TRUE(Needs->LoadSaveData(Data));
	ASSERT_EQ(FAccess::CustomEffects(*Needs).Num(), 1);
	EXPECT_EQ(FAccess::CustomEffects(*Needs)[0].Id, FName(TEXT("Good")));
	EXPECT_EQ(Needs->TemperatureOffset, 2.f);
	for (const float Offset : {Infinity, -Infinity})
	{
		Data.TemperatureOffset = Offset;
		ASSERT_TRUE(Needs->LoadSaveData(Data));
		EXPECT_EQ(Needs->TemperatureOffset, 2.f);
	}
}
