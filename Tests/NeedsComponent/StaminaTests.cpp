/*
 * Exercises a needs component's stamina rules: when a character counts as sprinting, what drains,
 * spends and restores stamina, and how the movement speed factor reaches the character's walking
 * speeds. Most tests spawn a character through the first fixture, which keeps the latest character
 * and its movement component for the velocity helper, and then read the component's answers.
 * Binding the movement component captures the walking speed as a reference, so tests that compare
 * speeds bind or step the world before they raise any speed. Permission and spending checks use
 * components without an owner. The last fixture runs a dedicated server with two clients, so that
 * requests and the speed factor have to travel between machines.
 */
#include "NeedsComponentTestFixture.h"
#include "ReplicationTestFixture.h"

#include <cmath>
#include <limits>

#include "Components/SceneComponent.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/WorldSettings.h"
#include "HostTesting/HostNetSession.h"

namespace
{
	constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
	constexpr float Infinity = std::numeric_limits<float>::infinity();
	constexpr float Frame = 1.f / 60.f;

	// Gives the smallest float greater than Value, which lets a test show that a limit is
	// exclusive without choosing a margin.
	float NextAbove(float Value)
	{
		return std::nextafter(Value, Infinity);
	}

	float NextBelow(float Value)
	{
		return std::nextafter(Value, -Infinity);
	}

	/** A need that starts empty and, while empty, puts Factor on the movement speed. */
	FPellmoorNeedsDefinition Burden(const char* Name, float Factor)
	{
		// Setting such a need to 50 ends its empty state and brings the factor back to 1; setting
		// it to 0 applies Factor again. The speed tests use this as their switch.
		FPellmoorNeedsDefinition Need = MakeNeed(Name, 0.f, 100.f, 0.f);
		Need.WhenEmpty.MovementSpeedMultiplier = Factor;
		return Need;
	}
}

// Each spawn replaces Character and Movement, so SetVelocity acts on the character spawned last,
// even when a test still holds components of earlier ones.
class NeedsStamina : public FNeedsComponentTest
{
protected:
	/** A host character that moves without a controller, carrying a component configured before it initialises. */
	UPellmoorNeedsComponent* SpawnCharacterWithNeeds(FHostTestWorld& World, TFunctionRef<void(UPellmoorNeedsComponent&)> Configure)
	{
		// Both members are filled before the component is added, because a Configure callback may
		// already use Movement, for instance to change the walking speed that the component will
		// capture.
		Character = World.Spawn<ACharacter>();
		Movement = Character->GetCharacterMovement();
		// Character movement skips its simulation for a character without a controller unless this
		// flag is set, so stepping the world would move nothing.
		Movement->bRunPhysicsWithNoController = true;
		return AddToActor(Character, Configure);
	}
	UPellmoorNeedsComponent* SpawnCharacterWithNeeds(TFunctionRef<void(UPellmoorNeedsComponent&)> Configure)
	{
		return SpawnCharacterWithNeeds(GetWorld(), Configure);
	}
	UPellmoorNeedsComponent* SpawnCharacterWithNeeds()
	{
		return SpawnCharacterWithNeeds([](UPellmoorNeedsComponent&) {});
	}

	/** Sets the velocity the character reports, as its movement would, without stepping the world. */
	void SetVelocity(float Horizontal, float Vertical = 0.f)
	{
		Movement->Velocity = FVector(Horizontal, 0.f, Vertical);
		// Velocity is the movement component's own value; this call copies it to the moved
		// component, where the actor's reported velocity is read from.
		Movement->UpdateComponentVelocity();
	}

	ACharacter* Character = nullptr;
	UCharacterMovementComponent* Movement = nullptr;
};

TEST_F(NeedsStamina, SprintThresholdIsTheWalkingReferenceTimesFactorTimesOnePointZeroFivePlusOne)
{
	struct FThresholdCase
	{
		float WalkSpeed;
		float Factor;
	};
	// The last case leaves WalkSpeed at 0, which selects the captured speed instead of a
	// configured one.
	const FThresholdCase Cases[] = {{400.f, 1.f}, {600.f, 0.85f}, {333.3f, 0.7f}, {0.f, 0.9f}};
	for (const FThresholdCase& Case : Cases)
	{
		UPellmoorNeedsComponent* Needs = SpawnCharacterWithNeeds([&Case](UPellmoorNeedsComponent& Component) { Component.WalkSpeed = Case.WalkSpeed; });
		// Binding the movement component captures its walking speed as the reference when WalkSpeed is 0.
		FAccess::ApplyMovementSpeed(*Needs);
		// Sets the factor directly, after the binding, so that no need has to run empty to produce
		// it.
		FAccess::SetNetSpeedMultiplier(*Needs, Case.Factor);
		const float Reference = Case.WalkSpeed > 0.f ? Case.WalkSpeed : FAccess::BaseWalkSpeed(*Needs);
		ASSERT_EQ(Reference, Case.WalkSpeed > 0.f ? Case.WalkSpeed : 600.f);
		// For 400 x 1 the threshold is 421, for 600 x 0.85 it is 536.5, and for the captured 600 x
		// 0.9 it is 568. The threshold itself is still walking; the next float above it is
		// sprinting.
		const float Threshold = Reference * Case.Factor * 1.05f + 1.f;

		SetVelocity(Threshold);
		EXPECT_FALSE(Needs->IsSprinting()) << Case.WalkSpeed << " x " << Case.Factor;
		SetVelocity(NextAbove(Threshold));
		EXPECT_TRUE(Needs->IsSprinting()) << Case.WalkSpeed << " x " << Case.Factor;
	}
}

TEST_F(NeedsStamina, ManualDetectionCountsOnlyTheRequestAutomaticAlsoTheSpeed)
{
	struct FDetectionCase
	{
		const char* What;
		EPellmoorNeedsSprintDetection Detection;
		bool bRequest;
		float Speed;
		EMovementMode Mode;
		bool bSprinting;
	};
	using EDetection = EPellmoorNeedsSprintDetection;
	// A request needs at least 50 of speed and movement on the ground, in either detection mode.
	// Without a request, Automatic compares with the walking threshold, here 600 x 1.05 + 1 = 631,
	// so 700 counts and 620 does not.
	const FDetectionCase Cases[] = {
		{"manual without a request, however fast", EDetection::Manual, false, 5000.f, MOVE_Walking, false},
		{"manual request standing still", EDetection::Manual, true, 0.f, MOVE_Walking, false},
		{"manual request just below the minimum", EDetection::Manual, true, NextBelow(50.f), MOVE_Walking, false},
		{"manual request at the minimum", EDetection::Manual, true, 50.f, MOVE_Walking, true},
		{"manual request while falling", EDetection::Manual, true, 700.f, MOVE_Falling, false},
		{"manual request while swimming", EDetection::Manual, true, 700.f, MOVE_Swimming, false},
		{"automatic without a request, clearly faster than walking", EDetection::Automatic, false, 700.f, MOVE_Walking, true},
		{"automatic without a request at walking speed", EDetection::Automatic, false, 620.f, MOVE_Walking, false},
		{"automatic without a request while falling", EDetection::Automatic, false, 5000.f, MOVE_Falling, false},
		{"automatic request at a slow walk", EDetection::Automatic, true, 60.f, MOVE_Walking, true},
		{"automatic request on a nav mesh", EDetection::Automatic, true, 60.f, MOVE_NavWalking, true},
	};
	for (const FDetectionCase& Case : Cases)
	{
		UPellmoorNeedsComponent* Needs = SpawnCharacterWithNeeds([&Case](UPellmoorNeedsComponent& Component) { Component.SprintDetection = Case.Detection; });
		// Binds the movement component without a world step. Until then there is no walking
		// reference, and the automatic cases without a request could not pass by speed.
		FAccess::ApplyMovementSpeed(*Needs);
		Needs->SetSprinting(Case.bRequest);
		// Changing the mode can adjust the velocity, so the mode comes first and the case's speed
		// last.
		Movement->SetMovementMode(Case.Mode);
		SetVelocity(Case.Speed);
		EXPECT_EQ(Needs->IsSprinting(), Case.bSprinting) << Case.What;
	}
}

TEST_F(NeedsStamina, SprintingNeedsALivingRestedCharacterWithStamina)
{
	UPellmoorNeedsComponent* Unbound = SpawnCharacterWithNeeds();
	// Nothing bound yet, so there is no walking reference: only the request counts.
	SetVelocity(5000.f);
	EXPECT_FALSE(Unbound->IsSprinting());
	Unbound->SetSprinting(true);
	EXPECT_TRUE(Unbound->IsSprinting());
	// Death also clears the stored request. The check on the request itself matters because
	// IsSprinting would be false for a dead character either way.
	Unbound->Kill(nullptr);
	EXPECT_FALSE(Unbound->IsSprinting());
	EXPECT_FALSE(FAccess::IsSprintRequested(*Unbound));

	UPellmoorNeedsComponent* StaminaOff = SpawnCharacterWithNeeds([](UPellmoorNeedsComponent& Component)
	{
		Component.bOverrideFeatures = true;
		Component.FeatureOverride.bStamina = false;
	});
	// With stamina switched off the two questions part: IsSprinting stays false in spite of the
	// request and a speed of 900, while CanSprint still gives permission.
	StaminaOff->SetSprinting(true);
	SetVelocity(900.f);
	EXPECT_FALSE(StaminaOff->IsSprinting());
	EXPECT_TRUE(StaminaOff->CanSprint());

	// A pawn without character movement sprints on request once it is fast enough.
	APawn* Pawn = GetWorld().Spawn<APawn>();
	USceneComponent* Root = NewObject<USceneComponent>(Pawn);
	Pawn->SetRootComponent(Root);
	Root->RegisterComponent();
	UPellmoorNeedsComponent* OnPawn = AddToActor(Pawn);
	OnPawn->SetSprinting(true);
	// The components 30 and 40 make a horizontal speed of exactly 50, the minimum, which is still
	// enough.
	Root->ComponentVelocity = FVector(30.f, 40.f, 0.f);
	EXPECT_TRUE(OnPawn->IsSprinting());
	// Horizontally this is about 49.2, just under the minimum. The vertical 500 must not count, or
	// the check would pass as a sprint.
	Root->ComponentVelocity = FVector(30.f, 39.f, 500.f);
	EXPECT_FALSE(OnPawn->IsSprinting());
	OnPawn->SetSprinting(false);
	// Without character movement there is no walking reference, so speed alone is never taken as a
	// sprint here, not even 3000.
	Root->ComponentVelocity = FVector(3000.f, 0.f, 0.f);
	EXPECT_FALSE(OnPawn->IsSprinting());
}

// A client in Manual detection used to keep its server-side sprint speed while telling the server it had stopped
// sprinting, so its stamina never drained.
TEST_F(NeedsStamina, ARemotePlayerCannotSprintForFreeByDenyingItsSprint)
{
	FHostTestWorldOptions Options;
	Options.NetMode = NM_DedicatedServer;
	FHostTestWorld Server(Options);
	APlayerController* RemotePlayer = Server.Spawn<APlayerController>();
	// Marks the controller as belonging to a player on another machine. On the dedicated server
	// its character is then not locally controlled, which the assertion after Possess confirms
	// before anything else is tested.
	RemotePlayer->SetAutonomousProxy(true);
	UPellmoorNeedsComponent* Needs = SpawnCharacterWithNeeds(Server, [](UPellmoorNeedsComponent& Component)
	{
		Component.SprintDetection = EPellmoorNeedsSprintDetection::Manual;
	});
	RemotePlayer->Possess(Character);
	ASSERT_FALSE(Character->IsLocallyControlled());
	// The first step binds the movement component. It has to come before MaxWalkSpeed is raised,
	// so that 600 and not 900 is captured as the walking speed.
	Server.Step(0.1f);
	ASSERT_EQ(FAccess::BaseWalkSpeed(*Needs), 600.f);

	// Honest walking: no request, walking speed, no drain.
	SetVelocity(600.f);
	Server.StepFor(1.f, 0.1f);
	EXPECT_FALSE(Needs->IsSprinting());
	EXPECT_EQ(NeedValue(*Needs, "Stamina"), 100.f);

	// The cheat: sprint speed on the server, and a request to stop sent as the server RPC.
	FAccess::ServerSetSprinting(*Needs, true);
	// Raising this speed must not move the walking reference. With a reference of 900 the
	// threshold would be 946, and moving at 900 would count as walking.
	Movement->MaxWalkSpeed = 900.f;
	FAccess::ServerSetSprinting(*Needs, false);
	SetVelocity(900.f);
	// The last request was to stop and detection is Manual, yet a remote player's speed of 900
	// against the threshold of 631 still counts as a sprint.
	EXPECT_TRUE(Needs->IsSprinting());
	Server.StepFor(2.f, 0.1f);
	EXPECT_NEAR(NeedValue(*Needs, "Stamina"), 100.f - 2.f * 12.f, 0.5f);

	// An honest sprint request still counts at any speed above the minimum.
	FAccess::ServerSetSprinting(*Needs, true);
	// At 300 the speed lies above the minimum of 50 but far below 631, so only the request can
	// make this a sprint.
	SetVelocity(300.f);
	EXPECT_TRUE(Needs->IsSprinting());
}

TEST_F(NeedsStamina, SprintingDrainsStaminaUntilExhaustionThenItRecovers)
{
	UPellmoorNeedsComponent* Needs = SpawnCharacterWithNeeds();
	FNeedsEventLog Log(*Needs);
	const float DeltaTime = 0.05f;
	// Binds the movement component while the speed is still 600; the sprint speed is set only
	// afterwards.
	GetWorld().Step(DeltaTime);
	ASSERT_EQ(FAccess::BaseWalkSpeed(*Needs), 600.f);

	Needs->SetSprinting(true);
	Movement->MaxWalkSpeed = 900.f;
	// The limit of 400 steps is 20 s, well beyond the roughly 8.4 s the drain takes, so a stamina
	// that never runs out ends in the assertion and not in an endless loop.
	for (int32 Step = 0; Step < 400 && !Needs->IsExhausted(); ++Step)
	{
		// Movement input is used up by each movement update, so it has to be added again before
		// every step or the character would brake.
		Character->AddMovementInput(FVector(1.f, 0.f, 0.f));
		GetWorld().Step(DeltaTime);
	}
	ASSERT_TRUE(Needs->IsExhausted());
	// 100 stamina at 12 per second, from the first frame in which the character moves.
	EXPECT_NEAR(Log.ClockOf("ExhaustedChanged", "None"), DeltaTime + 100.f / 12.f, 3.f * DeltaTime);
	// Exhaustion drops the request itself, so the character does not resume sprinting by an old
	// request once it has recovered.
	EXPECT_FALSE(FAccess::IsSprintRequested(*Needs));
	EXPECT_FALSE(Needs->CanSprint());
	EXPECT_FALSE(Needs->IsSprinting());
	EXPECT_TRUE(Needs->HasStatusEffect(TEXT("Exhausted")));
	EXPECT_FLOAT_EQ(Needs->GetMovementSpeedMultiplier(), 0.8f);

	// Regeneration waits 1.2 s after the last drain, then 15 per second brings the 30 % back in 2 s.
	const float ExhaustedAt = Log.ClockOf("ExhaustedChanged", "None");
	// No input is added from here on. Four seconds leave room for the 1.2 s wait plus 2 s of
	// regeneration, 3.2 s in all.
	GetWorld().StepFor(4.f, DeltaTime);
	// One event marks the start of exhaustion and one its end; the second carries 0 as its number.
	ASSERT_EQ(Log.Count("ExhaustedChanged"), 2);
	EXPECT_EQ(Log.Of("ExhaustedChanged")[1].Numbers, (TArray<float>{0.f}));
	EXPECT_NEAR(Log.Of("ExhaustedChanged")[1].Clock - ExhaustedAt, 1.2f + 2.f, 2.f * DeltaTime);
	EXPECT_TRUE(Needs->CanSprint());
	EXPECT_FALSE(Needs->HasStatusEffect(TEXT("Exhausted")));
}

TEST_F(NeedsStamina, CanSprintAndCanJumpAskTheStamina)
{
	struct FPermissionCase
	{
		const char* What;
		float Stamina;
		float JumpCost;
		bool bBlockJump;
		bool bCanSprint;
		bool bCanJump;
	};
	// The tolerance is 0.0001. Sprinting needs more than that, so 0.0001 itself is refused and
	// 0.001 is enough. A jump costing 8 may fall short by the tolerance: 7.9999 pays for it, 7.99
	// does not. A cost that is NaN or infinite is treated like no cost, so it does not block
	// jumping.
	const FPermissionCase Cases[] = {
		{"full", 100.f, 8.f, true, true, true},
		{"stamina exactly at the tolerance", 0.0001f, 8.f, true, false, false},
		{"stamina just above the tolerance", 0.001f, 8.f, true, true, false},
		{"just enough for a jump within the tolerance", 8.f - 0.0001f, 8.f, true, true, true},
		{"not enough for a jump", 7.99f, 8.f, true, true, false},
		{"jumps free of cost", 0.f, 0.f, true, false, true},
		{"jumps not blocked", 0.f, 8.f, false, false, true},
		{"a jump cost that is not a number", 0.f, NaN, true, false, true},
		{"an infinite jump cost", 0.f, Infinity, true, false, true},
	};
	for (const FPermissionCase& Case : Cases)
	{
		// A new component for each case keeps one case's exhaustion or settings out of the next.
		UPellmoorNeedsComponent* Needs = MakeOwnerless();
		Needs->JumpStaminaCost = Case.JumpCost;
		Needs->bBlockJumpWithoutStamina = Case.bBlockJump;
		// Fills the list with the default needs; Stamina has to exist before its value can be set.
		FAccess::BuildNeedList(*Needs);
		Needs->SetNeedValue(TEXT("Stamina"), Case.Stamina);
		EXPECT_EQ(Needs->CanSprint(), Case.bCanSprint) << Case.What;
		EXPECT_EQ(Needs->CanJump(), Case.bCanJump) << Case.What;
	}

	UPellmoorNeedsComponent* StaminaOff = MakeOwnerless();
	// This stamina starts empty, so both permissions can come only from the switched-off feature.
	StaminaOff->Needs.Add(MakeNeed("Stamina", 0.f, 100.f, 0.f));
	StaminaOff->bOverrideFeatures = true;
	StaminaOff->FeatureOverride.bStamina = false;
	FAccess::BuildNeedList(*StaminaOff);
	EXPECT_TRUE(StaminaOff->CanSprint());
	EXPECT_TRUE(StaminaOff->CanJump());

	UPellmoorNeedsComponent* Dead = MakeOwnerless();
	FAccess::BuildNeedList(*Dead);
	// The stamina is still full here, which leaves death as the only reason for the two refusals.
	Dead->Kill(nullptr);
	EXPECT_FALSE(Dead->CanSprint());
	EXPECT_FALSE(Dead->CanJump());
}

TEST_F(NeedsStamina, ConsumeStaminaSpendsOnlyWhatThereIs)
{
	struct FConsumeCase
	{
		float Amount;
		bool bResult;
		float Stamina;
	};
	// Spending is all or nothing: 51 out of 50 is refused and leaves 50. An excess within the
	// tolerance, 50.00005, is accepted and ends at exactly 0. Zero and negative amounts succeed
	// without adding stamina, negative infinity included, while positive infinity and NaN are
	// refused.
	const FConsumeCase Cases[] = {
		{20.f, true, 30.f},
		{50.f, true, 0.f},
		{50.00005f, true, 0.f},
		{51.f, false, 50.f},
		{0.f, true, 50.f},
		{-5.f, true, 50.f},
		{-Infinity, true, 50.f},
		{Infinity, false, 50.f},
		{NaN, false, 50.f},
	};
	for (const FConsumeCase& Case : Cases)
	{
		UPellmoorNeedsComponent* Needs = MakeOwnerless();
		// The default list holds Stamina at index 1, which the drain time check below depends on.
		FAccess::BuildNeedList(*Needs);
		Needs->SetNeedValue(TEXT("Stamina"), 50.f);
		// Moves the clock to 0.25, so a drain time written by the call can be told from one
		// written during setup. The step is short enough for the stamina to stay at exactly 50.
		FAccess::SimulateTick(*Needs, 0.25f);
		FNeedsEventLog Log(*Needs);
		EXPECT_EQ(Needs->ConsumeStamina(Case.Amount), Case.bResult) << Case.Amount;
		EXPECT_EQ(NeedValue(*Needs, "Stamina"), Case.Stamina) << Case.Amount;
		// Derived from the expected stamina and not from the result, because the amounts of zero
		// and below return true without spending, raising an event or touching the drain time.
		const bool bSpent = Case.Stamina != 50.f;
		EXPECT_EQ(Log.Count("NeedChanged"), bSpent ? 1 : 0) << Case.Amount;
		// Spending restarts the regeneration delay.
		EXPECT_EQ(FAccess::RuntimeStates(*Needs)[1].LastDrainTime == 0.25f, bSpent) << Case.Amount;
	}

	UPellmoorNeedsComponent* StaminaOff = MakeOwnerless();
	StaminaOff->bOverrideFeatures = true;
	StaminaOff->FeatureOverride.bStamina = false;
	FAccess::BuildNeedList(*StaminaOff);
	// With stamina off the call reports success and leaves the value alone, so callers need no
	// special case for the feature.
	EXPECT_TRUE(StaminaOff->ConsumeStamina(30.f));
	EXPECT_EQ(NeedValue(*StaminaOff, "Stamina"), 100.f);

	UPellmoorNeedsComponent* Dead = MakeOwnerless();
	FAccess::BuildNeedList(*Dead);
	Dead->Kill(nullptr);
	// A living component accepts an amount of 0, so this refusal can only come from death.
	EXPECT_FALSE(Dead->ConsumeStamina(0.f));

	AActor* Remote = GetWorld().Spawn<APawn>();
	// The changed role takes authority away from this copy, so the component has to refuse the
	// spending.
	Remote->SetRole(ROLE_AutonomousProxy);
	UPellmoorNeedsComponent* Client = AddToActor(Remote);
	EXPECT_FALSE(Client->ConsumeStamina(10.f));
	// The repeated call shows that a refused function is recorded once, by name, and not once per
	// call.
	EXPECT_FALSE(Client->ConsumeStamina(10.f));
	EXPECT_EQ(NeedValue(*Client, "Stamina"), 100.f);
	EXPECT_EQ(FAccess::ServerOnlyCalls(*Client).Num(), 1);
	EXPECT_TRUE(FAccess::ServerOnlyCalls(*Client).Contains(FName(TEXT("ConsumeStamina"))));
}

TEST_F(NeedsStamina, OnlyAJumpOffTheGroundCostsStamina)
{
	struct FJumpCase
	{
		const char* What;
		// Plain function pointers are enough because none of the lambdas in the table capture
		// anything; what they need is passed in.
		void (*Configure)(UPellmoorNeedsComponent&);
		void (*Act)(ACharacter&, UCharacterMovementComponent&, UPellmoorNeedsComponent&, FHostTestWorld&);
		float StartStamina;
		float EndStamina;
	};
	auto Defaults = [](UPellmoorNeedsComponent&) {};
	auto Jump = [](ACharacter& Jumper, UCharacterMovementComponent&, UPellmoorNeedsComponent&, FHostTestWorld& World)
	{
		// Jump only notes the press. The jump itself happens during the next movement update,
		// hence the step after it.
		Jumper.Jump();
		World.Step(Frame);
	};
	// The charge of 8 needs a living character with authority that leaves the ground, walking or
	// on a nav mesh, by a jump with upward speed. The first case goes from 100 to 92, and a
	// stamina of 5 ends at 0 instead of -3. The other cases each take away one condition and
	// expect no charge.
	const FJumpCase Cases[] = {
		{"a jump from walking", Defaults, Jump, 100.f, 92.f},
		{"a jump from walking on a nav mesh", Defaults,
			[](ACharacter& Jumper, UCharacterMovementComponent& Moves, UPellmoorNeedsComponent&, FHostTestWorld& World)
			{
				Moves.SetMovementMode(MOVE_NavWalking);
				Jumper.Jump();
				World.Step(Frame);
			},
			100.f, 92.f},
		{"a jump the stamina cannot pay ends at the minimum", Defaults, Jump, 5.f, 0.f},
		{"walking off a ledge", Defaults,
			[](ACharacter&, UCharacterMovementComponent& Moves, UPellmoorNeedsComponent&, FHostTestWorld& World)
			{
				// Lowers the ground under the character, so the step makes it fall although no
				// jump was pressed.
				World.GetWorld()->GetWorldSettings()->HostGroundHeight = -300.f;
				World.Step(Frame);
				EXPECT_TRUE(Moves.IsFalling());
			},
			100.f, 100.f},
		{"a jump without upward speed", Defaults,
			[](ACharacter& Jumper, UCharacterMovementComponent& Moves, UPellmoorNeedsComponent&, FHostTestWorld& World)
			{
				Moves.JumpZVelocity = 0.f;
				Jumper.Jump();
				World.Step(Frame);
			},
			100.f, 100.f},
		{"leaving the water with the jump held", Defaults,
			[](ACharacter& Jumper, UCharacterMovementComponent& Moves, UPellmoorNeedsComponent&, FHostTestWorld&)
			{
				// Apart from the mode it comes from, this looks like a jump: the key is pressed,
				// the speed is upward and the new mode is falling. The upward speed is set between
				// the two mode changes so that it is in place at the second one.
				Moves.SetMovementMode(MOVE_Swimming);
				Jumper.bPressedJump = true;
				Moves.Velocity.Z = 300.f;
				Moves.SetMovementMode(MOVE_Falling);
			},
			100.f, 100.f},
		{"a second jump in the air", Defaults,
			[](ACharacter& Jumper, UCharacterMovementComponent& Moves, UPellmoorNeedsComponent&, FHostTestWorld& World)
			{
				Jumper.JumpMaxCount = 2;
				Jumper.Jump();
				World.Step(Frame);
				// The key has to be released for a step before the next press counts as a second
				// jump.
				Jumper.StopJumping();
				World.Step(Frame);
				Jumper.Jump();
				World.Step(Frame);
				// Proves that the second jump took place; otherwise 92 could also mean that it had
				// been refused.
				EXPECT_EQ(Jumper.JumpCurrentCount, 2);
				EXPECT_TRUE(Moves.IsFalling());
			},
			100.f, 92.f},
		{"a dead character", Defaults,
			[](ACharacter& Jumper, UCharacterMovementComponent&, UPellmoorNeedsComponent& Needs, FHostTestWorld& World)
			{
				Needs.Kill(nullptr);
				Jumper.Jump();
				World.Step(Frame);
			},
			100.f, 100.f},
		{"switched-off stamina",
			[](UPellmoorNeedsComponent& Needs)
			{
				Needs.bOverrideFeatures = true;
				Needs.FeatureOverride.bStamina = false;
			},
			Jump, 100.f, 100.f},
		{"jumps free of cost", [](UPellmoorNeedsComponent& Needs) { Needs.JumpStaminaCost = 0.f; }, Jump, 100.f, 100.f},
		{"a jump cost that is not finite", [](UPellmoorNeedsComponent& Needs) { Needs.JumpStaminaCost = Infinity; }, Jump, 100.f, 100.f},
		{"a client's copy of the character",
			Defaults,
			[](ACharacter& Jumper, UCharacterMovementComponent&, UPellmoorNeedsComponent&, FHostTestWorld& World)
			{
				Jumper.SetRole(ROLE_AutonomousProxy);
				Jumper.Jump();
				World.Step(Frame);
			},
			100.f, 100.f},
	};
	for (const FJumpCase& Case : Cases)
	{
		UPellmoorNeedsComponent* Needs = SpawnCharacterWithNeeds(Case.Configure);
		// Lets the character settle on the ground and the component bind to its movement before
		// the case acts.
		GetWorld().Step(Frame);
		ASSERT_TRUE(Movement->IsMovingOnGround()) << Case.What;
		if (Case.StartStamina != 100.f)
		{
			Needs->SetNeedValue(TEXT("Stamina"), Case.StartStamina);
		}
		Case.Act(*Character, *Movement, *Needs, GetWorld());
		// An exact comparison works because the cases run for at most three frames, far less than
		// the 1.2 s that regeneration waits.
		EXPECT_EQ(NeedValue(*Needs, "Stamina"), Case.EndStamina) << Case.What;
		// The cases share one world. Without this, the characters after the ledge case would find
		// no ground under them and fail the assertion above.
		GetWorld().GetWorld()->GetWorldSettings()->HostGroundHeight = 0.f;
	}
}

TEST_F(NeedsStamina, TheSpeedFactorScalesBothWalkingSpeeds)
{
	UPellmoorNeedsComponent* Needs = SpawnCharacterWithNeeds([](UPellmoorNeedsComponent& Component) { Component.Needs.Add(Burden("Burden", 0.5f)); });
	GetWorld().Step(Frame);
	EXPECT_EQ(Needs->GetMovementSpeedMultiplier(), 0.5f);
	// The defaults of 600 walking and 300 crouched are halved to 300 and 150.
	EXPECT_EQ(Movement->MaxWalkSpeed, 300.f);
	EXPECT_EQ(Movement->MaxWalkSpeedCrouched, 150.f);

	Needs->SetNeedValue(TEXT("Burden"), 50.f);
	GetWorld().Step(Frame);
	EXPECT_EQ(Movement->MaxWalkSpeed, 600.f);
	EXPECT_EQ(Movement->MaxWalkSpeedCrouched, 300.f);

	// The factor is still calculated while the switch is off; it is just not written to the
	// movement component. Switching it on again applies the current factor with the next step.
	Needs->bApplyMovementSpeed = false;
	Needs->SetNeedValue(TEXT("Burden"), 0.f);
	GetWorld().Step(Frame);
	EXPECT_EQ(Needs->GetMovementSpeedMultiplier(), 0.5f);
	EXPECT_EQ(Movement->MaxWalkSpeed, 600.f);
	Needs->bApplyMovementSpeed = true;
	GetWorld().Step(Frame);
	EXPECT_EQ(Movement->MaxWalkSpeed, 300.f);
}

TEST_F(NeedsStamina, AFactorOfZeroStopsTheCharacterAndOneBringsItsSpeedsBack)
{
	UPellmoorNeedsComponent* Needs = SpawnCharacterWithNeeds([](UPellmoorNeedsComponent& Component) { Component.Needs.Add(Burden("Chains", 0.f)); });
	GetWorld().Step(Frame);
	EXPECT_EQ(Movement->MaxWalkSpeed, 0.f);
	EXPECT_EQ(Movement->MaxWalkSpeedCrouched, 0.f);
	// The old speeds cannot be worked out from the written zeros, as dividing by a factor of 0
	// gives nothing usable. The unscaled 600 and 300 therefore have to be remembered.
	Needs->SetNeedValue(TEXT("Chains"), 50.f);
	GetWorld().Step(Frame);
	EXPECT_EQ(Movement->MaxWalkSpeed, 600.f);
	EXPECT_EQ(Movement->MaxWalkSpeedCrouched, 300.f);
}

TEST_F(NeedsStamina, TheSpeedFactorIsNeverNegativeNorNaN)
{
	struct FFactorCase
	{
		const char* What;
		float First;
		float Second;
	};
	// The factors are multiplied and each product here is unusable: -2, NaN, negative infinity,
	// and NaN again from infinity times 0. All of them become 0, so the character stands still.
	const FFactorCase Cases[] = {
		{"a negative factor", -2.f, 1.f},
		{"a factor that is not a number", NaN, 1.f},
		{"a factor of minus infinity", -Infinity, 1.f},
		{"infinity times zero", Infinity, 0.f},
	};
	for (const FFactorCase& Case : Cases)
	{
		UPellmoorNeedsComponent* Needs = SpawnCharacterWithNeeds([&Case](UPellmoorNeedsComponent& Component)
		{
			Component.Needs.Add(Burden("First", Case.First));
			Component.Needs.Add(Burden("Second", Case.Second));
		});
		GetWorld().Step(Frame);
		EXPECT_EQ(Needs->GetMovementSpeedMultiplier(), 0.f) << Case.What;
		EXPECT_EQ(Movement->MaxWalkSpeed, 0.f) << Case.What;
		EXPECT_EQ(Movement->MaxWalkSpeedCrouched, 0.f) << Case.What;
	}
}

TEST_F(NeedsStamina, OutsideSpeedChangesOfMoreThanAHundredthBecomeTheNewUnscaledSpeed)
{
	UPellmoorNeedsComponent* Needs = SpawnCharacterWithNeeds([this](UPellmoorNeedsComponent& Component)
	{
		Component.Needs.Add(Burden("Burden", 0.5f));
		// Runs before the component initialises, so 300 is what it captures as the unscaled speed,
		// and the first step writes 150.
		Movement->MaxWalkSpeed = 300.f;
	});
	GetWorld().Step(Frame);
	ASSERT_EQ(Movement->MaxWalkSpeed, 150.f);

	// 0.01 is taken as the component's own write: neither adopted nor written over.
	const float NearlyTheSame = 150.f + 0.01f;
	// In float, 150 + 0.01 lies slightly less than 0.01 above 150, so the difference stays within
	// the limit.
	Movement->MaxWalkSpeed = NearlyTheSame;
	GetWorld().Step(Frame);
	EXPECT_EQ(Movement->MaxWalkSpeed, NearlyTheSame);
	Needs->SetNeedValue(TEXT("Burden"), 50.f);
	GetWorld().Step(Frame);
	// The speed returns to 300. Had the small change been adopted, 150.01 would have become the
	// unscaled speed.
	EXPECT_EQ(Movement->MaxWalkSpeed, 300.f);

	// 0.02 is someone else's: it becomes the unscaled speed and is scaled from the next tick on.
	Needs->SetNeedValue(TEXT("Burden"), 0.f);
	GetWorld().Step(Frame);
	ASSERT_EQ(Movement->MaxWalkSpeed, 150.f);
	const float Changed = 150.f + 0.02f;
	Movement->MaxWalkSpeed = Changed;
	GetWorld().Step(Frame);
	// A single step both adopts 150.02 and writes half of it, 75.01.
	EXPECT_FLOAT_EQ(Movement->MaxWalkSpeed, 0.5f * Changed);
	Needs->SetNeedValue(TEXT("Burden"), 50.f);
	GetWorld().Step(Frame);
	EXPECT_FLOAT_EQ(Movement->MaxWalkSpeed, Changed);
	// The walking and crouched speeds are followed separately, so the outside change to one leaves
	// the other's unscaled 300 alone.
	EXPECT_EQ(Movement->MaxWalkSpeedCrouched, 300.f);
}

TEST_F(NeedsStamina, EndPlayRestoresOnlyTheSpeedsNobodyElseChanged)
{
	UPellmoorNeedsComponent* Needs = SpawnCharacterWithNeeds([](UPellmoorNeedsComponent& Component) { Component.Needs.Add(Burden("Burden", 0.5f)); });
	GetWorld().Step(Frame);
	ASSERT_EQ(Movement->MaxWalkSpeed, 300.f);
	// This differs from the 300 the component wrote, so it belongs to someone else and survives.
	// The crouched speed still holds the written 150 and goes back to 300.
	Movement->MaxWalkSpeed = 420.f;
	Needs->DestroyComponent();
	EXPECT_EQ(Movement->MaxWalkSpeed, 420.f);
	EXPECT_EQ(Movement->MaxWalkSpeedCrouched, 300.f);
}

TEST_F(NeedsStamina, OnlyTheOwningClientFollowsTheReplicatedFactor)
{
	struct FRoleCase
	{
		ENetRole Role;
		float WalkSpeed;
	};
	const FRoleCase Cases[] = {{ROLE_AutonomousProxy, 300.f}, {ROLE_SimulatedProxy, 600.f}};
	for (const FRoleCase& Case : Cases)
	{
		Character = GetWorld().Spawn<ACharacter>();
		Movement = Character->GetCharacterMovement();
		// The role is set before the component is added, which is why this test spawns the
		// character itself instead of using the fixture's helper.
		Character->SetRole(Case.Role);
		UPellmoorNeedsComponent* Needs = AddToActor(Character);
		// Stands in for the factor arriving from the server. The autonomous copy follows it, 600 x
		// 0.5 = 300, while the simulated copy keeps 600.
		FAccess::SetNetSpeedMultiplier(*Needs, 0.5f);
		GetWorld().Step(Frame);
		EXPECT_EQ(Movement->MaxWalkSpeed, Case.WalkSpeed) << Case.Role;
	}
}

TEST_F(NeedsStamina, ANewPawnIsScaledAndTheOldOneGetsItsSpeedsBack)
{
	APlayerController* Player = GetWorld().Spawn<APlayerController>();
	ACharacter* First = GetWorld().Spawn<ACharacter>();
	ACharacter* Second = GetWorld().Spawn<ACharacter>();
	// The component sits on the controller here, so the character it scales changes with
	// possession.
	AddToActor(Player, [](UPellmoorNeedsComponent& Component) { Component.Needs.Add(Burden("Burden", 0.5f)); });
	Player->Possess(First);
	GetWorld().Step(Frame);
	EXPECT_EQ(First->GetCharacterMovement()->MaxWalkSpeed, 300.f);

	Player->Possess(Second);
	GetWorld().Step(Frame);
	// The first character gets its own speeds back, and the second is scaled from its own 600, not
	// from the already halved 300.
	EXPECT_EQ(First->GetCharacterMovement()->MaxWalkSpeed, 600.f);
	EXPECT_EQ(First->GetCharacterMovement()->MaxWalkSpeedCrouched, 300.f);
	EXPECT_EQ(Second->GetCharacterMovement()->MaxWalkSpeed, 300.f);
}

/** A dedicated server and two clients whose players have host characters; client 0 owns the needs. */
class NeedsStaminaAcrossMachines : public ::testing::Test
{
protected:
	// Returns nothing because the fatal assertions inside it need a void function. Configure runs
	// before the component is registered, so its settings are in place when it initialises.
	void Start(TFunctionRef<void(UPellmoorNeedsComponent&)> Configure)
	{
		FHostNetSessionOptions Options;
		Options.DefaultPawnClass = ACharacter::StaticClass();
		Session.Reset(new FHostNetSession(Options));
		// The first step creates the players' pawns on the server; the one of client 0 is fetched
		// right after it.
		Session->Step(Frame);
		ServerCharacter = Cast<ACharacter>(Session->GetServerPawn(0));
		ASSERT_NE(ServerCharacter, nullptr);
		Server = NewObject<UPellmoorNeedsComponent>(ServerCharacter);
		Configure(*Server);
		Server->RegisterComponent();
		// The component has to replicate before the client's copy of it can be looked up.
		Session->Step(Frame, 2);
		Owner = Session->FindOnClient(0, Server);
		ASSERT_NE(Owner, nullptr);
	}

	/** Walking speed of the player's character on the server (-1), its owner (0) or the other client (1). */
	float WalkSpeedOn(int32 Machine) const
	{
		const ACharacter* Copy = Machine < 0 ? ServerCharacter : Session->FindOnClient(Machine, ServerCharacter);
		// A missing copy gives -1, which matches no expected speed, so the test fails instead of
		// reading through a null pointer.
		return Copy ? Copy->GetCharacterMovement()->MaxWalkSpeed : -1.f;
	}

	void TearDown() override
	{
		Session.Reset();
	}

	// Declared first and therefore destroyed last, after the session.
	FSettingsRestorer Settings;
	TUniquePtr<FHostNetSession> Session;
	ACharacter* ServerCharacter = nullptr;
	UPellmoorNeedsComponent* Server = nullptr;
	UPellmoorNeedsComponent* Owner = nullptr;
};

TEST_F(NeedsStaminaAcrossMachines, TheOwnerScalesItsCharacterByTheServersFactorAndNobodyElseDoes)
{
	Start([](UPellmoorNeedsComponent& Component) { Component.Needs.Add(Burden("Burden", 0.5f)); });
	Session->Step(Frame, 2);
	EXPECT_EQ(WalkSpeedOn(-1), 300.f);
	EXPECT_EQ(WalkSpeedOn(0), 300.f);
	// The other client only watches this character and must not scale it.
	EXPECT_EQ(WalkSpeedOn(1), 600.f);
	EXPECT_EQ(Owner->GetMovementSpeedMultiplier(), 0.5f);
}

TEST_F(NeedsStaminaAcrossMachines, ARemotePlayerDenyingItsSprintStillTires)
{
	Start([](UPellmoorNeedsComponent& Component) { Component.SprintDetection = EPellmoorNeedsSprintDetection::Manual; });
	ASSERT_EQ(FAccess::BaseWalkSpeed(*Server), 600.f);

	// The owning client's requests travel to the server.
	Owner->SetSprinting(true);
	Session->Step(Frame, 2);
	EXPECT_TRUE(FAccess::IsSprintRequested(*Server));
	Owner->SetSprinting(false);
	Session->Step(Frame, 2);
	EXPECT_FALSE(FAccess::IsSprintRequested(*Server));

	// Moving at sprint speed on the server all the same: the stamina drains, and the owner sees it.
	UCharacterMovementComponent* Movement = ServerCharacter->GetCharacterMovement();
	Movement->MaxWalkSpeed = 900.f;
	Movement->Velocity = FVector(900.f, 0.f, 0.f);
	Movement->UpdateComponentVelocity();
	// One second at 12 per second takes the stamina from 100 to 88, although the last request was
	// to stop. The owner's copy may lag behind the server by the same half point.
	Session->StepFor(1.f, Frame);
	EXPECT_TRUE(Server->IsSprinting());
	EXPECT_NEAR(NeedValue(*Server, "Stamina"), 88.f, 0.5f);
	EXPECT_NEAR(NeedValue(*Owner, "Stamina"), NeedValue(*Server, "Stamina"), 0.5f);
}
