#include <benchmark/benchmark.h>

#include "CoreMinimal.h"
#include "Example/PellmoorNeedsExampleConsumable.h"
#include "FrameLoop.h"
#include "GameFramework/Pawn.h"
#include "HostTesting/HostTestWorld.h"
#include "PellmoorNeedsComponent.h"

namespace
{
	using PellmoorFrameLoop::FrameTime;
	using PellmoorFrameLoop::RunFrames;

	// Timed effects that outlast any run, so that their expiry is tested every tick but never happens.
	constexpr float Forever = 1.0e7f;
	constexpr int CustomNeedCount = 15;
	constexpr int CustomEffectCount = 10;

	FHostTestWorldOptions ServerWorldOptions()
	{
		FHostTestWorldOptions Options;
		Options.NetMode = NM_DedicatedServer;
		return Options;
	}

	UPellmoorNeedsComponent* SpawnCharacter(FHostTestWorld& World, TFunctionRef<void(UPellmoorNeedsComponent&)> Configure)
	{
		APawn* Pawn = World.Spawn<APawn>();
		UPellmoorNeedsComponent* Needs = NewObject<UPellmoorNeedsComponent>(Pawn);
		Configure(*Needs);
		Needs->RegisterComponent();
		return Needs;
	}

	UPellmoorNeedsComponent* SpawnCharacter(FHostTestWorld& World)
	{
		return SpawnCharacter(World, [](UPellmoorNeedsComponent&) {});
	}

	FName NumberedName(const TCHAR* Prefix, int Number)
	{
		return FName(*FString::Printf(TEXT("%s%02d"), Prefix, Number));
	}

	/** Fifteen decaying needs beside the five defaults, and ten effects with two modifiers each. */
	void AddTwentyNeedsAndTenEffects(UPellmoorNeedsComponent& Needs)
	{
		for (int Index = 0; Index < CustomNeedCount; ++Index)
		{
			FPellmoorNeedsDefinition Need;
			Need.Name = NumberedName(TEXT("Need"), Index);
			Need.DecayPerMinute = 0.5f + 0.1f * static_cast<float>(Index);
			Need.RegenPerMinute = 0.2f;
			Need.RegenDelay = 2.f;
			Needs.Needs.Add(Need);
		}
		for (int Index = 0; Index < CustomEffectCount; ++Index)
		{
			FPellmoorNeedsStatusEffect Effect;
			Effect.Id = NumberedName(TEXT("Effect"), Index);
			Effect.Duration = Forever;
			Effect.Stacking = Index % 2 == 0 ? EPellmoorNeedsStacking::Stack : EPellmoorNeedsStacking::Refresh;
			Effect.MovementSpeedMultiplier = 0.99f;
			FPellmoorNeedsModifier Up;
			Up.Need = NumberedName(TEXT("Need"), Index);
			Up.PerMinute = 0.2f;
			FPellmoorNeedsModifier Down;
			Down.Need = NumberedName(TEXT("Need"), Index + 5);
			Down.PerMinute = -0.3f;
			Effect.Modifiers.Add(Up);
			Effect.Modifiers.Add(Down);
			Needs.StatusEffects.Add(Effect);
		}
	}

	void RunServerTicks(benchmark::State& State, UPellmoorNeedsComponent& Needs)
	{
		const int Floats = Needs.GetNeeds().Num();
		RunFrames(State, Floats,
			[&Needs] { Needs.TickComponent(FrameTime, LEVELTICK_All, &Needs.PrimaryComponentTick); },
			[&Needs] { Needs.ResetNeeds(); });
	}

	void BM_ServerTick_DefaultNeeds(benchmark::State& State)
	{
		FHostTestWorld World(ServerWorldOptions());
		RunServerTicks(State, *SpawnCharacter(World));
	}

	void BM_ServerTick_DefaultNeedsThreeEffects(benchmark::State& State)
	{
		FHostTestWorld World(ServerWorldOptions());
		UPellmoorNeedsComponent* Needs = SpawnCharacter(World);
		for (const TCHAR* Id : {TEXT("WellFed"), TEXT("Hydrated"), TEXT("Regeneration")})
		{
			Needs->AddStatusEffect(Id, Forever, 1);
		}
		RunServerTicks(State, *Needs);
	}

	void BM_ServerTick_TwentyNeedsTenEffects(benchmark::State& State)
	{
		FHostTestWorld World(ServerWorldOptions());
		UPellmoorNeedsComponent* Needs = SpawnCharacter(World, AddTwentyNeedsAndTenEffects);
		for (int Index = 0; Index < CustomEffectCount; ++Index)
		{
			Needs->AddStatusEffect(NumberedName(TEXT("Effect"), Index), Forever, 2);
		}
		RunServerTicks(State, *Needs);
	}

	constexpr int CharacterCount = 1000;
	constexpr int ConsumableCount = 100;

	/** The frames of a world with 1,000 characters, after Populate has placed whatever else the run needs. */
	void RunThousandCharacterFrames(benchmark::State& State, const FHostTestWorldOptions& Options, TFunctionRef<void(FHostTestWorld&)> Populate)
	{
		FHostTestWorld World(Options);
		Populate(World);
		TArray<UPellmoorNeedsComponent*> Characters;
		for (int Index = 0; Index < CharacterCount; ++Index)
		{
			Characters.Add(SpawnCharacter(World));
		}
		RunFrames(State, CharacterCount * Characters[0]->GetNeeds().Num(),
			[&World] { World.Step(FrameTime); },
			[&Characters]
			{
				for (UPellmoorNeedsComponent* Needs : Characters)
				{
					Needs->ResetNeeds();
				}
			});
	}

	/** A grid of consumables away from the characters, so that none is taken while the frames run. */
	void PlaceConsumables(FHostTestWorld& World)
	{
		for (int Index = 0; Index < ConsumableCount; ++Index)
		{
			World.Spawn<APellmoorNeedsExampleConsumable>(FVector(2000.f + 200.f * static_cast<float>(Index % 10), 200.f * static_cast<float>(Index / 10), 0.f));
		}
	}

	void BM_WorldFrame_ThousandCharacters(benchmark::State& State)
	{
		RunThousandCharacterFrames(State, ServerWorldOptions(), [](FHostTestWorld&) {});
	}

	void BM_WorldFrame_ThousandCharactersHundredConsumables(benchmark::State& State)
	{
		RunThousandCharacterFrames(State, ServerWorldOptions(), PlaceConsumables);
	}

	/** A standalone world, where the consumables bob and spin. */
	void BM_WorldFrame_Standalone_ThousandCharactersHundredConsumables(benchmark::State& State)
	{
		FHostTestWorldOptions Options;
		Options.NetMode = NM_Standalone;
		RunThousandCharacterFrames(State, Options, PlaceConsumables);
	}
}

BENCHMARK(BM_ServerTick_DefaultNeeds);
BENCHMARK(BM_ServerTick_DefaultNeedsThreeEffects);
BENCHMARK(BM_ServerTick_TwentyNeedsTenEffects);
BENCHMARK(BM_WorldFrame_ThousandCharacters)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldFrame_ThousandCharactersHundredConsumables)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldFrame_Standalone_ThousandCharactersHundredConsumables)->Unit(benchmark::kMicrosecond);
