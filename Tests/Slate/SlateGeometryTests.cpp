/*
 * Checks the arithmetic of Slate layout: how nested geometries combine offsets and scales, how a
 * render transform shifts painting but not layout, and how AlignChild divides space between
 * padding and child. The scales and offsets are chosen so that the expected results can be worked
 * out by hand.
 */
#include <gtest/gtest.h>

#include "CoreMinimal.h"
#include "Layout/Geometry.h"
#include "Layout/LayoutUtils.h"
#include "Layout/Margin.h"

TEST(SlateGeometry, ChildGeometryAccumulatesOffsetsAndScale)
{
	const FGeometry Root = FGeometry::MakeRoot(FVector2D(960.0f, 540.0f), FSlateLayoutTransform(2.0f));
	const FGeometry Child = Root.MakeChild(FVector2D(10.0f, 20.0f), FVector2D(100.0f, 50.0f));
	// Scales multiply, 2 * 0.5 = 1. The offset uses the parent's scale and not the grandchild's
	// own: 20 + 5 * 2 = 30 and 40 + 5 * 2 = 50.
	const FGeometry Grandchild = Child.MakeChild(FVector2D(5.0f, 5.0f), FVector2D(8.0f, 8.0f), 0.5f);

	EXPECT_EQ(Child.GetLocalSize(), FVector2D(100.0f, 50.0f));
	EXPECT_EQ(Child.GetAbsolutePosition(), FVector2D(20.0f, 40.0f));
	EXPECT_EQ(Child.GetAbsoluteSize(), FVector2D(200.0f, 100.0f));
	EXPECT_FLOAT_EQ(Grandchild.Scale, 1.0f);
	EXPECT_EQ(Grandchild.GetAbsolutePosition(), FVector2D(30.0f, 50.0f));
	EXPECT_EQ(Grandchild.LocalToAbsolute(FVector2D(4.0f, 0.0f)), FVector2D(34.0f, 50.0f));
	EXPECT_EQ(Grandchild.AbsoluteToLocal(FVector2D(34.0f, 50.0f)), FVector2D(4.0f, 0.0f));
}

TEST(SlateGeometry, PaintGeometryPlacesLocalBoxesThroughTheRenderTransform)
{
	const FGeometry Root = FGeometry::MakeRoot(FVector2D(960.0f, 540.0f), FSlateLayoutTransform(2.0f));
	const FGeometry Moved = Root.MakeChild(FVector2D(10.0f, 10.0f), FVector2D(40.0f, 40.0f)).MakeChild(FSlateRenderTransform(FVector2D(-5.0f, 3.0f)));

	// A box may lie outside its widget; nothing clips it.
	const FPaintGeometry Paint = Moved.ToPaintGeometry(FVector2D(-2.0f, 1.0f), FVector2D(50.0f, 4.0f));

	// Offsets are summed in local units before scaling, giving (3 * 2, 14 * 2) = (6, 28).
	EXPECT_EQ(Paint.DrawPosition, FVector2D((10.0f - 5.0f - 2.0f) * 2.0f, (10.0f + 3.0f + 1.0f) * 2.0f));
	EXPECT_EQ(Paint.DrawSize, FVector2D(100.0f, 8.0f));
	EXPECT_FLOAT_EQ(Paint.DrawScale, 2.0f);
	EXPECT_EQ(Paint.GetLocalSize(), FVector2D(50.0f, 4.0f));
	// The render transform moves painting only, never layout.
	EXPECT_EQ(Moved.GetAbsolutePosition(), FVector2D(20.0f, 20.0f));
}

TEST(SlateGeometry, AlignChildPlacesByAlignmentInsidePadding)
{
	struct FCase
	{
		int32 Alignment;
		float ExpectedOffset;
		float ExpectedSize;
	};
	const FMargin Padding(4.0f, 0.0f, 6.0f, 0.0f);
	// Padding of 4 and 6 leaves 90 of the 100 units. Fill takes all 90 and ignores the desired 30,
	// centre starts at 4 + (90 - 30) / 2 = 34, and right starts at 64.
	const FCase Cases[] = {
		{HAlign_Fill, 4.0f, 90.0f},
		{HAlign_Left, 4.0f, 30.0f},
		{HAlign_Center, 4.0f + 30.0f, 30.0f},
		{HAlign_Right, 100.0f - 30.0f - 6.0f, 30.0f},
	};
	for (const FCase& Case : Cases)
	{
		const AlignmentArrangeResult Result = AlignChild<Orient_Horizontal>(100.0f, 30.0f, Padding, Case.Alignment);
		EXPECT_FLOAT_EQ(Result.Offset, Case.ExpectedOffset) << Case.Alignment;
		EXPECT_FLOAT_EQ(Result.Size, Case.ExpectedSize) << Case.Alignment;
	}
	// A child larger than the space is clamped to it.
	EXPECT_FLOAT_EQ(AlignChild<Orient_Horizontal>(100.0f, 500.0f, Padding, HAlign_Left).Size, 90.0f);
	// Padding of 20 on both sides exceeds the 10 units available, so the size stops at 0 instead
	// of becoming -30.
	EXPECT_FLOAT_EQ(AlignChild<Orient_Vertical>(10.0f, 5.0f, FMargin(20.0f), VAlign_Top).Size, 0.0f);
}
