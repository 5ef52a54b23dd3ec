/*
 * Builds test world options from the project's own settings: registers the content folder, picks
 * the default game mode and map, and leaves the map's loading to a PrepareWorld callback.
 */
#include "HostTesting/HostDefaultMapWorld.h"

#include "HostContentAssets.h"
#include "HostGameMaps.h"
#include "HostLevelLoader.h"
#include "Misc/Paths.h"

FHostTestWorldOptions HostDefaultMapWorldOptions(TFunction<void(const TArray<FString>&)> OnErrors)
{
	// OnErrors is captured by value, since PrepareWorld keeps a copy of Report after this function
	// has returned.
	auto Report = [OnErrors](const TArray<FString>& Errors)
	{
		if (OnErrors && Errors.Num() > 0)
		{
			OnErrors(Errors);
		}
	};
	TArray<FString> AssetErrors;
	FHostContentAssets::RegisterFolder(FPaths::ProjectContentDir(), AssetErrors);
	Report(AssetErrors);

	FHostTestWorldOptions Options;
	Options.bWithLocalPlayer = true;
	Options.GameModeClass = FHostGameMaps::GetGlobalDefaultGameModeClass();
	FString MapFile;
	FString MapName;
	if (!FHostLevelLoader::FindMapFile(FHostGameMaps::GetGameDefaultMap(), MapFile, MapName))
	{
		Report(TArray<FString>{TEXT("no default map in the project's map settings")});
		// Without a map the options are still usable, with the game mode set but MapName and
		// PrepareWorld left at their defaults.
		return Options;
	}
	Options.MapName = FName(*MapName);
	Options.PrepareWorld = [MapFile, Report](UWorld* World)
	{
		FHostLevelLoadResult Result;
		if (!FHostLevelLoader::LoadMapFile(World, MapFile, FHostLevelLoadOptions(), Result))
		{
			Result.Errors.Add(FString::Printf(TEXT("%s: the map did not load"), *MapFile));
		}
		Report(Result.Errors);
	};
	return Options;
}
