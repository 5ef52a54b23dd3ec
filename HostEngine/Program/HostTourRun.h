#pragma once

#include "CoreMinimal.h"

// The command line asks for the headless tour (-HostTour).
bool HostTourRequested();

// Plays the demo headless with the scripted player on the project's default map, standalone or, with -HostNet, as
// the owning client of a dedicated server; prints each objective the tour ticks off with its game time and writes a
// frame (the world, the HUD and the card) at each step into -HostFrames=<folder> (Saved/TourFrames by default), at
// -ResX × -ResY (1280 × 720). Returns the program's exit code: 0 when every objective of the tour was ticked off.
int32 HostPlayTour();
