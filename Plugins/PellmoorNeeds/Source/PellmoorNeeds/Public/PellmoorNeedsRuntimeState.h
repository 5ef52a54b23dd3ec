#pragma once

#include "CoreMinimal.h"

/**
 * Simulation state the needs component keeps beside each entry of its need list, at the same index. Besides the
 * need's own running state it holds, packed together, what the simulation step reads of the need's definition and
 * what it derives from it, so that a step reads one compact array and the definition only for the value.
 */
struct FPellmoorNeedsRuntimeState
{
	/** LastDrainTime of a need that was never decreased: no regeneration delay is running for it. */
	static constexpr float NoDrainTime = -1000.f;

	/** Component clock at the need's last decrease, or NoDrainTime. Regeneration waits RegenDelay after it. */
	float LastDrainTime = NoDrainTime;

	/** Per-minute amounts gathered afresh in every simulation step. */
	float Drain = 0.f;
	float RegenBonus = 0.f;
	float TemperatureShift = 0.f;

	// Copied from the definition, or derived from it, whenever the need list or this need's range or thresholds
	// change. Valid only while bMirrored is set.

	FName Name;
	float MinValue = 0.f;
	float MaxValue = 0.f;

	/** The low and full tests as bounds on the value: at most LowValue is low, at least FullValue is full. */
	float LowValue = 0.f;
	float FullValue = 0.f;

	float DecayPerMinute = 0.f;
	float RegenPerMinute = 0.f;
	float RegenDelay = 0.f;

	/** Between forced sends the replicated value waits until the value moved this much. */
	float NetStep = 0.f;

	bool bEmpty = false;
	bool bLow = false;
	bool bFull = false;

	bool bMirrored = false;
	bool bSwitchedOff = false;
	bool bTemperature = false;

	/** A standard need whose flags the bounds above give exactly; any other need is stepped by the general rules. */
	bool bPackedStep = false;
};
