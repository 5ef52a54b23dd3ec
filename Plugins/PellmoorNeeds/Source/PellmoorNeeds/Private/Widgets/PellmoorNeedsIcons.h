#pragma once

#include "CoreMinimal.h"
#include "Templates/UniquePtr.h"

/** Process-wide cache of the textures the HUD generates from shapes. */
class FPellmoorNeedsIcons
{
public:
	virtual ~FPellmoorNeedsIcons() = default;

	/**
	 * The slot that owns the one cache of the process. Empty until the first texture request; emptied by the module's
	 * shutdown, and whatever it still holds at process exit is deleted with it.
	 */
	static TUniquePtr<FPellmoorNeedsIcons>& GetCache();
};
