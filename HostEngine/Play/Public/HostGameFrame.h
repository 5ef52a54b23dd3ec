#pragma once

#include "CoreMinimal.h"
#include "HostSlateRenderer.h"
#include "HostWorldRenderer.h"

class FHostFrame;
class UWorld;

// Draws what a player of a world sees, at the frame's size: the plain view of the world from the first local
// player's camera (the ground, collision shapes and lights; a flat background when there is no player), then the UI
// its game viewport painted after the world's last tick. The headless frames and the window both show this.
class HOSTPLAY_API FHostGameFrame
{
public:
	// The viewport lays its widgets out for the frame's size from the next tick on.
	static void SizeViewport(const UWorld& World, const FHostFrame& Frame);

	void Draw(const UWorld& World, FHostFrame& Frame);

private:
	FHostWorldRenderer WorldRenderer;
	FHostSlateRenderer Renderer;
};
