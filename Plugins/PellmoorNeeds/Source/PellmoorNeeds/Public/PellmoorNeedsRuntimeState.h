#pragma once

#include "CoreMinimal.h"

/** Simulation state the needs component keeps beside each entry of its need list, at the same index. */
struct FPellmoorNeedsRuntimeState
{
	/** LastDrainTime of a need that was never decreased: no regeneration delay is running for it. */
	static constexpr float NoDrainTime = -1000.f;

	/** Component clock at the need's last decrease, or NoDrainTime. Regeneration waits RegenDelay after it. */
	float LastDrainTime = NoDrainTime;

	bool bEmpty = false;
	bool bLow = false;
	bool bFull = false;

	/** Per-minute amounts gathered afresh in every simulation step. */
	float Drain = 0.f;
	float RegenBonus = 0.f;
	float TemperatureShift = 0.f;
};
