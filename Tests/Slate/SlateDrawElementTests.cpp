/*
 * Checks what FSlateDrawElement records in an element list, without painting anything. MakeBox and
 * MakeText take a brush, a text and a font, and the tests change those inputs after the call to
 * show that the elements hold their own copies. Calls with nothing to draw must add no element.
 * The last test fills one list twice and compares addresses, to show that resetting the list keeps
 * its memory for the next frame.
 */
#include <gtest/gtest.h>

#include "CoreMinimal.h"
#include "Layout/Geometry.h"
#include "Rendering/DrawElements.h"
#include "Styling/CoreStyle.h"
#include "Styling/SlateBrush.h"

namespace
{
	// The root geometry has a default layout transform, so X, Y, W and H come out unchanged as the
	// element's absolute position and size.
	FPaintGeometry PaintAt(float X, float Y, float W, float H)
	{
		return FGeometry::MakeRoot(FVector2D(1000.0f, 1000.0f), FSlateLayoutTransform()).ToPaintGeometry(FVector2D(X, Y), FVector2D(W, H));
	}
}

TEST(SlateDrawElements, MakeBoxCopiesTheBrushWhenCalled)
{
	FSlateWindowElementList Elements;
	FSlateBrush Scratch;
	// No object lives at this address. It is a recognisable non-null pointer that may be compared
	// but must not be dereferenced.
	UObject* const FakeResource = reinterpret_cast<UObject*>(static_cast<uintptr_t>(0x1000));
	Scratch.SetResourceObject(FakeResource);
	Scratch.SetUVRegion(FBox2D(FVector2D(0.0f, 0.0f), FVector2D(0.5f, 0.5f)));
	Scratch.ImageSize = FVector2D(5.0f, 5.0f);
	FSlateDrawElement::MakeBox(Elements, 3, PaintAt(1.0f, 2.0f, 5.0f, 5.0f), &Scratch, ESlateDrawEffect::None, FLinearColor(1.0f, 0.5f, 0.25f, 0.5f));

	// The same brush is reused with other values. An element that kept a pointer to Scratch would
	// now report a null resource and the Box draw type for the first call too.
	Scratch.SetResourceObject(nullptr);
	Scratch.SetUVRegion(FBox2D(FVector2D(0.5f, 0.5f), FVector2D(0.5f, 0.5f)));
	Scratch.ImageSize = FVector2D(90.0f, 0.0f);
	Scratch.DrawAs = ESlateBrushDrawType::Box;
	FSlateDrawElement::MakeBox(Elements, 4, PaintAt(6.0f, 2.0f, 90.0f, 0.0f), &Scratch);

	ASSERT_EQ(Elements.Num(), 2);
	const FSlateDrawElement& First = Elements[0];
	EXPECT_EQ(First.GetElementType(), FSlateDrawElement::ET_Box);
	EXPECT_EQ(First.GetLayer(), 3);
	EXPECT_EQ(First.GetPosition(), FVector2D(1.0f, 2.0f));
	EXPECT_EQ(First.GetSize(), FVector2D(5.0f, 5.0f));
	EXPECT_EQ(First.GetBrush().GetResourceObject(), FakeResource);
	EXPECT_EQ(First.GetBrush().GetUVRegion(), FBox2D(FVector2D(0.0f, 0.0f), FVector2D(0.5f, 0.5f)));
	EXPECT_TRUE(First.GetBrush().GetUVRegion().bIsValid);
	EXPECT_EQ(First.GetBrush().ImageSize, FVector2D(5.0f, 5.0f));
	// Scratch.DrawAs was not set before the first call, so Image is the default of a new brush.
	EXPECT_EQ(First.GetBrush().DrawAs, ESlateBrushDrawType::Image);
	EXPECT_EQ(First.GetTint(), FLinearColor(1.0f, 0.5f, 0.25f, 0.5f));
	EXPECT_EQ(Elements[1].GetBrush().DrawAs, ESlateBrushDrawType::Box);
	EXPECT_EQ(Elements[1].GetBrush().GetResourceObject(), nullptr);
}

TEST(SlateDrawElements, NothingIsAddedForNoBrushNoDrawTypeOrEmptyText)
{
	FSlateWindowElementList Elements;
	FSlateBrush Hidden;
	Hidden.DrawAs = ESlateBrushDrawType::NoDrawType;
	FSlateDrawElement::MakeBox(Elements, 0, PaintAt(0.0f, 0.0f, 5.0f, 5.0f), nullptr);
	FSlateDrawElement::MakeBox(Elements, 0, PaintAt(0.0f, 0.0f, 5.0f, 5.0f), &Hidden);
	FSlateDrawElement::MakeText(Elements, 0, PaintAt(0.0f, 0.0f, 5.0f, 5.0f), FString(), FCoreStyle::GetDefaultFontStyle("Bold", 10));
	// Start 2 lies past end 1, so the range is empty although the string is not.
	FSlateDrawElement::MakeText(Elements, 0, PaintAt(0.0f, 0.0f, 5.0f, 5.0f), FString(TEXT("abc")), 2, 1, FCoreStyle::GetDefaultFontStyle("Bold", 10));
	EXPECT_EQ(Elements.Num(), 0);
}

TEST(SlateDrawElements, MakeTextCopiesTextAndFont)
{
	FSlateWindowElementList Elements;
	FString Text(TEXT("Hunger 20°"));
	FSlateFontInfo Font = FCoreStyle::GetDefaultFontStyle("Bold", 12);
	FSlateDrawElement::MakeText(Elements, 7, PaintAt(10.0f, 20.0f, 0.0f, 0.0f), Text, Font, ESlateDrawEffect::None, FLinearColor::Black);
	// Draws only a part of the text: start 0 and exclusive end 6 select "Hunger" from "Hunger
	// 20°".
	FSlateDrawElement::MakeText(Elements, 8, PaintAt(10.0f, 20.0f, 0.0f, 0.0f), Text, 0, 6, Font);
	// Changed only after both calls, so the checks below fail if an element refers to the caller's
	// string or font.
	Text = TEXT("changed");
	Font.Size = 30;

	ASSERT_EQ(Elements.Num(), 2);
	EXPECT_EQ(Elements[0].GetElementType(), FSlateDrawElement::ET_Text);
	EXPECT_STREQ(*Elements[0].GetText(), "Hunger 20°");
	EXPECT_EQ(Elements[0].GetFontInfo().Size, 12);
	EXPECT_EQ(Elements[0].GetFontInfo().TypefaceFontName, FName("Bold"));
	EXPECT_EQ(Elements[0].GetTint(), FLinearColor::Black);
	EXPECT_STREQ(*Elements[1].GetText(), "Hunger");
}

TEST(SlateDrawElements, ResetKeepsElementAndTextStorage)
{
	FSlateWindowElementList Elements;
	FSlateBrush Brush;
	const FSlateFontInfo Font = FCoreStyle::GetDefaultFontStyle("Regular", 11);
	// Follows the order of a real frame: reset first, then add. Each pass adds a text and then a
	// box, so texts have even indexes, boxes odd ones, and 50 passes give 100 elements.
	auto DrawFrame = [&](const TCHAR* Label)
	{
		Elements.ResetElementList();
		for (int32 Index = 0; Index < 50; ++Index)
		{
			FSlateDrawElement::MakeText(Elements, Index, PaintAt(0.0f, (float)Index, 0.0f, 0.0f), FString(Label), Font);
			FSlateDrawElement::MakeBox(Elements, Index, PaintAt(0.0f, (float)Index, 4.0f, 4.0f), &Brush);
		}
	};
	DrawFrame(TEXT("a label of some length"));
	// Taken after the first frame has grown the storage; the second frame needs the same number of
	// elements and so no more room.
	const FSlateDrawElement* const FirstStorage = Elements.begin();
	const TCHAR* const FirstText = *Elements[0].GetText();

	// The new label must not be longer than the first one, or its text buffer could have to grow
	// and move, and the address comparison would fail.
	DrawFrame(TEXT("a shorter label"));

	ASSERT_EQ(Elements.Num(), 100);
	EXPECT_EQ(Elements.begin(), FirstStorage);
	EXPECT_EQ(*Elements[0].GetText(), FirstText);
	EXPECT_STREQ(*Elements[0].GetText(), "a shorter label");
	EXPECT_EQ(Elements[1].GetElementType(), FSlateDrawElement::ET_Box);
}
