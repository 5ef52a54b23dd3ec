/*
 * Pins down how a newly built example character is set up, which keys it binds, and that the game
 * mode gives two players a pawn each. The first two tests only read the fixture's Character, Needs
 * and Movement, while the third builds a networked session of its own. The expected numbers are
 * exact, so a changed default has to be changed here as well.
 */
#include "ExampleTestSupport.h"

#include "Camera/CameraComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/InputComponent.h"
#include "Components/StaticMeshComponent.h"
#include "HostTesting/HostNetSession.h"

#include <string>
#include <vector>

TEST_F(FExampleCharacterTest, ConstructionBuildsTheBodyCameraAndNeeds)
{
	EXPECT_TRUE(Character->PrimaryActorTick.bCanEverTick);
	EXPECT_FLOAT_EQ(Character->GetCapsuleComponent()->GetUnscaledCapsuleRadius(), 38.f);
	EXPECT_FLOAT_EQ(Character->GetCapsuleComponent()->GetUnscaledCapsuleHalfHeight(), 92.f);
	EXPECT_TRUE(Character->bUseControllerRotationYaw);
	EXPECT_FLOAT_EQ(Character->BaseEyeHeight, 68.f);

	ASSERT_NE(Character->Camera, nullptr);
	EXPECT_EQ(Character->Camera->GetFName(), FName("Camera"));
	EXPECT_EQ(Character->Camera->GetAttachParent(), Character->GetCapsuleComponent());
	EXPECT_TRUE(Character->Camera->bUsePawnControlRotation);
	EXPECT_FLOAT_EQ(Character->Camera->FieldOfView, 95.f);
	EXPECT_FLOAT_EQ(CameraHeight(), 68.f);

	EXPECT_EQ(Needs->GetFName(), FName("Needs"));
	EXPECT_EQ(Needs->SprintDetection, EPellmoorNeedsSprintDetection::Manual);

	UStaticMeshComponent* Body = Character->Body;
	ASSERT_NE(Body, nullptr);
	EXPECT_EQ(Body->GetFName(), FName("Body"));
	EXPECT_EQ(Body->GetAttachParent(), Character->GetCapsuleComponent());
	EXPECT_FALSE(Body->IsQueryCollisionEnabled());
	EXPECT_FALSE(Body->GetGenerateOverlapEvents());
	// Hidden from its own player, whose camera sits inside it, but the shadow is still cast.
	EXPECT_TRUE(Body->bOwnerNoSee);
	EXPECT_TRUE(Body->CastShadow);
	// The capsule's origin is its centre, so minus the half height of 92 puts the body's origin at
	// the capsule's bottom.
	EXPECT_TRUE(Body->GetRelativeLocation().Equals(FVector(0.f, 0.f, -92.f)));

	EXPECT_FLOAT_EQ(Movement->MaxWalkSpeed, 450.f);
	EXPECT_FLOAT_EQ(Movement->JumpZVelocity, 460.f);
	EXPECT_FLOAT_EQ(Movement->AirControl, 0.35f);
	EXPECT_FLOAT_EQ(Movement->BrakingDecelerationWalking, 2400.f);
	EXPECT_FLOAT_EQ(Movement->GroundFriction, 9.f);
}

TEST_F(FExampleCharacterTest, BindingsFollowTheControlTableInOrder)
{
	const UInputComponent* Input = Character->InputComponent;
	ASSERT_NE(Input, nullptr);
	std::vector<std::string> Axes;
	for (const FInputAxisKeyBinding& Binding : Input->AxisKeyBindings)
	{
		Axes.emplace_back(*Binding.AxisKey.ToString());
		EXPECT_TRUE(Binding.bConsumeInput);
	}
	// Comparing whole vectors also fixes order and count, so an added, dropped or moved binding
	// fails.
	EXPECT_EQ(Axes, (std::vector<std::string>{"Gamepad_LeftY", "Gamepad_LeftX", "MouseX", "MouseY", "Gamepad_RightX", "Gamepad_RightY"}));

	std::vector<std::string> Keys;
	for (const FInputKeyBinding& Binding : Input->KeyBindings)
	{
		// A name starting with F marks a preset key. "Gamepad_FaceButton_Left" starts with G and
		// does not count, but a binding on the F key itself would.
		const bool bPreset = Binding.Chord.Key.ToString().StartsWith(TEXT("F"));
		// A plus stands for a press and a minus for any other event, so a held key shows up as a
		// pair such as "LeftShift+" and "LeftShift-".
		Keys.push_back(std::string(*Binding.Chord.Key.ToString()) + (Binding.KeyEvent == IE_Pressed ? "+" : "-"));
		EXPECT_EQ(Binding.bConsumeInput, !bPreset) << Keys.back();
		EXPECT_FALSE(Binding.bExecuteWhenPaused) << Keys.back();
		EXPECT_FALSE(Binding.Chord.bShift || Binding.Chord.bCtrl || Binding.Chord.bAlt || Binding.Chord.bCmd) << Keys.back();
		EXPECT_TRUE(Binding.KeyDelegate.IsBound()) << Keys.back();
	}
	EXPECT_EQ(Keys, (std::vector<std::string>{"SpaceBar+", "SpaceBar-", "Gamepad_FaceButton_Bottom+", "Gamepad_FaceButton_Bottom-", "E+", "Gamepad_FaceButton_Left+", "F1+",
						"F2+", "F3+", "F4+", "LeftShift+", "LeftShift-", "Gamepad_LeftThumbstick+"}));
}

TEST(ExampleGameMode, EachPlayerGetsAnExampleCharacter)
{
	FSettingsRestorer Settings;
	// Set before the session exists, because its pawns are created later.
	Settings.Mutable().DefaultNeeds = StillDefaultNeeds();
	FHostNetSessionOptions Options;
	Options.GameModeClass = APellmoorNeedsExampleGameMode::StaticClass();
	FHostNetSession Session(Options);
	Session.Step(1.f / 60.f, 2);
	ASSERT_EQ(Session.GetNumClients(), 2);
	for (int32 Client = 0; Client < 2; ++Client)
	{
		APellmoorNeedsExampleCharacter* Pawn = Cast<APellmoorNeedsExampleCharacter>(Session.GetServerPawn(Client));
		ASSERT_NE(Pawn, nullptr) << Client;
		// The pawn must also have a counterpart on the client that plays it.
		EXPECT_NE(Session.FindOnClient(Client, Pawn), nullptr) << Client;
	}
	EXPECT_NE(Session.GetServerPawn(0), Session.GetServerPawn(1));
	EXPECT_EQ(GetDefault<APellmoorNeedsExampleGameMode>()->DefaultPawnClass.Get(), APellmoorNeedsExampleCharacter::StaticClass());
}
