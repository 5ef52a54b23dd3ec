#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

/** A reflected function as Blueprints and callers know it: the flags it must have, those it must not, its parameters. */
struct FFunctionDeclaration
{
	const TCHAR* Name;
	EFunctionFlags Flags;
	EFunctionFlags AbsentFlags;
	std::vector<std::string> Parameters;
};

/** Parameter names in declaration order, the return value last. */
inline std::vector<std::string> ParameterNames(const UFunction* Function)
{
	std::vector<std::string> Names;
	for (TFieldIterator<FProperty> It(Function); It; ++It)
	{
		Names.push_back(TCHAR_TO_UTF8(*It->GetName()));
	}
	return Names;
}

inline void ExpectFunctions(const UClass* Class, const std::vector<FFunctionDeclaration>& Declarations)
{
	for (const FFunctionDeclaration& Declaration : Declarations)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Declaration.Name));
		const UFunction* Function = Class->FindFunctionByName(FName(Declaration.Name));
		ASSERT_NE(Function, nullptr);
		EXPECT_TRUE(Function->HasAllFunctionFlags(Declaration.Flags));
		EXPECT_FALSE(Function->HasAnyFunctionFlags(Declaration.AbsentFlags));
		EXPECT_EQ(ParameterNames(Function), Declaration.Parameters);
	}
}
