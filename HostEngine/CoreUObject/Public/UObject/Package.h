#pragma once

#include "CoreTypes.h"
#include "UObject/Object.h"

// Outermost object of a path: "/Script/<Module>" for native types, "/Engine/Transient" for loose objects.
class COREUOBJECT_API UPackage : public UObject
{
	DECLARE_CLASS(UPackage, UObject, CLASS_Intrinsic | CLASS_Native, CASTCLASS_None, TEXT("/Script/CoreUObject"), NO_API)

public:
	using UObject::UObject;

	bool IsDirty() const { return bDirty; }
	void SetDirtyFlag(bool bIsDirty) { bDirty = bIsDirty; }
	bool MarkPackageDirty() { bDirty = true; return true; }

private:
	bool bDirty = false;
};

// Creates (or finds) a package by name.
COREUOBJECT_API UPackage* CreatePackage(const TCHAR* PackageName);
COREUOBJECT_API UPackage* FindPackage(UObject* InOuter, const TCHAR* PackageName);
