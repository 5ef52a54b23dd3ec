#pragma once

#include "CoreMinimal.h"

class AActor;
class UWorld;
struct FHostContentObject;

// How a map is placed into a world.
struct HOSTLEVEL_API FHostLevelLoadOptions
{
	// The world is a client of a server: an actor whose class replicates is placed as the server's copy (without
	// authority, waiting for the server's state), which the server then takes up by its name; the others are the
	// client's own.
	bool bNetClient = false;
};

// What loading placed, and every setting or actor that was refused, as "file:line: reason".
struct HOSTLEVEL_API FHostLevelLoadResult
{
	TArray<AActor*> Actors;
	TArray<FString> Errors;
};

/**
 * Host only: places the actors of a text map (HostContentText.h) into a world, as the engine loads a level's
 * actors. Each actor is spawned with its transform (Location, Rotation, Scale3D), its property settings are
 * applied, then its component settings and instance components, and it finishes spawning. An actor whose class
 * is unknown, abstract or not an actor is refused; a setting that names no property or whose value does not read
 * is refused and the rest of the actor still loads.
 */
class HOSTLEVEL_API FHostLevelLoader
{
public:
	// The map file of a map's object path: "/Game/Maps/Name.Name" is <Content>/Maps/Name.hostmap; false for any
	// other form. OutMapName is the map's short name, which the world is to be created with.
	static bool FindMapFile(const FString& MapObjectPath, FString& OutFile, FString& OutMapName);

	// False, placing nothing, when the file cannot be read or its text does not parse.
	static bool LoadMapFile(UWorld* World, const FString& File, const FHostLevelLoadOptions& Options, FHostLevelLoadResult& OutResult);
	static bool LoadMapText(UWorld* World, const FString& Text, const FString& SourceName, const FHostLevelLoadOptions& Options, FHostLevelLoadResult& OutResult);

private:
	static AActor* PlaceActor(UWorld* World, const FHostContentObject& Entry, const FString& SourceName, const FHostLevelLoadOptions& Options, TArray<FString>& OutErrors);
};
