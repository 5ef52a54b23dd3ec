#pragma once

#include "CoreMinimal.h"

/** What the step of a standard need reads of its definition: its rates, and its low and full tests as bounds. */
struct FPellmoorNeedsStandardStep
{
	float DecayPerMinute;
	float RegenPerMinute;
	float RegenDelay;

	/** At most LowValue is low, at least FullValue is full. */
	float LowValue;
	float FullValue;
};

/** What the step of a temperature need reads of its definition: its adaptation rate and comfort band. */
struct FPellmoorNeedsTemperatureStep
{
	float AdaptPerMinute;
	float ComfortMin;
	float ComfortMax;
};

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

	/** Only the part of the need's type is valid: Standard for a standard need, Temperature for a temperature need. */
	union
	{
		FPellmoorNeedsStandardStep Standard = {};
		FPellmoorNeedsTemperatureStep Temperature;
	};

	/** Between forced sends the replicated value waits until the value moved this much. */
	float NetStep = 0.f;

	bool bEmpty = false;
	bool bLow = false;
	bool bFull = false;

	bool bMirrored = false;
	bool bSwitchedOff = false;
	bool bTemperature = false;

	/** A need the step moves and tests from this state alone: a temperature need, or a standard need whose flags the
	 *  bounds give exactly (over a finite range). Any other is stepped by the general rules. */
	bool bPackedStep = false;
};
