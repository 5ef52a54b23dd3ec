#pragma once

#include "CoreMinimal.h"

/** Simulation state the needs component keeps beside each entry of its need list, at the same index. */
struct FPellmoorNeedsRuntimeState
{
	/** Component clock at the need's last decrease; -1000 when there was none. Regeneration waits RegenDelay after it. */
	float LastDrainTime = -1000.f;

	bool bEmpty = false;
	bool bLow = false;
	bool bFull = false;

	/** Per-minute amounts gathered afresh in every simulation step. */
	float Drain = 0.f;
	float RegenBonus = 0.f;
	float TemperatureShift = 0.f;
};
