#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Templates/TypeHash.h"
#include "UObject/NameTypes.h"

class UObject;
class UClass;

// The path of an object that may or may not be in memory: "/Game/Folder/Asset.Asset" plus an optional sub-object
// path after ':'. It resolves through the in-memory asset registry and the script packages.
struct COREUOBJECT_API FSoftObjectPath
{
	FSoftObjectPath() = default;
	FSoftObjectPath(const FString& Path) { SetPath(Path); }
	FSoftObjectPath(const TCHAR* Path) { SetPath(FString(Path ? Path : TEXT(""))); }
	FSoftObjectPath(FName InAssetPathName, FString InSubPathString = FString()) : AssetPathName(InAssetPathName), SubPathString(MoveTemp(InSubPathString)) {}
	FSoftObjectPath(const UObject* Object);
	FSoftObjectPath(decltype(nullptr)) {}

	// Accepts "/Game/A.A", "/Game/A.A:Sub" and the quoted export form "Class'/Game/A.A'"; "None" and "" clear it.
	void SetPath(const FString& Path);
	void SetPath(FName InPath) { SetPath(InPath.ToString()); }
	void Reset()
	{
		AssetPathName = FName();
		SubPathString.Empty();
	}

	FString ToString() const;
	FString GetAssetPathString() const { return AssetPathName.IsNone() ? FString() : AssetPathName.ToString(); }
	FName GetAssetPathName() const { return AssetPathName; }
	const FString& GetSubPathString() const { return SubPathString; }
	// "/Game/Folder/Asset" of "/Game/Folder/Asset.Asset".
	FString GetLongPackageName() const;
	// "Asset" of "/Game/Folder/Asset.Asset".
	FString GetAssetName() const;

	bool IsValid() const { return !AssetPathName.IsNone(); }
	bool IsNull() const { return AssetPathName.IsNone(); }
	bool IsAsset() const { return IsValid() && SubPathString.IsEmpty(); }

	// The object when it is in memory (registered asset, native type or any object with that path).
	UObject* ResolveObject() const;
	// The host keeps everything in memory, so loading is resolving.
	UObject* TryLoad() const { return ResolveObject(); }

	bool operator==(const FSoftObjectPath& Other) const { return AssetPathName == Other.AssetPathName && SubPathString == Other.SubPathString; }
	bool operator!=(const FSoftObjectPath& Other) const { return !(*this == Other); }
	friend uint32 GetTypeHash(const FSoftObjectPath& Path) { return GetTypeHash(Path.AssetPathName); }

	static FSoftObjectPath GetOrCreateIDForObject(const UObject* Object) { return FSoftObjectPath(Object); }

	FName AssetPathName;
	FString SubPathString;
};

// A soft path to a class.
struct COREUOBJECT_API FSoftClassPath : public FSoftObjectPath
{
	FSoftClassPath() = default;
	FSoftClassPath(const FString& Path) : FSoftObjectPath(Path) {}
	FSoftClassPath(const TCHAR* Path) : FSoftObjectPath(Path) {}
	FSoftClassPath(const UClass* Class);
	FSoftClassPath(decltype(nullptr)) {}

	UClass* ResolveClass() const;

	template <typename T>
	UClass* TryLoadClass() const
	{
		return ResolveClassChildOf(T::StaticClass());
	}

	static FSoftClassPath GetOrCreateIDForClass(const UClass* Class) { return FSoftClassPath(Class); }

private:
	UClass* ResolveClassChildOf(const UClass* BaseClass) const;
};

typedef FSoftObjectPath FStringAssetReference;
typedef FSoftClassPath FStringClassReference;
