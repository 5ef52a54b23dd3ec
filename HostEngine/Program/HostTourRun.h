#pragma once

#include "CoreMinimal.h"

struct FHostTourRunOptions
{
	// Played as the owning client of a dedicated server instead of a standalone game.
	bool bDedicatedServer = false;
	// Where the frames go.
	FString FramesFolder;
	// The longest the tour may take, in seconds of game time.
	float GameTimeLimit = 300.f;
};

// Plays the demo headless with the scripted player on the project's default map, printing each objective the tour
// ticks off with its game time and writing frames at each step. 0 when every objective of the tour was ticked off.
int32 RunHostTour(const FHostTourRunOptions& Options);
