/*
 * Defines the process-wide engine flags and frame counter, with fixed answers for the run-mode
 * queries and an exit query reading GIsRequestingExit.
 */
#include "CoreGlobals.h"

bool GIsEditor = false;
bool GIsPlayInEditorWorld = false;
bool GIsRunning = false;
bool GIsClient = true;
bool GIsServer = true;
bool GIsRequestingExit = false;
uint64 GFrameCounter = 0;

bool IsRunningDedicatedServer() { return false; }
bool IsRunningGame() { return true; }
bool IsRunningClientOnly() { return false; }
bool IsRunningCommandlet() { return false; }
bool IsEngineExitRequested() { return GIsRequestingExit; }
