#pragma once

#include "Example/PellmoorNeedsExampleCampfire.h"

/** Reads and sets the campfire's flicker clock and its placed state for the tests. */
struct FPellmoorNeedsExampleCampfireTestAccess
{
	static float FlickerTime(const APellmoorNeedsExampleCampfire& Fire) { return Fire.FlickerTime; }
	static void SetFlickerTime(APellmoorNeedsExampleCampfire& Fire, float Seconds) { Fire.FlickerTime = Seconds; }
	/** As a level sets it on a placed fire, before it begins play. */
	static void SetPlacedLit(APellmoorNeedsExampleCampfire& Fire, bool bLit) { Fire.bLit = bLit; }
};
