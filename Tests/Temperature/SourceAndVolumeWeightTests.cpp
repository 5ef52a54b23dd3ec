/*
 * Checks how strongly a heat source and a temperature volume act at a point, and which values both
 * classes start with. Three tests spawn one object and run a table of cases against it,
 * overwriting its properties for each row and comparing a strength or weight between 0 and 1. The
 * last test reads the class default objects, on whose box size and blend distance the volume tests
 * rely.
 */
#include "TemperatureTestFixture.h"

#include <limits>

#include "Components/BoxComponent.h"

namespace
{
	constexpr float Tolerance = 1e-4f;
	constexpr EPellmoorNeedsTemperatureFalloff Linear = EPellmoorNeedsTemperatureFalloff::Linear;
	constexpr EPellmoorNeedsTemperatureFalloff Smooth = EPellmoorNeedsTemperatureFalloff::Smooth;
	constexpr EPellmoorNeedsTemperatureFalloff NoFalloff = EPellmoorNeedsTemperatureFalloff::None;
}

using FSourceAndVolumeTest = FTemperatureTest;

// The expected strength is the share of the way in from Radius to InnerRadius: at 562.5 with radii
// 700 and 150, 137.5 / 550 = 0.25. Linear keeps that share, Smooth eases it by t * t * (3 - 2 * t)
// to 0.0625 * 2.5 = 0.15625. Both give 0.5 at the midpoint, so the quarter point is what tells
// them apart.
TEST_F(FSourceAndVolumeTest, SourceStrengthFollowsItsFalloff)
{
	UPellmoorTemperatureSourceComponent* Source = SpawnSource(FVector(100.f, 200.f, 0.f));
	const struct
	{
		const char* Name;
		EPellmoorNeedsTemperatureFalloff Falloff;
		float Radius;
		float Inner;
		float Distance;
		float Expected;
	} Cases[] = {
		{"defaults: full up to the inner radius", Smooth, 700.f, 150.f, 150.f, 1.f},
		{"defaults: midpoint", Smooth, 700.f, 150.f, 425.f, 0.5f},
		{"defaults: from the radius on", Smooth, 700.f, 150.f, 700.f, 0.f},
		{"linear midpoint", Linear, 700.f, 150.f, 425.f, 0.5f},
		{"linear a quarter in from the radius", Linear, 700.f, 150.f, 562.5f, 0.25f},
		{"smooth a quarter in from the radius", Smooth, 700.f, 150.f, 562.5f, 0.15625f},
		{"none with inner 0: full just inside the radius", NoFalloff, 700.f, 0.f, 699.9f, 1.f},
		{"none with inner 0: nothing at the radius", NoFalloff, 700.f, 0.f, 700.f, 0.f},
		{"inner beyond the radius: full inside", Linear, 700.f, 900.f, 699.f, 1.f},
		{"inner beyond the radius: nothing at the radius", Linear, 700.f, 900.f, 700.f, 0.f},
		{"negative inner counts as 0: linear midpoint", Linear, 700.f, -50.f, 350.f, 0.5f},
		{"negative inner counts as 0: full at the centre", Linear, 700.f, -50.f, 0.f, 1.f},
		{"no radius: nothing at the centre", NoFalloff, 0.f, 0.f, 0.f, 0.f},
		{"negative radius: nothing", Linear, -10.f, 0.f, 0.f, 0.f},
	};
	for (const auto& Case : Cases)
	{
		Source->Falloff = Case.Falloff;
		Source->Radius = Case.Radius;
		Source->InnerRadius = Case.Inner;
		const FVector Point = Source->GetComponentLocation() + FVector(0.f, 0.f, Case.Distance);
		EXPECT_NEAR(Source->GetStrengthAtLocation(Point), Case.Expected, Tolerance) << Case.Name;
		// SpawnSource sets 22 degrees by default, so a strength of 0.25 has to come back as 5.5.
		EXPECT_NEAR(Source->GetTemperatureAtLocation(Point), Case.Expected * 22.f, 1e-3f) << Case.Name;
	}
	// The last row left a radius of -10, which gives 0 everywhere; with it, the check below would
	// pass even if switching off did nothing.
	Source->Radius = 700.f;
	Source->SetSourceEnabled(false);
	EXPECT_FALSE(Source->IsSourceEnabled());
	EXPECT_EQ(Source->GetStrengthAtLocation(Source->GetComponentLocation()), 0.f);
	Source->SetSourceEnabled(true);
	// Enabled again, the source gives 1 at its centre, so this 0 can only come from the NaN
	// location.
	EXPECT_EQ(Source->GetStrengthAtLocation(FVector(std::numeric_limits<float>::quiet_NaN())), 0.f);
}

// The expected weight is the distance to the nearest face divided by BlendDistance, held between 0
// and 1: 400 above the centre the top is 100 away, and 100 / 200 = 0.5. A point exactly on a face
// counts as inside, which shows only without blending, where it gets the full 1.
TEST_F(FSourceAndVolumeTest, VolumeWeightRisesFromTheFacesOverTheBlendDistance)
{
	APellmoorTemperatureVolume* Volume = SpawnVolume(FVector(500.f, 0.f, 100.f), EPellmoorNeedsVolumeMode::Override, -10.f);
	const FVector Centre = Volume->GetActorLocation();
	const struct
	{
		const char* Name;
		float BlendDistance;
		FVector Offset;
		float Expected;
	} Cases[] = {
		{"on a face", 200.f, FVector(1000.f, 0.f, 0.f), 0.f},
		{"on a face without blending", 0.f, FVector(1000.f, 0.f, 0.f), 1.f},
		{"100 units in", 200.f, FVector(-900.f, 0.f, 0.f), 0.5f},
		{"nearest face decides: 100 under the top", 200.f, FVector(0.f, 0.f, 400.f), 0.5f},
		{"deeper than the blend distance", 200.f, FVector(0.f, 0.f, 0.f), 1.f},
		{"just outside", 200.f, FVector(0.f, 1000.5f, 0.f), 0.f},
		{"outside without blending", 0.f, FVector(0.f, 0.f, 501.f), 0.f},
		{"negative blend distance: full inside", -5.f, FVector(0.f, 999.f, 0.f), 1.f},
	};
	for (const auto& Case : Cases)
	{
		Volume->BlendDistance = Case.BlendDistance;
		EXPECT_NEAR(Volume->GetWeightAtLocation(Centre + Case.Offset), Case.Expected, Tolerance) << Case.Name;
	}
	// The blend distance is still -5, which gives 1 inside the box, so 0 means that a NaN
	// coordinate counts as outside.
	EXPECT_EQ(Volume->GetWeightAtLocation(FVector(std::numeric_limits<float>::quiet_NaN(), 0.f, 0.f)), 0.f);
}

// The default blend distance of 200 is measured in world units: with X scaled by 2 the face lies
// at 2000, so 1900 is 100 in and weighs 0.5, not the 0.25 that the box's own units would give.
// Turned by 45 degrees, the point at 900 lies about 364 from the nearest side faces and gets 1,
// where an unturned box would give 0.5.
TEST_F(FSourceAndVolumeTest, VolumeReachFollowsItsScaleAndRotation)
{
	APellmoorTemperatureVolume* Volume = SpawnVolume(FVector::ZeroVector, EPellmoorNeedsVolumeMode::Override, -10.f);
	const struct
	{
		const char* Name;
		FVector Scale;
		float Yaw;
		FVector Point;
		float Expected;
	} Cases[] = {
		{"scaled by 2 on X reaches 2000 along X", FVector(2.f, 1.f, 1.f), 0.f, FVector(1900.f, 0.f, 0.f), 0.5f},
		{"scaled by 2 on X: the Y reach is unchanged", FVector(2.f, 1.f, 1.f), 0.f, FVector(0.f, 1900.f, 0.f), 0.f},
		{"turned 90 degrees: the X reach lies along Y", FVector(2.f, 1.f, 1.f), 90.f, FVector(0.f, 1900.f, 0.f), 0.5f},
		{"turned 90 degrees: nothing at 1900 along X", FVector(2.f, 1.f, 1.f), 90.f, FVector(1900.f, 0.f, 0.f), 0.f},
		{"turned 45 degrees: a point on the box diagonal", FVector(1.f, 1.f, 1.f), 45.f, FVector(900.f, 0.f, 0.f), 1.f},
		{"mirrored by -2 on X reaches as far as +2", FVector(-2.f, 1.f, 1.f), 0.f, FVector(1900.f, 0.f, 0.f), 0.5f},
		{"mirrored on every axis", FVector(-1.f, -1.f, -1.f), 0.f, FVector(0.f, 0.f, 400.f), 0.5f},
	};
	for (const auto& Case : Cases)
	{
		// One volume serves all rows, so both scale and rotation are set each time; a row would
		// otherwise inherit them from the one before.
		Volume->SetActorScale3D(Case.Scale);
		Volume->SetActorRotation(FRotator(0.f, Case.Yaw, 0.f));
		EXPECT_NEAR(Volume->GetWeightAtLocation(Case.Point), Case.Expected, Tolerance) << Case.Name;
	}
}

TEST_F(FSourceAndVolumeTest, DefaultsAsConstructed)
{
	const APellmoorTemperatureVolume* Volume = GetDefault<APellmoorTemperatureVolume>();
	ASSERT_NE(Volume->Area, nullptr);
	EXPECT_EQ(Volume->GetRootComponent(), Volume->Area);
	EXPECT_EQ(Volume->Area->GetFName(), FName(TEXT("Area")));
	EXPECT_EQ(Volume->Area->GetUnscaledBoxExtent(), FVector(1000.f, 1000.f, 500.f));
	EXPECT_EQ(Volume->Area->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
	EXPECT_FALSE(Volume->Area->GetGenerateOverlapEvents());
	EXPECT_TRUE(Volume->Area->bHiddenInGame);
	EXPECT_EQ(Volume->Area->ShapeColor, FColor(80, 170, 255, 255));
	EXPECT_FALSE(Volume->PrimaryActorTick.bCanEverTick);
	EXPECT_FALSE(Volume->GetIsReplicated());
	EXPECT_EQ(Volume->Mode, EPellmoorNeedsVolumeMode::Override);
	EXPECT_EQ(Volume->Temperature, -10.f);
	EXPECT_EQ(Volume->Priority, 0);
	EXPECT_EQ(Volume->BlendDistance, 200.f);
	EXPECT_TRUE(Volume->StatusEffect.IsNone());

	const UPellmoorTemperatureSourceComponent* Source = GetDefault<UPellmoorTemperatureSourceComponent>();
	EXPECT_EQ(Source->Temperature, 22.f);
	EXPECT_EQ(Source->Radius, 700.f);
	EXPECT_EQ(Source->InnerRadius, 150.f);
	EXPECT_EQ(Source->Falloff, EPellmoorNeedsTemperatureFalloff::Smooth);
	EXPECT_TRUE(Source->StatusEffect.IsNone());
	EXPECT_EQ(Source->StatusEffectMinStrength, 0.3f);
	EXPECT_TRUE(Source->IsSourceEnabled());
	EXPECT_FALSE(Source->PrimaryComponentTick.bCanEverTick);
	EXPECT_TRUE(Source->GetIsReplicated());
}
