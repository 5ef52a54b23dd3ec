#include "TemperatureTestFixture.h"

#include <string>
#include <vector>

#include "GameFramework/Pawn.h"
#include "../NeedsComponent/ReplicationTestFixture.h"

namespace
{
	const FVector Outside(8000.f, 0.f, 0.f);
	const FVector InTheCold(0.f, 0.f, 0.f);
	const FVector AtTheFire(4000.f, 0.f, 0.f);
	const FName Blizzard(TEXT("Blizzard"));
	const FName Warm(TEXT("Warm"));
	const FName Cold(TEXT("Cold"));

	/** The events of a log whose labels start with one of the prefixes, in order. */
	std::vector<std::string> EventsOf(const FNeedsEventLog& Log, std::initializer_list<const char*> Prefixes)
	{
		std::vector<std::string> Result;
		for (const std::string& Label : Log.Labels())
		{
			for (const char* Prefix : Prefixes)
			{
				if (Label.rfind(Prefix, 0) == 0)
				{
					Result.push_back(Label);
					break;
				}
			}
		}
		return Result;
	}

	std::vector<std::string> EffectIds(const UPellmoorNeedsComponent& Needs)
	{
		std::vector<std::string> Result;
		for (const FPellmoorNeedsActiveEffect& Effect : Needs.GetActiveStatusEffects())
		{
			Result.push_back(TCHAR_TO_UTF8(*Effect.Id.ToString()));
		}
		return Result;
	}
}

/**
 * A player's character walks from the ambient 20 degrees into a cold volume (override -10, asking for "Blizzard"),
 * stays until its Temperature need is below the comfort band, then warms up at a campfire (22 degrees, asking for
 * "Warm"). The server simulates; the owning client must see the same environment, values and effects.
 */
class FTemperatureTimelineTest : public FNeedsReplicationTest
{
protected:
	void SetUp() override
	{
		const FPellmoorNeedsDefinition Temperature = DefaultNeed("Temperature");
		FNeedsReplicationTest::SetUp();
		UPellmoorNeedsSettings& Mutable = FSettingsRestorer::Mutable();
		Mutable.AmbientTemperature = 20.f;
		Mutable.bUseDayNightCycle = false;
		Mutable.DefaultNeeds.Add(Temperature);
	}

	void StartInTheWorld()
	{
		Start([](UPellmoorNeedsComponent& Needs) { Needs.StatusEffects.Add(MakeEnvironmentEffect(TEXT("Blizzard"))); });
		UWorld* World = Session->GetServerWorld();
		APellmoorTemperatureVolume* Volume = World->SpawnActor<APellmoorTemperatureVolume>(InTheCold, FRotator::ZeroRotator);
		Volume->StatusEffect = Blizzard;
		AActor* Campfire = World->SpawnActor<AActor>(AtTheFire, FRotator::ZeroRotator);
		UPellmoorTemperatureSourceComponent* Fire = NewObject<UPellmoorTemperatureSourceComponent>(Campfire);
		Fire->StatusEffect = Warm;
		Campfire->SetRootComponent(Fire);
		Fire->SetWorldLocation(AtTheFire);
		Fire->RegisterComponent();
		Character = Session->GetServerPawn(0);
		GiveRoot(*Character);
		Character->SetActorLocation(Outside);
	}

	float ServerTemperature() const { return NeedValue(*Server, "Temperature"); }
	float OwnerTemperature() const { return NeedValue(*Owner, "Temperature"); }

	APawn* Character = nullptr;
};

TEST_F(FTemperatureTimelineTest, ColdVolumeThenAFireOnTheServerAndTheOwningClient)
{
	StartInTheWorld();
	StepFor(1.f);
	EXPECT_EQ(Server->GetEnvironmentTemperature(), 20.f);
	EXPECT_EQ(Owner->GetEnvironmentTemperature(), 20.f);
	EXPECT_EQ(ServerTemperature(), 20.f);

	// Into the cold: the environment and its effect follow within a sample.
	Character->SetActorLocation(InTheCold);
	StepFor(0.5f);
	EXPECT_EQ(Server->GetEnvironmentTemperature(), -10.f);
	EXPECT_EQ(Owner->GetEnvironmentTemperature(), -10.f);
	EXPECT_EQ(EffectIds(*Server), (std::vector<std::string>{"Blizzard"}));
	EXPECT_EQ(EffectIds(*Owner), (std::vector<std::string>{"Blizzard"}));

	// A minute and a half: 12 degrees a minute down to 2, below the comfort band (8) after a minute, where the
	// need itself holds "Cold" and costs 6 health a minute.
	StepFor(89.5f);
	EXPECT_NEAR(ServerTemperature(), 2.f, 0.1f);
	EXPECT_NEAR(OwnerTemperature(), ServerTemperature(), 0.15f);
	EXPECT_EQ(EffectIds(*Server), (std::vector<std::string>{"Blizzard", "Cold"}));
	EXPECT_EQ(EffectIds(*Owner), EffectIds(*Server));
	EXPECT_NEAR(NeedValue(*Server, "Health"), 97.f, 0.1f);
	EXPECT_NEAR(NeedValue(*Owner, "Health"), NeedValue(*Server, "Health"), 0.15f);

	// At the fire, outside the volume: 20 + 22. The volume's effect goes at once, the need's only once it is warm.
	Character->SetActorLocation(AtTheFire);
	StepFor(0.5f);
	EXPECT_EQ(Server->GetEnvironmentTemperature(), 42.f);
	EXPECT_EQ(Owner->GetEnvironmentTemperature(), 42.f);
	EXPECT_EQ(EffectIds(*Server), (std::vector<std::string>{"Cold", "Warm"}));
	EXPECT_EQ(EffectIds(*Owner), EffectIds(*Server));

	StepFor(39.5f);
	EXPECT_NEAR(ServerTemperature(), 10.f, 0.1f);
	EXPECT_NEAR(OwnerTemperature(), ServerTemperature(), 0.15f);
	EXPECT_EQ(EffectIds(*Server), (std::vector<std::string>{"Warm"}));
	EXPECT_EQ(EffectIds(*Owner), EffectIds(*Server));

	EXPECT_EQ(EventsOf(*ServerLog, {"Effect", "NeedEmpty", "NeedRestored"}),
		(std::vector<std::string>{"EffectAdded:Blizzard", "NeedEmpty:Temperature", "EffectAdded:Cold", "EffectRemoved:Blizzard",
			"EffectAdded:Warm", "NeedRestored:Temperature", "EffectRemoved:Cold"}));
	// The client raises the events of one update property by property, so only each kind's own order is compared.
	EXPECT_EQ(EventsOf(*OwnerLog, {"Effect"}), EventsOf(*ServerLog, {"Effect"}));
	EXPECT_EQ(EventsOf(*OwnerLog, {"NeedEmpty", "NeedRestored"}), EventsOf(*ServerLog, {"NeedEmpty", "NeedRestored"}));
}

TEST_F(FTemperatureTimelineTest, EachMachineKeepsItsOwnRegistriesAndClock)
{
	StartInTheWorld();
	StepFor(0.5f);
	UPellmoorTemperatureSubsystem* OnServer = UPellmoorTemperatureSubsystem::Get(Session->GetServerWorld());
	UPellmoorTemperatureSubsystem* OnOwner = UPellmoorTemperatureSubsystem::Get(Session->GetClientWorld(0));
	ASSERT_NE(OnServer, nullptr);
	ASSERT_NE(OnOwner, nullptr);
	EXPECT_EQ(OnServer->GetVolumes().Num(), 1);
	EXPECT_EQ(OnServer->GetSources().Num(), 1);
	EXPECT_EQ(OnOwner->GetVolumes().Num(), 0);
	EXPECT_EQ(OnOwner->GetSources().Num(), 0);
	OnOwner->AdvanceTimeOfDay(6.f);
	EXPECT_NEAR(OnOwner->GetTimeOfDay() - OnServer->GetTimeOfDay(), 6.f, 1e-3f);
}

TEST_F(FTemperatureTimelineTest, ASourceSwitchedOffOnTheServerIsSwitchedOffOnTheClients)
{
	StartInTheWorld();
	AActor* Campfire = Session->GetServerWorld()->SpawnActor<AActor>(AtTheFire, FRotator::ZeroRotator);
	Campfire->SetReplicates(true);
	UPellmoorTemperatureSourceComponent* Fire = NewObject<UPellmoorTemperatureSourceComponent>(Campfire);
	Campfire->SetRootComponent(Fire);
	Fire->RegisterComponent();
	Step(2);
	UPellmoorTemperatureSourceComponent* OwnerFire = Session->FindOnClient(0, Fire);
	ASSERT_NE(OwnerFire, nullptr);
	EXPECT_TRUE(OwnerFire->IsSourceEnabled());
	EXPECT_EQ(UPellmoorTemperatureSubsystem::Get(Session->GetClientWorld(0))->GetSources().Num(), 1) << "the copy lists itself on its own machine";

	Fire->SetSourceEnabled(false);
	Step(2);
	EXPECT_FALSE(OwnerFire->IsSourceEnabled());
	EXPECT_EQ(OwnerFire->GetStrengthAtLocation(AtTheFire), 0.f);
}
