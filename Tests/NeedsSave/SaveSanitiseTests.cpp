/*
 * Feeds LoadSaveData records with NaN, infinite or out-of-range numbers and checks that only the
 * bad part is dropped. Every such load still returns true. Tables give the state expected after
 * the load and the warnings to go with it: values that are not finite warn, plain range clamps do
 * not. A sound entry beside the bad one shows that the rest of the record still applies.
 */
#include "NeedsSaveTestSupport.h"

#include "HostTesting/HostLogCapture.h"

using namespace NeedsSaveTest;

class NeedsSaveSanitise : public FNeedsSaveTest
{
protected:
	/** The plugin's warnings so far; the range clamps of a sound record say nothing. */
	TArray<FString> Warnings(const TCHAR* Fragment = TEXT("")) const { return Log.Warnings(FName(TEXT("LogPellmoorNeeds")), Fragment); }

	// One capture serves the whole test, so the table loops reset it before each case; otherwise
	// the warnings of earlier rows would be counted again.
	FHostLogCapture Log;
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
		int32 Warnings;
	};
	// A maximum of -5 is raised to 0.0001 above the minimum, and the saved 30 is clamped to it.
	// With a NaN value and a maximum of 40, the held 60 stays but is brought down to 40, and the
	// one warning is for the value. Two bad fields give two warnings.
	const FCase Cases[] = {
		{"value not a number", NaN, 100.f, 60.f, 100.f, 1},
		{"value infinite", Infinity, 100.f, 60.f, 100.f, 1},
		{"value minus infinity", -Infinity, 100.f, 60.f, 100.f, 1},
		{"maximum not a number", 30.f, NaN, 30.f, 100.f, 1},
		{"maximum infinite", 30.f, Infinity, 30.f, 100.f, 1},
		{"neither finite", NaN, -Infinity, 60.f, 100.f, 2},
		{"maximum below the minimum", 30.f, -5.f, 0.0001f, 0.0001f, 0},
		{"maximum below the held value", NaN, 40.f, 40.f, 40.f, 1},
		{"value above the maximum", 500.f, 100.f, 100.f, 100.f, 0},
		{"value below the minimum", -3.f, 100.f, 0.f, 100.f, 0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		Log.Reset();
		UPellmoorNeedsComponent* Needs = BuildSaveFixture();
		FPellmoorNeedsSaveData Data;
		// Health follows the bad entry, so its 45 arrives only if the load goes on after a
		// refusal.
		Data.Needs = {SavedNeed("Hunger", Case.Value, Case.MaxValue), SavedNeed("Health", 45.f)};
		ASSERT_TRUE(Needs->LoadSaveData(Data));
		EXPECT_EQ(Needs->GetNeedValue(FName(TEXT("Hunger"))), Case.LoadedValue);
		EXPECT_EQ(Needs->GetNeedMax(FName(TEXT("Hunger"))), Case.LoadedMax);
		EXPECT_EQ(Needs->GetHealth(), 45.f);
		EXPECT_FALSE(Needs->IsDead());
		EXPECT_EQ(Warnings(TEXT("need Hunger")).Num(), Case.Warnings);
		// The total equals the count for Hunger, so nothing else in the load may warn.
		EXPECT_EQ(Warnings().Num(), Case.Warnings);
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
		bool bWarned;
	};
	// A time left of -1 means the effect is over and is dropped silently. A duration of -2 counts
	// as permanent. The unknown id gives no warning despite its NaN, because an entry without a
	// definition is skipped first.
	const FCase Cases[] = {
		{"time left not a number", SavedEffect("Timed", NaN, 30.f), false, true},
		{"time left infinite", SavedEffect("Timed", Infinity, 30.f), false, true},
		{"duration not a number", SavedEffect("Timed", 5.f, NaN), false, true},
		{"duration infinite", SavedEffect("Timed", 5.f, Infinity), false, true},
		{"permanent with a time left that is not a number", SavedEffect("Permanent", NaN, 0.f), false, true},
		{"negative time left", SavedEffect("Timed", -1.f, 30.f), false, false},
		{"more time left than the duration", SavedEffect("Timed", 45.f, 30.f), true, false},
		{"permanent", SavedEffect("Permanent", 0.f, -2.f), true, false},
		{"unknown id with a time that is not a number", SavedEffect("Unknown", NaN, 30.f), false, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		Log.Reset();
		UPellmoorNeedsComponent* Needs = BuildSaveFixture();
		FPellmoorNeedsSaveData Data;
		Data.StatusEffects = {Case.Saved, SavedEffect("Stacked", 10.f, 60.f, 2)};
		ASSERT_TRUE(Needs->LoadSaveData(Data));
		EXPECT_EQ(Needs->HasStatusEffect(Case.Saved.Id), Case.bLoaded);
		EXPECT_EQ(Warnings(TEXT("not finite")).Num(), Case.bWarned ? 1 : 0);
		EXPECT_EQ(Warnings().Num(), Case.bWarned ? 1 : 0);
		EXPECT_EQ(Needs->GetStatusEffectStacks(FName(TEXT("Stacked"))), 2);
		for (const FPellmoorNeedsActiveEffect& Effect : Needs->GetActiveStatusEffects())
		{
			// An end time of NaN or infinity would never be reached by the clock, so none may
			// remain in the list, whatever the row.
			EXPECT_TRUE(FMath::IsFinite(Effect.ExpireTime));
			EXPECT_TRUE(FMath::IsFinite(Effect.Duration));
		}
	}
	UPellmoorNeedsComponent* Needs = BuildSaveFixture();
	FPellmoorNeedsSaveData Data;
	Data.StatusEffects = {SavedEffect("Timed", 45.f, 30.f)};
	ASSERT_TRUE(Needs->LoadSaveData(Data));
	// 45 s left does not fit a duration of 30, so the duration is raised to 45 and the time left
	// never exceeds it.
	EXPECT_EQ(FindActive(*Needs, "Timed")->Duration, 45.f);
}

TEST_F(NeedsSaveSanitise, CustomDefinitionsAndOffsetThatAreNotFiniteAreRefused)
{
	UPellmoorNeedsComponent* Needs = BuildSaveFixture();
	// A value other than the default, so that keeping it can be told from resetting it.
	Needs->SetTemperatureOffset(2.f);
	FPellmoorNeedsSaveData Data;
	Data.TemperatureOffset = NaN;
	FPellmoorNeedsStatusEffect Good;
	Good.Id = FName(TEXT("Good"));
	// Each bad definition is a copy of the good one with its own id and one fault, so a refusal
	// can only come from that fault.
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
	// The good definition stands after one bad entry and before the others, which shows that
	// refusals skip an entry and do not end the loop.
	Data.CustomStatusEffects = {BadDuration, Good, BadModifier, BadSpeed, NoId};
	ASSERT_TRUE(Needs->LoadSaveData(Data));
	ASSERT_EQ(FAccess::CustomEffects(*Needs).Num(), 1);
	EXPECT_EQ(FAccess::CustomEffects(*Needs)[0].Id, FName(TEXT("Good")));
	EXPECT_EQ(Needs->TemperatureOffset, 2.f);
	for (const TCHAR* Fragment : {TEXT("BadDuration"), TEXT("BadModifier"), TEXT("BadSpeed"), TEXT("without an id"), TEXT("temperature offset")})
	{
		EXPECT_EQ(Warnings(Fragment).Num(), 1) << Fragment;
	}
	// Four refused definitions and the offset make five; "Good" adds none.
	EXPECT_EQ(Warnings().Num(), 5);
	for (const float Offset : {Infinity, -Infinity})
	{
		Data.TemperatureOffset = Offset;
		// The same record is loaded again with only the offset changed, as infinities must be
		// refused like NaN.
		ASSERT_TRUE(Needs->LoadSaveData(Data));
		EXPECT_EQ(Needs->TemperatureOffset, 2.f);
	}
}
