/*
 * Checks that Slate's margin, brush, font and alignment types can be reached through reflection,
 * by looking up properties and enum values by name and by reading a margin from text. One test
 * also pins down the values of a default font style.
 */
#include <gtest/gtest.h>

#include "CoreMinimal.h"
#include "Fonts/SlateFontInfo.h"
#include "Layout/Margin.h"
#include "Styling/CoreStyle.h"
#include "Styling/SlateBrush.h"
#include "Types/SlateEnums.h"
#include "UObject/Class.h"
#include "UObject/PropertyText.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"

TEST(SlateReflection, MarginIsAReflectedStructThatReadsFromText)
{
	UScriptStruct* Struct = FMargin::StaticStruct();
	ASSERT_NE(Struct, nullptr);
	for (const TCHAR* Name : {TEXT("Left"), TEXT("Top"), TEXT("Right"), TEXT("Bottom")})
	{
		EXPECT_NE(Struct->FindPropertyByName(FName(Name)), nullptr) << Name;
	}

	FMargin Margin;
	UScriptStruct* const BrushStruct = FSlateBrush::StaticStruct();
	const FProperty* const MarginProperty = BrushStruct->FindPropertyByName(TEXT("Margin"));
	ASSERT_NE(MarginProperty, nullptr);
	// The property only describes the type to read. The target is a standalone FMargin, so the
	// pointer goes to the value itself and not to a brush that contains it.
	EXPECT_TRUE(ImportPropertyText(MarginProperty, TEXT("(Left=32,Top=0,Right=0,Bottom=32)"), &Margin));
	EXPECT_EQ(Margin, FMargin(32.0f, 0.0f, 0.0f, 32.0f));
	EXPECT_NE(BrushStruct->FindPropertyByName(TEXT("ResourceObject")), nullptr);
}

TEST(SlateReflection, AlignmentsAreReflectedEnums)
{
	// The lookup goes by name at run time and gives null for an enum that is not registered.
	const UEnum* HAlign = FindObject<UEnum>(ANY_PACKAGE, TEXT("EHorizontalAlignment"));
	const UEnum* VAlign = FindObject<UEnum>(ANY_PACKAGE, TEXT("EVerticalAlignment"));
	ASSERT_NE(HAlign, nullptr);
	ASSERT_NE(VAlign, nullptr);
	// The value found by name must equal the compiled one, or text naming an alignment would
	// select a different one.
	EXPECT_EQ(HAlign->GetValueByNameString(TEXT("HAlign_Right")), (int64)HAlign_Right);
	EXPECT_EQ(VAlign->GetValueByNameString(TEXT("VAlign_Bottom")), (int64)VAlign_Bottom);
}

TEST(SlateReflection, DefaultFontStyleNamesTypefaceAndSize)
{
	const FSlateFontInfo Font = FCoreStyle::GetDefaultFontStyle("Bold", 26);
	EXPECT_EQ(Font.TypefaceFontName, FName("Bold"));
	EXPECT_EQ(Font.Size, 26);
	EXPECT_EQ(Font.OutlineSettings.OutlineSize, 0);
	EXPECT_EQ(Font.FontObject, nullptr);
	EXPECT_NE(FSlateFontInfo::StaticStruct()->FindPropertyByName(TEXT("OutlineSettings")), nullptr);
}
