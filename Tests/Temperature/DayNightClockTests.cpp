/*
 * Checks the world's clock and the ambient temperature derived from it. The subsystem takes its
 * starting values from the settings when its world is created, so the tests change the settings
 * first and ask for the subsystem afterwards; later changes go through its setters. The clock
 * advances with game time at a speed set by the day length, and the hour gives an offset, from a
 * curve or a built-in cosine, that is added to the base temperature. Wrapping, bad numbers,
 * pausing and separate machines each have their own tests.
 */
#include "TemperatureTestFixture.h"

#include <limits>

#include "Curves/CurveFloat.h"
#include "GameFramework/WorldSettings.h"
#include "HostTesting/HostNetSession.h"
#include "PellmoorNeedsPreset.h"
#include "UObject/HostAssetRegistry.h"

namespace
{
	constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
	constexpr float Infinity = std::numeric_limits<float>::infinity();
	constexpr float Tolerance = 1e-4f;

	/** The settings a new world's subsystem starts from: base 20, cycle on, drop 10, start 10, 24-minute days. */
	void UseCycleSettings()
	{
		UPellmoorNeedsSettings& Settings = MutableSettings();
		Settings.AmbientTemperature = 20.f;
		Settings.bUseDayNightCycle = true;
		Settings.NightTemperatureDrop = 10.f;
		Settings.StartTimeOfDay = 10.f;
		Settings.DayLengthMinutes = 24.f;
		// Without a curve the built-in cosine applies, so a curve left by another test can't
		// change the expected offsets.
		Settings.DayNightCurve.Reset();
	}
}

using FDayNightClockTest = FTemperatureTest;

TEST_F(FDayNightClockTest, CycleOffLeavesTheBaseTemperatureAtEveryHour)
{
	UseCycleSettings();
	MutableSettings().bUseDayNightCycle = false;
	UPellmoorTemperatureSubsystem& Temperature = Subsystem();
	EXPECT_FALSE(Temperature.IsDayNightCycleEnabled());
	for (const float Hour : {0.f, 3.f, 9.f, 15.f, 21.f, 23.5f})
	{
		Temperature.SetTimeOfDay(Hour);
		EXPECT_EQ(Temperature.GetTimeOfDayOffset(), 0.f) << Hour;
		EXPECT_EQ(Temperature.GetAmbientTemperature(), Temperature.GetBaseAmbientTemperature()) << Hour;
	}
}

// The offset is the drop times (cos(2π(hour - 15) / 24) - 1) / 2, so it is 0 at 15 and the full
// drop at 3. At hour 0 the cosine is -0.7071, which gives -0.85355 times 10, or -8.5355.
TEST_F(FDayNightClockTest, BuiltInCosineIsWarmestAtFifteenAndColdestAtThree)
{
	UseCycleSettings();
	UPellmoorTemperatureSubsystem& Temperature = Subsystem();
	const struct
	{
		float Hour;
		float Offset;
	} Cases[] = {{15.f, 0.f}, {3.f, -10.f}, {9.f, -5.f}, {21.f, -5.f}, {0.f, -8.5355f}};
	for (const auto& Case : Cases)
	{
		Temperature.SetTimeOfDay(Case.Hour);
		EXPECT_NEAR(Temperature.GetTimeOfDayOffset(), Case.Offset, Tolerance) << Case.Hour;
		EXPECT_NEAR(Temperature.GetAmbientTemperature(), 20.f + Case.Offset, Tolerance) << Case.Hour;
	}
	Temperature.SetNightTemperatureDrop(4.f);
	Temperature.SetTimeOfDay(3.f);
	EXPECT_NEAR(Temperature.GetTimeOfDayOffset(), -4.f, Tolerance);
	// A negative drop would make nights warmer than days, so it counts as 0.
	Temperature.SetNightTemperatureDrop(-4.f);
	EXPECT_EQ(Temperature.GetTimeOfDayOffset(), 0.f);
}

TEST_F(FDayNightClockTest, CurveGivesTheWholeOffsetWhateverTheDrop)
{
	UseCycleSettings();
	UPellmoorTemperatureSubsystem& Temperature = Subsystem();
	// Hour 6 lies halfway between -8 and 2, which gives -3, and hour 12 gives 20 + 2. The three
	// drops must make no difference while a curve is set.
	Temperature.SetDayNightCurve(MakeCurve({{0.f, -8.f}, {12.f, 2.f}, {24.f, -8.f}}));
	for (const float Drop : {0.f, 10.f, 100.f})
	{
		Temperature.SetNightTemperatureDrop(Drop);
		Temperature.SetTimeOfDay(6.f);
		EXPECT_NEAR(Temperature.GetTimeOfDayOffset(), -3.f, Tolerance) << Drop;
		Temperature.SetTimeOfDay(12.f);
		EXPECT_NEAR(Temperature.GetAmbientTemperature(), 22.f, Tolerance) << Drop;
	}
	Temperature.SetDayNightCurve(nullptr);
	Temperature.SetTimeOfDay(3.f);
	// With the curve gone the cosine returns and uses the last drop from the loop, 100, in full at
	// hour 3. The drop was thus stored even while it had no effect.
	EXPECT_NEAR(Temperature.GetTimeOfDayOffset(), -100.f, 1e-3f);
	Temperature.SetDayNightCycleEnabled(false);
	EXPECT_EQ(Temperature.GetTimeOfDayOffset(), 0.f);
}

// A path that leads to another kind of object, or to nothing, falls back to the cosine, whose
// value at hour 3 is -10.
TEST_F(FDayNightClockTest, SettingsCurveIsLoadedWhenItIsAFloatCurve)
{
	UseCycleSettings();
	MakeCurve({{0.f, 7.f}}, TEXT("/Game/Curves/Warm.Warm"));
	UPellmoorNeedsPreset* NotACurve = NewObject<UPellmoorNeedsPreset>();
	NotACurve->AddToRoot();
	FHostAssetRegistry::Get().Register(TEXT("/Game/Curves/Preset.Preset"), NotACurve);
	const struct
	{
		const TCHAR* Path;
		float OffsetAtThree;
	} Cases[] = {{TEXT("/Game/Curves/Warm.Warm"), 7.f}, {TEXT("/Game/Curves/Preset.Preset"), -10.f}, {TEXT("/Game/Curves/Missing.Missing"), -10.f}};
	for (const auto& Case : Cases)
	{
		MutableSettings().DayNightCurve = TSoftObjectPtr<UCurveFloat>(FSoftObjectPath(Case.Path));
		// Each case needs a world of its own, since the curve is loaded when the subsystem starts.
		FHostTestWorld World;
		UPellmoorTemperatureSubsystem* Temperature = UPellmoorTemperatureSubsystem::Get(World.GetWorld());
		ASSERT_NE(Temperature, nullptr);
		Temperature->SetTimeOfDay(3.f);
		EXPECT_NEAR(Temperature->GetTimeOfDayOffset(), Case.OffsetAtThree, Tolerance) << Case.Path;
	}
	NotACurve->RemoveFromRoot();
}

TEST_F(FDayNightClockTest, DefaultClockGainsAnHourPerMinuteAndWrapsAtMidnight)
{
	UseCycleSettings();
	UPellmoorTemperatureSubsystem& Temperature = Subsystem();
	EXPECT_EQ(Temperature.GetTimeOfDay(), 10.f);
	// With 24-minute days one minute of game time is one hour on the clock. Thirteen further
	// minutes bring it from 11 to 24, which must read as 0.
	Advance(60.f, 1.f);
	EXPECT_NEAR(Temperature.GetTimeOfDay(), 11.f, Tolerance);
	Advance(13.f * 60.f, 1.f);
	EXPECT_NEAR(Temperature.GetTimeOfDay(), 0.f, Tolerance);
	Advance(30.f, 1.f);
	EXPECT_NEAR(Temperature.GetTimeOfDay(), 0.5f, Tolerance);
}

// The hour is kept from 0 up to but not including 24. The case -1e-7 is there for rounding: adding
// 24 to it in float gives exactly 24, which has to be folded to 0 once more.
TEST_F(FDayNightClockTest, SetTimeOfDayWrapsIntoTheDay)
{
	UPellmoorTemperatureSubsystem& Temperature = Subsystem();
	const struct
	{
		float Hours;
		float Expected;
	} Cases[] = {{-1.f, 23.f}, {25.f, 1.f}, {24.f, 0.f}, {-1e-7f, 0.f}, {48.5f, 0.5f}, {-24.f, 0.f}, {0.f, 0.f}, {23.75f, 23.75f}};
	for (const auto& Case : Cases)
	{
		Temperature.SetTimeOfDay(Case.Hours);
		const float Hour = Temperature.GetTimeOfDay();
		EXPECT_NEAR(Hour, Case.Expected, Tolerance) << Case.Hours;
		EXPECT_GE(Hour, 0.f) << Case.Hours;
		EXPECT_LT(Hour, 24.f) << Case.Hours;
	}
}

TEST_F(FDayNightClockTest, DayLengthChangesTheSpeedFromTheCurrentHour)
{
	UseCycleSettings();
	UPellmoorTemperatureSubsystem& Temperature = Subsystem();
	Advance(60.f, 1.f);
	// A 48-minute day runs at half speed, so the next minute adds 0.5. The hour already reached
	// must not be rescaled.
	Temperature.SetDayLengthMinutes(48.f);
	EXPECT_NEAR(Temperature.GetTimeOfDay(), 11.f, Tolerance);
	Advance(60.f, 1.f);
	EXPECT_NEAR(Temperature.GetTimeOfDay(), 11.5f, Tolerance);

	// A length of 0 stops the clock instead of dividing by zero, yet SetTimeOfDay still moves it.
	Temperature.SetDayLengthMinutes(0.f);
	Advance(60.f, 1.f);
	EXPECT_NEAR(Temperature.GetTimeOfDay(), 11.5f, Tolerance);
	Temperature.SetTimeOfDay(6.f);
	Advance(60.f, 1.f);
	EXPECT_EQ(Temperature.GetTimeOfDay(), 6.f);

	// Twelve-minute days add two hours per minute, from 6 to 8, which also shows that a stopped
	// clock can start again. A negative length then stops it like 0.
	Temperature.SetDayLengthMinutes(12.f);
	Advance(60.f, 1.f);
	EXPECT_NEAR(Temperature.GetTimeOfDay(), 8.f, Tolerance);
	Temperature.SetDayLengthMinutes(-5.f);
	Advance(60.f, 1.f);
	EXPECT_NEAR(Temperature.GetTimeOfDay(), 8.f, Tolerance);
}

// Unlike SetTimeOfDay, which turns -1 into 23, a negative start hour becomes 0. Hours above the
// day still wrap, 30 to 6, and NaN gives the default of 10.
TEST_F(FDayNightClockTest, StartHourFromTheSettingsIsClampedAndWrapped)
{
	UseCycleSettings();
	const struct
	{
		float Start;
		float Expected;
	} Cases[] = {{30.f, 6.f}, {-5.f, 0.f}, {24.f, 0.f}, {23.5f, 23.5f}, {NaN, 10.f}};
	for (const auto& Case : Cases)
	{
		MutableSettings().StartTimeOfDay = Case.Start;
		FHostTestWorld World;
		const UPellmoorTemperatureSubsystem* Temperature = UPellmoorTemperatureSubsystem::Get(World.GetWorld());
		ASSERT_NE(Temperature, nullptr);
		EXPECT_NEAR(Temperature->GetTimeOfDay(), Case.Expected, Tolerance) << Case.Start;
	}
}

// NaN as the ambient temperature falls back to 20, the negative drop gives no offset, and the
// negative day length leaves the clock standing at 10.
TEST_F(FDayNightClockTest, SettingsThatAreNegativeOrNotFiniteGiveSafeStartingValues)
{
	UseCycleSettings();
	UPellmoorNeedsSettings& Settings = MutableSettings();
	Settings.AmbientTemperature = NaN;
	Settings.DayLengthMinutes = -3.f;
	Settings.NightTemperatureDrop = -10.f;
	UPellmoorTemperatureSubsystem& Temperature = Subsystem();
	EXPECT_EQ(Temperature.GetBaseAmbientTemperature(), 20.f);
	EXPECT_EQ(Temperature.GetTimeOfDayOffset(), 0.f);
	Advance(60.f, 1.f);
	EXPECT_EQ(Temperature.GetTimeOfDay(), 10.f);
}

TEST_F(FDayNightClockTest, SettersRefuseNumbersThatAreNotFinite)
{
	UseCycleSettings();
	UPellmoorTemperatureSubsystem& Temperature = Subsystem();
	Temperature.SetTimeOfDay(3.f);
	// Every setter must ignore the bad value and keep the old one, since a single NaN would spread
	// into all later hours and temperatures.
	for (const float Bad : {NaN, Infinity, -Infinity})
	{
		Temperature.SetAmbientTemperature(Bad);
		Temperature.SetTimeOfDay(Bad);
		Temperature.SetDayLengthMinutes(Bad);
		Temperature.SetNightTemperatureDrop(Bad);
		Temperature.AdvanceTimeOfDay(Bad);
	}
	EXPECT_EQ(Temperature.GetBaseAmbientTemperature(), 20.f);
	EXPECT_NEAR(Temperature.GetTimeOfDay(), 3.f, Tolerance);
	// At hour 3 the full drop of 10 still applies, 20 - 10, so both the drop and the hour
	// survived. The minute that follows adds one hour, so the day length did as well.
	EXPECT_NEAR(Temperature.GetAmbientTemperature(), 10.f, Tolerance);
	Advance(60.f, 1.f);
	EXPECT_NEAR(Temperature.GetTimeOfDay(), 4.f, Tolerance);
	Temperature.SetAmbientTemperature(-40.f);
	EXPECT_EQ(Temperature.GetBaseAmbientTemperature(), -40.f);
}

// A paused world must not move the clock, and the paused minute must not be made up for
// afterwards: one running minute gives 11 and not 12.
TEST_F(FDayNightClockTest, ClockFollowsGameTimeAndStopsWhilePaused)
{
	UseCycleSettings();
	UPellmoorTemperatureSubsystem& Temperature = Subsystem();
	GetWorld().GetWorld()->GetWorldSettings()->SetHostPaused(true);
	Advance(60.f, 1.f);
	EXPECT_EQ(Temperature.GetTimeOfDay(), 10.f);
	GetWorld().GetWorld()->GetWorldSettings()->SetHostPaused(false);
	Advance(60.f, 1.f);
	EXPECT_NEAR(Temperature.GetTimeOfDay(), 11.f, Tolerance);
}

// Server and client worlds each have their own clock. Advancing the client from 22 by 8 wraps to 6
// and leaves the server at 22, so a caller who wants both moved must advance both.
TEST_F(FDayNightClockTest, AdvanceTimeOfDayMovesOnlyThisMachinesClockForward)
{
	UseCycleSettings();
	FHostNetSessionOptions Options;
	Options.NumClients = 1;
	FHostNetSession Session(Options);
	Session.Step(1.f / 60.f);
	UPellmoorTemperatureSubsystem* Server = UPellmoorTemperatureSubsystem::Get(Session.GetServerWorld());
	UPellmoorTemperatureSubsystem* Client = UPellmoorTemperatureSubsystem::Get(Session.GetClientWorld(0));
	ASSERT_NE(Server, nullptr);
	ASSERT_NE(Client, nullptr);
	ASSERT_NE(Server, Client);
	Server->SetTimeOfDay(22.f);
	Client->SetTimeOfDay(22.f);

	Client->AdvanceTimeOfDay(8.f);
	EXPECT_NEAR(Client->GetTimeOfDay(), 6.f, Tolerance);
	EXPECT_NEAR(Server->GetTimeOfDay(), 22.f, Tolerance);
	// Zero and negative hours are ignored; AdvanceTimeOfDay can't turn the clock back.
	Client->AdvanceTimeOfDay(-3.f);
	Client->AdvanceTimeOfDay(0.f);
	EXPECT_NEAR(Client->GetTimeOfDay(), 6.f, Tolerance);
	// After the jump both clocks run on at the same speed, one hour per minute, and keep their
	// distance.
	Session.StepFor(60.f, 1.f);
	EXPECT_NEAR(Client->GetTimeOfDay(), 7.f, Tolerance);
	EXPECT_NEAR(Server->GetTimeOfDay(), 23.f, Tolerance);
}

TEST(FTemperatureSubsystemWorlds, OnlyGameAndPlayInEditorWorldsHaveOne)
{
	const struct
	{
		EWorldType::Type Type;
		bool bHasSubsystem;
	} Cases[] = {{EWorldType::Game, true}, {EWorldType::PIE, true}, {EWorldType::Editor, false}, {EWorldType::EditorPreview, false},
		{EWorldType::GamePreview, false}, {EWorldType::Inactive, false}};
	for (const auto& Case : Cases)
	{
		FHostTestWorldOptions Options;
		Options.WorldType = Case.Type;
		FHostTestWorld World(Options);
		EXPECT_EQ(UPellmoorTemperatureSubsystem::Get(World.GetWorld()) != nullptr, Case.bHasSubsystem) << static_cast<int>(Case.Type);
		// Get also accepts an actor and finds the subsystem through the actor's world, so both
		// ways must agree for each world type.
		AActor* Actor = World.Spawn<AActor>();
		EXPECT_EQ(UPellmoorTemperatureSubsystem::Get(Actor) != nullptr, Case.bHasSubsystem) << static_cast<int>(Case.Type);
	}
	// Callers can pass null or an object that belongs to no world; both give null, so the result
	// has to be checked before use.
	EXPECT_EQ(UPellmoorTemperatureSubsystem::Get(nullptr), nullptr);
	EXPECT_EQ(UPellmoorTemperatureSubsystem::Get(NewObject<UPellmoorNeedsPreset>()), nullptr);
}
