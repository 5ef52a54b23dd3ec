/*
 * Checks the library's reflected functions against a table of names, flags and parameters, since
 * renaming one would break the Blueprint nodes that call it.
 */
#include "FunctionDeclarationChecks.h"

#include "PellmoorNeedsLibrary.h"

// Blueprints call the library by function name and parameter names.

TEST(LibraryDeclaration, EveryFunctionIsAStaticCallableWithItsParameters)
{
	constexpr EFunctionFlags Callable = FUNC_BlueprintCallable | FUNC_Static | FUNC_Final | FUNC_Native | FUNC_Public;
	// Pure nodes are callable nodes with one more flag, so the entries for plain callables must
	// forbid that flag explicitly.
	constexpr EFunctionFlags Pure = Callable | FUNC_BlueprintPure;
	// Neither replication nor an authority restriction may appear on a library function.
	constexpr EFunctionFlags NeverSet = FUNC_BlueprintAuthorityOnly | FUNC_Net;
	const UClass* Library = UPellmoorNeedsLibrary::StaticClass();
	ExpectFunctions(Library, {
		{TEXT("FindNeedsComponent"), Pure, NeverSet, {"Actor", "ReturnValue"}},
		{TEXT("ApplyConsumable"), Callable, NeverSet | FUNC_BlueprintPure, {"Consumer", "ItemId", "Effects", "ReturnValue"}},
		{TEXT("GetAmbientTemperature"), Pure, NeverSet, {"WorldContextObject", "ReturnValue"}},
		{TEXT("GetTemperatureAtLocation"), Pure, NeverSet, {"WorldContextObject", "Location", "ReturnValue"}},
		{TEXT("GetTimeOfDay"), Pure, NeverSet, {"WorldContextObject", "ReturnValue"}},
		{TEXT("SetAmbientTemperature"), Callable, NeverSet | FUNC_BlueprintPure, {"WorldContextObject", "Temperature"}},
		{TEXT("SetTimeOfDay"), Callable, NeverSet | FUNC_BlueprintPure, {"WorldContextObject", "Hours"}},
		{TEXT("GetBuiltInIcon"), Pure, NeverSet, {"Shape", "ReturnValue"}},
	});
	EXPECT_EQ(Library->GetSuperClass(), UBlueprintFunctionLibrary::StaticClass());
	// Inherited properties are left out, so the iterator is false at once when the class declares
	// none itself.
	EXPECT_EQ(TFieldIterator<FProperty>(Library, EFieldIteratorFlags::ExcludeSuper) ? 1 : 0, 0) << "the library holds no state";
}
