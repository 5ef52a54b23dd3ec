/*
 * Reads the default map and game mode from the engine configuration, treating a missing
 * configuration or key as an empty value.
 */
#include "HostGameMaps.h"

#include "GameFramework/GameModeBase.h"
#include "Misc/ConfigCacheIni.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	const TCHAR* const GameMapsSection = TEXT("/Script/EngineSettings.GameMapsSettings");

	FString ReadKey(const TCHAR* Key)
	{
		FString Value;
		if (GConfig == nullptr || !GConfig->GetString(GameMapsSection, Key, Value, GEngineIni))
		{
			return FString();
		}
		return Value.TrimQuotes();
	}
}

FString FHostGameMaps::GetGameDefaultMap()
{
	return ReadKey(TEXT("GameDefaultMap"));
}

UClass* FHostGameMaps::GetGlobalDefaultGameModeClass()
{
	const FString Path = ReadKey(TEXT("GlobalDefaultGameMode"));
	UClass* Class = Path.IsEmpty() || Path.Len() >= NAME_SIZE ? nullptr : StaticLoadClass(AGameModeBase::StaticClass(), nullptr, *Path);
	// An abstract class gives null as well, since no game mode could be spawned from it.
	return Class != nullptr && Class->IsChildOf(AGameModeBase::StaticClass()) && !Class->HasAnyClassFlags(CLASS_Abstract) ? Class : nullptr;
}
