/*
 * Registers the HostWindow module with the engine's default module class, adding no startup code.
 */
#include "CoreMinimal.h"
#include "Modules/ModuleManager.h"

IMPLEMENT_MODULE(FDefaultModuleImpl, HostWindow)
