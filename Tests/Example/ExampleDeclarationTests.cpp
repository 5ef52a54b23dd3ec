/*
 * Pins the reflected declarations of the example classes: names, order, flags, parameters and
 * config names. ExpectProperties compares a class's own properties with a list, and
 * ExpectFunctions takes for each function the flags it must have, the flags it must not have and
 * its parameter names. No world is created, since everything is read from the class objects. A
 * renamed, moved or re-flagged member fails here until its entry is changed too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreMinimal.h"
#include "FunctionDeclarationChecks.h"
#include "Example/PellmoorNeedsExampleCharacter.h"
#include "Example/PellmoorNeedsExampleConsumable.h"
#include "Example/PellmoorNeedsExampleGameMode.h"
#include "Example/PellmoorNeedsTestListener.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

// Blueprint subclasses, levels and clients know the example classes by their members' names, flags and order.

namespace
{
// Shown in the editor but not editable there, and read-only for Blueprints.
constexpr EPropertyFlags Visible = CPF_Edit | CPF_EditConst | CPF_BlueprintVisible | CPF_BlueprintReadOnly;
// Editable in the editor, and both readable and writable for Blueprints.
constexpr EPropertyFlags Tuning = CPF_Edit | CPF_BlueprintVisible;
// Flags outside this mask are ignored. Those inside it must match exactly, so a Tuning property
// that became replicated would fail through CPF_Net although no entry mentions that flag.
constexpr EPropertyFlags CheckedFlags = CPF_Edit | CPF_EditConst | CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_BlueprintAssignable | CPF_Net | CPF_Transient;

struct FPropertyCase
{
	const TCHAR* Name;
	// The complete expected value within CheckedFlags, not a minimum.
	EPropertyFlags Flags;
};

/** The class declares exactly these properties itself, in this order, with these flags. */
void ExpectProperties(UClass* Class, std::initializer_list<FPropertyCase> Cases)
{
	std::vector<std::string> Declared;
	// Inherited properties are left out, and the iterator's order gives the order of declaration.
	for (TFieldIterator<FProperty> It(Class, EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		Declared.push_back(TCHAR_TO_UTF8(*It->GetName()));
	}
	std::vector<std::string> Expected;
	for (const FPropertyCase& Case : Cases)
	{
		Expected.push_back(TCHAR_TO_UTF8(Case.Name));
		// This lookup also finds inherited properties, so only the comparison of the two lists
		// proves that the class declares them itself.
		const FProperty* Property = Class->FindPropertyByName(FName(Case.Name));
		// A failure leaves this helper only, not the test that called it, and skips the comparison
		// of the order.
		ASSERT_NE(Property, nullptr) << TCHAR_TO_UTF8(Case.Name);
		EXPECT_EQ(Property->GetPropertyFlags() & CheckedFlags, Case.Flags) << TCHAR_TO_UTF8(Case.Name);
	}
	EXPECT_EQ(Declared, Expected);
}
} // namespace

TEST(ExampleDeclaration, TheCharactersPropertiesHaveTheirOrderAndFlags)
{
	ExpectProperties(APellmoorNeedsExampleCharacter::StaticClass(),
		{
			{TEXT("Camera"), Visible},
			{TEXT("Needs"), Visible},
			{TEXT("Body"), Visible},
			{TEXT("WalkSpeed"), Tuning},
			{TEXT("SprintSpeed"), Tuning},
			{TEXT("MouseSensitivity"), Tuning},
			{TEXT("GamepadLookRate"), Tuning},
			{TEXT("bInvertLook"), Tuning},
			{TEXT("bAutoRevive"), Tuning},
			{TEXT("ReviveDelay"), Tuning},
			{TEXT("SwitchablePresets"), Tuning},
		});
	EXPECT_EQ(APellmoorNeedsExampleCharacter::StaticClass()->ClassConfigName, FName(TEXT("Game")));
}

TEST(ExampleDeclaration, TheCharactersFunctionsHaveTheirFlagsAndParameters)
{
	// Native functions that Blueprints can call. Those that change something must not be pure,
	// because a pure node has no execution pin and may be evaluated more than once.
	constexpr EFunctionFlags Callable = FUNC_BlueprintCallable | FUNC_Native | FUNC_Public;
	// Reliable requests that run on the server. They are protected and kept from Blueprints, which
	// have the public functions instead.
	constexpr EFunctionFlags ServerRequest = FUNC_Net | FUNC_NetServer | FUNC_NetReliable | FUNC_Protected;
	// "ReturnValue" is the name reflection gives to a function's result, so it is listed among the
	// parameters. The two handlers at the end are reflected because dynamic delegates find their
	// target by function name.
	ExpectFunctions(APellmoorNeedsExampleCharacter::StaticClass(),
		{
			{TEXT("StartSprint"), Callable, FUNC_BlueprintPure, {}},
			{TEXT("StopSprint"), Callable, FUNC_BlueprintPure, {}},
			{TEXT("ToggleSprint"), Callable, FUNC_BlueprintPure, {}},
			{TEXT("IsSprintActive"), Callable | FUNC_BlueprintPure | FUNC_Const, FUNC_None, {"ReturnValue"}},
			{TEXT("SwitchPreset"), Callable, FUNC_BlueprintPure, {"Index"}},
			{TEXT("ServerInteract"), ServerRequest, FUNC_NetValidate | FUNC_BlueprintCallable, {"Target"}},
			{TEXT("ServerSetSprint"), ServerRequest, FUNC_NetValidate | FUNC_BlueprintCallable, {"bSprint"}},
			{TEXT("ServerSwitchPreset"), ServerRequest, FUNC_NetValidate | FUNC_BlueprintCallable, {"Index"}},
			{TEXT("HandleNeedsDeath"), FUNC_Native | FUNC_Protected, FUNC_BlueprintCallable, {"Killer"}},
			{TEXT("HandleNeedsRevived"), FUNC_Native | FUNC_Protected, FUNC_BlueprintCallable, {}},
		});
}

TEST(ExampleDeclaration, TheGameModeAndTheListenerAreTransient)
{
	const UClass* GameMode = APellmoorNeedsExampleGameMode::StaticClass();
	// Transient objects are not saved, and a class that is not placeable cannot be dragged into a
	// level.
	EXPECT_TRUE(GameMode->HasAnyClassFlags(CLASS_Transient));
	EXPECT_TRUE(GameMode->HasAnyClassFlags(CLASS_NotPlaceable));
	EXPECT_EQ(GameMode->ClassConfigName, FName(TEXT("Game")));
	EXPECT_TRUE(UPellmoorNeedsTestListener::StaticClass()->HasAnyClassFlags(CLASS_Transient));

	std::vector<std::string> Properties;
	for (TFieldIterator<FProperty> It(UPellmoorNeedsTestListener::StaticClass(), EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		Properties.push_back(TCHAR_TO_UTF8(*It->GetName()));
	}
	// The listener declares no reflected state of its own, only handlers.
	EXPECT_TRUE(Properties.empty());
}

TEST(ExampleDeclaration, TheListenersHandlersTakeTheEventsParameters)
{
	constexpr EFunctionFlags Handler = FUNC_Native | FUNC_Public;
	constexpr EFunctionFlags NotForBlueprints = FUNC_BlueprintCallable | FUNC_BlueprintPure;
	// The names matter beyond the types: NewValue and OldValue are both floats, so swapping them
	// would still bind without an error.
	ExpectFunctions(UPellmoorNeedsTestListener::StaticClass(),
		{
			{TEXT("HandleChanged"), Handler, NotForBlueprints, {"NeedName", "NewValue", "OldValue"}},
			{TEXT("HandleEmpty"), Handler, NotForBlueprints, {"NeedName"}},
			{TEXT("HandleRestored"), Handler, NotForBlueprints, {"NeedName"}},
			{TEXT("HandleLow"), Handler, NotForBlueprints, {"NeedName"}},
			{TEXT("HandleEffectAdded"), Handler, NotForBlueprints, {"EffectId", "Stacks"}},
			{TEXT("HandleEffectRemoved"), Handler, NotForBlueprints, {"EffectId"}},
			{TEXT("HandleDeath"), Handler, NotForBlueprints, {"Killer"}},
			{TEXT("HandleRevived"), Handler, NotForBlueprints, {}},
			{TEXT("HandleDamaged"), Handler, NotForBlueprints, {"Damage", "DamageCauser"}},
			{TEXT("HandleExhausted"), Handler, NotForBlueprints, {"bExhausted"}},
			{TEXT("HandleItemConsumed"), Handler, NotForBlueprints, {"ItemId"}},
		});
}

TEST(ExampleDeclaration, TheConsumablesMembersHaveTheirOrderAndFlags)
{
	UClass* Class = APellmoorNeedsExampleConsumable::StaticClass();
	// In bAvailable's entry CPF_Net stands alone, so the property is replicated but hidden from
	// the editor and Blueprints, which ask IsAvailable.
	ExpectProperties(Class,
		{
			{TEXT("Trigger"), Visible},
			{TEXT("Mesh"), Visible},
			{TEXT("ItemId"), Tuning},
			{TEXT("Effects"), Tuning},
			{TEXT("RespawnSeconds"), Tuning},
			{TEXT("bConsumeOnOverlap"), Tuning},
			{TEXT("bAnimate"), Tuning},
			{TEXT("OnConsumed"), CPF_BlueprintAssignable},
			{TEXT("bAvailable"), CPF_Net},
		});
	// The engine calls the notification by this name when a new value arrives, so the function
	// must stay reflected under the same name.
	EXPECT_EQ(Class->FindPropertyByName(TEXT("bAvailable"))->RepNotifyFunc, FName(TEXT("OnRep_Available")));
	EXPECT_EQ(Class->ClassConfigName, FName(TEXT("Engine")));

	// TryConsume changes the item and must be neither pure nor const, while IsAvailable must be
	// both.
	ExpectFunctions(Class,
		{
			{TEXT("TryConsume"), FUNC_BlueprintCallable | FUNC_Native | FUNC_Public, FUNC_BlueprintPure | FUNC_Const, {"Consumer", "ReturnValue"}},
			{TEXT("IsAvailable"), FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Const | FUNC_Native | FUNC_Public, FUNC_None, {"ReturnValue"}},
			{TEXT("OnRep_Available"), FUNC_Native | FUNC_Protected, FUNC_BlueprintCallable, {}},
		});
}
