#pragma once

#include "CoreMinimal.h"

/**
 * Host only: the engine's map settings as the project's engine configuration gives them, in the section
 * [/Script/EngineSettings.GameMapsSettings] of Config/DefaultEngine.ini, as the engine reads them to open the game.
 */
class HOSTLEVEL_API FHostGameMaps
{
public:
	// GameDefaultMap: the object path of the map the game opens; empty when unset.
	static FString GetGameDefaultMap();
	// GlobalDefaultGameMode: the game mode class of every map; null when unset or not a game mode class.
	static UClass* GetGlobalDefaultGameModeClass();
};
