/*
 * Implements the file manager interface on std::filesystem and provides its single instance. Calls
 * pass error codes to the filesystem functions and report the outcome as a bool or a size.
 * Creating and deleting judge success by looking at the disk afterwards, while Move and Copy rely
 * on the error code of their last step. The extension-based FindFiles only builds a pattern and
 * hands it to the virtual overload.
 */
#include "HAL/FileManager.h"

#include "Math/UnrealMathUtility.h"

#include <filesystem>
#include <system_error>

namespace
{
	std::filesystem::path ToPath(const TCHAR* Path)
	{
		// Building a path from a null pointer is undefined, so null becomes an empty path.
		return std::filesystem::path(Path ? Path : TEXT(""));
	}

	bool MatchesWildcard(const FString& Name, const FString& Wildcard)
	{
		return Wildcard.IsEmpty() || Name.MatchesWildcard(Wildcard);
	}

	class FFileManagerGeneric final : public IFileManager
	{
	public:
		bool FileExists(const TCHAR* Filename) override
		{
			std::error_code Error;
			return std::filesystem::is_regular_file(ToPath(Filename), Error);
		}

		bool DirectoryExists(const TCHAR* InDirectory) override
		{
			std::error_code Error;
			return std::filesystem::is_directory(ToPath(InDirectory), Error);
		}

		bool MakeDirectory(const TCHAR* Path, bool Tree) override
		{
			std::error_code Error;
			if (Tree)
			{
				std::filesystem::create_directories(ToPath(Path), Error);
			}
			else
			{
				std::filesystem::create_directory(ToPath(Path), Error);
			}
			// A directory that already existed counts as success, though the create calls then
			// report that they made nothing.
			return DirectoryExists(Path);
		}

		bool DeleteDirectory(const TCHAR* Path, bool RequireExists, bool Tree) override
		{
			std::error_code Error;
			if (!DirectoryExists(Path))
			{
				return !RequireExists;
			}
			if (Tree)
			{
				std::filesystem::remove_all(ToPath(Path), Error);
			}
			else
			{
				// This removes only an empty directory; one with content stays, and the check
				// below returns false.
				std::filesystem::remove(ToPath(Path), Error);
			}
			return !DirectoryExists(Path);
		}

		bool Delete(const TCHAR* Filename, bool RequireExists, bool EvenReadOnly, bool Quiet) override
		{
			(void)EvenReadOnly;
			(void)Quiet;
			if (!FileExists(Filename))
			{
				return !RequireExists;
			}
			std::error_code Error;
			std::filesystem::remove(ToPath(Filename), Error);
			return !FileExists(Filename);
		}

		bool Move(const TCHAR* Dest, const TCHAR* Src, bool Replace, bool EvenIfReadOnly, bool Attributes, bool bDoNotRetryOrError) override
		{
			(void)EvenIfReadOnly;
			(void)Attributes;
			(void)bDoNotRetryOrError;
			if (!FileExists(Src) || (!Replace && FileExists(Dest)))
			{
				return false;
			}
			std::error_code Error;
			const std::filesystem::path DestPath = ToPath(Dest);
			if (DestPath.has_parent_path())
			{
				// A failure here is not checked on its own: the rename overwrites Error and fails
				// itself if the folder is missing.
				std::filesystem::create_directories(DestPath.parent_path(), Error);
			}
			std::filesystem::rename(ToPath(Src), DestPath, Error);
			return !Error;
		}

		bool Copy(const TCHAR* Dest, const TCHAR* Src, bool Replace) override
		{
			if (!FileExists(Src) || (!Replace && FileExists(Dest)))
			{
				return false;
			}
			std::error_code Error;
			const std::filesystem::path DestPath = ToPath(Dest);
			if (DestPath.has_parent_path())
			{
				std::filesystem::create_directories(DestPath.parent_path(), Error);
			}
			// Overwriting is fine at this point, since an existing target without Replace was
			// turned away above.
			std::filesystem::copy_file(ToPath(Src), DestPath, std::filesystem::copy_options::overwrite_existing, Error);
			return !Error;
		}

		int64 FileSize(const TCHAR* Filename) override
		{
			std::error_code Error;
			const auto Size = std::filesystem::file_size(ToPath(Filename), Error);
			return Error ? -1 : (int64)Size;
		}

		void FindFiles(TArray<FString>& FileNames, const TCHAR* Filename, bool Files, bool Directories) override
		{
			const FString Pattern(Filename);
			const int32 Separator = FMath::Max(Pattern.Find(TEXT("/"), ESearchCase::CaseSensitive, ESearchDir::FromEnd), Pattern.Find(TEXT("\\"), ESearchCase::CaseSensitive, ESearchDir::FromEnd));
			const FString Directory = Separator == INDEX_NONE ? FString(TEXT(".")) : Pattern.Left(Separator);
			const FString Wildcard = Separator == INDEX_NONE ? Pattern : Pattern.Mid(Separator + 1);
			std::error_code Error;
			std::filesystem::directory_iterator It(ToPath(*Directory), Error);
			// A directory that cannot be opened adds nothing and leaves FileNames as it was.
			if (Error)
			{
				return;
			}
			TArray<FString> Found;
			for (const std::filesystem::directory_entry& Entry : It)
			{
				const bool bIsDirectory = Entry.is_directory(Error);
				const bool bIsFile = Entry.is_regular_file(Error);
				const FString Name(Entry.path().filename().string().c_str());
				if (((Files && bIsFile) || (Directories && bIsDirectory)) && MatchesWildcard(Name, Wildcard))
				{
					Found.Add(Name);
				}
			}
			// Directory order is unspecified; sort for reproducible results.
			Found.Sort([](const FString& A, const FString& B) { return A.Compare(B, ESearchCase::CaseSensitive) < 0; });
			// Appends bare names without their directory, behind entries the caller already had.
			FileNames.Append(Found);
		}
	};
}

IFileManager& IFileManager::Get()
{
	// Never deleted, so it stays usable while other static objects are being destroyed.
	static IFileManager* Instance = new FFileManagerGeneric();
	return *Instance;
}

void IFileManager::FindFiles(TArray<FString>& FoundFiles, const TCHAR* Directory, const TCHAR* FileExtension)
{
	FString Pattern(Directory);
	if (!Pattern.IsEmpty() && !Pattern.EndsWith(TEXT("/")))
	{
		Pattern.AppendChar('/');
	}
	if (!FileExtension || !*FileExtension)
	{
		Pattern += TEXT("*");
	}
	else
	{
		// The dot is optional: "txt" and ".txt" both give "*.txt".
		Pattern += FString(TEXT("*")) + (*FileExtension == '.' ? FString(FileExtension) : FString(TEXT(".")) + FileExtension);
	}
	FindFiles(FoundFiles, *Pattern, true, false);
}
