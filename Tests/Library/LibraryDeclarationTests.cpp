#include <gtest/gtest.h>

#include "CoreMinimal.h"
#include "PellmoorNeedsLibrary.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

#include <string>
#include <vector>

// Blueprints call the library by function name and parameter names.

TEST(LibraryDeclaration, EveryFunctionIsAStaticCallableWithItsParameters)
{
	struct FFunctionCase
	{
		const TCHAR* Name;
		bool bPure;
		std::vector<std::string> Parameters;
	};
	const FFunctionCase Cases[] = {
		{TEXT("FindNeedsComponent"), true, {"Actor", "ReturnValue"}},
		{TEXT("ApplyConsumable"), false, {"Consumer", "ItemId", "Effects", "ReturnValue"}},
		{TEXT("GetAmbientTemperature"), true, {"WorldContextObject", "ReturnValue"}},
		{TEXT("GetTemperatureAtLocation"), true, {"WorldContextObject", "Location", "ReturnValue"}},
		{TEXT("GetTimeOfDay"), true, {"WorldContextObject", "ReturnValue"}},
		{TEXT("SetAmbientTemperature"), false, {"WorldContextObject", "Temperature"}},
		{TEXT("SetTimeOfDay"), false, {"WorldContextObject", "Hours"}},
		{TEXT("GetBuiltInIcon"), true, {"Shape", "ReturnValue"}},
	};
	const UClass* Library = UPellmoorNeedsLibrary::StaticClass();
	for (const FFunctionCase& Case : Cases)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Case.Name));
		const UFunction* Function = Library->FindFunctionByName(FName(Case.Name));
		ASSERT_NE(Function, nullptr);
		EXPECT_TRUE(Function->HasAllFunctionFlags(FUNC_BlueprintCallable | FUNC_Static | FUNC_Final | FUNC_Native | FUNC_Public));
		EXPECT_EQ(Function->HasAnyFunctionFlags(FUNC_BlueprintPure), Case.bPure);
		EXPECT_FALSE(Function->HasAnyFunctionFlags(FUNC_BlueprintAuthorityOnly | FUNC_Net));
		std::vector<std::string> Parameters;
		for (TFieldIterator<FProperty> It(Function); It; ++It)
		{
			Parameters.push_back(TCHAR_TO_UTF8(*It->GetName()));
		}
		EXPECT_EQ(Parameters, Case.Parameters);
	}
	EXPECT_EQ(Library->GetSuperClass(), UBlueprintFunctionLibrary::StaticClass());
	EXPECT_EQ(TFieldIterator<FProperty>(Library, EFieldIteratorFlags::ExcludeSuper) ? 1 : 0, 0) << "the library holds no state";
}
