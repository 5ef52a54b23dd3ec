#pragma once

#include "CoreMinimal.h"
#include "PellmoorNeedsTemperatureFalloff.generated.h"

/** How a heat source's strength falls between its inner radius and its radius. */
UENUM(BlueprintType)
enum class EPellmoorNeedsTemperatureFalloff : uint8
{
	/** Falls in a straight line from 1 at the inner radius to 0 at the radius. */
	Linear = 0,
	/** The linear value passed through a smoothstep. */
	Smooth = 1,
	/** Full strength everywhere inside the radius. */
	None = 2
};
