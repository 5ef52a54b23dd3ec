#pragma once

#include "CoreMinimal.h"
#include "PellmoorDemoTour.h"

/** The map the guided tour runs on. */
PELLMOORDEMO_API extern const TCHAR* const PellmoorDemoTourMapName;

/** Fills OutTour with the tour of MapName (its letter case aside) when there is one; otherwise leaves it alone. */
PELLMOORDEMO_API bool BuildTourForMap(const FString& MapName, FPellmoorDemoTour& OutTour);

/** Replaces the tour's objectives with the demo's seven and its control lines with the demo's four. */
PELLMOORDEMO_API void BuildTourSteps(FPellmoorDemoTour& OutTour);

/** Some example consumable in the pawn's world has been eaten and has not come back yet. */
PELLMOORDEMO_API bool AnyConsumableUsed(const FPellmoorDemoTourContext& Context);

/**
 * The eating objective: a consumable waiting to come back, or an item this player consumed. The second half counts
 * consumables that are gone for good once eaten, which never stand unavailable.
 */
PELLMOORDEMO_API bool HasEatenOrDrunk(const FPellmoorDemoTourContext& Context);
