/*
 * Checks where a player's view comes from, with and without a camera on the pawn, and how a point
 * light stores its settings. The view tests use the fixture's Pawn and Controller, set a control
 * rotation and compare the resulting view point; the light test needs neither.
 */
#include "InputTestSupport.h"

#include "Camera/CameraComponent.h"
#include "Components/PointLightComponent.h"
#include "GameFramework/Controller.h"

TEST_F(FInputTest, ThePlayerViewPointIsThePawnsCameraTurnedWithTheControlRotation)
{
	UCameraComponent* Camera = NewObject<UCameraComponent>(Pawn);
	Camera->SetupAttachment(Pawn->GetRootComponent());
	Camera->SetRelativeLocation(FVector(0.f, 0.f, 30.f));
	// Makes the camera take its rotation from the controller instead of from its attachment, which
	// is what the rotation check below relies on.
	Camera->bUsePawnControlRotation = true;
	Camera->SetFieldOfView(95.f);
	Camera->RegisterComponent();
	Pawn->SetActorLocation(FVector(100.f, 0.f, 0.f));
	Controller->SetControlRotation(FRotator(-20.f, 45.f, 0.f));

	FVector Location;
	FRotator Rotation;
	Controller->GetPlayerViewPoint(Location, Rotation);
	// The pawn at X 100 plus the camera's offset of 30 upwards gives (100, 0, 30); yaw cannot move
	// an offset that points straight up.
	EXPECT_TRUE(Location.Equals(FVector(100.f, 0.f, 30.f), 1e-3f)) << *Location.ToString();
	EXPECT_TRUE(Rotation.Equals(FRotator(-20.f, 45.f, 0.f), 1e-3f)) << *Rotation.ToString();
	FMinimalViewInfo View;
	Pawn->CalcCamera(0.f, View);
	EXPECT_FLOAT_EQ(View.FOV, 95.f);

	// The eyes stay where the pawn's eye height puts them.
	Pawn->GetActorEyesViewPoint(Location, Rotation);
	EXPECT_TRUE(Location.Equals(FVector(100.f, 0.f, Pawn->BaseEyeHeight), 1e-3f));
}

TEST_F(FInputTest, WithoutACameraThePlayerViewPointIsThePawnsEyes)
{
	Controller->SetControlRotation(FRotator(10.f, 0.f, 0.f));
	FVector Location;
	FRotator Rotation;
	Controller->GetPlayerViewPoint(Location, Rotation);
	EXPECT_TRUE(Location.Equals(Pawn->GetActorLocation() + FVector(0.f, 0.f, Pawn->BaseEyeHeight), 1e-3f));
	EXPECT_TRUE(Rotation.Equals(FRotator(10.f, 0.f, 0.f), 1e-3f));
}

TEST(Lights, APointLightHoldsWhatItWasGiven)
{
	UPointLightComponent* Light = NewObject<UPointLightComponent>();
	EXPECT_FLOAT_EQ(Light->AttenuationRadius, 1000.f);
	EXPECT_TRUE(Light->CastShadows);
	Light->SetIntensity(1200.f);
	Light->SetAttenuationRadius(650.f);
	Light->SetCastShadows(false);
	Light->SetLightColor(FLinearColor(1.f, 0.5f, 0.f));
	EXPECT_FLOAT_EQ(Light->Intensity, 1200.f);
	EXPECT_FLOAT_EQ(Light->AttenuationRadius, 650.f);
	EXPECT_FALSE(Light->CastShadows);
	// The light stores an sRGB-encoded 8-bit colour, so linear 0.5 becomes 188 of 255. Decoding
	// gives about 0.503, which is why the next check allows 0.01.
	EXPECT_EQ(Light->LightColor, FLinearColor(1.f, 0.5f, 0.f).ToFColor(true));
	EXPECT_NEAR(Light->GetLightColor().G, 0.5f, 0.01f);

	// Non-finite input is expected to be ignored, leaving the 1200 and 650 set earlier.
	Light->SetIntensity(NAN);
	Light->SetAttenuationRadius(INFINITY);
	EXPECT_FLOAT_EQ(Light->Intensity, 1200.f);
	EXPECT_FLOAT_EQ(Light->AttenuationRadius, 650.f);
}
