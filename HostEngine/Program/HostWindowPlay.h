#pragma once

#include "CoreMinimal.h"

// The command line asks for a window (-Window).
bool HostWindowRequested();

// Plays the demo project in a window of -ResX × -ResY (1280 × 720 by default) until the person closes it, or for
// -WindowSeconds of real time when given; returns the program's exit code.
int32 HostPlayWindowed();
