#pragma once

#include "CoreMinimal.h"

namespace PellmoorNeedsLimits
{
	/** Smallest range of a need, and the tolerance of its empty, full, death and exhaustion tests. */
	constexpr float Tolerance = 0.0001f;

	/** LastDrainTime of a need without a decrease that a regeneration delay could still be waiting on. */
	constexpr float NoDrainTime = -1000.f;

	/** TemperatureTimer that makes the next simulation step sample the environment temperature at once. */
	constexpr float SampleAtOnce = 1000.f;
}
