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

	/**
	 * Items the player's pawns have consumed since the card was given one. Items are applied on the server, whose
	 * needs component tells a card on the server's own screen (standalone or a listen server's player); a remote
	 * client's card counts the consumables destroyed while its pawn stood in them.
	 */
	int32 ItemsConsumed = 0;
};
