#pragma once

#include "CoreMinimal.h"

class APawn;

/** What an objective's test looks at: the local player's pawn and the tour's counters. */
struct PELLMOORDEMO_API FPellmoorDemoTourContext
{
	/** The local player's pawn; may be null. */
	APawn* Pawn = nullptr;

	/** The tour subsystem's harvested-item counters; may be null. */
	const TMap<FName, int32>* ItemCounts = nullptr;

	/** Items this player has consumed since the card came on screen, as the machine that fed them counted. */
	int32 ItemsConsumed = 0;
};
