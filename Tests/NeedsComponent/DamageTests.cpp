/*
 * Tests how damage, killing, healing and revival change a needs component and which events they
 * raise, in what order. Most tests build a component, bring it to a starting state, attach an
 * event log and then make the call, so that the log holds just that call's events. Damage arrives
 * either directly through ApplyDamage or through the engine's damage function on an actor, which
 * also exercises the bindings to the pawn and the choice of killer. The last tests cover client
 * copies, which must refuse changes, and replication to two clients.
 */
#include "NeedsComponentTestFixture.h"
#include "ReplicationTestFixture.h"

#include <limits>

#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/DamageType.h"
#include "GameFramework/PlayerController.h"
#include "Kismet/GameplayStatics.h"

namespace
{
	constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
	constexpr float Infinity = std::numeric_limits<float>::infinity();
	constexpr float Frame = 1.f / 60.f;

	// Sends the blow through the engine to the victim actor, so the component hears of it only if
	// it is bound to that actor. Direct calls to the component's ApplyDamage skip this route.
	float EngineDamage(AActor* Victim, float Damage, AController* Instigator, AActor* Causer)
	{
		return UGameplayStatics::ApplyDamage(Victim, Damage, Instigator, Causer, UDamageType::StaticClass());
	}

	// The default health need with another range, starting full. With a maximum equal to the
	// minimum it also starts empty.
	FPellmoorNeedsDefinition HealthRange(float Min, float Max)
	{
		FPellmoorNeedsDefinition Health = DefaultNeed("Health");
		Health.MinValue = Min;
		Health.MaxValue = Max;
		Health.StartValue = Max;
		return Health;
	}
}

class NeedsDamage : public FNeedsComponentTest
{
protected:
	// Spawned on first use and then reused, so that a test can compare the reported causer or
	// killer with the same pointer.
	AActor* Causer()
	{
		if (!DamageCauser)
		{
			DamageCauser = GetWorld().Spawn<APawn>();
		}
		return DamageCauser;
	}

	/** A built component whose owner is a client's copy of a pawn: every mutator meets the authority guard. */
	UPellmoorNeedsComponent* MakeClientCopy()
	{
		AActor* Owner = GetWorld().Spawn<APawn>();
		// The role is lowered before the component is added, so the component never sees an owner
		// with authority.
		Owner->SetRole(ROLE_AutonomousProxy);
		return AddToActor(Owner);
	}

private:
	AActor* DamageCauser = nullptr;
};

TEST_F(NeedsDamage, DamageRemovesAtMostWhatIsLeftAboveTheMinimum)
{
	struct FDamageCase
	{
		float Health;
		float Damage;
		float Multiplier;
		float Removed;
		bool bDead;
	};
	// The blow is damage times multiplier, capped by the health left: 30 x 2 = 60 takes only 20
	// from a health of 20 and kills. A negative, zero, infinite or non-numeric factor on either
	// side removes nothing, so infinite damage does not kill.
	const FDamageCase Cases[] = {
		{100.f, 30.f, 1.f, 30.f, false},
		{20.f, 50.f, 1.f, 20.f, true},
		{100.f, 30.f, 2.f, 60.f, false},
		{20.f, 30.f, 2.f, 20.f, true},
		{100.f, 30.f, -1.f, 0.f, false},
		{100.f, 30.f, 0.f, 0.f, false},
		{100.f, 0.f, 1.f, 0.f, false},
		{100.f, -5.f, 1.f, 0.f, false},
		{100.f, NaN, 1.f, 0.f, false},
		{100.f, Infinity, 1.f, 0.f, false},
		{100.f, 30.f, NaN, 0.f, false},
		{100.f, 30.f, Infinity, 0.f, false},
	};
	for (const FDamageCase& Case : Cases)
	{
		UPellmoorNeedsComponent* Needs = Build([&Case](UPellmoorNeedsComponent& Component) { Component.DamageMultiplier = Case.Multiplier; });
		Needs->SetNeedValue(TEXT("Health"), Case.Health);
		FAccess::SimulateTick(*Needs, 1.f);
		// Attached after the setup, so that a blow that removes nothing can be expected to leave
		// the log empty.
		FNeedsEventLog Log(*Needs);
		// Read after the simulated second and not taken from the table, so the difference measures
		// the blow alone.
		const float Before = NeedValue(*Needs, "Health");

		// The return value is the health actually removed, not the damage asked for.
		EXPECT_EQ(Needs->ApplyDamage(Case.Damage, Causer()), Case.Removed) << Case.Damage << " x " << Case.Multiplier;
		EXPECT_EQ(NeedValue(*Needs, "Health"), Before - Case.Removed) << Case.Damage << " x " << Case.Multiplier;
		EXPECT_EQ(Needs->IsDead(), Case.bDead) << Case.Damage << " x " << Case.Multiplier;
		if (Case.Removed > 0.f)
		{
			ASSERT_EQ(Log.Count("Damaged"), 1) << Case.Damage << " x " << Case.Multiplier;
			EXPECT_EQ(Log.Events()[0].Numbers, (TArray<float>{Case.Removed}));
			EXPECT_EQ(Log.Events()[0].Object, Causer());
			// Health regeneration waits its delay again from the blow.
			EXPECT_EQ(FAccess::RuntimeStates(*Needs)[0].LastDrainTime, FAccess::Clock(*Needs));
		}
		else
		{
			EXPECT_TRUE(Log.Labels().empty()) << Case.Damage << " x " << Case.Multiplier;
		}
	}
}

TEST_F(NeedsDamage, TheKillingBlowReportsDamageThenHealthThenTheClearedEffectsThenDeath)
{
	for (const bool bClearEffects : {true, false})
	{
		UPellmoorNeedsComponent* Needs = Build([bClearEffects](UPellmoorNeedsComponent& Component) { Component.bClearStatusEffectsOnDeath = bClearEffects; });
		Needs->SetNeedValue(TEXT("Health"), 50.f);
		// Poisoned goes on before WellFed, and the removals are expected the other way round, the
		// latest effect first.
		ASSERT_TRUE(Needs->AddStatusEffect(TEXT("Poisoned"), 0.f, 1));
		ASSERT_TRUE(Needs->AddStatusEffect(TEXT("WellFed"), 0.f, 1));
		FNeedsEventLog Log(*Needs);

		EXPECT_EQ(Needs->ApplyDamage(80.f, Causer()), 50.f);
		// Health is 50, so the blow of 80 removes 50 and empties it. Death comes last, after the
		// cleared effects, so a listener to it finds the other changes already reported.
		std::vector<std::string> Expected{"Damaged", "NeedChanged:Health", "NeedEmpty:Health", "NeedLow:Health"};
		if (bClearEffects)
		{
			Expected.insert(Expected.end(), {"EffectRemoved:WellFed", "EffectRemoved:Poisoned"});
		}
		Expected.push_back("Death");
		// An assertion, because the next line indexes the Death event and needs it to be there.
		ASSERT_EQ(Log.Labels(), Expected);
		EXPECT_EQ(Log.Of("Death")[0].Object, Causer());
		EXPECT_EQ(Needs->GetActiveStatusEffects().Num(), bClearEffects ? 0 : 2);

		// Once dead, further blows change nothing and raise nothing.
		Log.Reset();
		EXPECT_EQ(Needs->ApplyDamage(10.f, Causer()), 0.f);
		EXPECT_TRUE(Log.Labels().empty());
	}
}

// A living character whose health already sat at its minimum used to shrug off every blow.
TEST_F(NeedsDamage, ABlowWithNothingLeftToRemoveStillKillsALivingCharacterAtTheMinimum)
{
	UPellmoorNeedsComponent* Needs = Build();
	// Writes to the list directly, since a call to SetNeedValue could already end the life. The
	// result is a state in which health, the first entry, is 0 but the character still lives.
	FAccess::MutableNeedList(*Needs)[0].Value = 0.f;
	ASSERT_FALSE(Needs->IsDead());
	FNeedsEventLog Log(*Needs);

	EXPECT_EQ(Needs->ApplyDamage(10.f, Causer()), 0.f);
	EXPECT_TRUE(Needs->IsDead());
	// No health was removed, so neither Damaged nor NeedChanged may appear beside the death.
	ASSERT_EQ(Log.Labels(), (std::vector<std::string>{"Death"}));
	EXPECT_EQ(Log.Events()[0].Object, Causer());
	EXPECT_EQ(FAccess::LastKiller(*Needs), Causer());
}

TEST_F(NeedsDamage, EngineDamageNamesTheInstigatorsPawnTheInstigatorOrTheCauserAsKiller)
{
	APlayerController* WithPawn = GetWorld().Spawn<APlayerController>();
	APawn* Shooter = GetWorld().Spawn<APawn>();
	WithPawn->Possess(Shooter);
	APlayerController* WithoutPawn = GetWorld().Spawn<APlayerController>();
	AActor* Arrow = GetWorld().Spawn<APawn>();

	struct FKillerCase
	{
		const char* What;
		AController* Instigator;
		AActor* Causer;
		AActor* Killer;
	};
	// The order of preference is the instigator's pawn, then the instigator itself, then the
	// causer. With none of them the death still happens, with a null killer.
	const FKillerCase Cases[] = {
		{"an instigator with a pawn", WithPawn, Arrow, Shooter},
		{"an instigator without a pawn", WithoutPawn, Arrow, WithoutPawn},
		{"no instigator", nullptr, Arrow, Arrow},
		{"nobody at all", nullptr, nullptr, nullptr},
	};
	for (const FKillerCase& Case : Cases)
	{
		UPellmoorNeedsComponent* Needs = SpawnPawnWithNeeds();
		FNeedsEventLog Log(*Needs);
		EngineDamage(Needs->GetOwner(), 30.f, Case.Instigator, Case.Causer);
		// The first blow takes 30 of 100. The second asks for 500 but removes only the remaining
		// 70, and kills.
		EngineDamage(Needs->GetOwner(), 500.f, Case.Instigator, Case.Causer);

		EXPECT_TRUE(Needs->IsDead()) << Case.What;
		EXPECT_EQ(FAccess::LastKiller(*Needs), Case.Killer) << Case.What;
		ASSERT_EQ(Log.Count("Death"), 1) << Case.What;
		EXPECT_EQ(Log.Of("Death")[0].Object, Case.Killer) << Case.What;
		// The damage event reports the causer and the amount removed, not the killer.
		const TArray<FNeedsEvent> Damaged = Log.Of("Damaged");
		ASSERT_EQ(Damaged.Num(), 2) << Case.What;
		EXPECT_EQ(Damaged[0].Numbers, (TArray<float>{30.f})) << Case.What;
		EXPECT_EQ(Damaged[1].Numbers, (TArray<float>{70.f})) << Case.What;
		EXPECT_EQ(Damaged[1].Object, Case.Causer) << Case.What;
	}
}

TEST_F(NeedsDamage, EngineDamageIsIgnoredWhenSwitchedOffOrWithoutAuthority)
{
	UPellmoorNeedsComponent* Ignoring = SpawnPawnWithNeeds([](UPellmoorNeedsComponent& Component) { Component.bTakeEngineDamage = false; });
	EngineDamage(Ignoring->GetOwner(), 30.f, nullptr, nullptr);
	EXPECT_EQ(NeedValue(*Ignoring, "Health"), 100.f);

	UPellmoorNeedsComponent* Demoted = SpawnPawnWithNeeds();
	// Authority is lost after the component was built and bound, so the blow may still reach it
	// and must be dropped there.
	Demoted->GetOwner()->SetRole(ROLE_SimulatedProxy);
	EngineDamage(Demoted->GetOwner(), 30.f, nullptr, nullptr);
	EXPECT_EQ(NeedValue(*Demoted, "Health"), 100.f);
	// Engine damage is ignored quietly; it is not recorded as a refused call, unlike a direct
	// ApplyDamage on a client copy.
	EXPECT_EQ(FAccess::ServerOnlyCalls(*Demoted).Num(), 0);

	UPellmoorNeedsComponent* Ended = SpawnPawnWithNeeds();
	// Fetched before the component is destroyed, because the blow goes to the surviving actor.
	AActor* Owner = Ended->GetOwner();
	Ended->DestroyComponent();
	EngineDamage(Owner, 30.f, nullptr, nullptr);
	EXPECT_EQ(NeedValue(*Ended, "Health"), 100.f);
}

TEST_F(NeedsDamage, TheBindingsFollowTheControllersPawn)
{
	APlayerController* Player = GetWorld().Spawn<APlayerController>();
	ACharacter* First = GetWorld().Spawn<ACharacter>();
	ACharacter* Second = GetWorld().Spawn<ACharacter>();
	// Keeps First moving after it loses its controller, so that its later jump really takes place
	// and the test can show that it costs nothing.
	First->GetCharacterMovement()->bRunPhysicsWithNoController = true;
	// The component sits on the controller, so its damage and jump bindings must move whenever
	// another pawn is possessed.
	UPellmoorNeedsComponent* Needs = AddToActor(Player);
	FNeedsEventLog Log(*Needs);
	Player->Possess(First);
	// Gives the component a tick in which to notice the new pawn.
	GetWorld().Step(Frame);
	EngineDamage(First, 10.f, nullptr, nullptr);
	EXPECT_EQ(Log.Count("Damaged"), 1);

	Player->Possess(Second);
	GetWorld().Step(Frame, 3);
	Log.Reset();
	EngineDamage(First, 10.f, nullptr, nullptr);
	EXPECT_EQ(Log.Count("Damaged"), 0);
	EngineDamage(Second, 10.f, nullptr, nullptr);
	EXPECT_EQ(Log.Count("Damaged"), 1);
	// Two blows of 10 count, one on First while possessed and one on Second: 100 - 20 = 80. The
	// blow on First after the switch is missing from the sum.
	EXPECT_EQ(NeedValue(*Needs, "Health"), 80.f);

	// The jump charge follows too: only the possessed character's jumps cost stamina.
	First->Jump();
	GetWorld().Step(Frame);
	EXPECT_EQ(NeedValue(*Needs, "Stamina"), 100.f);
	Second->Jump();
	GetWorld().Step(Frame);
	// One jump costs the default JumpStaminaCost: 100 - 8 = 92.
	EXPECT_EQ(NeedValue(*Needs, "Stamina"), 92.f);

	// Without a pawn the controller's own damage counts.
	Player->UnPossess();
	GetWorld().Step(Frame);
	Log.Reset();
	EngineDamage(Second, 10.f, nullptr, nullptr);
	// Of these two blows only the one on the controller counts; Second is no longer its pawn.
	EngineDamage(Player, 10.f, nullptr, nullptr);
	EXPECT_EQ(Log.Count("Damaged"), 1);
}

TEST_F(NeedsDamage, KillEndsTheLifeOnceWhateverTheHealthNeed)
{
	struct FKillCase
	{
		const char* What;
		// A plain function pointer is enough because none of the lambdas captures anything. Build
		// receives it, so the change is part of how the component is set up.
		void (*Configure)(UPellmoorNeedsComponent&);
		std::vector<std::string> Events;
	};
	const FKillCase Cases[] = {
		{"a living character", [](UPellmoorNeedsComponent&) {}, {"NeedChanged:Health", "NeedEmpty:Health", "NeedLow:Health", "Death"}},
		{"no health need", [](UPellmoorNeedsComponent& Needs) { Needs.HealthNeed = TEXT("Vitality"); }, {"Death"}},
		{"health named None", [](UPellmoorNeedsComponent& Needs) { Needs.HealthNeed = NAME_None; }, {"Death"}},
		{"switched-off health",
			[](UPellmoorNeedsComponent& Needs)
			{
				Needs.bOverrideFeatures = true;
				// Even with the health feature off, a kill still empties the health need and
				// raises its events.
				Needs.FeatureOverride.bHealth = false;
			},
			{"NeedChanged:Health", "NeedEmpty:Health", "NeedLow:Health", "Death"}},
	};
	for (const FKillCase& Case : Cases)
	{
		UPellmoorNeedsComponent* Needs = Build(Case.Configure);
		FNeedsEventLog Log(*Needs);
		Needs->Kill(Causer());
		EXPECT_TRUE(Needs->IsDead()) << Case.What;
		ASSERT_EQ(Log.Labels(), Case.Events) << Case.What;
		EXPECT_EQ(Log.Of("Death")[0].Object, Causer()) << Case.What;
		EXPECT_EQ(FAccess::LastKiller(*Needs), Causer()) << Case.What;

		Log.Reset();
		// Killing the dead again raises nothing, and the null passed here must not overwrite the
		// recorded killer.
		Needs->Kill(nullptr);
		EXPECT_TRUE(Log.Labels().empty()) << Case.What;
		EXPECT_EQ(FAccess::LastKiller(*Needs), Causer()) << Case.What;
	}
}

TEST_F(NeedsDamage, HealAddsWhatTheRangeAllows)
{
	struct FHealCase
	{
		float Health;
		float Amount;
		float Healed;
	};
	// At 90 a heal of 30 is cut to 10 by the maximum of 100. Zero, negative, infinite and
	// non-numeric amounts heal nothing, so an infinite heal does not fill the bar.
	const FHealCase Cases[] = {
		{50.f, 30.f, 30.f},
		{90.f, 30.f, 10.f},
		{100.f, 30.f, 0.f},
		{50.f, 0.f, 0.f},
		{50.f, -10.f, 0.f},
		{50.f, NaN, 0.f},
		{50.f, Infinity, 0.f},
	};
	for (const FHealCase& Case : Cases)
	{
		UPellmoorNeedsComponent* Needs = Build();
		Needs->SetNeedValue(TEXT("Health"), Case.Health);
		FNeedsEventLog Log(*Needs);
		EXPECT_EQ(Needs->Heal(Case.Amount), Case.Healed) << Case.Health << " + " << Case.Amount;
		EXPECT_EQ(NeedValue(*Needs, "Health"), Case.Health + Case.Healed) << Case.Health << " + " << Case.Amount;
		EXPECT_EQ(Log.Count("NeedChanged"), Case.Healed > 0.f ? 1 : 0) << Case.Health << " + " << Case.Amount;
	}

	UPellmoorNeedsComponent* HealthOff = Build([](UPellmoorNeedsComponent& Component)
	{
		Component.bOverrideFeatures = true;
		Component.FeatureOverride.bHealth = false;
	});
	HealthOff->SetNeedValue(TEXT("Health"), 50.f);
	// Healing works with the health feature switched off too.
	EXPECT_EQ(HealthOff->Heal(20.f), 20.f);

	UPellmoorNeedsComponent* Dead = Build();
	Dead->Kill(nullptr);
	// Healing cannot bring back the dead; that takes Revive.
	EXPECT_EQ(Dead->Heal(20.f), 0.f);
	EXPECT_EQ(NeedValue(*Dead, "Health"), 0.f);
}

TEST_F(NeedsDamage, ReviveSetsHealthToItsPercentAndOptionallyResetsTheRest)
{
	struct FReviveCase
	{
		const char* What;
		bool bDeadBefore;
		float Percent;
		bool bReset;
		float Health;
		float Hunger;
		bool bRevivedEvent;
	};
	// Zero, negative and non-numeric percents all end at 1, one hundredth of the maximum of 100,
	// and 5 is cut to full health. The living character also has its health set, from 80 to 50,
	// but raises no Revived event.
	const FReviveCase Cases[] = {
		{"the least revival", true, 0.f, false, 1.f, 40.f, true},
		{"a percent that is not a number", true, NaN, false, 1.f, 40.f, true},
		{"a negative percent", true, -3.f, false, 1.f, 40.f, true},
		{"half", true, 0.5f, false, 50.f, 40.f, true},
		{"more than full, with a reset", true, 5.f, true, 100.f, 100.f, true},
		{"a living character is only reset", false, 0.5f, false, 50.f, 40.f, false},
	};
	for (const FReviveCase& Case : Cases)
	{
		UPellmoorNeedsComponent* Needs = Build();
		// 80 differs from every expected health below, so a revival that left health alone would
		// be noticed.
		Needs->SetNeedValue(TEXT("Health"), 80.f);
		Needs->SetNeedValue(TEXT("Hunger"), 40.f);
		if (Case.bDeadBefore)
		{
			Needs->Kill(Causer());
		}
		FNeedsEventLog Log(*Needs);
		Needs->Revive(Case.Percent, Case.bReset);
		EXPECT_FALSE(Needs->IsDead()) << Case.What;
		EXPECT_FLOAT_EQ(NeedValue(*Needs, "Health"), Case.Health) << Case.What;
		EXPECT_EQ(NeedValue(*Needs, "Hunger"), Case.Hunger) << Case.What;
		EXPECT_EQ(Log.Count("Revived"), Case.bRevivedEvent ? 1 : 0) << Case.What;
		EXPECT_EQ(FAccess::LastKiller(*Needs), nullptr) << Case.What;
		for (const FPellmoorNeedsRuntimeState& State : FAccess::RuntimeStates(*Needs))
		{
			// Every need's last drain time must read -1000 afterwards, so regeneration is not held
			// back by a drain from before the revival.
			EXPECT_EQ(State.LastDrainTime, -1000.f) << Case.What;
		}
	}
}

TEST_F(NeedsDamage, AResettingRevivalEndsExhaustionBeforeItReportsTheRevival)
{
	UPellmoorNeedsComponent* Needs = Build();
	Needs->SetNeedValue(TEXT("Stamina"), 0.f);
	// Exhaustion shows only after a tick has seen the empty stamina.
	FAccess::SimulateTick(*Needs, 0.1f);
	ASSERT_TRUE(Needs->IsExhausted());
	Needs->Kill(nullptr);
	FNeedsEventLog Log(*Needs);

	Needs->Revive(1.f, true);
	EXPECT_FALSE(Needs->IsExhausted());
	const std::vector<std::string> Labels = Log.Labels();
	// Keeps the unsigned subtraction below from wrapping round when the log is too short.
	ASSERT_GE(Labels.size(), 2u);
	EXPECT_EQ(Labels[Labels.size() - 2], "ExhaustedChanged");
	EXPECT_EQ(Labels.back(), "Revived");
	ASSERT_EQ(Log.Count("ExhaustedChanged"), 1);
	// The log stores the flag as a number; 0 means no longer exhausted.
	EXPECT_EQ(Log.Of("ExhaustedChanged")[0].Numbers, (TArray<float>{0.f}));
}

// A revival on a health range narrower than a hundred times the death tolerance used to end in another death.
TEST_F(NeedsDamage, ARevivalOnANarrowHealthRangeEndsAlive)
{
	// One hundredth of 0.005 is 0.00005, below the 0.0001 that health must exceed here, so a plain
	// percentage would not keep the character alive. For 0 the checks can hold only if the
	// component's own maximum has been raised above the configured one.
	const float Ranges[] = {0.005f, 0.0002f, 0.f};
	for (const float Max : Ranges)
	{
		UPellmoorNeedsComponent* Needs = Build([Max](UPellmoorNeedsComponent& Component) { Component.Needs.Add(HealthRange(0.f, Max)); });
		// The range of 0 starts at its minimum: the build already killed it and queued the death.
		Needs->Kill(nullptr);
		// Sends out the deaths queued so far before the log is attached; otherwise they would
		// count as deaths caused by the revival.
		FAccess::FlushEvents(*Needs);
		FNeedsEventLog Log(*Needs);
		Needs->Revive(0.f, false);
		EXPECT_FALSE(Needs->IsDead()) << Max;
		EXPECT_GT(NeedValue(*Needs, "Health"), 0.0001f) << Max;
		EXPECT_LE(NeedValue(*Needs, "Health"), FindNeed(*Needs, "Health")->MaxValue) << Max;
		EXPECT_EQ(Log.Count("Death"), 0) << Max;
		EXPECT_EQ(Log.Count("Revived"), 1) << Max;
	}
}

TEST_F(NeedsDamage, ClientCopiesRefuseEveryDamageCallAndRecordItOnce)
{
	UPellmoorNeedsComponent* Needs = MakeClientCopy();
	// The second round repeats each refused call, to show that the record does not grow with it.
	for (int32 Attempt = 0; Attempt < 2; ++Attempt)
	{
		EXPECT_EQ(Needs->ApplyDamage(30.f, nullptr), 0.f);
		Needs->Kill(nullptr);
		EXPECT_EQ(Needs->Heal(10.f), 0.f);
		Needs->Revive(1.f, true);
	}
	EXPECT_FALSE(Needs->IsDead());
	EXPECT_EQ(NeedValue(*Needs, "Health"), 100.f);
	const TSet<FName>& Refused = FAccess::ServerOnlyCalls(*Needs);
	// Eight refused calls leave four names, since the set holds each function once.
	EXPECT_EQ(Refused.Num(), 4);
	for (const TCHAR* Name : {TEXT("ApplyDamage"), TEXT("Kill"), TEXT("Heal"), TEXT("Revive")})
	{
		EXPECT_TRUE(Refused.Contains(FName(Name))) << Name;
	}
}

using NeedsDamageAcrossMachines = FNeedsReplicationTest;

TEST_F(NeedsDamageAcrossMachines, EveryMachineSeesTheWoundsTheDeathTheKillerAndTheRevival)
{
	Start();
	AActor* Victim = Server->GetOwner();
	// The attacker is the second player, so each client has to find its own copy of a pawn that
	// the server names as killer.
	APawn* Shooter = Session->GetServerPawn(1);
	AController* ShooterController = Session->GetServerPlayerController(1);

	// No causer is passed, so the killer can come only from the controller's pawn.
	EngineDamage(Victim, 40.f, ShooterController, nullptr);
	Step();
	EXPECT_EQ(NeedValue(*Owner, "Health"), 60.f);
	EXPECT_EQ(NeedValue(*Other, "Health"), 60.f);
	EXPECT_EQ(ServerLog->Count("Damaged"), 1);
	// The damage event stays on the server; the clients see the health change.
	EXPECT_EQ(OwnerLog->Count("Damaged") + OtherLog->Count("Damaged"), 0);
	EXPECT_EQ(OwnerLog->Labels(), (std::vector<std::string>{"NeedChanged:Health"}));
	EXPECT_EQ(OtherLog->Labels(), (std::vector<std::string>{"NeedChanged:Health"}));

	ResetLogs();
	EngineDamage(Victim, 100.f, ShooterController, nullptr);
	Step();
	// Pairs each client's index with its log, so that the death and the revival are checked alike
	// on the victim's own client and on the other one.
	const std::pair<int32, FNeedsEventLog*> Clients[] = {{0, OwnerLog.get()}, {1, OtherLog.get()}};
	for (const std::pair<int32, FNeedsEventLog*>& Client : Clients)
	{
		const UPellmoorNeedsComponent* Copy = Client.first == 0 ? Owner : Other;
		EXPECT_TRUE(Copy->IsDead()) << Client.first;
		EXPECT_EQ(NeedValue(*Copy, "Health"), 0.f) << Client.first;
		ASSERT_EQ(Client.second->Count("Death"), 1) << Client.first;
		// An actor pointer from the server's world means nothing on a client, so the event must
		// carry that client's counterpart of the shooter.
		EXPECT_EQ(Client.second->Of("Death")[0].Object, Session->FindOnClient(Client.first, Shooter)) << Client.first;
		EXPECT_EQ(FAccess::LastKiller(*Copy), Session->FindOnClient(Client.first, Shooter)) << Client.first;
	}

	ResetLogs();
	Server->Revive(1.f, true);
	Step();
	for (const std::pair<int32, FNeedsEventLog*>& Client : Clients)
	{
		const UPellmoorNeedsComponent* Copy = Client.first == 0 ? Owner : Other;
		EXPECT_FALSE(Copy->IsDead()) << Client.first;
		EXPECT_EQ(NeedValue(*Copy, "Health"), 100.f) << Client.first;
		EXPECT_EQ(Client.second->Count("Revived"), 1) << Client.first;
		// The cleared killer has to replicate as well, or clients would keep naming the old one
		// after the revival.
		EXPECT_EQ(FAccess::LastKiller(*Copy), nullptr) << Client.first;
	}
}
