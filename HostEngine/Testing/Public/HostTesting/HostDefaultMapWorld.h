#pragma once

#include "CoreMinimal.h"
#include "HostTesting/HostTestWorld.h"
#include "Templates/Function.h"

// The options of a world that opens the project's default map as the game opens it: the project's text assets
// registered, the map's actors placed before play begins, then player 0 logs in through the configured game mode.
// Errors of the assets and of the map (read when the world is made) go to OnErrors; without a default map the world
// is empty and the game mode spawns the pawn.
HOSTTESTING_API FHostTestWorldOptions HostDefaultMapWorldOptions(TFunction<void(const TArray<FString>&)> OnErrors = nullptr);
