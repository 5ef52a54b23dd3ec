/*
 * Checks the demo's two classes through the engine's reflection data: script paths, class flags,
 * declared properties and the harvest handler. ExpectProperties does the comparison for both
 * classes, and the last test goes further by calling the handler by name in a running game and
 * reading the counter through the player's card. Renaming, reordering or adding a reflected member
 * means updating the lists here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreMinimal.h"
#include "DemoTestSupport.h"
#include "Engine/GameInstance.h"
#include "FunctionDeclarationChecks.h"
#include "PellmoorDemoTourSubsystem.h"
#include "PellmoorDemoTutorialWidget.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

// Assets and configuration know the demo's classes by their script paths; the garbage collector, the engine's
// instancing and Blueprints know their members by their flags.

namespace
{
	// Flags outside this mask are ignored. Those inside must match exactly, so expecting
	// CPF_Transient alone also demands that a property is not editable, not visible to Blueprints
	// and not instanced.
	constexpr EPropertyFlags CheckedFlags = CPF_Edit | CPF_BlueprintVisible | CPF_Transient | CPF_InstancedReference;

	/** The class declares exactly these properties itself, in this order, with these of the checked flags. */
	void ExpectProperties(const UClass* Class, std::initializer_list<const TCHAR*> Names, EPropertyFlags Flags)
	{
		std::vector<std::string> Declared;
		// Only members marked UPROPERTY turn up here; plain ones such as TrackedWorld or Steps
		// have no reflection data and do not belong in the lists.
		for (TFieldIterator<FProperty> It(Class, EFieldIteratorFlags::ExcludeSuper); It; ++It)
		{
			Declared.push_back(TCHAR_TO_UTF8(*It->GetName()));
			EXPECT_EQ(It->GetPropertyFlags() & CheckedFlags, Flags) << TCHAR_TO_UTF8(*It->GetName());
		}
		std::vector<std::string> Expected;
		for (const TCHAR* const Name : Names)
		{
			Expected.push_back(TCHAR_TO_UTF8(Name));
		}
		EXPECT_EQ(Declared, Expected);
	}
}

TEST(DemoDeclaration, TheClassesLiveInTheDemosScriptPackage)
{
	EXPECT_EQ(UPellmoorDemoTourSubsystem::StaticClass()->GetPathName(), FString(TEXT("/Script/PellmoorDemo.PellmoorDemoTourSubsystem")));
	EXPECT_EQ(UPellmoorDemoTutorialWidget::StaticClass()->GetPathName(), FString(TEXT("/Script/PellmoorDemo.PellmoorDemoTutorialWidget")));
}

TEST(DemoDeclaration, TheSubsystemHoldsItsTwoObjectsForCollectionAndTakesHarvestsNatively)
{
	const UClass* const Class = UPellmoorDemoTourSubsystem::StaticClass();
	EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_Abstract));
	ExpectProperties(Class, {TEXT("FarmTour"), TEXT("EatTour")}, CPF_Transient);
	ExpectFunctions(Class, {{TEXT("HandleItemsHarvested"), FUNC_Native | FUNC_Private, FUNC_BlueprintCallable, {"ItemId", "Count"}}});
}

TEST(DemoDeclaration, TheWidgetsLayoutReferencesAreTransientInstancesHiddenFromEditorsAndBlueprints)
{
	const UClass* const Class = UPellmoorDemoTutorialWidget::StaticClass();
	EXPECT_TRUE(Class->HasAllClassFlags(CLASS_EditInlineNew | CLASS_DefaultToInstanced));
	EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_Abstract));
	ExpectProperties(Class, {TEXT("Card"), TEXT("StepText"), TEXT("TitleText"), TEXT("BodyText"), TEXT("ControlLines")}, CPF_Transient | CPF_InstancedReference);
}

TEST(DemoDeclaration, HarvestsCalledByNameCountUpForTheCards)
{
	FDemoGame Game;
	// One frame has to run first, since the tour subsystem decides about the world and creates the
	// card in its tick.
	Game.Step();
	UPellmoorDemoTourSubsystem* const Tour = Game.GetGameInstance()->GetSubsystem<UPellmoorDemoTourSubsystem>();
	UFunction* const Harvested = Tour->FindFunction(FName(TEXT("HandleItemsHarvested")));
	ASSERT_NE(Harvested, nullptr);
	// ProcessEvent reads the arguments from raw memory, so the members must have the types and
	// order of the handler's parameters.
	struct
	{
		FName ItemId;
		int32 Count;
	} Params{FName(TEXT("Wheat")), 3};
	Tour->ProcessEvent(Harvested, &Params);
	// The counter already holds 3, so adding MAX_int32 would overflow a plain int32 sum.
	Params.Count = MAX_int32;
	Tour->ProcessEvent(Harvested, &Params);
	const TMap<FName, int32>* const Counts = FCardAccess::ItemCounts(*Game.CardOf(0));
	ASSERT_NE(Counts, nullptr);
	ASSERT_TRUE(Counts->Contains(FName(TEXT("Wheat"))));
	// A counter stops at the largest count rather than wrapping round.
	EXPECT_EQ((*Counts)[FName(TEXT("Wheat"))], MAX_int32);
}
