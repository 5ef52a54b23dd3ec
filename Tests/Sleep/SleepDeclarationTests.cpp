/*
 * Guards the reflected interface of the needs and bed components by comparing each listed
 * function's flags and parameter names with a table. A C++ change that drops a specifier or
 * renames a parameter fails here, although it would still compile.
 */
#include "FunctionDeclarationChecks.h"
#include "SleepTestSupport.h"

#include "PellmoorNeedsBedComponent.h"

// Blueprints and interacting actors know these functions by name, flags and parameters.

namespace
{
	constexpr EFunctionFlags Callable = FUNC_BlueprintCallable | FUNC_Final | FUNC_Native | FUNC_Public;
}

TEST(SleepDeclaration, TheComponentsSleepFunctionsHaveTheirFlagsAndParameters)
{
	// Each row gives the flags the function must have, then the flags it must lack, then its
	// parameters in order, the return value last.
	ExpectFunctions(UPellmoorNeedsComponent::StaticClass(), {
		{TEXT("Sleep"), Callable, FUNC_BlueprintPure | FUNC_Const | FUNC_Net, {"Hours", "FailReason", "ReturnValue"}},
		{TEXT("CanSleep"), Callable | FUNC_BlueprintPure | FUNC_Const, FUNC_Net, {"Reason", "ReturnValue"}},
		{TEXT("ClientSlept"), FUNC_Net | FUNC_NetClient | FUNC_NetReliable | FUNC_Private,
			FUNC_BlueprintCallable | FUNC_NetValidate | FUNC_Public, {"Hours"}},
	});
}

TEST(SleepDeclaration, TheBedsFunctionsAndPropertiesHaveTheirFlags)
{
	ExpectFunctions(UPellmoorNeedsBedComponent::StaticClass(), {
		{TEXT("UseBed"), Callable, FUNC_BlueprintPure, {"Sleeper", "FailReason", "ReturnValue"}},
		{TEXT("PellmoorInteract"), Callable, FUNC_BlueprintPure | FUNC_HasOutParms, {"Interactor"}},
		{TEXT("PellmoorGetInteraction"), Callable, FUNC_BlueprintPure, {"Interactor", "Prompt", "ReturnValue"}},
	});
	std::vector<std::string> Properties;
	// ExcludeSuper leaves out what the parent class declares, so the final comparison covers just
	// the bed's own properties and also fails when one is added.
	for (TFieldIterator<FProperty> It(UPellmoorNeedsBedComponent::StaticClass(), EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		Properties.push_back(TCHAR_TO_UTF8(*It->GetName()));
		EXPECT_TRUE(It->HasAllPropertyFlags(CPF_Edit | CPF_BlueprintVisible)) << Properties.back();
		EXPECT_FALSE(It->HasAnyPropertyFlags(CPF_BlueprintReadOnly)) << Properties.back();
	}
	EXPECT_EQ(Properties, (std::vector<std::string>{"SleepHours", "Action"}));
}
