#include <benchmark/benchmark.h>

#include "CoreMinimal.h"
#include "Engine/NetConnection.h"
#include "GameFramework/Pawn.h"
#include "HostTesting/HostNetSession.h"
#include "PellmoorNeedsComponent.h"

namespace
{
	constexpr float FrameTime = 1.f / 60.f;
	constexpr int WarmUpFrames = 60;
	// One minute of play at 60 Hz.
	constexpr int MeasuredFrames = 3600;
	constexpr float MeasuredSeconds = MeasuredFrames * FrameTime;
	constexpr float NetUpdateFrequency = 30.f;
	// While needs change: five seconds of sprinting and five of rest in turn, and a blow every two seconds.
	constexpr float SprintStaminaPerFrame = 12.f * FrameTime;
	constexpr int SprintCycleFrames = 600;
	constexpr int BlowPeriodFrames = 120;
	constexpr float BlowDamage = 1.f;

	enum class EPlay
	{
		Idle,
		NeedsChanging,
	};

	struct FBytes
	{
		int64 ToOwner = 0;
		int64 ToOther = 0;
		int64 PacketsToOwner = 0;
		int64 PacketsToOther = 0;
		int64 FromOwner = 0;
	};

	FBytes Totals(const FHostNetSession& Session)
	{
		FBytes Result;
		Result.ToOwner = Session.GetServerConnection(0)->OutTotalBytes;
		Result.ToOther = Session.GetServerConnection(1)->OutTotalBytes;
		Result.PacketsToOwner = Session.GetServerConnection(0)->OutTotalPackets;
		Result.PacketsToOther = Session.GetServerConnection(1)->OutTotalPackets;
		Result.FromOwner = Session.GetServerConnection(0)->InTotalBytes;
		return Result;
	}

	void PlayFrame(UPellmoorNeedsComponent& Needs, EPlay Play, int Frame)
	{
		if (Play != EPlay::NeedsChanging)
		{
			return;
		}
		if (Frame % SprintCycleFrames < SprintCycleFrames / 2)
		{
			Needs.ConsumeStamina(SprintStaminaPerFrame);
		}
		if (Frame % BlowPeriodFrames == 0)
		{
			Needs.ApplyDamage(BlowDamage, nullptr);
		}
	}

	/**
	 * A dedicated server, the owning client and one other client; the owner's pawn carries a needs component with the
	 * default needs and updates at 30 Hz. One iteration plays a minute at 60 Hz after a second of warm-up (the join
	 * and the first state are not counted) and reports what the server sent to each client per second.
	 */
	void BM_NetNeedsBytes(benchmark::State& State)
	{
		const EPlay Play = static_cast<EPlay>(State.range(0));
		FBytes Sent;
		for (auto _ : State)
		{
			State.PauseTiming();
			FHostNetSession Session;
			Session.Step(FrameTime);
			APawn* Pawn = Session.GetServerPawn(0);
			Pawn->NetUpdateFrequency = NetUpdateFrequency;
			UPellmoorNeedsComponent* Needs = NewObject<UPellmoorNeedsComponent>(Pawn);
			Needs->RegisterComponent();
			Session.Step(FrameTime, WarmUpFrames);
			const FBytes Start = Totals(Session);
			State.ResumeTiming();

			for (int Frame = 0; Frame < MeasuredFrames; ++Frame)
			{
				PlayFrame(*Needs, Play, Frame);
				Session.Step(FrameTime);
			}

			State.PauseTiming();
			const FBytes End = Totals(Session);
			Sent.ToOwner = End.ToOwner - Start.ToOwner;
			Sent.ToOther = End.ToOther - Start.ToOther;
			Sent.PacketsToOwner = End.PacketsToOwner - Start.PacketsToOwner;
			Sent.PacketsToOther = End.PacketsToOther - Start.PacketsToOther;
			Sent.FromOwner = End.FromOwner - Start.FromOwner;
			Session.TearDown();
			State.ResumeTiming();
		}
		State.counters["OwnerBytesPerSecond"] = static_cast<double>(Sent.ToOwner) / MeasuredSeconds;
		State.counters["OtherBytesPerSecond"] = static_cast<double>(Sent.ToOther) / MeasuredSeconds;
		State.counters["OwnerPacketsPerSecond"] = static_cast<double>(Sent.PacketsToOwner) / MeasuredSeconds;
		State.counters["OtherPacketsPerSecond"] = static_cast<double>(Sent.PacketsToOther) / MeasuredSeconds;
		State.counters["FromOwnerBytesPerSecond"] = static_cast<double>(Sent.FromOwner) / MeasuredSeconds;
		State.SetLabel(Play == EPlay::Idle ? "idle" : "needs changing");
	}
}

BENCHMARK(BM_NetNeedsBytes)->Arg(static_cast<int>(EPlay::Idle))->Arg(static_cast<int>(EPlay::NeedsChanging))->Iterations(1)->Unit(benchmark::kMillisecond);
