/*
 * Checks that properties set on UMG widgets arrive at the Slate widgets built from them, and that
 * a Slate canvas places and layers its children. A table pairs a setter on the UMG side with a
 * predicate on the Slate side, so one loop can run its rows through both orders of setting and
 * building. The canvas test paints into an element list and reads positions, sizes and layers back
 * from it.
 */
#include <gtest/gtest.h>

#include "Components/TextBlock.h"
#include "SlateTestWidgets.h"
#include "Widgets/SCanvas.h"

namespace
{
	// Applies one common property to a widget.
	struct FPropertyCase
	{
		const char* Name;
		TFunction<void(UWidget&)> Set;
		// Must be false for a freshly built widget, because the test checks the default before it
		// calls Set. A new row therefore needs a value that differs from the default.
		TFunction<bool(const SWidget&)> Reached;
	};

	TArray<FPropertyCase> PropertyCases()
	{
		// 0.25, 3 and -4 are exact in binary floating point, so the predicates can compare with ==
		// instead of a tolerance.
		return {
			{"visibility", [](UWidget& W) { W.SetVisibility(ESlateVisibility::SelfHitTestInvisible); }, [](const SWidget& S) { return S.GetVisibility() == EVisibility::SelfHitTestInvisible; }},
			{"render opacity", [](UWidget& W) { W.SetRenderOpacity(0.25f); }, [](const SWidget& S) { return S.GetRenderOpacity() == 0.25f; }},
			{"render translation", [](UWidget& W) { W.SetRenderTranslation(FVector2D(3.0f, -4.0f)); }, [](const SWidget& S) { return S.GetRenderTransform().IsSet() && S.GetRenderTransform().GetValue().GetTranslation() == FVector2D(3.0f, -4.0f); }},
			{"tooltip", [](UWidget& W) { W.SetToolTipText(FText::FromString(TEXT("Hunger\n42 / 100"))); }, [](const SWidget& S) { return S.GetToolTipText().ToString() == TEXT("Hunger\n42 / 100"); }},
			{"enabled", [](UWidget& W) { W.SetIsEnabled(false); }, [](const SWidget& S) { return !S.IsEnabled(); }},
		};
	}
}

TEST(UMGWidget, CommonPropertiesReachTheSlateWidgetWhetherSetBeforeOrAfterItIsBuilt)
{
	for (const FPropertyCase& Case : PropertyCases())
	{
		UTextBlock* const Before = NewObject<UTextBlock>();
		Case.Set(*Before);
		EXPECT_TRUE(Case.Reached(*Before->TakeWidget())) << Case.Name << " set before";

		UTextBlock* const After = NewObject<UTextBlock>();
		// The reference is kept across the later Set, so the change has to reach this very widget;
		// building a new one would not satisfy the test.
		const TSharedRef<SWidget> Slate = After->TakeWidget();
		EXPECT_FALSE(Case.Reached(*Slate)) << Case.Name << " default";
		Case.Set(*After);
		EXPECT_TRUE(Case.Reached(*Slate)) << Case.Name << " set after";
	}
}

TEST(UMGWidget, VisibilityMapsOntoSlatesAndTellsWhatIsPainted)
{
	struct FCase
	{
		ESlateVisibility Visibility;
		EVisibility Slate;
		bool bPainted;
	};
	const FCase Cases[] = {
		{ESlateVisibility::Visible, EVisibility::Visible, true},
		{ESlateVisibility::Collapsed, EVisibility::Collapsed, false},
		{ESlateVisibility::Hidden, EVisibility::Hidden, false},
		{ESlateVisibility::HitTestInvisible, EVisibility::HitTestInvisible, true},
		{ESlateVisibility::SelfHitTestInvisible, EVisibility::SelfHitTestInvisible, true},
	};
	// One widget goes through all the rows, so each value also has to replace the one before it.
	UTextBlock* const Text = NewObject<UTextBlock>();
	for (const FCase& Case : Cases)
	{
		Text->SetVisibility(Case.Visibility);
		EXPECT_EQ(UWidget::ConvertSerializedVisibilityToRuntime(Case.Visibility), Case.Slate) << (int)Case.Visibility;
		EXPECT_EQ(Text->IsVisible(), Case.bPainted) << (int)Case.Visibility;
		EXPECT_EQ(Text->GetVisibility(), Case.Visibility);
	}
}

TEST(SlateCanvas, PlacesChildrenByTheirAlignedPointAndLayersLaterOnesAbove)
{
	TSharedRef<STestBoxLeaf> First = SNew(STestBoxLeaf, 3);
	TSharedRef<STestBoxLeaf> Second = SNew(STestBoxLeaf);
	TSharedRef<STestBoxLeaf> Third = SNew(STestBoxLeaf);
	TSharedRef<SCanvas> Canvas = SNew(SCanvas)
		+ SCanvas::Slot().Position(FVector2D(10.0f, 20.0f)).Size(FVector2D(30.0f, 40.0f))[First]
		+ SCanvas::Slot().Position(FVector2D(100.0f, 100.0f)).Size(FVector2D(30.0f, 40.0f)).HAlign(HAlign_Center).VAlign(VAlign_Bottom)[Second];
	Canvas->AddSlot().Position(FVector2D(200.0f, 50.0f)).Size(FVector2D(10.0f, 10.0f)).HAlign(HAlign_Right).VAlign(VAlign_Center)[Third];

	FSlateWindowElementList Elements;
	// The return value is the highest layer used: three for First, then one each for Second and
	// Third.
	EXPECT_EQ(PaintRoot(Canvas, Elements), 5);
	Canvas->SlatePrepass(1.0f);
	EXPECT_EQ(Canvas->GetDesiredSize(), FVector2D::ZeroVector);
	ASSERT_EQ(Elements.Num(), 3);
	EXPECT_EQ(Elements[0].GetPosition(), FVector2D(10.0f, 20.0f));
	EXPECT_EQ(Elements[0].GetSize(), FVector2D(30.0f, 40.0f));
	// Position names the aligned point, not the top left corner: centred gives 100 - 30 / 2 = 85,
	// bottom gives 100 - 40 = 60.
	EXPECT_EQ(Elements[1].GetPosition(), FVector2D(85.0f, 60.0f));
	// Right aligned gives 200 - 10 = 190, and centred gives 50 - 10 / 2 = 45.
	EXPECT_EQ(Elements[2].GetPosition(), FVector2D(190.0f, 45.0f));
	// The first child used layers 1 to 3, so the second starts above them.
	EXPECT_EQ(Elements[0].GetLayer(), 1);
	EXPECT_EQ(Elements[1].GetLayer(), 4);
	EXPECT_EQ(Elements[2].GetLayer(), 5);

	Canvas->ClearChildren();
	// The list still holds the first paint's elements; without the reset the count below would say
	// nothing about the emptied canvas.
	Elements.ResetElementList();
	EXPECT_EQ(PaintRoot(Canvas, Elements), 0);
	EXPECT_EQ(Elements.Num(), 0);
}
