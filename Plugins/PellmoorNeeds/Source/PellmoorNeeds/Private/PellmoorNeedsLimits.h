#pragma once

#include "CoreMinimal.h"

namespace PellmoorNeedsLimits
{
	/** Smallest range of a need, and the tolerance of its empty, full, death and exhaustion tests. */
	constexpr float Tolerance = 0.0001f;
}
