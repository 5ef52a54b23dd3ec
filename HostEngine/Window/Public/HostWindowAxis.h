#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.h"

// Host only: the engine's default axis settings for the axes a window feeds: the mouse at sensitivity 0.07 and the
// sticks with a dead zone of 0.25, rescaled so that the value still reaches 1 at the stick's edge. The host's
// player input applies no axis settings of its own, so the window applies them as it reads the devices.
namespace HostWindowAxis
{
	HOSTWINDOW_API float Apply(const FKey& Key, float Value);
}
