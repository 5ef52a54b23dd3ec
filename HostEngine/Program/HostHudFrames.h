#pragma once

#include "CoreMinimal.h"

// The command line asks for HUD frames (-HudFrames=<folder>).
bool HostHudFramesRequested();

// Plays the example character for -HudSeconds of simulated time (180 by default) at 60 frames a second with the
// scripted events below, and writes the frame of each of the -HudFrameAt= seconds (a comma-separated list) as a PNG
// of -ResX × -ResY (1920 × 1080 by default) into the folder. Returns the program's exit code.
//   10 s: 30 damage.    12 s: Well Fed for 60 s.    20 s: thirst empty (Dehydrated).
//   30 s: thirst back to 80, and the character stands in a freezing temperature volume.
//   120 s: the volume goes and the character sleeps 8 hours.
// The frames are taken at 5, 10.2, 25, 110, 120.5 and 122 s unless -HudFrameAt= says otherwise.
int32 HostRenderHudFrames();
