/*
 * Tests of widget construction, layout, painting and ticking, built from the leaf, frame and stack
 * helpers. Each test builds a small tree with SNew, keeps handles to inner widgets through
 * SAssignNew, runs a prepass or PaintRoot, then checks desired sizes, draw elements or the leaf's
 * counters. Widget sizes are given in local units and element positions are in window pixels, so
 * the DPI scale comes in between them.
 */
#include <gtest/gtest.h>

#include "SlateTestWidgets.h"

TEST(SlateWidgets, SNewPassesNamedAndRequiredArguments)
{
	TSharedPtr<STestBoxLeaf> Exposed;
	const TSharedRef<STestFrame> Frame = SNew(STestFrame)
		.Visibility(EVisibility::SelfHitTestInvisible)
		.RenderOpacity(0.5f)
		[
			SAssignNew(Exposed, STestBoxLeaf, 3)
			.Size(FVector2D(20.0f, 8.0f))
		];

	ASSERT_TRUE(Exposed.IsValid());
	EXPECT_EQ(Frame->GetChildren()->GetChildAt(0), StaticCastSharedRef<SWidget>(Exposed.ToSharedRef()));
	EXPECT_EQ(Frame->GetVisibility(), EVisibility::SelfHitTestInvisible);
	EXPECT_FLOAT_EQ(Frame->GetRenderOpacity(), 0.5f);
	EXPECT_EQ(Exposed->GetType(), FName("STestBoxLeaf"));

	FSlateWindowElementList Elements;
	// The frame adds no layer of its own, so the result is the leaf's: 0 + 3 - 1 = 2.
	EXPECT_EQ(PaintRoot(Frame, Elements), 2);
}

TEST(SlateWidgets, PrepassComputesDesiredSizesChildrenFirst)
{
	TSharedPtr<STestBoxLeaf> Hidden;
	TSharedPtr<STestBoxLeaf> Collapsed;
	const TSharedRef<STestStack> Stack = SNew(STestStack);
	Stack->AddChild(SNew(STestBoxLeaf).Size(FVector2D(30.0f, 10.0f)));
	Stack->AddChild(SAssignNew(Hidden, STestBoxLeaf).Size(FVector2D(50.0f, 5.0f)).Visibility(EVisibility::Hidden));
	Stack->AddChild(SAssignNew(Collapsed, STestBoxLeaf).Size(FVector2D(500.0f, 500.0f)).Visibility(EVisibility::Collapsed));
	const TSharedRef<STestFrame> Frame = SNew(STestFrame).Padding(FMargin(1.0f, 2.0f, 3.0f, 4.0f))[Stack];

	Frame->SlatePrepass(1.0f);

	// Hidden takes space; Collapsed takes none.
	EXPECT_EQ(Stack->GetDesiredSize(), FVector2D(50.0f, 15.0f));
	// Padding is left, top, right, bottom: 50 + 1 + 3 = 54 wide and 15 + 2 + 4 = 21 high.
	EXPECT_EQ(Frame->GetDesiredSize(), FVector2D(54.0f, 21.0f));
	EXPECT_EQ(Collapsed->GetDesiredSize(), FVector2D::ZeroVector);
}

TEST(SlateWidgets, PaintSkipsHiddenAndCollapsedAndPlacesChildren)
{
	TSharedPtr<STestBoxLeaf> First;
	TSharedPtr<STestBoxLeaf> Hidden;
	TSharedPtr<STestBoxLeaf> Last;
	const TSharedRef<STestStack> Stack = SNew(STestStack);
	Stack->AddChild(SAssignNew(First, STestBoxLeaf).Size(FVector2D(30.0f, 10.0f)));
	Stack->AddChild(SAssignNew(Hidden, STestBoxLeaf).Size(FVector2D(30.0f, 5.0f)).Visibility(EVisibility::Hidden));
	// At the default 10 by 10 this child would push Last down by 20 pixels if Collapsed took
	// space.
	Stack->AddChild(SNew(STestBoxLeaf).Visibility(EVisibility::Collapsed));
	Stack->AddChild(SAssignNew(Last, STestBoxLeaf).Size(FVector2D(30.0f, 10.0f)));
	const TSharedRef<STestFrame> Frame = SNew(STestFrame).Padding(FMargin(10.0f, 20.0f, 0.0f, 0.0f)).HAlign(HAlign_Left).VAlign(VAlign_Top)[Stack];

	FSlateWindowElementList Elements;
	PaintRoot(Frame, Elements, FVector2D(1600.0f, 1200.0f), 2.0f);

	ASSERT_EQ(Elements.Num(), 2);
	EXPECT_EQ(Elements[0].GetPosition(), FVector2D(20.0f, 40.0f));
	EXPECT_EQ(Elements[0].GetSize(), FVector2D(60.0f, 20.0f));
	// First's 10 units and Hidden's 5 make 30 pixels at scale 2; the top padding of 20 makes the
	// 40.
	EXPECT_EQ(Elements[1].GetPosition(), FVector2D(20.0f, 40.0f + 30.0f));
	EXPECT_EQ(Hidden->PaintCount, 0);
	EXPECT_EQ(Hidden->TickCount, 0);
	EXPECT_EQ(First->TickCount, 1);
}

TEST(SlateWidgets, RenderOpacityMultipliesDownAndTranslationMovesPaintOnly)
{
	TSharedPtr<STestBoxLeaf> Leaf;
	TSharedPtr<STestFrame> Inner;
	const TSharedRef<STestFrame> Outer = SNew(STestFrame)
		.RenderOpacity(0.5f)
		.HAlign(HAlign_Left)
		.VAlign(VAlign_Top)
		[
			SAssignNew(Inner, STestFrame)
			.RenderOpacity(0.4f)
			.RenderTransform(FSlateRenderTransform(FVector2D(-520.0f, 0.0f)))
			[
				SAssignNew(Leaf, STestBoxLeaf).Color(FLinearColor(1.0f, 0.0f, 0.0f, 0.5f))
			]
		];

	FSlateWindowElementList Elements;
	PaintRoot(Outer, Elements);

	// 0.5 × 0.4 from the two frames. The leaf's own colour alpha comes in only at the element's
	// tint: 0.2 × 0.5 = 0.1.
	EXPECT_FLOAT_EQ(Leaf->LastOpacity, 0.2f);
	ASSERT_EQ(Elements.Num(), 1);
	EXPECT_FLOAT_EQ(Elements[0].GetTint().A, 0.1f);
	// The box is 10 wide, so at -520 it lies wholly left of the window and is still added to the
	// list.
	EXPECT_EQ(Elements[0].GetPosition(), FVector2D(-520.0f, 0.0f));
	// The tick sees the painted geometry, and the frame's delta.
	EXPECT_FLOAT_EQ(Leaf->LastTickDelta, 0.016f);
	// The layout position stays at zero, since RenderTransform moves what is drawn and not the
	// layout.
	EXPECT_EQ(Leaf->LastTickGeometry.GetAbsolutePosition(), FVector2D::ZeroVector);
}

TEST(SlateWidgets, OnlyTickingWidgetsTickAndAttributesAreReadAtPaint)
{
	float Alpha = 0.25f;
	TSharedPtr<STestBoxLeaf> Leaf;
	const TSharedRef<STestFrame> Frame = SNew(STestFrame)
		[
			SAssignNew(Leaf, STestBoxLeaf).Color(TAttribute<FLinearColor>::Create([&Alpha]() { return FLinearColor(1.0f, 1.0f, 1.0f, Alpha); }))
		];
	Leaf->SetCanTick(false);

	FSlateWindowElementList Elements;
	PaintRoot(Frame, Elements);
	Alpha = 0.75f;
	// Without the reset the list would hold both paints, and Elements[0] would be the first one,
	// with alpha 0.25.
	Elements.ResetElementList();
	PaintRoot(Frame, Elements);

	EXPECT_EQ(Leaf->TickCount, 0);
	EXPECT_EQ(Leaf->PaintCount, 2);
	ASSERT_EQ(Elements.Num(), 1);
	EXPECT_FLOAT_EQ(Elements[0].GetTint().A, 0.75f);
}
