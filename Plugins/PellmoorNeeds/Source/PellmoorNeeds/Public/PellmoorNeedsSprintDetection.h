#pragma once

#include "CoreMinimal.h"
#include "PellmoorNeedsSprintDetection.generated.h"

/** How the needs component decides that its owner is sprinting. */
UENUM(BlueprintType)
enum class EPellmoorNeedsSprintDetection : uint8
{
	/** On the owner's request, or when it moves clearly faster than walking. */
	Automatic = 0,
	/** Only while the owner requests it. */
	Manual = 1
};
