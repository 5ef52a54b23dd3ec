/*
 * Checks how a needs component measures the temperature around its owner and what it does with the
 * result. Each test places volumes or sources in a world at a steady 20 degrees, moves the owner
 * or switches a feature, then steps time so that a new sample is taken. The sample sets the
 * environment temperature and names the status effects to hold, and the temperature need drifts
 * towards it. Changes therefore show after the next sample and not at the moment of the move.
 */
#include "TemperatureTestFixture.h"

#include "GameFramework/PlayerController.h"
#include "GameFramework/Pawn.h"

namespace
{
	constexpr float Frame = 1.f / 60.f;
	const FVector Outside(5000.f, 0.f, 0.f);
	const FName Blizzard(TEXT("Blizzard"));
	const FName Warm(TEXT("Warm"));

	// The pointer leads into the component's own array, so use it before the next step or effect
	// change, which may move or remove the entry.
	const FPellmoorNeedsActiveEffect* FindActive(const UPellmoorNeedsComponent& Needs, FName Id)
	{
		return Needs.GetActiveStatusEffects().FindByPredicate([Id](const FPellmoorNeedsActiveEffect& Effect) { return Effect.Id == Id; });
	}
}

class FComponentSamplingTest : public FTemperatureTest
{
protected:
	void SetUp() override
	{
		// A flat 20 without the daily cycle lets the tests compare exact values, since the hour
		// has no influence. It has to be set before the world exists, because the subsystem takes
		// its starting values from the settings.
		MutableSettings().AmbientTemperature = 20.f;
		MutableSettings().bUseDayNightCycle = false;
	}

	void Frames(int32 Count) { GetWorld().Step(Frame, Count); }

	static void MoveTo(UPellmoorNeedsComponent& Needs, const FVector& Location) { Needs.GetOwner()->SetActorLocation(Location); }

	static float Environment(const UPellmoorNeedsComponent& Needs) { return FAccess::LocalEnvironmentTemperature(Needs); }
};

TEST_F(FComponentSamplingTest, SamplesFourTimesASecondAtTheOwnersLocation)
{
	SpawnVolume(FVector::ZeroVector, EPellmoorNeedsVolumeMode::Override, -10.f);
	UPellmoorNeedsComponent* Needs = SpawnCharacter(Outside);
	Frames(1);
	EXPECT_EQ(Environment(*Needs), 20.f);
	EXPECT_EQ(Needs->GetEnvironmentTemperature(), 20.f);

	MoveTo(*Needs, FVector::ZeroVector);
	// Ten frames are about 0.17 seconds, short of the quarter second between samples; twenty are
	// about 0.33 and past it.
	Frames(10);
	EXPECT_EQ(Environment(*Needs), 20.f) << "no sample before a quarter second has passed";
	Frames(10);
	EXPECT_EQ(Environment(*Needs), -10.f);
	EXPECT_EQ(Needs->GetEnvironmentTemperature(), -10.f);

	Needs->SetTemperatureOffset(4.f);
	// One frame is far less than a quarter second, so the change of offset itself must have asked
	// for a sample: -10 + 4 gives -6.
	Frames(1);
	EXPECT_EQ(Environment(*Needs), -6.f) << "a new offset samples at the next step";
}

TEST_F(FComponentSamplingTest, SamplesThePawnOfAControllerOrTheOwnerItself)
{
	// The volume lies away from the origin, so an owner without a location reads the plain 20 and
	// can't be confused with the two that stand in the cold.
	const FVector Cold(0.f, 10000.f, 0.f);
	SpawnVolume(Cold, EPellmoorNeedsVolumeMode::Override, -10.f);

	APlayerController* Controller = GetWorld().Spawn<APlayerController>();
	APawn* Pawn = GetWorld().Spawn<APawn>();
	GiveRoot(*Pawn);
	Pawn->SetActorLocation(Cold);
	Controller->Possess(Pawn);
	UPellmoorNeedsComponent* OnController = NewObject<UPellmoorNeedsComponent>(Controller);
	OnController->RegisterComponent();

	AActor* Placed = GetWorld().Spawn<AActor>();
	GiveRoot(*Placed);
	Placed->SetActorLocation(Cold);
	UPellmoorNeedsComponent* OnPlaced = NewObject<UPellmoorNeedsComponent>(Placed);
	OnPlaced->RegisterComponent();

	// Without a root component an actor has no transform of its own, which leaves the origin as
	// its location.
	AActor* Rootless = GetWorld().Spawn<AActor>();
	UPellmoorNeedsComponent* OnRootless = NewObject<UPellmoorNeedsComponent>(Rootless);
	OnRootless->RegisterComponent();

	Frames(1);
	EXPECT_EQ(Environment(*OnController), -10.f) << "the possessed pawn stands in the volume";
	EXPECT_EQ(Environment(*OnPlaced), -10.f);
	EXPECT_EQ(Environment(*OnRootless), 20.f) << "an owner without a root samples at the origin";
}

// Walks from open ground into a volume, on to a source and out again. Every half-second step is
// long enough for a fresh sample, which drops the effect of the place just left and adds the one
// asked for now.
TEST_F(FComponentSamplingTest, EnvironmentEffectsAreHeldWhileTheSampleAsksForThem)
{
	APellmoorTemperatureVolume* Volume = SpawnVolume(FVector::ZeroVector, EPellmoorNeedsVolumeMode::Override, -10.f);
	Volume->StatusEffect = Blizzard;
	SpawnSource(FVector(4000.f, 0.f, 0.f))->StatusEffect = Warm;
	UPellmoorNeedsComponent* Needs = SpawnCharacter(Outside, [](UPellmoorNeedsComponent& Component)
	{
		Component.StatusEffects.Add(MakeEnvironmentEffect(TEXT("Blizzard")));
	});
	FNeedsEventLog Log(*Needs);
	Frames(1);
	EXPECT_EQ(Needs->GetActiveStatusEffects().Num(), 0);

	MoveTo(*Needs, FVector::ZeroVector);
	Advance(0.5f);
	const FPellmoorNeedsActiveEffect* Held = FindActive(*Needs, Blizzard);
	ASSERT_NE(Held, nullptr);
	// An effect held by a condition has no time limit, so its remaining time is reported as -1.
	EXPECT_TRUE(Held->bFromCondition);
	EXPECT_EQ(Needs->GetStatusEffectRemainingTime(Blizzard), -1.f);

	MoveTo(*Needs, FVector(4000.f, 0.f, 0.f));
	Advance(0.5f);
	EXPECT_FALSE(Needs->HasStatusEffect(Blizzard));
	EXPECT_TRUE(Needs->HasStatusEffect(Warm));
	// The ambient 20 plus 22 from the source.
	EXPECT_EQ(Environment(*Needs), 42.f);

	MoveTo(*Needs, Outside);
	Advance(0.5f);
	EXPECT_EQ(Needs->GetActiveStatusEffects().Num(), 0);
	// Blizzard and Warm were each added once and removed once. Higher counts would mean that
	// repeated samples restart an effect already held.
	EXPECT_EQ(Log.Count("EffectAdded"), 2);
	EXPECT_EQ(Log.Count("EffectRemoved"), 2);
}

TEST_F(FComponentSamplingTest, EffectsStopWithTheTemperatureOrStatusEffectFeature)
{
	// The volume's 20 equals the ambient temperature, so Blizzard is here because the volume names
	// it, not because of cold.
	APellmoorTemperatureVolume* Volume = SpawnVolume(FVector::ZeroVector, EPellmoorNeedsVolumeMode::Override, 20.f);
	Volume->StatusEffect = Blizzard;
	UPellmoorNeedsComponent* Needs = SpawnCharacter(FVector::ZeroVector, [](UPellmoorNeedsComponent& Component)
	{
		Component.StatusEffects.Add(MakeEnvironmentEffect(TEXT("Blizzard")));
	});
	Advance(0.5f);
	ASSERT_TRUE(Needs->HasStatusEffect(Blizzard));

	for (const bool bTemperatureOff : {true, false})
	{
		FPellmoorNeedsFeatures Features = Needs->GetFeatures();
		Features.bTemperature = !bTemperatureOff;
		// The first pass switches off temperature and keeps status effects, the second does the
		// reverse. Either switch alone must end the effect, and it must return once both are on
		// again.
		Features.bStatusEffects = bTemperatureOff;
		Needs->SetFeatures(Features);
		Advance(0.5f);
		EXPECT_EQ(FindActive(*Needs, Blizzard), nullptr) << bTemperatureOff;
		Features.bTemperature = true;
		Features.bStatusEffects = true;
		Needs->SetFeatures(Features);
		Advance(0.5f);
		EXPECT_NE(FindActive(*Needs, Blizzard), nullptr) << bTemperatureOff;
	}
}

TEST_F(FComponentSamplingTest, AnEffectWithoutADefinitionIsRecordedAsMissing)
{
	// An offset of 0 leaves the temperature alone, so the unknown effect name is all this volume
	// contributes.
	SpawnVolume(FVector::ZeroVector, EPellmoorNeedsVolumeMode::Offset, 0.f)->StatusEffect = TEXT("Nowhere");
	UPellmoorNeedsComponent* Needs = SpawnCharacter(FVector::ZeroVector);
	Advance(0.5f);
	EXPECT_EQ(Needs->GetActiveStatusEffects().Num(), 0);
	EXPECT_TRUE(FAccess::MissingEffectIds(*Needs).Contains(FName(TEXT("Nowhere"))));
}

TEST_F(FComponentSamplingTest, WarmthRaisesTheTemperatureNeedWhichDriftsBackToTheEnvironment)
{
	UPellmoorNeedsComponent* Needs = SpawnCharacter(Outside);
	// Takes the first sample, so the need has an environment of 20 to drift back to.
	Frames(1);
	TMap<FName, float> Effects;
	Effects.Add(TEXT("Warmth"), 5.f);
	ASSERT_TRUE(Needs->ApplyItemEffects(TEXT("Tea"), Effects));
	EXPECT_NEAR(NeedValue(*Needs, "Temperature"), 25.f, 1e-3f);
	Advance(10.f);
	// Warmth lifted the need by 5 to 25, and ten seconds bring it down by 2, a rate of 0.2 per
	// second.
	EXPECT_NEAR(NeedValue(*Needs, "Temperature"), 23.f, 0.01f);
	Advance(20.f);
	// Twenty more seconds could cover 4 degrees but only 3 remain, so the drift must stop exactly
	// at the environment and not pass it.
	EXPECT_EQ(NeedValue(*Needs, "Temperature"), 20.f);
}
