/*
 * Feeds keys, axes and direct handler calls to the example character and compares the resulting
 * movement vector or control rotation with worked values. Input queued by Press or Axis takes
 * effect only in the next Step, so each such test feeds, steps and then reads. Movement is
 * expected in world axes turned by the control yaw, and look in degrees turned in one frame. An
 * axis keeps its value until it is set again, which is why the look loops set it back to 0.
 */
#include "ExampleTestSupport.h"

#include "ExampleProbes.h"

#include <limits>

namespace
{
// Brings an angle into the range from -180 to 180, so that a pitch stored as 355 compares as -5.
float Normalized(float Angle)
{
	return FRotator::NormalizeAxis(Angle);
}
} // namespace

TEST_F(FExampleCharacterTest, WAndSTogetherCancelAndAddNoMovement)
{
	Press(EKeys::W);
	Press(EKeys::S);
	Step(2);
	EXPECT_TRUE(Character->GetPendingMovementInputVector().IsZero());
	EXPECT_TRUE(LastMoveInput().IsZero()) << *LastMoveInput().ToString();
	// W and Up are now both held, yet the expected forward input is 1, not 2.
	Press(EKeys::Up);
	Release(EKeys::S);
	Step(2);
	EXPECT_TRUE(LastMoveInput().Equals(FVector(1.f, 0.f, 0.f), 1e-4f)) << *LastMoveInput().ToString();
}

TEST_F(FExampleCharacterTest, WAndDMoveAlongTheYawAxesWhateverThePitch)
{
	// If the pitch counted, forward would shrink to cos 80, about 0.17; the full 1 expected below
	// shows that only the yaw is used.
	Controller->SetControlRotation(FRotator(80.f, 90.f, 0.f));
	Press(EKeys::W);
	Press(EKeys::D);
	Step(2);
	// Facing +Y: forward is +Y and right is -X, each at full scale.
	EXPECT_TRUE(LastMoveInput().Equals(FVector(-1.f, 1.f, 0.f), 1e-4f)) << *LastMoveInput().ToString();
}

TEST_F(FExampleCharacterTest, ArrowKeysAndGamepadMovementAddUp)
{
	Press(EKeys::Left);
	Axis(EKeys::Gamepad_LeftY, 0.5f);
	Step(2);
	EXPECT_TRUE(LastMoveInput().Equals(FVector(0.5f, -1.f, 0.f), 1e-4f)) << *LastMoveInput().ToString();
}

TEST_F(FExampleCharacterTest, AxisValuesUpToTheThresholdAreNoMovement)
{
	// The threshold itself is still no movement: 1e-8 gives 0, while 2e-8 passes through
	// unchanged. EXPECT_FLOAT_EQ compares relative to the size of the values, so it can tell 2e-8
	// from 0.
	const struct
	{
		float Value;
		float Expected;
	} Cases[] = {{1e-8f, 0.f}, {-1e-8f, 0.f}, {2e-8f, 2e-8f}, {-2e-8f, -2e-8f}};
	for (const auto& Case : Cases)
	{
		Axis(EKeys::Gamepad_LeftY, Case.Value);
		Step();
		EXPECT_FLOAT_EQ(LastMoveInput().X, Case.Expected) << Case.Value;
	}
}

TEST_F(FExampleCharacterTest, LookRatesPerFrame)
{
	Character->MouseSensitivity = 2.f;
	// At sensitivity 2 one mouse unit turns 5 degrees, so 2.5 for each unit of sensitivity. The
	// gamepad's pitch rate is three quarters of its yaw rate: 2.5 * 0.75 = 1.875. Inverting
	// changes the sign of the pitch only.
	const struct
	{
		const FKey& Key;
		float Value;
		bool bInvert;
		float Yaw;
		float Pitch;
	} Cases[] = {
		{EKeys::MouseX, 1.f, false, 5.f, 0.f},
		{EKeys::MouseY, 1.f, false, 0.f, 5.f},
		{EKeys::MouseY, 1.f, true, 0.f, -5.f},
		{EKeys::MouseX, 1.f, true, 5.f, 0.f},
		{EKeys::Gamepad_RightX, 1.f, false, 2.5f, 0.f},
		{EKeys::Gamepad_RightY, 1.f, false, 0.f, 1.875f},
		{EKeys::Gamepad_RightY, 1.f, true, 0.f, -1.875f},
	};
	for (const auto& Case : Cases)
	{
		Character->bInvertLook = Case.bInvert;
		Controller->SetControlRotation(FRotator::ZeroRotator);
		Axis(Case.Key, Case.Value);
		Step();
		Axis(Case.Key, 0.f);
		const FRotator Rotation = Controller->GetControlRotation();
		EXPECT_NEAR(Normalized(Rotation.Yaw), Case.Yaw, 1e-3f) << *Case.Key.ToString() << " inverted " << Case.bInvert;
		EXPECT_NEAR(Normalized(Rotation.Pitch), Case.Pitch, 1e-3f) << *Case.Key.ToString() << " inverted " << Case.bInvert;
		// Lets the zeroed axis through before the next row, after the rotation has been read.
		Step();
	}
}

TEST_F(FExampleCharacterTest, IgnoredMoveAndLookInputIsDropped)
{
	Controller->SetIgnoreMoveInput(true);
	Controller->SetIgnoreLookInput(true);
	Press(EKeys::W);
	Axis(EKeys::MouseX, 1.f);
	Step();
	EXPECT_TRUE(LastMoveInput().IsZero());
	EXPECT_NEAR(Normalized(Controller->GetControlRotation().Yaw), 0.f, 1e-4f);
}

TEST_F(FExampleCharacterTest, UnderAnAIControllerLookDoesNothingAndMoveStillMoves)
{
	AExampleListeningCharacter* Driven = World->Spawn<AExampleListeningCharacter>(FVector(400.f, 0.f, 92.f));
	AExampleAIController* AI = World->Spawn<AExampleAIController>();
	ASSERT_NE(Driven, nullptr);
	ASSERT_NE(AI, nullptr);
	AI->Possess(Driven);
	EXPECT_EQ(Driven->InputComponent, nullptr);
	AI->SetControlRotation(FRotator(0.f, 90.f, 0.f));

	// An AI-driven pawn has no input component, so the handlers are called directly.
	Driven->DriveLookYawMouse(1.f);
	Driven->DriveLookPitchMouse(1.f);
	Driven->DriveMoveForward(1.f);
	// Read before the step, because the movement component consumes the pending input. The AI's
	// yaw of 90 makes forward +Y.
	EXPECT_TRUE(Driven->GetPendingMovementInputVector().Equals(FVector(0.f, 1.f, 0.f), 1e-4f));
	Step();
	EXPECT_TRUE(AI->GetControlRotation().Equals(FRotator(0.f, 90.f, 0.f), 1e-4f));
}

TEST_F(FExampleCharacterTest, LookRatesThatAreNotFiniteTurnNothingAndLoseNoRotation)
{
	const float NaN = std::numeric_limits<float>::quiet_NaN();
	const float Infinity = std::numeric_limits<float>::infinity();
	// The last row is finite but overflows on the way: 3e38 * 2.5 is 7.5e38, above the largest
	// float of about 3.4e38.
	const struct
	{
		const FKey& Key;
		float MouseSensitivity;
		float GamepadLookRate;
	} Cases[] = {
		{EKeys::MouseX, NaN, 150.f},
		{EKeys::MouseY, Infinity, 150.f},
		{EKeys::MouseX, -Infinity, 150.f},
		{EKeys::Gamepad_RightX, 1.f, NaN},
		{EKeys::Gamepad_RightY, 1.f, Infinity},
		{EKeys::MouseX, 3e38f, 150.f},
	};
	for (const auto& Case : Cases)
	{
		Character->MouseSensitivity = Case.MouseSensitivity;
		Character->GamepadLookRate = Case.GamepadLookRate;
		// Starts away from zero, so that a rotation reset to zero would fail as well as one that
		// turned.
		Controller->SetControlRotation(FRotator(10.f, 20.f, 0.f));
		Axis(Case.Key, 1.f);
		Step();
		Axis(Case.Key, 0.f);
		Step();
		const FRotator Rotation = Controller->GetControlRotation();
		EXPECT_FALSE(Rotation.ContainsNaN()) << *Case.Key.ToString() << " " << Case.MouseSensitivity << " " << Case.GamepadLookRate;
		EXPECT_NEAR(Normalized(Rotation.Yaw), 20.f, 1e-3f) << *Case.Key.ToString() << " " << Case.MouseSensitivity << " " << Case.GamepadLookRate;
		EXPECT_NEAR(Normalized(Rotation.Pitch), 10.f, 1e-3f) << *Case.Key.ToString() << " " << Case.MouseSensitivity << " " << Case.GamepadLookRate;
	}
	// A sound rate afterwards turns from where the character looked.
	Character->MouseSensitivity = 2.f;
	Controller->SetControlRotation(FRotator::ZeroRotator);
	Axis(EKeys::MouseX, 1.f);
	Step();
	Axis(EKeys::MouseX, 0.f);
	EXPECT_NEAR(Normalized(Controller->GetControlRotation().Yaw), 5.f, 1e-3f);
}
