#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"

class UClass;
class UScriptStruct;
class UEnum;
class UFunction;

// Host-only. The native types a script package ("/Script/<Module>") declares, in declaration order.
struct FHostScriptPackageTypes
{
	TArray<UClass*> Classes;
	TArray<UScriptStruct*> Structs;
	TArray<UEnum*> Enums;
	TArray<UFunction*> DelegateSignatures;
};

struct COREUOBJECT_API FHostReflection
{
	// Names of every registered script package, in registration order.
	static TArray<FString> GetScriptPackageNames();
	// Constructs and lists the package's types; false for an unknown package.
	static bool GetScriptPackageTypes(const FString& PackageName, FHostScriptPackageTypes& OutTypes);
	// Constructs the types of every registered package.
	static void ConstructAllTypes();
};
