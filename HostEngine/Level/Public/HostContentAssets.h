#pragma once

#include "CoreMinimal.h"

/**
 * Host only: the project's assets in text form (".hostasset" files under the content folder, HostContentText.h),
 * made as objects and registered with the host asset registry under the paths the engine gives them:
 * <Content>/Presets/Survival.hostasset holding object Survival is "/Game/Presets/Survival.Survival".
 */
class HOSTLEVEL_API FHostContentAssets
{
public:
	// Registers every asset file under ContentDir; returns how many objects were registered. A file that does not
	// read registers nothing; a refused setting is reported and the rest of its object kept.
	static int32 RegisterFolder(const FString& ContentDir, TArray<FString>& OutErrors);

	// The objects of one asset text, registered under PackagePath ("/Game/Presets/Survival") plus "." and their name.
	static int32 RegisterText(const FString& PackagePath, const FString& Text, TArray<FString>& OutErrors);
};
