/*
 * Checks the example campfire from its built defaults through play to replication. One fixture
 * spawns fires in a single world, the other in a dedicated server with a client, and both step in
 * frames of 1/60 s. The lit state switches heat, light and flame together, while a clock that
 * advances in ticks of a lit fire drives the flicker of light and flame. Most tests change one of
 * these, step, and read the result from the components, the temperature subsystem or, through
 * FAccess, the clock itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Components/PointLightComponent.h"
#include "Components/StaticMeshComponent.h"
#include "CoreMinimal.h"
#include "Example/PellmoorNeedsExampleCampfire.h"
#include "ExampleCampfireProbes.h"
#include "ExampleCampfireTestAccess.h"
#include "HostTesting/HostNetSession.h"
#include "HostTesting/HostTestWorld.h"
#include "PellmoorTemperatureSourceComponent.h"
#include "PellmoorTemperatureSubsystem.h"
#include "UObject/UnrealType.h"

namespace
{
using FAccess = FPellmoorNeedsExampleCampfireTestAccess;

constexpr float Frame = 1.f / 60.f;
// About 20.94 s, or 1257 frames of 1/60 s. The lengths of the longer runs below are chosen against
// this number.
constexpr float FlickerCycle = 20.f * PI / 3.f;
const FName Warm(TEXT("Warm"));

/** What the fire shows in one frame: the light's intensity and the flame's scale against its rest shape. */
struct FFlickerFrame
{
	float Intensity;
	float Width;
	float Height;
};

// Dividing by the rest scale makes flames of different shapes comparable: 1 means at rest. No
// component of RestScale used here may be zero. Y is not read, as width is taken from X.
FFlickerFrame Look(const APellmoorNeedsExampleCampfire& Fire, const FVector& RestScale = FVector(1.f, 1.f, 1.f))
{
	const FVector Scale = Fire.FlameMesh->GetRelativeScale3D();
	return {Fire.Light->Intensity, Scale.X / RestScale.X, Scale.Z / RestScale.Z};
}

/** The lowest and highest of each quantity over a run of frames. */
struct FFlickerRange
{
	// Low starts far above and High far below real values, so the first frame added replaces both.
	FFlickerFrame Low{1e9f, 1e9f, 1e9f};
	FFlickerFrame High{-1e9f, -1e9f, -1e9f};

	void Add(const FFlickerFrame& Seen)
	{
		Low = {FMath::Min(Low.Intensity, Seen.Intensity), FMath::Min(Low.Width, Seen.Width), FMath::Min(Low.Height, Seen.Height)};
		High = {FMath::Max(High.Intensity, Seen.Intensity), FMath::Max(High.Width, Seen.Width), FMath::Max(High.Height, Seen.Height)};
	}
};

/** The heat the world's temperature sample finds at the fire beyond the ambient temperature, and its effects. */
float HeatAtFire(const APellmoorNeedsExampleCampfire& Fire, TArray<FName>* OutEffects = nullptr)
{
	// Taking off the ambient temperature leaves what the sources add, so a fire that is out gives
	// exactly 0. The sample is taken at the fire itself, inside the inner radius, where the full
	// 22 degrees are expected.
	const UPellmoorTemperatureSubsystem* Temperature = UPellmoorTemperatureSubsystem::Get(&Fire);
	if (Temperature == nullptr)
	{
		// A fatal assertion needs a function that returns void, so the failure is recorded and a
		// value returned by hand.
		ADD_FAILURE() << "no temperature subsystem";
		return 0.f;
	}
	return Temperature->GetTemperatureAndEffectsAtLocation(Fire.GetActorLocation(), OutEffects) - Temperature->GetAmbientTemperature();
}

// Lit state, heat, light and flame have to agree, whichever way the fire was switched. Heat, Light
// and FlameMesh are used unchecked, so this does not fit a fire that lacks one of them.
void ExpectShown(const APellmoorNeedsExampleCampfire& Fire, bool bShown)
{
	EXPECT_EQ(Fire.IsLit(), bShown);
	EXPECT_EQ(Fire.Heat->IsSourceEnabled(), bShown);
	EXPECT_EQ(Fire.Light->GetVisibleFlag(), bShown);
	EXPECT_EQ(Fire.FlameMesh->GetVisibleFlag(), bShown);
}
} // namespace

class FExampleCampfireTest : public ::testing::Test
{
protected:
	void TearDown() override { World.reset(); }

	// Builds the world on first use, from Options as they are at that moment. A test that wants
	// other options has to set them before its first spawn or step; later changes have no effect
	// on the world.
	FHostTestWorld& GetWorld()
	{
		if (!World)
		{
			World = std::make_unique<FHostTestWorld>(Options);
		}
		return *World;
	}

	APellmoorNeedsExampleCampfire* SpawnFire(const FVector& Location = FVector(300.f, -200.f, 0.f))
	{
		return GetWorld().Spawn<APellmoorNeedsExampleCampfire>(Location);
	}

	/** A fire as a level places it: set up by Place before it begins play. */
	template <typename PlaceFunction>
	APellmoorNeedsExampleCampfire* PlaceFire(PlaceFunction&& Place)
	{
		const FTransform Transform(FVector(300.f, -200.f, 0.f));
		APellmoorNeedsExampleCampfire* Fire = GetWorld().GetWorld()->SpawnActorDeferred<APellmoorNeedsExampleCampfire>(
			APellmoorNeedsExampleCampfire::StaticClass(), Transform);
		// Deferred spawning has constructed the actor but not begun its play, so what Place sets
		// is in effect when FinishSpawning lets play begin. After that call it would be too late
		// to stand for a value saved in a level.
		Place(*Fire);
		Fire->FinishSpawning(Transform);
		return Fire;
	}

	void Step(int32 Frames = 1) { GetWorld().Step(Frame, Frames); }

	FHostTestWorldOptions Options;
	std::unique_ptr<FHostTestWorld> World;
};

TEST_F(FExampleCampfireTest, BuiltAsAWarmOrangeFireOnItsHeatSource)
{
	// The class default object shows what the constructor sets. It needs no world and has not
	// begun play.
	const APellmoorNeedsExampleCampfire* Fire = GetDefault<APellmoorNeedsExampleCampfire>();
	ASSERT_NE(Fire->Heat, nullptr);
	ASSERT_NE(Fire->Light, nullptr);
	ASSERT_NE(Fire->LogsMesh, nullptr);
	ASSERT_NE(Fire->FlameMesh, nullptr);
	EXPECT_TRUE(Fire->PrimaryActorTick.bCanEverTick);
	EXPECT_TRUE(Fire->GetIsReplicated());
	EXPECT_TRUE(Fire->IsLit());
	EXPECT_EQ(Fire->LightIntensity, 6000.f);
	EXPECT_EQ(Fire->Flicker, 0.25f);

	// The heat source is the root, so light, logs and flame move with it.
	EXPECT_EQ(Fire->GetRootComponent(), Fire->Heat);
	EXPECT_EQ(Fire->Heat->Temperature, 22.f);
	EXPECT_EQ(Fire->Heat->Radius, 700.f);
	EXPECT_EQ(Fire->Heat->InnerRadius, 150.f);
	EXPECT_EQ(Fire->Heat->StatusEffect, Warm);
	EXPECT_EQ(Fire->Heat->Falloff, EPellmoorNeedsTemperatureFalloff::Smooth);
	EXPECT_EQ(Fire->Heat->StatusEffectMinStrength, 0.3f);

	EXPECT_EQ(Fire->Light->GetAttachParent(), Fire->Heat);
	EXPECT_EQ(Fire->Light->GetRelativeLocation(), FVector(0.f, 0.f, 120.f));
	EXPECT_EQ(Fire->Light->Intensity, 6000.f);
	// The light stores an 8-bit color, so the linear one is converted with the sRGB curve before
	// comparing.
	EXPECT_EQ(Fire->Light->LightColor, FLinearColor(1.f, 0.52f, 0.2f, 1.f).ToFColor(true));
	EXPECT_EQ(Fire->Light->AttenuationRadius, 1400.f);
	EXPECT_FALSE(Fire->Light->CastShadows);

	EXPECT_EQ(Fire->LogsMesh->GetAttachParent(), Fire->Heat);
	// The logs block the player, whereas the flame has no collision and casts no shadow.
	EXPECT_EQ(Fire->LogsMesh->GetCollisionProfileName(), FName(TEXT("BlockAll")));
	EXPECT_EQ(Fire->FlameMesh->GetAttachParent(), Fire->Heat);
	EXPECT_EQ(Fire->FlameMesh->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
	EXPECT_FALSE(Fire->FlameMesh->CastShadow);
	EXPECT_EQ(Fire->LogsMesh->GetStaticMesh(), nullptr);
	EXPECT_EQ(Fire->FlameMesh->GetStaticMesh(), nullptr);
}

TEST_F(FExampleCampfireTest, DeclaredForLevelsBlueprintsAndClients)
{
	// Only these flags are compared; others that a property may carry are masked out.
	constexpr EPropertyFlags Checked = CPF_Edit | CPF_EditConst | CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_Net | CPF_RepNotify;
	constexpr EPropertyFlags Visible = CPF_Edit | CPF_EditConst | CPF_BlueprintVisible | CPF_BlueprintReadOnly;
	constexpr EPropertyFlags Tuning = CPF_Edit | CPF_BlueprintVisible;
	const UClass* Class = APellmoorNeedsExampleCampfire::StaticClass();
	const struct
	{
		const TCHAR* Name;
		EPropertyFlags Flags;
	} Cases[] = {
		{TEXT("Heat"), Visible},
		{TEXT("Light"), Visible},
		{TEXT("LogsMesh"), Visible},
		{TEXT("FlameMesh"), Visible},
		{TEXT("LightIntensity"), Tuning},
		{TEXT("Flicker"), Tuning},
		{TEXT("bLit"), CPF_Edit | CPF_Net | CPF_RepNotify},
	};
	std::vector<std::string> Declared;
	// Without the inherited properties, in order of declaration. Adding, removing or reordering a
	// property therefore fails the comparison below until Cases is brought in line.
	for (TFieldIterator<FProperty> It(Class, EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		Declared.push_back(TCHAR_TO_UTF8(*It->GetName()));
	}
	std::vector<std::string> Expected;
	for (const auto& Case : Cases)
	{
		Expected.push_back(TCHAR_TO_UTF8(Case.Name));
		const FProperty* Property = Class->FindPropertyByName(FName(Case.Name));
		ASSERT_NE(Property, nullptr) << TCHAR_TO_UTF8(Case.Name);
		EXPECT_EQ(Property->GetPropertyFlags() & Checked, Case.Flags) << TCHAR_TO_UTF8(Case.Name);
	}
	EXPECT_EQ(Declared, Expected);
	EXPECT_EQ(Class->FindPropertyByName(TEXT("bLit"))->RepNotifyFunc, FName(TEXT("OnRep_Lit")));
	EXPECT_EQ(Class->ClassConfigName, FName(TEXT("Engine")));

	const struct
	{
		const TCHAR* Name;
		EFunctionFlags Flags;
		// Flags that must be missing. For SetLit this includes FUNC_Net: it is a plain function
		// and no remote call.
		EFunctionFlags AbsentFlags;
	} Functions[] = {
		{TEXT("IsLit"), FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Const | FUNC_Public, FUNC_None},
		{TEXT("SetLit"), FUNC_BlueprintCallable | FUNC_Public, FUNC_BlueprintPure | FUNC_Net},
		{TEXT("OnRep_Lit"), FUNC_Native | FUNC_Protected, FUNC_BlueprintCallable | FUNC_BlueprintPure},
	};
	for (const auto& Function : Functions)
	{
		const UFunction* Found = Class->FindFunctionByName(FName(Function.Name));
		ASSERT_NE(Found, nullptr) << TCHAR_TO_UTF8(Function.Name);
		EXPECT_TRUE(Found->HasAllFunctionFlags(Function.Flags)) << TCHAR_TO_UTF8(Function.Name);
		EXPECT_FALSE(Found->HasAnyFunctionFlags(Function.AbsentFlags)) << TCHAR_TO_UTF8(Function.Name);
	}
}

TEST_F(FExampleCampfireTest, FlickerStaysWithinItsBoundsAndVanishesWithItsDepth)
{
	const struct
	{
		// The light swings by half of this share around 6000: 0.25 gives 6000 * (1 - 0.125) = 5250
		// up to 6000 * (1 + 0.125) = 6750, and 0 keeps it steady.
		float Flicker;
		float LowestIntensity;
		float HighestIntensity;
	} Cases[] = {{0.25f, 5250.f, 6750.f}, {0.f, 6000.f, 6000.f}, {1.f, 3000.f, 9000.f}};
	for (const auto& Case : Cases)
	{
		APellmoorNeedsExampleCampfire* Fire = SpawnFire();
		Fire->Flicker = Case.Flicker;
		FFlickerRange Range;
		// Two cycles of the flicker, so that its extremes are reached.
		for (int32 Index = 0; Index < 2600; ++Index)
		{
			Step();
			const FFlickerFrame Seen = Look(*Fire);
			Range.Add(Seen);
			EXPECT_EQ(Seen.Width < 1.f, Seen.Height > 1.f) << "the flame grows taller as it grows narrower";
		}
		SCOPED_TRACE(Case.Flicker);
		EXPECT_GE(Range.Low.Intensity, Case.LowestIntensity);
		EXPECT_LE(Range.High.Intensity, Case.HighestIntensity);
		// The bounds alone would also pass for a light that hardly moves. The extremes must come
		// within 1% of the full intensity, or 60, of their limits.
		EXPECT_NEAR(Range.Low.Intensity, Case.LowestIntensity, 0.01f * Fire->LightIntensity);
		EXPECT_NEAR(Range.High.Intensity, Case.HighestIntensity, 0.01f * Fire->LightIntensity);
		// The flame pulses whatever the depth of the light's flicker.
		EXPECT_GE(Range.Low.Width, 0.96f);
		EXPECT_LE(Range.High.Width, 1.04f);
		EXPECT_GE(Range.Low.Height, 0.92f);
		EXPECT_LE(Range.High.Height, 1.08f);
		// The pulse has to use its range too: 8% either way is allowed and more than 7% must be
		// reached.
		EXPECT_LT(Range.Low.Height, 0.93f);
		EXPECT_GT(Range.High.Height, 1.07f);
		GetWorld().GetWorld()->DestroyActor(Fire);
	}
}

TEST_F(FExampleCampfireTest, TheFlamePulsesAroundTheShapeItBeganPlayWith)
{
	// Unequal on purpose of the check: with this shape X may run from 1.92 to 2.08 and Z from 0.46
	// to 0.54, so a pulse around a scale of 1 would fail.
	const FVector Rest(2.f, 2.f, 0.5f);
	APellmoorNeedsExampleCampfire* Fire = PlaceFire([&Rest](APellmoorNeedsExampleCampfire& Placed) { Placed.FlameMesh->SetRelativeScale3D(Rest); });
	FFlickerRange Range;
	for (int32 Index = 0; Index < 600; ++Index)
	{
		Step();
		Range.Add(Look(*Fire, Rest));
		const FVector Scale = Fire->FlameMesh->GetRelativeScale3D();
		EXPECT_EQ(Scale.X, Scale.Y);
	}
	EXPECT_GE(Range.Low.Width, 0.96f);
	EXPECT_LE(Range.High.Width, 1.04f);
	EXPECT_GE(Range.Low.Height, 0.92f);
	EXPECT_LE(Range.High.Height, 1.08f);
	// 600 frames are 10 s, less than half a cycle, so a spread of 0.1 out of the possible 0.16 is
	// asked for, not the extremes.
	EXPECT_GT(Range.High.Height - Range.Low.Height, 0.1f);
}

TEST_F(FExampleCampfireTest, TheClockStartsAtARandomPointOfTheFirstTenSeconds)
{
	std::vector<float> Starts;
	for (const unsigned Seed : {1u, 2u, 3u, 4u, 5u, 6u})
	{
		// Fixed seeds make the random starts repeatable from run to run.
		std::srand(Seed);
		APellmoorNeedsExampleCampfire* Fire = SpawnFire();
		const float Start = FAccess::FlickerTime(*Fire);
		EXPECT_GE(Start, 0.f);
		EXPECT_LE(Start, 10.f);
		Starts.push_back(Start);
	}
	std::sort(Starts.begin(), Starts.end());
	// std::unique finds only neighboring duplicates, hence the sort. It returns the end when there
	// were none.
	EXPECT_EQ(std::unique(Starts.begin(), Starts.end()), Starts.end()) << "each fire flickers in its own phase";
}

TEST_F(FExampleCampfireTest, AFirePlacedOutIsColdAndDarkFromBeginPlay)
{
	APellmoorNeedsExampleCampfire* Fire = PlaceFire([](APellmoorNeedsExampleCampfire& Placed) { FAccess::SetPlacedLit(Placed, false); });
	// Checked before the first step: the fire must not be lit even for one frame.
	ExpectShown(*Fire, false);
	const float Clock = FAccess::FlickerTime(*Fire);
	Step(30);
	EXPECT_EQ(Fire->Light->Intensity, 6000.f) << "the light keeps the intensity it was built with";
	// The clock stands still while the fire is out, so the comparison can be exact.
	EXPECT_EQ(FAccess::FlickerTime(*Fire), Clock);
	TArray<FName> Effects;
	EXPECT_EQ(HeatAtFire(*Fire, &Effects), 0.f);
	EXPECT_TRUE(Effects.IsEmpty());
}

TEST_F(FExampleCampfireTest, PutOutAndRelitTheFlickerResumesWhereItStopped)
{
	APellmoorNeedsExampleCampfire* Fire = SpawnFire();
	Step(30);
	TArray<FName> Effects;
	EXPECT_NEAR(HeatAtFire(*Fire, &Effects), 22.f, 1e-4f);
	EXPECT_TRUE(Effects.Contains(Warm));

	Fire->SetLit(false);
	ExpectShown(*Fire, false);
	const float Stopped = FAccess::FlickerTime(*Fire);
	// Putting the fire out hides light and flame but does not reset them; this frame is what must
	// be found again after 90 more.
	const FFlickerFrame Last = Look(*Fire);
	Step(90);
	EXPECT_EQ(FAccess::FlickerTime(*Fire), Stopped);
	EXPECT_EQ(Look(*Fire).Intensity, Last.Intensity) << "left as the last flicker frame set it";
	EXPECT_EQ(Look(*Fire).Height, Last.Height);
	Effects.Reset();
	EXPECT_EQ(HeatAtFire(*Fire, &Effects), 0.f);
	EXPECT_TRUE(Effects.IsEmpty());

	Fire->SetLit(true);
	ExpectShown(*Fire, true);
	Step();
	// One frame after relighting, the clock is one frame further on. It started at 10 s at most
	// and has run for half a second, so no wrap comes between.
	EXPECT_NEAR(FAccess::FlickerTime(*Fire), Stopped + Frame, 1e-5f);
	EXPECT_NEAR(HeatAtFire(*Fire), 22.f, 1e-4f);
}

TEST_F(FExampleCampfireTest, ALightIntensitySetOnThePlacedFireReachesTheLightInTheFirstLitFrame)
{
	APellmoorNeedsExampleCampfire* Fire = PlaceFire([](APellmoorNeedsExampleCampfire& Placed) { Placed.LightIntensity = 2000.f; });
	// LightIntensity reaches the light through the flicker, so until the first tick the light
	// still has its built value.
	EXPECT_EQ(Fire->Light->Intensity, 6000.f);
	Step();
	// 2000 with the default flicker of 0.25 swings between 2000 * 0.875 and 2000 * 1.125.
	EXPECT_GE(Fire->Light->Intensity, 1750.f);
	EXPECT_LE(Fire->Light->Intensity, 2250.f);
}

TEST_F(FExampleCampfireTest, TheFlickerClockStaysWithinOneCycleAndWrapsWithoutAJump)
{
	APellmoorNeedsExampleCampfire* Fire = SpawnFire();
	// Hours of play in long frames: the clock never leaves one cycle of the flicker.
	for (int32 Index = 0; Index < 20000; ++Index)
	{
		// 20000 steps of 0.7 s are 14000 s, almost four hours and some 668 cycles.
		GetWorld().Step(0.7f);
		const float Clock = FAccess::FlickerTime(*Fire);
		ASSERT_GE(Clock, 0.f) << Index;
		ASSERT_LT(Clock, FlickerCycle) << Index;
	}

	// Across the wrap the light changes no more than from one frame to the next anywhere else.
	float LargestStep = 0.f;
	FAccess::SetFlickerTime(*Fire, 0.f);
	Step();
	float Previous = Fire->Light->Intensity;
	// 1300 frames are 21.7 s, longer than one cycle, so the largest change between frames is among
	// them.
	for (int32 Index = 0; Index < 1300; ++Index)
	{
		Step();
		LargestStep = FMath::Max(LargestStep, FMath::Abs(Fire->Light->Intensity - Previous));
		Previous = Fire->Light->Intensity;
	}
	// Half a frame before the end of the cycle, so that the next step lands half a frame beyond it
	// and the clock reads about 0.008 s.
	FAccess::SetFlickerTime(*Fire, FlickerCycle - 0.5f * Frame);
	Step();
	const float BeforeWrap = Fire->Light->Intensity;
	EXPECT_LT(FAccess::FlickerTime(*Fire), Frame);
	Step();
	EXPECT_LE(FMath::Abs(Fire->Light->Intensity - BeforeWrap), LargestStep * 1.01f);
}

TEST_F(FExampleCampfireTest, FrameTimesThatAreNotPositiveNumbersLeaveTheClock)
{
	APellmoorNeedsExampleCampfire* Fire = SpawnFire();
	Step();
	const float Clock = FAccess::FlickerTime(*Fire);
	for (const float Bad : {0.f, -1.f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
	{
		// Calls Tick directly, so the world's own stepping cannot alter the value on its way.
		Fire->Tick(Bad);
		EXPECT_EQ(FAccess::FlickerTime(*Fire), Clock) << Bad;
		// A NaN or infinity let into the clock would carry on into the light.
		EXPECT_TRUE(FMath::IsFinite(Fire->Light->Intensity)) << Bad;
	}
}

TEST_F(FExampleCampfireTest, OnADedicatedServerNothingFlickersButTheFireStillSwitches)
{
	// Has to come before SpawnFire, which creates the world.
	Options.NetMode = NM_DedicatedServer;
	APellmoorNeedsExampleCampfire* Fire = SpawnFire();
	// With the tick off, the clock, the light and the flame's scale keep their starting values.
	EXPECT_FALSE(Fire->IsActorTickEnabled());
	const float Clock = FAccess::FlickerTime(*Fire);
	Step(60);
	EXPECT_EQ(FAccess::FlickerTime(*Fire), Clock);
	EXPECT_EQ(Fire->Light->Intensity, 6000.f);
	EXPECT_EQ(Fire->FlameMesh->GetRelativeScale3D(), FVector(1.f, 1.f, 1.f));

	Fire->SetLit(false);
	ExpectShown(*Fire, false);
	// Heat is still switched here without any tick, as SetLit does it directly.
	EXPECT_EQ(HeatAtFire(*Fire), 0.f);
	Fire->SetLit(true);
	ExpectShown(*Fire, true);
	EXPECT_NEAR(HeatAtFire(*Fire), 22.f, 1e-4f);
}

TEST_F(FExampleCampfireTest, ASubclassWithoutHeatLightOrFlameStillPlaysAndSwitches)
{
	AExampleBareCampfire* Fire = GetWorld().Spawn<AExampleBareCampfire>();
	ASSERT_NE(Fire, nullptr);
	EXPECT_EQ(Fire->Heat, nullptr);
	EXPECT_EQ(Fire->Light, nullptr);
	EXPECT_EQ(Fire->FlameMesh, nullptr);
	ASSERT_NE(Fire->LogsMesh, nullptr);
	Step(10);
	Fire->SetLit(false);
	// ExpectShown would read the missing components, so the lit state is checked by itself.
	EXPECT_FALSE(Fire->IsLit());
	Step(10);
	Fire->SetLit(true);
	EXPECT_TRUE(Fire->IsLit());
	Step(10);
	// The fire has no heat component, so nothing has registered with the temperature subsystem.
	EXPECT_TRUE(UPellmoorTemperatureSubsystem::Get(Fire)->GetSources().IsEmpty());
}

/** A dedicated server and one client; the server places the fire. */
class FExampleCampfireNetTest : public ::testing::Test
{
protected:
	// In frames: three times the latency set below, to leave time for a change to cross and be
	// applied.
	static constexpr int32 RoundTrip = 12;

	void SetUp() override
	{
		FHostNetSessionOptions Options;
		Options.NumClients = 1;
		Options.LatencyFrames = 4;
		Session = std::make_unique<FHostNetSession>(Options);
		// Lets the client connect before the fire is spawned.
		Step(RoundTrip);
		Server = Session->GetServerWorld()->SpawnActor<APellmoorNeedsExampleCampfire>(FVector(500.f, 0.f, 0.f), FRotator::ZeroRotator);
		ASSERT_NE(Server, nullptr);
		Step(RoundTrip);
		// The client's copy is a separate actor in its own world. Both pointers are plain and end
		// with the session.
		Client = Session->FindOnClient(0, Server);
		ASSERT_NE(Client, nullptr);
	}

	void TearDown() override { Session.reset(); }

	void Step(int32 Frames = 1) { Session->Step(Frame, Frames); }

	std::unique_ptr<FHostNetSession> Session;
	APellmoorNeedsExampleCampfire* Server = nullptr;
	APellmoorNeedsExampleCampfire* Client = nullptr;
};

TEST_F(FExampleCampfireNetTest, TheServerDecidesAndTheClientShowsTheSameFire)
{
	ExpectShown(*Client, true);
	EXPECT_TRUE(Client->IsActorTickEnabled()) << "a client flickers";
	EXPECT_FALSE(Server->IsActorTickEnabled());
	const float ClientClock = FAccess::FlickerTime(*Client);
	Step(10);
	EXPECT_NEAR(FAccess::FlickerTime(*Client), ClientClock + 10.f * Frame, 1e-4f);
	EXPECT_NEAR(HeatAtFire(*Client), 22.f, 1e-4f) << "the client's own registry holds its copy of the heat";

	Server->SetLit(false);
	ExpectShown(*Server, false);
	// No frame has been stepped since SetLit, so the change cannot have arrived.
	EXPECT_TRUE(Client->IsLit()) << "not heard of yet";
	Step(RoundTrip);
	ExpectShown(*Client, false);
	EXPECT_EQ(HeatAtFire(*Client), 0.f);
	const float OutClock = FAccess::FlickerTime(*Client);
	Step(10);
	EXPECT_EQ(FAccess::FlickerTime(*Client), OutClock);

	Client->SetLit(true);
	EXPECT_FALSE(Client->IsLit()) << "a client cannot light the fire";
	// The refused call must not reach the server later either, nor bring the client's copy to
	// light.
	Step(RoundTrip);
	EXPECT_FALSE(Server->IsLit());
	ExpectShown(*Client, false);

	Server->SetLit(true);
	Step(RoundTrip);
	ExpectShown(*Client, true);
}

TEST_F(FExampleCampfireNetTest, AClientJoiningLateSeesTheFireOut)
{
	Server->SetLit(false);
	// The change is over before the new client joins, so that client has to learn the current
	// state and not a switch it witnessed.
	Step(RoundTrip);
	const int32 Late = Session->AddClient();
	// Twice the usual wait, as the client has to join before it can receive the fire.
	Step(2 * RoundTrip);
	APellmoorNeedsExampleCampfire* LateCopy = Session->FindOnClient(Late, Server);
	ASSERT_NE(LateCopy, nullptr);
	ExpectShown(*LateCopy, false);
	EXPECT_EQ(HeatAtFire(*LateCopy), 0.f);
}
