/*
 * Builds the standard project and engine directories and edits path strings. Directories set by
 * the host sit in one shared state with forward slashes and a trailing slash, so the getters can
 * append a folder name directly. An unset project directory falls back to the working directory,
 * and an unset engine directory to a folder under the project. Helpers that make full paths also
 * use the working directory as their base.
 */
#include "Misc/Paths.h"

#include "HAL/FileManager.h"

#include <filesystem>
#include <system_error>

namespace
{
	struct FPathState
	{
		FString ProjectDir;
		FString EngineDir;
	};

	FPathState& GetState()
	{
		// Not deleted here, so paths can still be asked for while static objects are being
		// destroyed.
		static FPathState* State = new FPathState();
		return *State;
	}

	FString AsDirectory(const FString& InPath)
	{
		FString Result = InPath;
		FPaths::NormalizeFilename(Result);
		// An empty path must stay empty rather than become "/", because the getters read an empty
		// directory as not set.
		if (!Result.IsEmpty() && !Result.EndsWith(TEXT("/")))
		{
			Result.AppendChar('/');
		}
		return Result;
	}

	FString CurrentDirectory()
	{
		std::error_code Error;
		const std::filesystem::path Current = std::filesystem::current_path(Error);
		// The error-code form of current_path does not throw on failure, and "./" still ends in
		// the slash that the getters count on.
		return Error ? FString(TEXT("./")) : AsDirectory(FString(Current.string().c_str()));
	}

	int32 FindLastSeparator(const FString& InPath)
	{
		for (int32 Index = InPath.Len() - 1; Index >= 0; --Index)
		{
			if (InPath[Index] == '/' || InPath[Index] == '\\')
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	// Position of the extension dot in the file-name part, or INDEX_NONE.
	int32 FindExtensionDot(const FString& InPath)
	{
		const int32 Separator = FindLastSeparator(InPath);
		// Stopping at the separator keeps dots in directory names out: "a.b/file" has no
		// extension. A leading dot does count, so in ".cfg" the dot is at 0.
		for (int32 Index = InPath.Len() - 1; Index > Separator; --Index)
		{
			if (InPath[Index] == '.')
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}
}

void FPaths::SetHostProjectDir(const FString& InProjectDir)
{
	GetState().ProjectDir = AsDirectory(InProjectDir);
}

void FPaths::SetHostEngineDir(const FString& InEngineDir)
{
	GetState().EngineDir = AsDirectory(InEngineDir);
}

FString FPaths::ProjectDir()
{
	const FString& Dir = GetState().ProjectDir;
	return Dir.IsEmpty() ? CurrentDirectory() : Dir;
}

FString FPaths::ProjectConfigDir() { return ProjectDir() + TEXT("Config/"); }
FString FPaths::ProjectSavedDir() { return ProjectDir() + TEXT("Saved/"); }
FString FPaths::ProjectContentDir() { return ProjectDir() + TEXT("Content/"); }
FString FPaths::ProjectPluginsDir() { return ProjectDir() + TEXT("Plugins/"); }
FString FPaths::ProjectIntermediateDir() { return ProjectDir() + TEXT("Intermediate/"); }
FString FPaths::ProjectLogDir() { return ProjectSavedDir() + TEXT("Logs/"); }
FString FPaths::ProjectUserDir() { return ProjectDir(); }
FString FPaths::GeneratedConfigDir() { return ProjectSavedDir() + TEXT("Config/"); }

FString FPaths::EngineDir()
{
	const FString& Dir = GetState().EngineDir;
	// Worked out on each call, so a later SetHostProjectDir moves this fallback as well.
	return Dir.IsEmpty() ? ProjectDir() + TEXT("Engine/") : Dir;
}

FString FPaths::EngineConfigDir() { return EngineDir() + TEXT("Config/"); }
FString FPaths::EngineContentDir() { return EngineDir() + TEXT("Content/"); }
FString FPaths::RootDir() { return ProjectDir(); }
FString FPaths::LaunchDir() { return CurrentDirectory(); }

bool FPaths::FileExists(const FString& InPath)
{
	return IFileManager::Get().FileExists(*InPath);
}

bool FPaths::DirectoryExists(const FString& InPath)
{
	return IFileManager::Get().DirectoryExists(*InPath);
}

bool FPaths::IsRelative(const FString& InPath)
{
	return !(InPath.StartsWith(TEXT("/")) || InPath.StartsWith(TEXT("\\")));
}

FString FPaths::GetCleanFilename(const FString& InPath)
{
	// INDEX_NONE is -1, so a path with no separator starts at 0 and comes back whole.
	return InPath.Mid(FindLastSeparator(InPath) + 1);
}

FString FPaths::GetBaseFilename(const FString& InPath, bool bRemovePath)
{
	const FString Path = bRemovePath ? GetCleanFilename(InPath) : InPath;
	const int32 Dot = FindExtensionDot(Path);
	// For "a.b/c.txt" this gives "c" when the path is removed and "a.b/c" when it is kept.
	return Dot == INDEX_NONE ? Path : Path.Left(Dot);
}

FString FPaths::GetExtension(const FString& InPath, bool bIncludeDot)
{
	const FString Filename = GetCleanFilename(InPath);
	const int32 Dot = FindExtensionDot(Filename);
	// The last dot decides: "b.tar.gz" gives "gz", or ".gz" with bIncludeDot.
	return Dot == INDEX_NONE ? FString() : Filename.Mid(bIncludeDot ? Dot : Dot + 1);
}

FString FPaths::GetPath(const FString& InPath)
{
	const int32 Separator = FindLastSeparator(InPath);
	// The separator itself is dropped: "a/b.txt" gives "a", and "/b.txt" gives an empty string.
	return Separator == INDEX_NONE ? FString() : InPath.Left(Separator);
}

FString FPaths::GetPathLeaf(const FString& InPath)
{
	FString Path = InPath;
	// Trailing separators go first, so "a/b/" gives "b" where GetCleanFilename would return an
	// empty string.
	while (Path.EndsWith(TEXT("/")) || Path.EndsWith(TEXT("\\")))
	{
		Path.LeftChopInline(1);
	}
	return GetCleanFilename(Path);
}

FString FPaths::ChangeExtension(const FString& InPath, const FString& InNewExtension)
{
	const int32 Dot = FindExtensionDot(InPath);
	if (Dot == INDEX_NONE)
	{
		// This is the difference from SetExtension, which adds the extension to a path that has
		// none.
		return InPath;
	}
	const FString Base = InPath.Left(Dot);
	if (InNewExtension.IsEmpty())
	{
		return Base;
	}
	return InNewExtension.StartsWith(TEXT(".")) ? Base + InNewExtension : Base + TEXT(".") + InNewExtension;
}

FString FPaths::SetExtension(const FString& InPath, const FString& InNewExtension)
{
	const int32 Dot = FindExtensionDot(InPath);
	const FString Base = Dot == INDEX_NONE ? InPath : InPath.Left(Dot);
	if (InNewExtension.IsEmpty())
	{
		return Base;
	}
	// The new extension may come with or without its dot: "txt" and ".txt" give the same result.
	return InNewExtension.StartsWith(TEXT(".")) ? Base + InNewExtension : Base + TEXT(".") + InNewExtension;
}

void FPaths::NormalizeFilename(FString& InPath)
{
	InPath.ReplaceCharInline('\\', '/', ESearchCase::CaseSensitive);
}

void FPaths::NormalizeDirectoryName(FString& InPath)
{
	NormalizeFilename(InPath);
	// The length test keeps the root "/" from being trimmed to nothing.
	while (InPath.Len() > 1 && InPath.EndsWith(TEXT("/")))
	{
		InPath.LeftChopInline(1);
	}
}

bool FPaths::CollapseRelativeDirectories(FString& InPath)
{
	NormalizeFilename(InPath);
	const bool bAbsolute = InPath.StartsWith(TEXT("/"));
	const bool bTrailingSlash = InPath.EndsWith(TEXT("/"));
	TArray<FString> Parts;
	InPath.ParseIntoArray(Parts, TEXT("/"), true);
	TArray<FString> Result;
	for (const FString& Part : Parts)
	{
		if (Part == TEXT("."))
		{
			continue;
		}
		if (Part == TEXT(".."))
		{
			// There is no part left to step up from, as in "a/../../b". InPath then has just its
			// slashes changed, since the collapsed form is assigned after the loop.
			if (Result.Num() == 0 || Result.Last() == TEXT(".."))
			{
				return false;
			}
			Result.Pop();
			continue;
		}
		Result.Add(Part);
	}
	// Parts act as a stack, so "a/./b/../c" leaves "a" and "c" and joins to "a/c".
	InPath = FString::Join(Result, TEXT("/"));
	if (bAbsolute)
	{
		InPath = FString(TEXT("/")) + InPath;
	}
	// The second test keeps a plain "/" from being doubled, as the absolute case above has already
	// restored it.
	if (bTrailingSlash && !InPath.EndsWith(TEXT("/")))
	{
		InPath.AppendChar('/');
	}
	return true;
}

FString FPaths::ConvertRelativePathToFull(const FString& InPath)
{
	return ConvertRelativePathToFull(CurrentDirectory(), InPath);
}

FString FPaths::ConvertRelativePathToFull(const FString& BasePath, const FString& InPath)
{
	FString FullPath = IsRelative(InPath) ? Combine(BasePath, InPath) : InPath;
	NormalizeFilename(FullPath);
	CollapseRelativeDirectories(FullPath);
	return FullPath;
}

bool FPaths::MakePathRelativeTo(FString& InPath, const TCHAR* InRelativeTo)
{
	const std::filesystem::path Target(*ConvertRelativePathToFull(InPath));
	// The base is treated as a file whose directory counts, so a directory needs its trailing
	// slash: "/a/b/" measures from "/a/b", while "/a/b" measures from "/a".
	const std::filesystem::path Base = std::filesystem::path(*ConvertRelativePathToFull(FString(InRelativeTo))).parent_path();
	const std::filesystem::path Relative = Target.lexically_relative(Base);
	// An empty result means that no relative form exists, for instance between different roots;
	// InPath is left as it was.
	if (Relative.empty())
	{
		return false;
	}
	InPath = FString(Relative.generic_string().c_str());
	return true;
}

bool FPaths::IsSamePath(const FString& PathA, const FString& PathB)
{
	FString A = ConvertRelativePathToFull(PathA);
	FString B = ConvertRelativePathToFull(PathB);
	// Trimming makes "/a/b/" equal to "/a/b". The comparison is on text, so case counts and links
	// are not resolved.
	NormalizeDirectoryName(A);
	NormalizeDirectoryName(B);
	return A.Equals(B, ESearchCase::CaseSensitive);
}
