/*
 * Exercises the static library functions that Blueprints call: finding a needs component from an
 * actor, feeding it a consumable, and reading or setting temperature and time of day. The climate
 * functions are tried with a world that has the temperature subsystem and with contexts that lack
 * it, where the settings must answer instead. Tests change the shared settings object before
 * creating the worlds that read it, and restorers put the old values back afterwards.
 */
#include "NeedsComponentTestFixture.h"

#include "GameFramework/PlayerController.h"
#include "HostTesting/HostTestWorld.h"
#include "PellmoorNeedsLibrary.h"
#include "PellmoorTemperatureSubsystem.h"

#include <limits>

namespace
{
	constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

	/** Restores the day/night settings a test changes, beside the ones FSettingsRestorer keeps. */
	class FClockSettingsRestorer
	{
	public:
		// Takes its copy at construction, so it has to exist before a test writes to either
		// setting.
		FClockSettingsRestorer()
			: StartTimeOfDay(FSettingsRestorer::Mutable().StartTimeOfDay)
			, bUseDayNightCycle(FSettingsRestorer::Mutable().bUseDayNightCycle)
		{
		}

		// The settings object is shared by the whole process, so a value left behind would leak
		// into later tests.
		~FClockSettingsRestorer()
		{
			FSettingsRestorer::Mutable().StartTimeOfDay = StartTimeOfDay;
			FSettingsRestorer::Mutable().bUseDayNightCycle = bUseDayNightCycle;
		}

	private:
		float StartTimeOfDay;
		bool bUseDayNightCycle;
	};
}

class LibraryTest : public FNeedsComponentTest
{
protected:
	// Spawns a controller and possesses the pawn if one is given; null yields a controller without
	// a pawn.
	APlayerController* SpawnController(APawn* Pawn)
	{
		APlayerController* Controller = GetWorld().Spawn<APlayerController>();
		if (Pawn)
		{
			Controller->Possess(Pawn);
		}
		return Controller;
	}

	// As a fixture member it is built before the test body and destroyed after it, so the settings
	// return even when an assertion ends the test early.
	FClockSettingsRestorer ClockSettings;
};

TEST_F(LibraryTest, TheNeedsComponentIsFoundOnTheActorOrOneStepAway)
{
	EXPECT_EQ(UPellmoorNeedsLibrary::FindNeedsComponent(nullptr), nullptr);

	APawn* PawnWithNeeds = GetWorld().Spawn<APawn>();
	UPellmoorNeedsComponent* PawnNeeds = AddToActor(PawnWithNeeds);
	APlayerController* ControllerOfPawnWithNeeds = SpawnController(PawnWithNeeds);
	EXPECT_EQ(UPellmoorNeedsLibrary::FindNeedsComponent(PawnWithNeeds), PawnNeeds);
	// The component sits on the pawn, and the search goes from the controller to its pawn.
	EXPECT_EQ(UPellmoorNeedsLibrary::FindNeedsComponent(ControllerOfPawnWithNeeds), PawnNeeds);

	APawn* PawnWithout = GetWorld().Spawn<APawn>();
	APlayerController* ControllerWithNeeds = SpawnController(PawnWithout);
	UPellmoorNeedsComponent* ControllerNeeds = AddToActor(ControllerWithNeeds);
	// The opposite direction: the component sits on the controller, and the search starts at the
	// pawn.
	EXPECT_EQ(UPellmoorNeedsLibrary::FindNeedsComponent(PawnWithout), ControllerNeeds);
	EXPECT_EQ(UPellmoorNeedsLibrary::FindNeedsComponent(ControllerWithNeeds), ControllerNeeds);

	// A pawn and a controller that both have none, one without the other, and an actor that is neither.
	APawn* Bare = GetWorld().Spawn<APawn>();
	EXPECT_EQ(UPellmoorNeedsLibrary::FindNeedsComponent(SpawnController(Bare)), nullptr);
	EXPECT_EQ(UPellmoorNeedsLibrary::FindNeedsComponent(Bare), nullptr);
	EXPECT_EQ(UPellmoorNeedsLibrary::FindNeedsComponent(GetWorld().Spawn<APawn>()), nullptr);
	EXPECT_EQ(UPellmoorNeedsLibrary::FindNeedsComponent(SpawnController(nullptr)), nullptr);
	EXPECT_EQ(UPellmoorNeedsLibrary::FindNeedsComponent(GetWorld().Spawn<AActor>()), nullptr);
}

TEST_F(LibraryTest, AConsumableNeedsAComponentThatMayConsumeIt)
{
	TMap<FName, float> Snack;
	Snack.Add(TEXT("Hunger"), 20.f);
	EXPECT_FALSE(UPellmoorNeedsLibrary::ApplyConsumable(nullptr, TEXT("Snack"), Snack));
	EXPECT_FALSE(UPellmoorNeedsLibrary::ApplyConsumable(GetWorld().Spawn<APawn>(), TEXT("Snack"), Snack));

	UPellmoorNeedsComponent* Needs = SpawnPawnWithNeeds();
	AActor* Consumer = Needs->GetOwner();
	// An item that would change nothing is refused. After hunger drops to 50 the same snack is
	// accepted and raises it to 50 + 20 = 70.
	EXPECT_FALSE(UPellmoorNeedsLibrary::ApplyConsumable(Consumer, TEXT("Snack"), Snack)) << "hunger is full";
	Needs->SetNeedValue(TEXT("Hunger"), 50.f);
	EXPECT_TRUE(UPellmoorNeedsLibrary::ApplyConsumable(Consumer, TEXT("Snack"), Snack));
	EXPECT_FLOAT_EQ(NeedValue(*Needs, "Hunger"), 70.f);
}

TEST_F(LibraryTest, WithoutASubsystemTheReadersAnswerFromTheSettings)
{
	Settings.Mutable().AmbientTemperature = 12.f;
	Settings.Mutable().bUseDayNightCycle = true;
	// A class default object is a valid object that belongs to no world, so it must give the same
	// answers as null.
	const UObject* Worldless = GetDefault<UPellmoorNeedsSettings>();
	for (const UObject* Context : {static_cast<const UObject*>(nullptr), Worldless})
	{
		EXPECT_FLOAT_EQ(UPellmoorNeedsLibrary::GetAmbientTemperature(Context), 12.f);
		EXPECT_FLOAT_EQ(UPellmoorNeedsLibrary::GetTemperatureAtLocation(Context, FVector(100.f, 0.f, 0.f)), 12.f);
		EXPECT_FLOAT_EQ(UPellmoorNeedsLibrary::GetTimeOfDay(Context), 10.f);
		// Without a subsystem there is nothing to set: both calls must leave the readers' answers,
		// and the settings checked after the loop, as they were.
		UPellmoorNeedsLibrary::SetTimeOfDay(Context, 3.f);
		UPellmoorNeedsLibrary::SetAmbientTemperature(Context, -4.f);
		EXPECT_FLOAT_EQ(UPellmoorNeedsLibrary::GetTimeOfDay(Context), 10.f);
		EXPECT_FLOAT_EQ(UPellmoorNeedsLibrary::GetAmbientTemperature(Context), 12.f);
	}
	EXPECT_FLOAT_EQ(UPellmoorNeedsSettings::Get()->AmbientTemperature, 12.f);
}

TEST_F(LibraryTest, WithoutASubsystemTheHourIsTheOneAWorldWouldStartAt)
{
	struct FStartCase
	{
		float Configured;
		float Expected;
	};
	// 30 wraps to 30 - 24 = 6 and 24 wraps to 0, while -5 becomes 0 instead of wrapping to 19. A
	// value that is not a number gives 10.
	const FStartCase Cases[] = {{10.f, 10.f}, {30.f, 6.f}, {-5.f, 0.f}, {24.f, 0.f}, {23.5f, 23.5f}, {NaN, 10.f}};
	for (const FStartCase& Case : Cases)
	{
		Settings.Mutable().StartTimeOfDay = Case.Configured;
		EXPECT_FLOAT_EQ(UPellmoorNeedsLibrary::GetTimeOfDay(nullptr), Case.Expected) << Case.Configured;
		// Created after the setting is written, so that the world starts at this case's hour. Its
		// answer must equal the one given without a world.
		FHostTestWorld World;
		EXPECT_FLOAT_EQ(UPellmoorNeedsLibrary::GetTimeOfDay(World.GetWorld()), Case.Expected) << Case.Configured;
	}
}

TEST_F(LibraryTest, AWorldWithoutTheSubsystemFallsBackToo)
{
	Settings.Mutable().AmbientTemperature = 7.f;
	FHostTestWorldOptions Options;
	Options.WorldType = EWorldType::Editor;
	FHostTestWorld Editor(Options);
	// Guards the premise: an editor world is a real world, yet has no temperature subsystem.
	ASSERT_EQ(UPellmoorTemperatureSubsystem::Get(Editor.GetWorld()), nullptr);
	EXPECT_FLOAT_EQ(UPellmoorNeedsLibrary::GetAmbientTemperature(Editor.GetWorld()), 7.f);
	EXPECT_FLOAT_EQ(UPellmoorNeedsLibrary::GetTimeOfDay(Editor.GetWorld()), 10.f);
}

TEST_F(LibraryTest, WithASubsystemTheFunctionsForwardToThatWorldOnly)
{
	Settings.Mutable().AmbientTemperature = 15.f;
	Settings.Mutable().bUseDayNightCycle = false;
	APawn* Pawn = GetWorld().Spawn<APawn>();
	// 27 is past midnight and wraps to 27 - 24 = 3.
	UPellmoorNeedsLibrary::SetTimeOfDay(Pawn, 27.f);
	UPellmoorNeedsLibrary::SetAmbientTemperature(Pawn, 40.f);
	EXPECT_FLOAT_EQ(UPellmoorNeedsLibrary::GetTimeOfDay(Pawn), 3.f);
	EXPECT_FLOAT_EQ(UPellmoorNeedsLibrary::GetAmbientTemperature(Pawn), 40.f);
	EXPECT_FLOAT_EQ(UPellmoorNeedsLibrary::GetTemperatureAtLocation(Pawn, FVector::ZeroVector), 40.f);
	EXPECT_FLOAT_EQ(UPellmoorNeedsSettings::Get()->AmbientTemperature, 15.f);

	// A second world still starts from the settings, which shows that the setters changed the
	// first world and not the shared defaults.
	FHostTestWorld Fresh;
	EXPECT_FLOAT_EQ(UPellmoorNeedsLibrary::GetAmbientTemperature(Fresh.GetWorld()), 15.f);
	EXPECT_FLOAT_EQ(UPellmoorNeedsLibrary::GetTimeOfDay(Fresh.GetWorld()), 10.f);
}

TEST_F(LibraryTest, TheDayNightOffsetReachesTheReaderOnlyThroughASubsystem)
{
	Settings.Mutable().AmbientTemperature = 20.f;
	Settings.Mutable().bUseDayNightCycle = true;
	Settings.Mutable().StartTimeOfDay = 3.f;
	FHostTestWorld Night;
	// At three in the morning the cycle lowers the temperature below the configured 20. Without a
	// world the next line gets the plain 20, with no offset.
	EXPECT_LT(UPellmoorNeedsLibrary::GetAmbientTemperature(Night.GetWorld()), 20.f);
	EXPECT_FLOAT_EQ(UPellmoorNeedsLibrary::GetAmbientTemperature(nullptr), 20.f);
}

TEST_F(LibraryTest, DestroyedActorsAndComponentsHaveNoNeedsToFeed)
{
	// Destroyed but not yet collected: a Blueprint may still hold any of them.
	const struct
	{
		const char* Name;
		bool bDestroyPawn;
		bool bDestroyController;
		bool bDestroyComponent;
		bool bNeedsOnController;
	} Cases[] = {
		{"a destroyed pawn", true, false, false, false},
		{"a live pawn whose component was destroyed", false, false, true, false},
		{"the pawn of a destroyed controller that has the component", false, true, false, true},
		{"a live pawn whose controller's component was destroyed", false, false, true, true},
	};
	TMap<FName, float> Snack;
	Snack.Add(TEXT("Hunger"), 20.f);
	for (const auto& Case : Cases)
	{
		APawn* Pawn = GetWorld().Spawn<APawn>();
		APlayerController* Controller = SpawnController(Pawn);
		// The cast gives both branches of the conditional a common pointer type.
		UPellmoorNeedsComponent* Needs = AddToActor(Case.bNeedsOnController ? static_cast<AActor*>(Controller) : Pawn);
		Needs->SetNeedValue(TEXT("Hunger"), 50.f);
		if (Case.bDestroyComponent)
		{
			Needs->DestroyComponent();
		}
		if (Case.bDestroyController)
		{
			Controller->Destroy();
		}
		if (Case.bDestroyPawn)
		{
			Pawn->Destroy();
		}
		EXPECT_EQ(UPellmoorNeedsLibrary::FindNeedsComponent(Pawn), nullptr) << Case.Name;
		EXPECT_EQ(UPellmoorNeedsLibrary::FindNeedsComponent(Controller), nullptr) << Case.Name;
		EXPECT_FALSE(UPellmoorNeedsLibrary::ApplyConsumable(Pawn, TEXT("Snack"), Snack)) << Case.Name;
		// The pointer is still readable because nothing has been collected yet. Hunger must stay
		// at 50, so the refused snack had no effect.
		EXPECT_FLOAT_EQ(NeedValue(*Needs, "Hunger"), 50.f) << Case.Name;
	}
}
