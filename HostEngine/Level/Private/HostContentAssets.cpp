/*
 * Turns text asset files into live objects and registers them under "/Game/" paths. RegisterFolder
 * collects the files, derives a package path from each file's place in the folder and hands the
 * text to RegisterText, which parses it and makes one object per entry. Errors are gathered along
 * the way, so one bad file or entry does not stop the others.
 */
#include "HostContentAssets.h"

#include "HAL/FileManager.h"
#include "HostContentSettings.h"
#include "HostContentText.h"
#include "Misc/FileHelper.h"
#include "UObject/HostAssetRegistry.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	const TCHAR* const AssetExtension = TEXT(".hostasset");

	UObject* MakeAsset(const FHostContentObject& Entry, const FString& PackagePath, TArray<FString>& OutErrors)
	{
		// A path of NAME_SIZE characters or more is treated as an unknown class and never reaches
		// the class loader.
		UClass* Class = Entry.ClassPath.Len() < NAME_SIZE ? StaticLoadClass(UObject::StaticClass(), nullptr, *Entry.ClassPath) : nullptr;
		if (Entry.bActor || Class == nullptr || Class->HasAnyClassFlags(CLASS_Abstract))
		{
			OutErrors.Add(FString::Printf(TEXT("%s:%d: %s is no asset class"), *PackagePath, Entry.Line, *Entry.ClassPath));
			return nullptr;
		}
		// The object is made without the entry's name; that name appears only in the path
		// RegisterText registers it under.
		UObject* Asset = NewObject<UObject>(GetTransientPackage(), Class);
		for (const FHostContentSetting& Setting : Entry.Settings)
		{
			FString Reason;
			if (!HostContentSettings::Apply(Asset, Setting, Reason))
			{
				OutErrors.Add(FString::Printf(TEXT("%s:%d: %s"), *PackagePath, Setting.Line, *Reason));
			}
		}
		return Asset;
	}

	// The asset files under Dir (ending in '/'), as paths relative to it, sub-folders included.
	void FindAssetFiles(const FString& Dir, const FString& Relative, TArray<FString>& OutFiles)
	{
		TArray<FString> Names;
		IFileManager::Get().FindFiles(Names, *(Dir + Relative + TEXT("*") + AssetExtension), true, false);
		for (const FString& Name : Names)
		{
			OutFiles.Add(Relative + Name);
		}
		TArray<FString> Folders;
		IFileManager::Get().FindFiles(Folders, *(Dir + Relative + TEXT("*")), false, true);
		for (const FString& Folder : Folders)
		{
			// Skips hidden folders, and also "." and "..", which would make the recursion endless
			// if they were listed.
			if (!Folder.StartsWith(TEXT(".")))
			{
				FindAssetFiles(Dir, Relative + Folder + TEXT("/"), OutFiles);
			}
		}
	}
}

int32 FHostContentAssets::RegisterText(const FString& PackagePath, const FString& Text, TArray<FString>& OutErrors)
{
	TArray<FHostContentObject> Entries;
	FString Error;
	if (!HostParseContentText(Text, Entries, Error))
	{
		OutErrors.Add(FString::Printf(TEXT("%s: %s"), *PackagePath, *Error));
		return 0;
	}
	int32 Registered = 0;
	for (const FHostContentObject& Entry : Entries)
	{
		if (UObject* Asset = MakeAsset(Entry, PackagePath, OutErrors))
		{
			FHostAssetRegistry::Get().Register(PackagePath + TEXT(".") + Entry.Name.ToString(), Asset);
			++Registered;
		}
	}
	return Registered;
}

int32 FHostContentAssets::RegisterFolder(const FString& ContentDir, TArray<FString>& OutErrors)
{
	TArray<FString> Files;
	FindAssetFiles(ContentDir, FString(), Files);
	// Sorted so that registration and error order do not depend on the order the file system lists
	// files in.
	Files.Sort();
	int32 Registered = 0;
	for (const FString& File : Files)
	{
		FString Text;
		if (!FFileHelper::LoadFileToString(Text, *(ContentDir + File)))
		{
			OutErrors.Add(FString::Printf(TEXT("%s: cannot be read"), *File));
			continue;
		}
		// Cuts the ten characters of the extension: "Presets/Survival.hostasset" becomes
		// "Presets/Survival", registered under "/Game/Presets/Survival".
		const FString Relative = File.LeftChop(FCString::Strlen(AssetExtension));
		Registered += RegisterText(FString(TEXT("/Game/")) + Relative, Text, OutErrors);
	}
	return Registered;
}
