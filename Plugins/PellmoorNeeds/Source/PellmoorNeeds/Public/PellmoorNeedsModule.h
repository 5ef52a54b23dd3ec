#pragma once

#include "CoreMinimal.h"
#include "Modules/ModuleInterface.h"

/** Runtime module of the needs plugin. Does nothing at start-up; releases process-wide HUD resources at shutdown. */
class FPellmoorNeedsModule : public IModuleInterface
{
public:
	virtual ~FPellmoorNeedsModule() override = default;

	/** Destroys the generated-texture cache, if one was ever created. */
	virtual void ShutdownModule() override;
};
