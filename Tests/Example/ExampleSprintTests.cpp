/*
 * Checks when a sprint request, made by holding Shift or tapping the left thumbstick, turns into
 * an active sprint and what ends it. A request alone is not enough: the character also has to
 * move, and exhaustion or death stops it. The tests read IsSprintActive together with the walk
 * speed, 450 when walking and 760 when sprinting.
 */
#include "ExampleTestSupport.h"

TEST_F(FExampleCharacterTest, ShiftWhileStandingWaitsUntilTheCharacterMoves)
{
	Press(EKeys::LeftShift);
	Step(3);
	EXPECT_FALSE(Character->IsSprintActive());
	EXPECT_FLOAT_EQ(Movement->MaxWalkSpeed, 450.f);

	Press(EKeys::W);
	Step();
	EXPECT_TRUE(Character->IsSprintActive());
	EXPECT_FLOAT_EQ(Movement->MaxWalkSpeed, 760.f);
	StepFor(0.5f);
	EXPECT_TRUE(Needs->IsSprinting());

	// Sprinting continues while the character slows down, and ends once it stands.
	Release(EKeys::W);
	Step();
	EXPECT_TRUE(Character->IsSprintActive());
	StepFor(2.f);
	// Stamina is left over, so the sprint ended because the character stopped and not through
	// exhaustion.
	EXPECT_GT(Needs->GetNeedValue(TEXT("Stamina")), 0.f);
	EXPECT_LE(Character->GetVelocity().Size2D(), 10.f);
	EXPECT_FALSE(Character->IsSprintActive());
	EXPECT_FLOAT_EQ(Movement->MaxWalkSpeed, 450.f);
}

TEST_F(FExampleCharacterTest, AToggledSprintEndsWhenTheCharacterStops)
{
	Press(EKeys::W);
	Step();
	ASSERT_TRUE(FHostInputFeed::TapKey(Controller, EKeys::Gamepad_LeftThumbstick));
	Step();
	EXPECT_TRUE(Character->IsSprintActive());
	Release(EKeys::W);
	StepFor(2.f);
	EXPECT_FALSE(Character->IsSprintActive());

	// Moving again walks: the toggle has to be pressed again.
	Press(EKeys::W);
	StepFor(0.5f);
	EXPECT_FALSE(Character->IsSprintActive());
	ASSERT_TRUE(FHostInputFeed::TapKey(Controller, EKeys::Gamepad_LeftThumbstick));
	Step();
	EXPECT_TRUE(Character->IsSprintActive());
}

TEST_F(FExampleCharacterTest, ReleasingShiftEndsAToggledSprint)
{
	Press(EKeys::W);
	ASSERT_TRUE(FHostInputFeed::TapKey(Controller, EKeys::Gamepad_LeftThumbstick));
	Step();
	ASSERT_TRUE(Character->IsSprintActive());
	Press(EKeys::LeftShift);
	Step();
	// Releasing Shift clears the request even though the thumbstick made it.
	Release(EKeys::LeftShift);
	Step();
	EXPECT_FALSE(Character->IsSprintActive());
	EXPECT_FLOAT_EQ(Movement->MaxWalkSpeed, 450.f);
}

TEST_F(FExampleCharacterTest, ExhaustionEndsTheSprint)
{
	// So little Stamina is used up within the one second of sprinting below.
	Needs->SetNeedValue(TEXT("Stamina"), 2.f);
	Press(EKeys::LeftShift);
	Press(EKeys::W);
	Step();
	ASSERT_TRUE(Character->IsSprintActive());
	StepFor(1.f);
	EXPECT_TRUE(Needs->IsExhausted());
	EXPECT_FALSE(Character->IsSprintActive());
	EXPECT_FLOAT_EQ(Movement->MaxWalkSpeed / Needs->GetMovementSpeedMultiplier(), 450.f);
}

TEST_F(FExampleCharacterTest, TheStaminaRuleForbidsAJump)
{
	Needs->SetNeedValue(TEXT("Stamina"), 1.f);
	Press(EKeys::SpaceBar);
	Step(3);
	EXPECT_FALSE(Character->CanJump());
	EXPECT_FALSE(Movement->IsFalling());

	// The key is let go first, so that the second press counts as a new jump.
	Release(EKeys::SpaceBar);
	Needs->SetNeedValue(TEXT("Stamina"), 100.f);
	Step();
	EXPECT_TRUE(Character->CanJump());
	Press(EKeys::SpaceBar);
	Step(2);
	EXPECT_TRUE(Movement->IsFalling());
}

TEST_F(FExampleCharacterTest, DeathWhileSprintingStopsAndRevivalWalksAgain)
{
	Press(EKeys::LeftShift);
	Press(EKeys::W);
	Step(3);
	ASSERT_TRUE(Character->IsSprintActive());
	Needs->Kill(nullptr);
	// Checked before any step: the death itself ends the sprint, without waiting for a tick.
	EXPECT_FALSE(Character->IsSprintActive());
	EXPECT_EQ(Movement->MovementMode, MOVE_None);
	Step();
	EXPECT_FALSE(Character->IsSprintActive());
	EXPECT_FALSE(Needs->IsSprinting());

	StepFor(4.1f);
	EXPECT_FALSE(Needs->IsDead());
	EXPECT_EQ(Movement->MovementMode, MOVE_Walking);
	EXPECT_FLOAT_EQ(Needs->GetHealthPercent(), 1.f);
	// The keys are still down, but the request was cleared: the shift key has to be pressed again.
	StepFor(0.5f);
	EXPECT_FALSE(Character->IsSprintActive());
}

TEST_F(FExampleCharacterTest, MovingMeansAboveTenUnitsASecondOrPendingInput)
{
	// Both limits are exclusive where tested: an input of exactly 0.0001 is still standing, 0.0002
	// is moving. Speeds of 9.9 and 10.1 lie on either side of 10.
	const struct
	{
		float Speed;
		float Input;
		bool bSprints;
	} Cases[] = {
		{0.f, 0.f, false},
		{9.9f, 0.f, false},
		{10.1f, 0.f, true},
		{0.f, 0.0001f, false},
		{0.f, 0.0002f, true},
	};
	// The movement component ticks before the character and would brake the speed and take the input first.
	Movement->SetComponentTickEnabled(false);
	// Shift stays down for all rows. The request outlasts the rows in which the character stands,
	// so the last row sprints again without a new press.
	Press(EKeys::LeftShift);
	for (const auto& Case : Cases)
	{
		Movement->Velocity = FVector(0.f, Case.Speed, 0.f);
		Movement->UpdateComponentVelocity();
		Character->AddMovementInput(FVector(1.f, 0.f, 0.f), Case.Input);
		Step();
		EXPECT_EQ(Character->IsSprintActive(), Case.bSprints) << Case.Speed << " " << Case.Input;
		// With the movement tick off nothing else takes the input, and it would add to the next
		// row's.
		Character->ConsumeMovementInputVector();
	}
}
