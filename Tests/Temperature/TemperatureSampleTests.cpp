/*
 * Checks the temperature and the status effects that the subsystem reports for a point, given the
 * volumes and sources registered with it. A sample starts from the ambient temperature, lets
 * overrides blend it in ascending priority, then adds the weighted offsets and the heat of the
 * sources. The tests place objects around the origin, sample at points of known weight and also
 * look into the registries, since destroyed, re-registered or re-prioritised objects change what
 * the next sample sees. Settings have to be changed before the first call that makes the world.
 */
#include "TemperatureTestFixture.h"

#include <limits>
#include <string>
#include <vector>

namespace
{
	constexpr float Tolerance = 1e-4f;
	constexpr EPellmoorNeedsVolumeMode Override = EPellmoorNeedsVolumeMode::Override;
	constexpr EPellmoorNeedsVolumeMode Offset = EPellmoorNeedsVolumeMode::Offset;

	/** Points with a known weight in a default volume at the origin (half-extent 1000 x 1000 x 500, blend 200). */
	const FVector Deep(0.f, 0.f, 0.f);
	const FVector HundredIn(900.f, 0.f, 0.f);
	// 98 / 200 = 0.49, just under the half weight from which a volume asks for its effect.
	const FVector NinetyEightIn(902.f, 0.f, 0.f);

	struct FVolumeSetup
	{
		EPellmoorNeedsVolumeMode Mode;
		float Temperature;
		int32 Priority;
	};

	std::vector<std::string> Names(const TArray<FName>& Effects)
	{
		std::vector<std::string> Result;
		for (const FName Effect : Effects)
		{
			Result.push_back(TCHAR_TO_UTF8(*Effect.ToString()));
		}
		return Result;
	}
}

// Fixes the ambient at 20 degrees without a day and night offset, so that expected values can be
// worked out by hand. SetUp touches only the settings and leaves the world unmade, which lets a
// test still change them.
class FTemperatureSampleTest : public FTemperatureTest
{
protected:
	void SetUp() override
	{
		MutableSettings().AmbientTemperature = 20.f;
		MutableSettings().bUseDayNightCycle = false;
	}
};

// Overrides run from low to high priority, each pulling the running value towards its own by its
// weight. In the last row, 40 at priority 0 turns 20 into 30, then 0 at priority 1 turns 30 into
// 15; the reverse order would give 30 instead of 15 only if weights differed, and here gives 25.
// Offsets are added after the overrides whatever their priority: at full weight -10 + 4 = -6,
// although the offset has the lower priority.
TEST_F(FTemperatureSampleTest, VolumesAndSourcesCombineAsTheirModesSay)
{
	const struct
	{
		const char* Name;
		std::vector<FVolumeSetup> Volumes;
		float SourceTemperature;
		FVector Point;
		float Expected;
	} Cases[] = {
		{"nothing: the ambient temperature", {}, 0.f, Deep, 20.f},
		{"override -10 at weight 0.5 over 20", {{Override, -10.f, 0}}, 0.f, HundredIn, 5.f},
		{"offset +4 at weight 0.5", {{Offset, 4.f, 0}}, 0.f, HundredIn, 22.f},
		{"offset +4 at 0.5 added to the override's result", {{Offset, 4.f, 5}, {Override, -10.f, 0}}, 0.f, HundredIn, 7.f},
		{"a later override does not blend an offset", {{Offset, 4.f, 0}, {Override, -10.f, 5}}, 0.f, Deep, -6.f},
		{"source 22 inside an override of -10", {{Override, -10.f, 0}}, 22.f, Deep, 12.f},
		{"higher priority decides, registered first", {{Override, -10.f, 2}, {Override, 30.f, 1}}, 0.f, Deep, -10.f},
		{"higher priority decides, registered last", {{Override, 30.f, 1}, {Override, -10.f, 2}}, 0.f, Deep, -10.f},
		{"equal priorities: the later registered decides", {{Override, 30.f, 0}, {Override, -10.f, 0}}, 0.f, Deep, -10.f},
		{"overrides blend in priority order", {{Override, 0.f, 1}, {Override, 40.f, 0}}, 0.f, HundredIn, 15.f},
	};
	for (const auto& Case : Cases)
	{
		FHostTestWorld& World = GetWorld();
		TArray<AActor*> Spawned;
		for (const FVolumeSetup& Setup : Case.Volumes)
		{
			// The order of the list is the order of registration, which decides between equal
			// priorities.
			Spawned.Add(SpawnVolume(FVector::ZeroVector, Setup.Mode, Setup.Temperature, Setup.Priority));
		}
		// A source temperature of 0 in a row means that no source is spawned.
		if (Case.SourceTemperature != 0.f)
		{
			Spawned.Add(SpawnSource(Case.Point, Case.SourceTemperature)->GetOwner());
		}
		EXPECT_NEAR(Sample(Case.Point), Case.Expected, Tolerance) << Case.Name;
		EXPECT_NEAR(Subsystem().GetTemperatureAtLocation(Case.Point), Case.Expected, Tolerance) << Case.Name;
		for (AActor* Actor : Spawned)
		{
			// All rows share one world, so anything left behind would count in the next row; the
			// registry checks below confirm that destroying an actor also takes its entry out.
			World.GetWorld()->DestroyActor(Actor);
		}
		EXPECT_EQ(Subsystem().GetVolumes().Num(), 0) << Case.Name;
		EXPECT_EQ(Subsystem().GetSources().Num(), 0) << Case.Name;
	}
}

TEST_F(FTemperatureSampleTest, VolumeAsksForItsEffectFromHalfWeight)
{
	APellmoorTemperatureVolume* Volume = SpawnVolume(FVector::ZeroVector, Override, -10.f);
	Volume->StatusEffect = TEXT("Blizzard");
	const struct
	{
		FVector Point;
		bool bReported;
	} Cases[] = {{Deep, true}, {HundredIn, true}, {NinetyEightIn, false}, {FVector(1000.f, 0.f, 0.f), false}};
	for (const auto& Case : Cases)
	{
		// A new array for each point, because a sample keeps the names already in it and an
		// earlier report would look like a new one.
		TArray<FName> Effects;
		Sample(Case.Point, &Effects);
		EXPECT_EQ(Effects.Contains(FName(TEXT("Blizzard"))), Case.bReported) << Case.Point.X;
	}
}

// With radii 700 and 100 the strength at 400 is 300 / 600 = 0.5, which still meets the minimum; at
// 401 it is 299 / 600, just below. Between there and the radius the source warms without asking
// for its effect.
TEST_F(FTemperatureSampleTest, SourceAsksForItsEffectFromItsMinimumStrength)
{
	UPellmoorTemperatureSourceComponent* Source = SpawnSource(FVector::ZeroVector);
	Source->Falloff = EPellmoorNeedsTemperatureFalloff::Linear;
	Source->Radius = 700.f;
	Source->InnerRadius = 100.f;
	Source->StatusEffect = TEXT("Warm");
	Source->StatusEffectMinStrength = 0.5f;
	const struct
	{
		float Distance;
		bool bReported;
	} Cases[] = {{0.f, true}, {400.f, true}, {401.f, false}, {699.f, false}, {800.f, false}};
	for (const auto& Case : Cases)
	{
		TArray<FName> Effects;
		Sample(FVector(Case.Distance, 0.f, 0.f), &Effects);
		EXPECT_EQ(Effects.Contains(FName(TEXT("Warm"))), Case.bReported) << Case.Distance;
	}
	Source->SetSourceEnabled(false);
	TArray<FName> Effects;
	EXPECT_EQ(Sample(FVector::ZeroVector, &Effects), 20.f);
	EXPECT_EQ(Effects.Num(), 0);
}

// "Smoke" is in the array beforehand, so it stays in front and is not added again. The volumes
// follow by priority, "Blizzard" (1) before "Damp" (3) although "Damp" was registered first. Of
// the sources only "Warm" is new, and it is added once.
TEST_F(FTemperatureSampleTest, EachEffectIsReportedOnceVolumesFirstInPriorityOrder)
{
	APellmoorTemperatureVolume* Late = SpawnVolume(FVector::ZeroVector, Offset, -2.f, 3);
	Late->StatusEffect = TEXT("Damp");
	APellmoorTemperatureVolume* Early = SpawnVolume(FVector::ZeroVector, Override, -10.f, 1);
	Early->StatusEffect = TEXT("Blizzard");
	for (const TCHAR* Effect : {TEXT("Warm"), TEXT("Smoke"), TEXT("Warm"), TEXT("Blizzard")})
	{
		SpawnSource(FVector::ZeroVector)->StatusEffect = Effect;
	}
	TArray<FName> Effects;
	Effects.Add(TEXT("Smoke"));
	Sample(FVector::ZeroVector, &Effects);
	EXPECT_EQ(Names(Effects), (std::vector<std::string>{"Smoke", "Blizzard", "Damp", "Warm"}));
}

TEST_F(FTemperatureSampleTest, RegistriesListEachObjectOnceAndReRegistrationGoesToTheEnd)
{
	UPellmoorTemperatureSourceComponent* First = SpawnSource(FVector::ZeroVector);
	UPellmoorTemperatureSourceComponent* Second = SpawnSource(FVector::ZeroVector);
	UPellmoorTemperatureSubsystem& Temperature = Subsystem();
	Temperature.RegisterSource(First);
	ASSERT_EQ(Temperature.GetSources().Num(), 2);
	First->UnregisterComponent();
	ASSERT_EQ(Temperature.GetSources().Num(), 1);
	First->RegisterComponent();
	ASSERT_EQ(Temperature.GetSources().Num(), 2);
	EXPECT_EQ(Temperature.GetSources()[0].Get(), Second);
	EXPECT_EQ(Temperature.GetSources()[1].Get(), First);

	APellmoorTemperatureVolume* Volume = SpawnVolume(FVector::ZeroVector, Override, -10.f);
	Temperature.RegisterVolume(Volume);
	Temperature.RegisterVolume(nullptr);
	Temperature.RegisterSource(nullptr);
	EXPECT_EQ(Temperature.GetVolumes().Num(), 1);
	EXPECT_EQ(Temperature.GetSources().Num(), 2);
	// Two sources give -10 + 44 = 34; a second entry for First would have made it 56.
	EXPECT_NEAR(Sample(FVector::ZeroVector), -10.f + 2.f * 22.f, Tolerance);
}

TEST_F(FTemperatureSampleTest, DestroyedWithoutEndPlayIsSkippedAndDropped)
{
	// One volume alone, then one among others: either way it is gone after the next sample.
	for (const int32 Others : {0, 2})
	{
		for (int32 Index = 0; Index < Others; ++Index)
		{
			SpawnVolume(FVector(10000.f, 0.f, 0.f), Offset, 1.f, Index);
		}
		APellmoorTemperatureVolume* Doomed = SpawnVolume(FVector::ZeroVector, Override, -10.f, 5);
		Sample(FVector::ZeroVector);
		// Marks the volume without destroying it through the world, so nothing unregisters it and
		// the subsystem has to notice the stale entry itself.
		Doomed->MarkPendingKill();
		EXPECT_EQ(Sample(FVector::ZeroVector), 20.f) << Others;
		EXPECT_EQ(Subsystem().GetVolumes().Num(), Others) << Others;
	}

	UPellmoorTemperatureSourceComponent* Source = SpawnSource(FVector::ZeroVector);
	UPellmoorTemperatureSourceComponent* Kept = SpawnSource(FVector(5000.f, 0.f, 0.f));
	Source->MarkPendingKill();
	EXPECT_EQ(Sample(FVector::ZeroVector), 20.f);
	// A null argument must leave the live source in the list.
	Subsystem().UnregisterSource(nullptr);
	ASSERT_EQ(Subsystem().GetSources().Num(), 1);
	EXPECT_EQ(Subsystem().GetSources()[0].Get(), Kept);
}

// The list is put in order again only when a priority is found to be lower than the one before it.
// Raising Cold to 3 moves it behind Hot, so -10 decides. Raising Hot to 3 as well makes a tie,
// which is not out of order: Cold stays last and still decides, although Hot was registered later.
TEST_F(FTemperatureSampleTest, PriorityChangedAfterBeginPlayCountsOnceFoundOutOfOrder)
{
	APellmoorTemperatureVolume* Cold = SpawnVolume(FVector::ZeroVector, Override, -10.f, 1);
	APellmoorTemperatureVolume* Hot = SpawnVolume(FVector::ZeroVector, Override, 30.f, 2);
	EXPECT_EQ(Sample(Deep), 30.f);
	Cold->Priority = 3;
	EXPECT_EQ(Sample(Deep), -10.f);
	EXPECT_EQ(Subsystem().GetVolumes()[1].Get(), Cold);
	Hot->Priority = 3;
	EXPECT_EQ(Sample(Deep), -10.f);
}

// The NaN override and the infinite source add neither heat nor effects, which leaves 20 + 3 = 23
// from the offset.
TEST_F(FTemperatureSampleTest, VolumeOrSourceWithATemperatureThatIsNotFiniteCountsAsAbsent)
{
	const float NaN = std::numeric_limits<float>::quiet_NaN();
	APellmoorTemperatureVolume* Volume = SpawnVolume(FVector::ZeroVector, Override, NaN);
	Volume->StatusEffect = TEXT("Blizzard");
	SpawnSource(FVector::ZeroVector, std::numeric_limits<float>::infinity())->StatusEffect = TEXT("Warm");
	SpawnVolume(FVector::ZeroVector, Offset, 3.f);
	TArray<FName> Effects;
	EXPECT_EQ(Sample(Deep, &Effects), 23.f);
	EXPECT_EQ(Effects.Num(), 0);
}

// The step from 3e38 to -3e38 is itself too large for a float, yet the blend has to arrive. At
// half weight the first override gives about 0.5 * Huge and the second 0.25 * Huge - 0.5 * Huge =
// -0.25 * Huge. Sums beyond the float range end at its largest or lowest value.
TEST_F(FTemperatureSampleTest, HugeButFiniteTemperaturesGiveAFiniteSample)
{
	const float Huge = 3e38f;
	const float Largest = std::numeric_limits<float>::max();
	const struct
	{
		const char* Name;
		std::vector<FVolumeSetup> Volumes;
		std::vector<float> Sources;
		FVector Point;
		float Expected;
	} Cases[] = {
		{"an override from the hottest to the coldest", {{Override, Huge, 0}, {Override, -Huge, 1}}, {}, Deep, -Huge},
		{"half an override from the hottest to the coldest", {{Override, Huge, 0}, {Override, -Huge, 1}}, {}, HundredIn, -0.25f * Huge},
		{"two offsets beyond the largest float", {{Offset, Huge, 0}, {Offset, Huge, 1}}, {}, Deep, Largest},
		{"an offset on top of an override", {{Override, Huge, 0}, {Offset, Huge, 1}}, {}, Deep, Largest},
		{"two sources beyond the largest float", {}, {Huge, Huge}, Deep, Largest},
		{"two cold sources beyond the lowest float", {}, {-Huge, -Huge}, Deep, -Largest},
		{"a source on top of an override", {{Override, -Huge, 0}}, {-Huge}, Deep, -Largest},
	};
	for (const auto& Case : Cases)
	{
		FHostTestWorld& World = GetWorld();
		TArray<AActor*> Spawned;
		for (const FVolumeSetup& Setup : Case.Volumes)
		{
			Spawned.Add(SpawnVolume(FVector::ZeroVector, Setup.Mode, Setup.Temperature, Setup.Priority));
		}
		for (const float SourceTemperature : Case.Sources)
		{
			Spawned.Add(SpawnSource(Case.Point, SourceTemperature)->GetOwner());
		}
		const float Sampled = Sample(Case.Point);
		EXPECT_TRUE(FMath::IsFinite(Sampled)) << Case.Name << ": " << Sampled;
		// The tolerance grows with the expected value, since neighbouring floats near 3e38 lie far
		// more than 1e-4 apart.
		EXPECT_NEAR(Sampled, Case.Expected, std::abs(Case.Expected) * 1e-6f + Tolerance) << Case.Name;
		for (AActor* Actor : Spawned)
		{
			World.GetWorld()->DestroyActor(Actor);
		}
	}

	// An ambient temperature that is not finite is no sum of finite ones: its sample stays not finite, to be refused.
	Subsystem().SetDayNightCycleEnabled(true);
	SpawnVolume(FVector::ZeroVector, Override, 5.f);
	for (const float CurveOffset : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
	{
		// Two equal keys make the offset the same at every hour, so the time of day does not
		// matter.
		Subsystem().SetDayNightCurve(MakeCurve({{0.f, CurveOffset}, {24.f, CurveOffset}}));
		EXPECT_FALSE(FMath::IsFinite(Sample(HundredIn))) << CurveOffset;
		EXPECT_FALSE(FMath::IsFinite(Sample(FVector(5000.f, 0.f, 0.f)))) << CurveOffset;
	}
}

// At hour 3 the full drop applies, so the ambient is 20 - 10 = 10 and an override of 0 at half
// weight gives 5. Adding the drop after the override would give 10 - 10 = 0.
TEST_F(FTemperatureSampleTest, DayNightOffsetIsPartOfTheAmbientThatOverridesReplace)
{
	MutableSettings().bUseDayNightCycle = true;
	MutableSettings().NightTemperatureDrop = 10.f;
	Subsystem().SetTimeOfDay(3.f);
	SpawnVolume(FVector::ZeroVector, Override, 0.f);
	EXPECT_NEAR(Sample(HundredIn), 5.f, Tolerance);
	EXPECT_NEAR(Sample(FVector(5000.f, 0.f, 0.f)), 10.f, Tolerance);
}

// Get returns null for an editor world, so registering, unregistering and destroying here all have
// to work without a subsystem.
TEST(FTemperatureEditorWorld, NothingRegistersButWeightsAndStrengthsStillWork)
{
	FHostTestWorldOptions Options;
	Options.WorldType = EWorldType::Editor;
	FHostTestWorld World(Options);
	APellmoorTemperatureVolume* Volume = World.Spawn<APellmoorTemperatureVolume>();
	AActor* Fire = World.Spawn<AActor>();
	UPellmoorTemperatureSourceComponent* Source = NewObject<UPellmoorTemperatureSourceComponent>(Fire);
	Fire->SetRootComponent(Source);
	Source->RegisterComponent();
	EXPECT_EQ(UPellmoorTemperatureSubsystem::Get(Volume), nullptr);
	EXPECT_EQ(Volume->GetWeightAtLocation(FVector::ZeroVector), 1.f);
	EXPECT_EQ(Source->GetStrengthAtLocation(FVector::ZeroVector), 1.f);
	Source->UnregisterComponent();
	World.GetWorld()->DestroyActor(Volume);
}
