/*
 * Prints the reflected types of one script package to standard output, one line for each type.
 * PrintScriptPackage gets the type lists from the reflection layer and walks them, while the
 * helpers turn a class, an enum or a signature into its line of text.
 */
#include "HostPrinters.h"
#include "UObject/Class.h"
#include "UObject/HostReflection.h"
#include "UObject/UnrealType.h"

#include <cstdio>

namespace
{
	// Inherited properties are left out: a class that adds 3 to its parent's 5 counts 3.
	int32 CountOwnProperties(const UStruct* Struct)
	{
		int32 Count = 0;
		for (TFieldIterator<FProperty> It(Struct, EFieldIteratorFlags::ExcludeSuper); It; ++It)
		{
			++Count;
		}
		return Count;
	}

	// Builds a line such as "A : B [Abstract] [Config=Game], 3 properties"; the parent and each
	// bracket appear only where they apply.
	FString DescribeClass(const UClass* Class)
	{
		FString Text = Class->GetName();
		if (const UClass* Super = Class->GetSuperClass())
		{
			Text += FString::Printf(TEXT(" : %s"), *Super->GetName());
		}
		if (Class->HasAnyClassFlags(CLASS_Abstract))
		{
			Text += TEXT(" [Abstract]");
		}
		if (Class->HasAnyClassFlags(CLASS_Config))
		{
			Text += FString::Printf(TEXT(" [Config=%s]"), *Class->ClassConfigName.ToString());
		}
		return Text + FString::Printf(TEXT(", %d properties"), CountOwnProperties(Class));
	}

	FString DescribeEnum(const UEnum* Enum)
	{
		FString Text = Enum->GetName() + TEXT(":");
		for (int32 Index = 0; Index < Enum->NumEnums(); ++Index)
		{
			// The cast makes the argument match %lld whatever type the platform uses for int64.
			Text += FString::Printf(TEXT(" %s=%lld"), *Enum->GetNameStringByIndex(Index), (long long)Enum->GetValueByIndex(Index));
		}
		return Text;
	}

	FString DescribeSignature(const UFunction* Signature)
	{
		FString Text = Signature->GetName() + TEXT("(");
		bool bFirst = true;
		// A function's parameters are reflected as its properties, so walking them yields the
		// parameter list.
		for (TFieldIterator<FProperty> It(Signature); It; ++It)
		{
			Text += FString::Printf(TEXT("%s%s %s"), bFirst ? TEXT("") : TEXT(", "), *It->GetCPPType(), *It->GetName());
			bFirst = false;
		}
		return Text + TEXT(")");
	}
}

bool PrintScriptPackage(const FString& PackageName)
{
	FHostScriptPackageTypes Types;
	// Only an unregistered package is a failure; a registered one with no types prints zero counts
	// and returns true.
	if (!FHostReflection::GetScriptPackageTypes(PackageName, Types))
	{
		std::printf("error: script package %s is not registered\n", *PackageName);
		return false;
	}
	std::printf("== Reflected types of %s: %d classes, %d structs, %d enums, %d delegate signatures\n", *PackageName,
		Types.Classes.Num(), Types.Structs.Num(), Types.Enums.Num(), Types.DelegateSignatures.Num());
	for (const UClass* Class : Types.Classes)
	{
		std::printf("class %s\n", *DescribeClass(Class));
	}
	for (const UScriptStruct* Struct : Types.Structs)
	{
		std::printf("struct %s, %d properties\n", *Struct->GetName(), CountOwnProperties(Struct));
	}
	for (const UEnum* Enum : Types.Enums)
	{
		std::printf("enum %s\n", *DescribeEnum(Enum));
	}
	for (const UFunction* Signature : Types.DelegateSignatures)
	{
		std::printf("delegate %s\n", *DescribeSignature(Signature));
	}
	return true;
}
