#pragma once

#include "CoreMinimal.h"
#include "HostSlateRenderer.h"
#include "HostWorldRenderer.h"

class FHostDemoSession;
class FHostFrame;

/**
 * Draws what the local player sees: the plain view of the world from the player's camera, then the viewport's UI
 * (the HUD, the tutorial card) over it, at the viewport's size. The frame is a source for any sink: PNG files, or
 * a window. Drawing allocates nothing after the first frame of a size.
 */
class HOSTPLAY_API FHostDemoFrameRenderer
{
public:
	// False, leaving the frame as it was, when the session has no local player or viewport.
	bool Render(const FHostDemoSession& Session, FHostFrame& Frame);

private:
	FHostWorldRenderer WorldRenderer;
	FHostSlateRenderer UIRenderer;
};
