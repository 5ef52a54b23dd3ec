/*
 * Checks what ApplyDamage returns and whether the victim's damage event is raised. Each case
 * spawns its own victim and recorder, so counts start at zero, and then compares the returned
 * amount with the recorded calls. Plain actors show how amounts are treated, pawns add role and
 * the damage flag.
 */
#include "FrameworkTestSupport.h"

#include "GameFramework/DamageType.h"
#include "GameFramework/Pawn.h"
#include "Kismet/GameplayStatics.h"

class FrameworkDamage : public FFrameworkTest
{
protected:
	FHostTestWorld TestWorld;
};

TEST_F(FrameworkDamage, ApplyDamageRaisesTakeAnyDamageForNonZeroDamageOnly)
{
	struct FCase
	{
		float Damage;
		int32 ExpectedBroadcasts;
	};
	// Only exactly zero is silent: -3 is broadcast and returned unchanged, just like 5.
	const FCase Cases[] = {{0.f, 0}, {5.f, 1}, {-3.f, 1}};
	for (const FCase& Case : Cases)
	{
		AActor* Victim = TestWorld.Spawn<AActor>();
		AActor* Causer = TestWorld.Spawn<AActor>();
		UHostBroadcastRecorder* Recorder = MakeRecorder(TestWorld.GetWorld());
		Victim->OnTakeAnyDamage.AddDynamic(Recorder, &UHostBroadcastRecorder::OnTakeAnyDamage);

		const float Taken = UGameplayStatics::ApplyDamage(Victim, Case.Damage, nullptr, Causer, nullptr);

		EXPECT_FLOAT_EQ(Taken, Case.Damage);
		ASSERT_EQ(Recorder->GetCalls().Num(), Case.ExpectedBroadcasts) << Case.Damage;
		if (Case.ExpectedBroadcasts == 0)
		{
			continue;
		}
		const FHostRecordedCall& Call = Recorder->GetCalls()[0];
		EXPECT_EQ(Call.GetObject(0), Victim);
		// No damage type was passed, so the event carries the default object of the base class
		// instead of null.
		EXPECT_EQ(Call.GetObject(1), UDamageType::StaticClass()->GetDefaultObject());
		EXPECT_EQ(Call.GetObject(2), nullptr);
		EXPECT_EQ(Call.GetObject(3), Causer);
		EXPECT_FLOAT_EQ(Call.Numbers[0], Case.Damage);
	}
	// A null victim is accepted and takes nothing.
	EXPECT_FLOAT_EQ(UGameplayStatics::ApplyDamage(nullptr, 5.f, nullptr, nullptr, nullptr), 0.f);
}

TEST_F(FrameworkDamage, PawnsTakeDamageOnlyWhereTheyCanAndOnTheAuthority)
{
	struct FCase
	{
		ENetRole Role;
		bool bCanBeDamaged;
		float ExpectedTaken;
	};
	// Only the first row meets both conditions; the others fail by role or by the flag, and then
	// return 0 and raise no event.
	const FCase Cases[] = {{ROLE_Authority, true, 4.f}, {ROLE_SimulatedProxy, true, 0.f}, {ROLE_AutonomousProxy, true, 0.f}, {ROLE_Authority, false, 0.f}};
	for (const FCase& Case : Cases)
	{
		APawn* Victim = TestWorld.Spawn<APawn>();
		Victim->SetRole(Case.Role);
		Victim->SetCanBeDamaged(Case.bCanBeDamaged);
		UHostBroadcastRecorder* Recorder = MakeRecorder(TestWorld.GetWorld());
		Victim->OnTakeAnyDamage.AddDynamic(Recorder, &UHostBroadcastRecorder::OnTakeAnyDamage);

		EXPECT_FLOAT_EQ(UGameplayStatics::ApplyDamage(Victim, 4.f, nullptr, nullptr, UDamageType::StaticClass()), Case.ExpectedTaken);
		EXPECT_EQ(Recorder->GetCalls().Num(), Case.ExpectedTaken != 0.f ? 1 : 0);
		EXPECT_EQ(Victim->HasAuthority(), Case.Role == ROLE_Authority);
	}
}
