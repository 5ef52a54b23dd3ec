#pragma once

#include "CoreTypes.h"

class FConfigCacheIni;

// Global state of a running game on the host: not the editor, a standalone game process.
extern CORE_API bool GIsEditor;
extern CORE_API bool GIsPlayInEditorWorld;
extern CORE_API bool GIsRunning;
extern CORE_API bool GIsClient;
extern CORE_API bool GIsServer;
extern CORE_API bool GIsRequestingExit;
extern CORE_API uint64 GFrameCounter;
// The config system; defined next to FConfigCacheIni.
extern CORE_API FConfigCacheIni* GConfig;

CORE_API bool IsRunningDedicatedServer();
CORE_API bool IsRunningGame();
CORE_API bool IsRunningClientOnly();
CORE_API bool IsRunningCommandlet();
CORE_API bool IsEngineExitRequested();
