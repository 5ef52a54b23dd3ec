#pragma once

#include "CoreMinimal.h"
#include "PellmoorNeedsVolumeMode.generated.h"

/** How a temperature volume changes the temperature sampled inside it. */
UENUM(BlueprintType)
enum class EPellmoorNeedsVolumeMode : uint8
{
	/** Replaces the temperature, blended in by the volume's weight. */
	Override = 0,
	/** Adds the volume's temperature, scaled by its weight. */
	Offset = 1
};
