#pragma once

#include "PellmoorNeedsComponent.h"

/** Reads and drives the needs component's private state for the tests. */
struct FPellmoorNeedsComponentTestAccess
{
	static const TArray<FPellmoorNeedsRuntimeState>& RuntimeStates(const UPellmoorNeedsComponent& Needs) { return Needs.RuntimeStates; }
	static const TSet<FName>& ServerOnlyCalls(const UPellmoorNeedsComponent& Needs) { return Needs.ServerOnlyCalls; }
	static bool IsInitialized(const UPellmoorNeedsComponent& Needs) { return Needs.bInitialized; }
	static float Clock(const UPellmoorNeedsComponent& Needs) { return Needs.Clock; }
	static void SetClock(UPellmoorNeedsComponent& Needs, float Clock) { Needs.Clock = Clock; }
	static float TemperatureTimer(const UPellmoorNeedsComponent& Needs) { return Needs.TemperatureTimer; }
	static const TArray<FPellmoorNeedsStatusEffect>& CustomEffects(const UPellmoorNeedsComponent& Needs) { return Needs.CustomEffects; }
	static float NetClock(const UPellmoorNeedsComponent& Needs) { return Needs.NetClock; }
	static float LocalEnvironmentTemperature(const UPellmoorNeedsComponent& Needs) { return Needs.LocalEnvironmentTemperature; }
	static float PublicHealth(const UPellmoorNeedsComponent& Needs) { return Needs.PublicHealth; }
	static float PublicMaxHealth(const UPellmoorNeedsComponent& Needs) { return Needs.PublicMaxHealth; }
	static int32 NeedsRevision(const UPellmoorNeedsComponent& Needs) { return Needs.NeedsRevision; }
	static int32 EffectsRevision(const UPellmoorNeedsComponent& Needs) { return Needs.EffectsRevision; }
	static const TSet<FName>& MissingEffectIds(const UPellmoorNeedsComponent& Needs) { return Needs.MissingEffectIds; }
	/** Stands in for a save file or a replicated update that brings running effects as they are. */
	static TArray<FPellmoorNeedsActiveEffect>& MutableActiveEffects(UPellmoorNeedsComponent& Needs) { return Needs.ActiveEffects; }
	/** Stands in for a save file or a replicated update that brings need values as they are, without the death test. */
	static TArray<FPellmoorNeedsDefinition>& MutableNeedList(UPellmoorNeedsComponent& Needs) { return Needs.NeedList; }
	static bool IsSprintRequested(const UPellmoorNeedsComponent& Needs) { return Needs.bSprintRequested; }
	static float BaseWalkSpeed(const UPellmoorNeedsComponent& Needs) { return Needs.BaseWalkSpeed; }
	static AActor* LastKiller(const UPellmoorNeedsComponent& Needs) { return Needs.LastKiller; }
	/** Stands in for the replicated speed factor arriving on the owning client. */
	static void SetNetSpeedMultiplier(UPellmoorNeedsComponent& Needs, float Factor) { Needs.NetSpeedMultiplier = Factor; }
	static void ApplyMovementSpeed(UPellmoorNeedsComponent& Needs) { Needs.ApplyMovementSpeed(); }
	/** The owning client's sprint request as it arrives on the server. */
	static void ServerSetSprinting(UPellmoorNeedsComponent& Needs, bool bSprinting) { Needs.ServerSetSprinting(bSprinting); }

	static const TArray<FPellmoorNeedsNetValue>& NetValues(const UPellmoorNeedsComponent& Needs) { return Needs.NetValues; }
	static void UpdateNetValue(UPellmoorNeedsComponent& Needs, int32 Index, bool bForce) { Needs.UpdateNetValue(Index, bForce); }
	static void UpdateAllNetValues(UPellmoorNeedsComponent& Needs, bool bForce) { Needs.UpdateAllNetValues(bForce); }
	static void UpdatePublicHealth(UPellmoorNeedsComponent& Needs, bool bForce) { Needs.UpdatePublicHealth(bForce); }

	static void BuildNeedList(UPellmoorNeedsComponent& Needs) { Needs.BuildNeedList(); }
	static void SimulateTick(UPellmoorNeedsComponent& Needs, float DeltaTime) { Needs.SimulateTick(DeltaTime); }
	static void SetValue(UPellmoorNeedsComponent& Needs, int32 Index, float Value) { Needs.SetValue(Index, Value); }
	static void QueueEvent(UPellmoorNeedsComponent& Needs, EPellmoorNeedsEventKind Kind, FName Name = NAME_None, float A = 0.f, float B = 0.f, UObject* Object = nullptr)
	{
		Needs.QueueEvent(Kind, Name, A, B, Object);
	}
	static void FlushEvents(UPellmoorNeedsComponent& Needs) { Needs.FlushEvents(); }
};
