#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"

class UObject;

// Host-only. The objects that stand for assets: soft paths, StaticLoadObject and FindObject resolve through it.
// Registered objects are kept alive by the registry until they are unregistered or the registry is cleared.
class COREUOBJECT_API FHostAssetRegistry
{
public:
	static FHostAssetRegistry& Get();

	// ObjectPath is the full object path ("/Game/Presets/Hard.Hard"); the path without ".Name" finds it as well.
	void Register(const FString& ObjectPath, UObject* Object);
	void Unregister(const FString& ObjectPath);
	void Clear();

	UObject* Find(const FString& ObjectPath) const;
	TArray<FString> GetRegisteredPaths() const;

	virtual ~FHostAssetRegistry() = default;

protected:
	FHostAssetRegistry() = default;
};
