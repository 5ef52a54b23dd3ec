#include <benchmark/benchmark.h>

#include "Components/SceneComponent.h"
#include "CoreMinimal.h"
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

	constexpr int DefaultNeedCount = 5;

	/** Name of the need at Index of a list that holds the five defaults first, then the numbered needs. */
	FName ListedNeedName(int Index)
	{
		static const TCHAR* const DefaultNames[DefaultNeedCount] = {TEXT("Health"), TEXT("Stamina"), TEXT("Hunger"), TEXT("Thirst"), TEXT("Temperature")};
		return Index < DefaultNeedCount ? FName(DefaultNames[Index]) : NumberedName(TEXT("Need"), Index - DefaultNeedCount);
	}

	/**
	 * Needs decaying needs in all (the five defaults first) and Effects timed effects with two modifiers each, on needs
	 * of the list whatever its length, so that every effect does the same work.
	 */
	void AddNeedsAndEffects(UPellmoorNeedsComponent& Needs, int NeedCount, int EffectCount)
	{
		for (int Index = 0; Index < NeedCount - DefaultNeedCount; ++Index)
		{
			FPellmoorNeedsDefinition Need;
			Need.Name = NumberedName(TEXT("Need"), Index);
			Need.DecayPerMinute = 0.5f + 0.01f * static_cast<float>(Index);
			Need.RegenPerMinute = 0.2f;
			Need.RegenDelay = 2.f;
			Needs.Needs.Add(Need);
		}
		for (int Index = 0; Index < EffectCount; ++Index)
		{
			FPellmoorNeedsStatusEffect Effect;
			Effect.Id = NumberedName(TEXT("Effect"), Index);
			Effect.Duration = Forever;
			Effect.MovementSpeedMultiplier = 0.999f;
			FPellmoorNeedsModifier Up;
			Up.Need = ListedNeedName(Index % NeedCount);
			Up.PerMinute = 0.2f;
			FPellmoorNeedsModifier Down;
			Down.Need = ListedNeedName((Index + 3) % NeedCount);
			Down.PerMinute = -0.3f;
			Effect.Modifiers.Add(Up);
			Effect.Modifiers.Add(Down);
			Needs.StatusEffects.Add(Effect);
		}
	}

	// The table of needs by effects: what one more need and one more effect cost.
	void BM_ServerTick_NeedsByEffects(benchmark::State& State)
	{
		const int NeedCount = static_cast<int>(State.range(0));
		const int EffectCount = static_cast<int>(State.range(1));
		FHostTestWorld World(ServerWorldOptions());
		UPellmoorNeedsComponent* Needs = SpawnCharacter(World, [NeedCount, EffectCount](UPellmoorNeedsComponent& Component)
		{
			AddNeedsAndEffects(Component, NeedCount, EffectCount);
		});
		for (int Index = 0; Index < EffectCount; ++Index)
		{
			Needs->AddStatusEffect(NumberedName(TEXT("Effect"), Index), Forever, 1);
		}
		RunServerTicks(State, *Needs);
	}

	void BM_WorldFrame_ThousandCharacters(benchmark::State& State)
	{
		constexpr int CharacterCount = PellmoorBenchmarkCounters::WorldCharacters;
		FHostTestWorld World(ServerWorldOptions());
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

	/** Runs frames of a world of pawns without any needs to reset. */
	void RunWorldFrames(benchmark::State& State, FHostTestWorld& World)
	{
		RunFrames(State, 0, [&World] { World.Step(FrameTime); }, [] {});
	}

	// The same world as BM_WorldFrame_ThousandCharacters, each pawn carrying a ticking component that does nothing.
	void BM_WorldFrame_ThousandIdleComponents(benchmark::State& State)
	{
		FHostTestWorld World(ServerWorldOptions());
		for (int Index = 0; Index < PellmoorBenchmarkCounters::WorldCharacters; ++Index)
		{
			APawn* Pawn = World.Spawn<APawn>();
			// The actor component class itself is abstract; a scene component's tick does nothing either.
			USceneComponent* Idle = NewObject<USceneComponent>(Pawn);
			Idle->PrimaryComponentTick.bCanEverTick = true;
			Idle->RegisterComponent();
		}
		RunWorldFrames(State, World);
	}

	// The same world with bare pawns: the host's own cost of the frame.
	void BM_WorldFrame_ThousandBarePawns(benchmark::State& State)
	{
		FHostTestWorld World(ServerWorldOptions());
		for (int Index = 0; Index < PellmoorBenchmarkCounters::WorldCharacters; ++Index)
		{
			World.Spawn<APawn>();
		}
		RunWorldFrames(State, World);
	}
}

BENCHMARK(BM_ServerTick_DefaultNeeds);
BENCHMARK(BM_ServerTick_DefaultNeedsThreeEffects);
BENCHMARK(BM_ServerTick_TwentyNeedsTenEffects);
BENCHMARK(BM_ServerTick_NeedsByEffects)->ArgsProduct({{5, 10, 20, 50}, {0, 1, 5, 10, 30}});
BENCHMARK(BM_WorldFrame_ThousandCharacters)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldFrame_ThousandIdleComponents)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldFrame_ThousandBarePawns)->Unit(benchmark::kMicrosecond);
