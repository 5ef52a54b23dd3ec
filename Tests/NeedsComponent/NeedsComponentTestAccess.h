#pragma once

#include "PellmoorNeedsComponent.h"

/** Reads and drives the needs component's private state for the tests. */
struct FPellmoorNeedsComponentTestAccess
{
	static const TArray<FPellmoorNeedsDefinition>& NeedList(const UPellmoorNeedsComponent& Needs) { return Needs.NeedList; }
	static const TArray<FPellmoorNeedsRuntimeState>& RuntimeStates(const UPellmoorNeedsComponent& Needs) { return Needs.RuntimeStates; }
	static const TSet<FName>& ServerOnlyCalls(const UPellmoorNeedsComponent& Needs) { return Needs.ServerOnlyCalls; }
	static bool IsExhausted(const UPellmoorNeedsComponent& Needs) { return Needs.bExhausted; }
	static bool IsDead(const UPellmoorNeedsComponent& Needs) { return Needs.bDead; }
	static bool IsInitialized(const UPellmoorNeedsComponent& Needs) { return Needs.bInitialized; }
	static float Clock(const UPellmoorNeedsComponent& Needs) { return Needs.Clock; }
	static float NetClock(const UPellmoorNeedsComponent& Needs) { return Needs.NetClock; }
	static float LocalEnvironmentTemperature(const UPellmoorNeedsComponent& Needs) { return Needs.LocalEnvironmentTemperature; }
	static float NetSpeedMultiplier(const UPellmoorNeedsComponent& Needs) { return Needs.NetSpeedMultiplier; }
	static float PublicHealth(const UPellmoorNeedsComponent& Needs) { return Needs.PublicHealth; }
	static float PublicMaxHealth(const UPellmoorNeedsComponent& Needs) { return Needs.PublicMaxHealth; }
	static int32 NeedsRevision(const UPellmoorNeedsComponent& Needs) { return Needs.NeedsRevision; }

	static void BuildNeedList(UPellmoorNeedsComponent& Needs) { Needs.BuildNeedList(); }
	static void SimulateTick(UPellmoorNeedsComponent& Needs, float DeltaTime) { Needs.SimulateTick(DeltaTime); }
	static void SetValue(UPellmoorNeedsComponent& Needs, int32 Index, float Value) { Needs.SetValue(Index, Value); }
	static void QueueEvent(UPellmoorNeedsComponent& Needs, EPellmoorNeedsEventKind Kind, FName Name = NAME_None, float A = 0.f, float B = 0.f, UObject* Object = nullptr)
	{
		Needs.QueueEvent(Kind, Name, A, B, Object);
	}
	static void FlushEvents(UPellmoorNeedsComponent& Needs) { Needs.FlushEvents(); }
};
