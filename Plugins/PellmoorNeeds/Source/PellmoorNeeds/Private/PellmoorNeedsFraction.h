#pragma once

#include "CoreMinimal.h"
#include "PellmoorNeedsLimits.h"
#include "PellmoorNeedsTypes.h"

namespace PellmoorNeedsLimits
{
	/** How full a need is, 0 to 1; a range narrower than the tolerance is measured over the tolerance. */
	inline float FillFraction(const FPellmoorNeedsDefinition& Need)
	{
		const float Range = FMath::Max(Need.MaxValue - Need.MinValue, Tolerance);
		return FMath::Clamp((Need.Value - Need.MinValue) / Range, 0.f, 1.f);
	}
}
