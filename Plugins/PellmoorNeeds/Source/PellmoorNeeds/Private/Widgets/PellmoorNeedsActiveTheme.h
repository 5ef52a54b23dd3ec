#pragma once

#include "CoreMinimal.h"
#include "PellmoorNeedsSettings.h"
#include "PellmoorNeedsTypes.h"

/** The theme a HUD widget draws with: its own while it overrides the theme, else the project settings' (read anew each time). */
inline const FPellmoorNeedsTheme& PellmoorNeedsActiveTheme(bool bOverrideTheme, const FPellmoorNeedsTheme& OwnTheme)
{
	return bOverrideTheme ? OwnTheme : UPellmoorNeedsSettings::Get()->Theme;
}
