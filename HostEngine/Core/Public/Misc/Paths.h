#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

// Paths of the project and helpers to take paths apart. Directories end with '/'.
class CORE_API FPaths
{
public:
	// Host-only: sets the project directory (the folder holding Config/, Content/, Saved/). Defaults to the
	// current working directory.
	static void SetHostProjectDir(const FString& InProjectDir);
	// Host-only: sets the engine directory (the folder holding the engine's Config/). Defaults to
	// ProjectDir() + "Engine/".
	static void SetHostEngineDir(const FString& InEngineDir);

	static FString ProjectDir();
	static FString ProjectConfigDir();
	static FString ProjectSavedDir();
	static FString ProjectContentDir();
	static FString ProjectPluginsDir();
	static FString ProjectIntermediateDir();
	static FString ProjectLogDir();
	static FString ProjectUserDir();
	static FString GeneratedConfigDir();
	static FString EngineDir();
	static FString EngineConfigDir();
	static FString EngineContentDir();
	static FString RootDir();
	static FString LaunchDir();

	static bool FileExists(const FString& InPath);
	static bool DirectoryExists(const FString& InPath);
	static bool IsRelative(const FString& InPath);
	static bool IsDrive(const FString& InPath) { (void)InPath; return false; }

	// The part after the last '/' or '\'.
	static FString GetCleanFilename(const FString& InPath);
	// The file name without its extension (and without its directory when bRemovePath).
	static FString GetBaseFilename(const FString& InPath, bool bRemovePath = true);
	// Extension of the file name, without the dot unless bIncludeDot.
	static FString GetExtension(const FString& InPath, bool bIncludeDot = false);
	// Directory part without the trailing '/'.
	static FString GetPath(const FString& InPath);
	static FString GetPathLeaf(const FString& InPath);
	static FString ChangeExtension(const FString& InPath, const FString& InNewExtension);
	static FString SetExtension(const FString& InPath, const FString& InNewExtension);

	static void NormalizeFilename(FString& InPath);
	static void NormalizeDirectoryName(FString& InPath);
	// Removes "." and "name/.." pieces; false when ".." would climb above the start.
	static bool CollapseRelativeDirectories(FString& InPath);
	static FString ConvertRelativePathToFull(const FString& InPath);
	static FString ConvertRelativePathToFull(const FString& BasePath, const FString& InPath);
	static bool MakePathRelativeTo(FString& InPath, const TCHAR* InRelativeTo);
	static bool IsSamePath(const FString& PathA, const FString& PathB);

	// Joins the pieces with single '/' separators.
	template <typename... PathTypes>
	static FString Combine(PathTypes&&... InPaths)
	{
		FString Result;
		(CombineInto(Result, FString(InPaths)), ...);
		return Result;
	}

private:
	static void CombineInto(FString& Result, const FString& Next)
	{
		if (Result.IsEmpty())
		{
			Result = Next;
			return;
		}
		Result /= Next;
	}
};
