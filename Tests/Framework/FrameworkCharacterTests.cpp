/*
 * Checks a player's character inside a running world: possession, jumping, walking, disabled
 * movement and look input. The fixture's constructor builds the world, whose game mode provides
 * the local player's pawn, and SetUp then fetches that pawn and its movement component. The input
 * tests give the character input, step the world so that it is used, and read back position,
 * velocity and mode.
 */
#include "FrameworkTestSupport.h"

#include "Components/CapsuleComponent.h"
#include "Engine/LocalPlayer.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/PlayerController.h"
#include "Kismet/GameplayStatics.h"

namespace
{
	constexpr float Frame = 1.f / 60.f;

	// Both settings matter: the game mode decides the pawn's class, and without a local player
	// there would be no player pawn for SetUp to find.
	FHostTestWorldOptions WithPlayerCharacter()
	{
		FHostTestWorldOptions Options;
		Options.bWithLocalPlayer = true;
		Options.GameModeClass = AFrameworkCharacterGameMode::StaticClass();
		return Options;
	}
}

class FrameworkCharacter : public FFrameworkTest
{
protected:
	// The world is already up when SetUp runs, and each test gets a new one.
	FrameworkCharacter() : TestWorld(WithPlayerCharacter()) {}

	void SetUp() override
	{
		FFrameworkTest::SetUp();
		Character = Cast<ACharacter>(TestWorld.GetPlayerPawn());
		// A fatal failure in SetUp keeps the test body from running, so the tests use both
		// pointers without checking them.
		ASSERT_NE(Character, nullptr);
		Movement = Character->GetCharacterMovement();
		ASSERT_NE(Movement, nullptr);
	}

	FHostTestWorld TestWorld;
	ACharacter* Character = nullptr;
	UCharacterMovementComponent* Movement = nullptr;
};

TEST_F(FrameworkCharacter, GameModeSpawnsAndPossessesThePawnOfEachLocalPlayer)
{
	APlayerController* Controller = TestWorld.GetPlayerController();
	ASSERT_NE(Controller, nullptr);
	EXPECT_NE(Controller->GetLocalPlayer(), nullptr);
	EXPECT_TRUE(Controller->IsLocalController());
	EXPECT_EQ(Controller->GetPawn(), Character);
	EXPECT_EQ(Character->GetController(), Controller);
	EXPECT_EQ(Character->GetOwner(), Controller);
	EXPECT_TRUE(Character->IsLocallyControlled());
	EXPECT_TRUE(Character->IsPlayerControlled());
	EXPECT_TRUE(Character->HasAuthority());
	EXPECT_EQ(Character->GetNetMode(), NM_Standalone);
	EXPECT_EQ(UGameplayStatics::GetPlayerCharacter(TestWorld.GetWorld(), 0), Character);
	EXPECT_EQ(UGameplayStatics::GetPlayerController(TestWorld.GetWorld(), 1), nullptr);
	EXPECT_TRUE(Character->HasActorBegunPlay());
	EXPECT_EQ(Movement->MovementMode, MOVE_Walking);
	// The actor's location is the capsule's centre, so standing on a floor at height zero puts it
	// one half height up.
	EXPECT_FLOAT_EQ(Character->GetActorLocation().Z, Character->GetCapsuleComponent()->GetScaledCapsuleHalfHeight());

	Controller->UnPossess();
	EXPECT_EQ(Character->GetController(), nullptr);
	EXPECT_FALSE(Character->IsLocallyControlled());
	Controller->Possess(Character);
	EXPECT_EQ(Character->GetController(), Controller);
}

TEST_F(FrameworkCharacter, JumpReportsFallingAfterTheUpwardVelocityIsSet)
{
	// State is captured during the broadcast, because the jump flag is already cleared again when
	// the step returns.
	struct FSeen
	{
		EMovementMode Previous;
		EMovementMode Current;
		float VelocityZ;
		bool bPressedJump;
	};
	TArray<FSeen> Seen;
	UHostBroadcastRecorder* Recorder = MakeRecorder(TestWorld.GetWorld());
	Recorder->OnRecord = [this, &Seen](const FHostRecordedCall& Call)
	{ Seen.Add({static_cast<EMovementMode>(static_cast<int32>(Call.Numbers[0])), Movement->MovementMode, Movement->Velocity.Z, Character->bPressedJump}); };
	Character->MovementModeChangedDelegate.AddDynamic(Recorder, &UHostBroadcastRecorder::OnMovementModeChanged);

	ASSERT_TRUE(Character->CanJump());
	// Jump only leaves a request; the next step turns it into upward velocity and the change to
	// falling.
	Character->Jump();
	TestWorld.Step(Frame);

	ASSERT_EQ(Seen.Num(), 1);
	EXPECT_EQ(Seen[0].Previous, MOVE_Walking);
	EXPECT_EQ(Seen[0].Current, MOVE_Falling);
	EXPECT_FLOAT_EQ(Seen[0].VelocityZ, Movement->JumpZVelocity);
	EXPECT_TRUE(Seen[0].bPressedJump);
	EXPECT_FALSE(Character->bPressedJump);
	EXPECT_TRUE(Movement->IsFalling());
	EXPECT_FALSE(Character->CanJump());

	// Two seconds are enough to rise and land, which must add exactly one more mode change.
	TestWorld.StepFor(2.f, Frame);
	ASSERT_EQ(Seen.Num(), 2);
	EXPECT_EQ(Seen[1].Previous, MOVE_Falling);
	EXPECT_EQ(Seen[1].Current, MOVE_Walking);
	EXPECT_FLOAT_EQ(Seen[1].VelocityZ, 0.f);
	EXPECT_TRUE(Movement->IsMovingOnGround());
	EXPECT_FLOAT_EQ(Character->GetActorLocation().Z, Character->GetCapsuleComponent()->GetScaledCapsuleHalfHeight());
	EXPECT_TRUE(Character->CanJump());
}

TEST_F(FrameworkCharacter, MovementInputIsConsumedAndSpeedIsCappedByTheWalkSpeed)
{
	// The lower speed comes second, so the character arrives at 600 and has to slow to 250 under
	// full input.
	const float Speeds[] = {600.f, 250.f};
	for (float Speed : Speeds)
	{
		Movement->MaxWalkSpeed = Speed;
		// 120 steps of a sixtieth make two seconds. A step uses up the pending input, so it has to
		// be added again before each one.
		for (int32 Step = 0; Step < 120; ++Step)
		{
			Character->AddMovementInput(FVector(1.f, 0.f, 0.f), 1.f);
			EXPECT_EQ(Character->GetPendingMovementInputVector(), FVector(1.f, 0.f, 0.f));
			TestWorld.Step(Frame);
			EXPECT_EQ(Character->GetPendingMovementInputVector(), FVector::ZeroVector);
		}
		EXPECT_NEAR(Character->GetVelocity().X, Speed, 1.f) << Speed;
		EXPECT_NEAR(Character->GetVelocity().Size2D(), Speed, 1.f) << Speed;
	}
	// With no more input the character brakes to rest within the second, but slides on past StartX
	// first.
	const float StartX = Character->GetActorLocation().X;
	TestWorld.StepFor(1.f, Frame);
	EXPECT_FLOAT_EQ(Character->GetVelocity().X, 0.f);
	EXPECT_GT(Character->GetActorLocation().X, StartX);
}

TEST_F(FrameworkCharacter, DisabledMovementStopsTheCharacterUntilAModeIsSetAgain)
{
	// The character has to be moving first, or the zero velocity after disabling would prove
	// nothing.
	Character->AddMovementInput(FVector(1.f, 0.f, 0.f));
	TestWorld.Step(Frame);
	ASSERT_GT(Character->GetVelocity().X, 0.f);

	Movement->DisableMovement();
	EXPECT_EQ(Movement->MovementMode, MOVE_None);
	EXPECT_EQ(Character->GetVelocity(), FVector::ZeroVector);
	const FVector Stopped = Character->GetActorLocation();
	Character->AddMovementInput(FVector(1.f, 0.f, 0.f));
	Character->Jump();
	TestWorld.Step(Frame, 10);
	EXPECT_EQ(Character->GetActorLocation(), Stopped);
	EXPECT_FALSE(Character->CanJump());

	// Nothing in the ten frames above restored a mode; once walking is set by hand, a single step
	// moves the character again.
	Movement->SetMovementMode(MOVE_Walking);
	Character->AddMovementInput(FVector(1.f, 0.f, 0.f));
	TestWorld.Step(Frame);
	EXPECT_GT(Character->GetActorLocation().X, Stopped.X);
}

TEST_F(FrameworkCharacter, LookInputTurnsTheControlRotationAndThePawn)
{
	Character->AddControllerYawInput(10.f);
	Character->AddControllerPitchInput(2.f);
	TestWorld.Step(Frame);
	const FRotator Control = Character->GetControlRotation();
	// Look input is scaled before it turns the view: the expected angles mean a factor of 2.5 for
	// yaw, 10 * 2.5 = 25, and -1.75 for pitch, 2 * -1.75 = -3.5.
	EXPECT_FLOAT_EQ(Control.Yaw, 25.f);
	EXPECT_FLOAT_EQ(Control.Pitch, -3.5f);
	// The pawn takes over the yaw only; the pitch stays in the control rotation and the body
	// remains upright.
	EXPECT_NEAR(Character->GetActorRotation().Yaw, 25.f, 1.e-3f);
	EXPECT_NEAR(Character->GetActorRotation().Pitch, 0.f, 1.e-4f);
}

TEST_F(FrameworkCharacter, CharactersWithoutAControllerStayPut)
{
	// The character hangs 400 units up in falling mode, yet without a controller neither gravity,
	// the jump nor the input moves it.
	ACharacter* Idle = TestWorld.Spawn<ACharacter>(FVector(500.f, 0.f, 400.f), FRotator::ZeroRotator);
	Idle->Jump();
	Idle->AddMovementInput(FVector(1.f, 0.f, 0.f));
	TestWorld.Step(Frame, 30);
	EXPECT_EQ(Idle->GetActorLocation(), FVector(500.f, 0.f, 400.f));
	EXPECT_EQ(Idle->GetCharacterMovement()->MovementMode, MOVE_Falling);
	EXPECT_FALSE(Idle->IsLocallyControlled());
}
