/*
 * Checks how a paint widget turns boxes into draw elements and how its Slate canvas follows the
 * widget's life. Most tests make a UHudProbePaintWidget, call TakeWidget so that the widget has
 * its textures, then either call DrawRoundedBox directly or paint through the canvas, and read the
 * resulting FSlateWindowElementList back. The boxes of one widget go through a single scratch
 * brush, so several tests look at what that brush holds during, between and after draws.
 */
#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "Blueprint/WidgetTree.h"
#include "HostTesting/HostTestWorld.h"
#include "HudProbeWidgets.h"
#include "Rendering/DrawElements.h"
#include "SlateTestWidgets.h"
#include "Widgets/PellmoorNeedsIcons.h"

namespace
{
	const FBox2D WholeTexture(FVector2D(0.0f, 0.0f), FVector2D(1.0f, 1.0f));

	// The layout transform is the identity, so the positions read back from an element are the
	// local ones that were passed in.
	FGeometry Root(float Width = 400.0f, float Height = 300.0f)
	{
		return FGeometry::MakeRoot(FVector2D(Width, Height), FSlateLayoutTransform());
	}

	// One expected patch of a rounded box: local position, size and UV region.
	struct FPatch
	{
		FVector2D Position;
		FVector2D Size;
		FBox2D UV;
	};

	FBox2D UVBox(float U0, float V0, float U1, float V1)
	{
		return FBox2D(FVector2D(U0, V0), FVector2D(U1, V1));
	}
}

TEST(PaintWidget, RoundedBoxesAreNineSlicedIntoThePatchesThatHaveArea)
{
	struct FCase
	{
		const char* Name;
		FVector2D Size;
		float Radius;
		// The patches are listed in drawing order: row by row from the top, left to right within a
		// row.
		TArray<FPatch> Patches;
	};
	// Nine patches are three columns by three rows, less those without area. For 100 x 10 at
	// radius 5 the columns are 5, 90 and 5 wide and the rows 5, 0 and 5 high, so the middle row
	// drops out and six remain. For 30 x 30 the radius is held to half the side, 15, which empties
	// the middle column and row and leaves four. Corners take a quarter of the texture each; the
	// stretched parts sample its middle line or centre point.
	const TArray<FCase> Cases = {
		{"capsule 100 x 10, radius 5: top and bottom rows only", FVector2D(100.0f, 10.0f), 5.0f,
			{{FVector2D(0, 0), FVector2D(5, 5), UVBox(0, 0, 0.5f, 0.5f)}, {FVector2D(5, 0), FVector2D(90, 5), UVBox(0.5f, 0, 0.5f, 0.5f)}, {FVector2D(95, 0), FVector2D(5, 5), UVBox(0.5f, 0, 1, 0.5f)},
				{FVector2D(0, 5), FVector2D(5, 5), UVBox(0, 0.5f, 0.5f, 1)}, {FVector2D(5, 5), FVector2D(90, 5), UVBox(0.5f, 0.5f, 0.5f, 1)}, {FVector2D(95, 5), FVector2D(5, 5), UVBox(0.5f, 0.5f, 1, 1)}}},
		{"radius 0: one plain patch of the centre texel", FVector2D(100.0f, 10.0f), 0.0f, {{FVector2D(0, 0), FVector2D(100, 10), UVBox(0.5f, 0.5f, 0.5f, 0.5f)}}},
		{"a negative radius draws as 0", FVector2D(40.0f, 20.0f), -3.0f, {{FVector2D(0, 0), FVector2D(40, 20), UVBox(0.5f, 0.5f, 0.5f, 0.5f)}}},
		{"radius 20 on 30 x 30 is cut to 15: four quarters, a full disc", FVector2D(30.0f, 30.0f), 20.0f,
			{{FVector2D(0, 0), FVector2D(15, 15), UVBox(0, 0, 0.5f, 0.5f)}, {FVector2D(15, 0), FVector2D(15, 15), UVBox(0.5f, 0, 1, 0.5f)},
				{FVector2D(0, 15), FVector2D(15, 15), UVBox(0, 0.5f, 0.5f, 1)}, {FVector2D(15, 15), FVector2D(15, 15), UVBox(0.5f, 0.5f, 1, 1)}}},
	};
	UHudProbePaintWidget* const Widget = NewObject<UHudProbePaintWidget>();
	// Building the Slate widget is the step in which the widget takes its textures, so it comes
	// before the first GetRoundedTexture.
	Widget->TakeWidget();
	UTexture2D* const Texture = Widget->GetRoundedTexture();
	ASSERT_NE(Texture, nullptr);
	const FLinearColor Color(0.2f, 0.4f, 0.6f, 0.8f);
	const FVector2D Offset(12.0f, 30.0f);
	for (const FCase& Case : Cases)
	{
		FSlateWindowElementList Elements;
		Widget->DrawRoundedBox(Elements, 7, Root(), Texture, Offset, Case.Size, Case.Radius, Color);
		// This has to stop the test on a mismatch, because the loop below uses the element index
		// to read Patches.
		ASSERT_EQ(Elements.Num(), Case.Patches.Num()) << Case.Name;
		for (int32 Index = 0; Index < Elements.Num(); ++Index)
		{
			const FSlateDrawElement& Element = Elements[Index];
			const FPatch& Patch = Case.Patches[Index];
			EXPECT_EQ(Element.GetLayer(), 7) << Case.Name;
			// The offset is not zero, so a patch that ignored it would fail: the capsule's third
			// patch belongs at (12 + 95, 30 + 0) = (107, 30).
			EXPECT_EQ(Element.GetPosition(), Offset + Patch.Position) << Case.Name << " patch " << Index;
			EXPECT_EQ(Element.GetSize(), Patch.Size) << Case.Name << " patch " << Index;
			EXPECT_TRUE(Element.GetBrush().GetUVRegion().bIsValid) << Case.Name;
			EXPECT_EQ(Element.GetBrush().GetUVRegion().Min, Patch.UV.Min) << Case.Name << " patch " << Index;
			EXPECT_EQ(Element.GetBrush().GetUVRegion().Max, Patch.UV.Max) << Case.Name << " patch " << Index;
			EXPECT_EQ(Element.GetBrush().GetImageSize(), Patch.Size) << Case.Name;
			EXPECT_EQ(Element.GetBrush().GetResourceObject(), Texture) << Case.Name;
			EXPECT_EQ(Element.GetBrush().GetDrawType(), ESlateBrushDrawType::Image) << Case.Name;
			EXPECT_EQ(Element.GetTint(), Color) << Case.Name;
		}
		// The scratch brush is left with the whole texture.
		EXPECT_TRUE(Widget->Brush.GetUVRegion().bIsValid) << Case.Name;
		// Without the reset, the brush would keep the region of the last patch, such as (0.5, 0.5)
		// to (1, 1) after a rounded corner.
		EXPECT_EQ(Widget->Brush.GetUVRegion().Min, WholeTexture.Min) << Case.Name;
		EXPECT_EQ(Widget->Brush.GetUVRegion().Max, WholeTexture.Max) << Case.Name;
	}
}

TEST(PaintWidget, RoundedBoxesThatWouldNotShowDrawNothing)
{
	struct FCase
	{
		const char* Name;
		bool bTexture;
		FVector2D Size;
		float Alpha;
	};
	// NaN compares false with everything, so a guard such as "alpha <= limit" would let it
	// through; the guard has to ask for "not above the limit" to catch it.
	const float NaN = FMath::Sqrt(-1.0f);
	const FCase Cases[] = {
		{"alpha 0.001", true, FVector2D(20.0f, 20.0f), 0.001f},
		{"alpha 0", true, FVector2D(20.0f, 20.0f), 0.0f},
		{"alpha NaN", true, FVector2D(20.0f, 20.0f), NaN},
		{"no texture", false, FVector2D(20.0f, 20.0f), 1.0f},
		{"width 0", true, FVector2D(0.0f, 20.0f), 1.0f},
		{"negative height", true, FVector2D(20.0f, -5.0f), 1.0f},
		{"NaN width", true, FVector2D(NaN, 20.0f), 1.0f},
	};
	UHudProbePaintWidget* const Widget = NewObject<UHudProbePaintWidget>();
	Widget->TakeWidget();
	for (const FCase& Case : Cases)
	{
		FSlateWindowElementList Elements;
		// Each case spoils one value of a 20 x 20 box with radius 4 that would otherwise draw, so
		// an empty list can be put down to that value.
		Widget->DrawRoundedBox(Elements, 0, Root(), Case.bTexture ? Widget->GetRoundedTexture() : nullptr, FVector2D::ZeroVector, Case.Size, 4.0f, FLinearColor(1.0f, 1.0f, 1.0f, Case.Alpha));
		EXPECT_EQ(Elements.Num(), 0) << Case.Name;
	}
	FSlateWindowElementList Elements;
	// The counterpart to the cases above: an alpha just over the 0.001 limit draws the box in
	// full. Columns and rows of 4, 12 and 4 all have area, which makes nine patches.
	Widget->DrawRoundedBox(Elements, 0, Root(), Widget->GetRoundedTexture(), FVector2D::ZeroVector, FVector2D(20.0f, 20.0f), 4.0f, FLinearColor(1.0f, 1.0f, 1.0f, 0.0011f));
	EXPECT_EQ(Elements.Num(), 9);
}

TEST(PaintWidget, EveryBoxKeepsTheBrushAsItWasWhenTheBoxWasMade)
{
	UHudProbePaintWidget* const Widget = NewObject<UHudProbePaintWidget>();
	Widget->TakeWidget();
	FSlateWindowElementList Elements;
	Widget->DrawRoundedBox(Elements, 0, Root(), Widget->GetRoundedTexture(), FVector2D::ZeroVector, FVector2D(40.0f, 40.0f), 10.0f, FLinearColor::White);
	Widget->DrawRoundedBox(Elements, 1, Root(), Widget->GetGlowTexture(), FVector2D::ZeroVector, FVector2D(40.0f, 40.0f), 0.0f, FLinearColor::White);
	// The first box gives nine patches, at 0 to 8, and the second, with radius 0, gives one, at 9.
	ASSERT_EQ(Elements.Num(), 10);
	Widget->Brush.SetResourceObject(nullptr);
	Widget->Brush.ImageSize = FVector2D(1.0f, 1.0f);

	// The one scratch brush was changed between the boxes and after them; each box holds its own copy.
	EXPECT_EQ(Elements[0].GetBrush().GetResourceObject(), Widget->GetRoundedTexture());
	EXPECT_EQ(Elements[0].GetBrush().GetUVRegion().Max, FVector2D(0.5f, 0.5f));
	EXPECT_EQ(Elements[0].GetBrush().GetImageSize(), FVector2D(10.0f, 10.0f));
	// Index 4 is the centre patch: 40 less two corners of 10 leaves 20 x 20, filled from the
	// single point (0.5, 0.5).
	EXPECT_EQ(Elements[4].GetBrush().GetUVRegion().Min, FVector2D(0.5f, 0.5f));
	EXPECT_EQ(Elements[4].GetBrush().GetImageSize(), FVector2D(20.0f, 20.0f));
	EXPECT_EQ(Elements[8].GetBrush().GetUVRegion().Min, FVector2D(0.5f, 0.5f));
	EXPECT_EQ(Elements[8].GetBrush().GetUVRegion().Max, FVector2D(1.0f, 1.0f));
	EXPECT_EQ(Elements[9].GetBrush().GetResourceObject(), Widget->GetGlowTexture());
}

TEST(PaintWidget, RebuildTakesTheCachedTexturesAndMakesAQuietVolatileCanvas)
{
	UHudProbePaintWidget* const Widget = NewObject<UHudProbePaintWidget>();
	EXPECT_EQ(Widget->GetVisibility(), ESlateVisibility::HitTestInvisible);
	EXPECT_FALSE(Widget->GetCanvas().IsValid());
	const TSharedRef<SWidget> Slate = Widget->TakeWidget();
	EXPECT_EQ(Widget->GetCanvas(), Slate);
	EXPECT_EQ(Widget->GetRoundedTexture(), FPellmoorNeedsIcons::GetDiscEdgeTexture());
	EXPECT_EQ(Widget->GetGlowTexture(), FPellmoorNeedsIcons::GetGlowTexture());
	EXPECT_EQ(Widget->Brush.GetDrawType(), ESlateBrushDrawType::Image);
	// A paint widget takes no hits, and its canvas only paints.
	EXPECT_EQ(Slate->GetVisibility(), EVisibility::HitTestInvisible);
	EXPECT_FALSE(Slate->GetVisibility().IsHitTestVisible());
	EXPECT_FALSE(Slate->GetCanTick());
	EXPECT_TRUE(Slate->IsVolatile());

	// The size differs from the probe's default of 32 x 32, which equals the base's default;
	// otherwise the two checks below could not tell the override from the base.
	Widget->Paint.DesiredSize = FVector2D(48.0f, 20.0f);
	Slate->SlatePrepass(1.0f);
	EXPECT_EQ(Slate->GetDesiredSize(), FVector2D(48.0f, 20.0f));
	// The qualified call bypasses the probe's override and runs the base version.
	EXPECT_EQ(Widget->UPellmoorNeedsPaintWidget::GetDesiredPaintSize(), FVector2D(32.0f, 32.0f));
	FSlateWindowElementList Elements;
	// The base paints nothing and hands back the layer it was given.
	EXPECT_EQ(Widget->UPellmoorNeedsPaintWidget::PaintContent(Root(), Elements, 3, 1.0f), 3);
	EXPECT_EQ(Elements.Num(), 0);

	Widget->ReleaseSlateResources(true);
	EXPECT_FALSE(Widget->GetCanvas().IsValid());
	// Slate still holds the old canvas, so a new one cannot be given the same address and the
	// comparison is reliable.
	EXPECT_NE(Widget->TakeWidget(), Slate);
	EXPECT_EQ(Widget->GetRoundedTexture(), FPellmoorNeedsIcons::GetDiscEdgeTexture());
}

TEST(PaintWidget, ACanvasWhosePaintWidgetIsGonePaintsNothing)
{
	TSharedPtr<SWidget> Slate;
	{
		UHudProbePaintWidget* const Widget = NewObject<UHudProbePaintWidget>();
		// A visible colour is set so that a canvas still reaching its widget would add elements
		// and fail the test.
		Widget->Paint.BoxColor = FLinearColor::White;
		Slate = Widget->TakeWidget();
		Widget->MarkPendingKill();
	}
	// Only the Slate pointer outlives the collection, so the canvas has to cope without its
	// widget: it reports no size and returns the incoming layer.
	CollectGarbage();
	FSlateWindowElementList Elements;
	const FGeometry Geometry = Root(100.0f, 100.0f);
	Slate->SlatePrepass(1.0f);
	EXPECT_EQ(Slate->GetDesiredSize(), FVector2D::ZeroVector);
	EXPECT_EQ(Slate->Paint(FPaintArgs(nullptr, 0.0, 0.016f), Geometry, Geometry.GetRenderBoundingRect(), Elements, 5, FWidgetStyle(), true), 5);
	EXPECT_EQ(Elements.Num(), 0);
}

TEST(PaintWidget, OpacityOfAParentReachesPaintContent)
{
	FHostTestWorldOptions Options;
	Options.bWithLocalPlayer = true;
	FHostTestWorld World(Options);
	UHudProbeWidget* const Parent = CreateWidget<UHudProbeWidget>(World.GetPlayerController());
	UHudProbePaintWidget* const Paint = Parent->WidgetTree->ConstructWidget<UHudProbePaintWidget>(UHudProbePaintWidget::StaticClass(), TEXT("Paint"));
	Paint->Paint.BoxColor = FLinearColor(1.0f, 1.0f, 1.0f, 0.8f);
	Paint->Paint.BoxRadius = 4.0f;
	// The root must be in place before TakeWidget, which builds the Slate widgets from the tree.
	Parent->WidgetTree->RootWidget = Paint;
	Parent->SetRenderOpacity(0.5f);

	FSlateWindowElementList Elements;
	PaintRoot(Parent->TakeWidget(), Elements);
	// LastOpacity starts at -1, so this also fails when PaintContent was never reached.
	EXPECT_FLOAT_EQ(Paint->LastOpacity, 0.5f);
	ASSERT_GT(Elements.Num(), 0);
	// The probe multiplies the opacity into the colour's alpha: 0.8 * 0.5 = 0.4.
	EXPECT_FLOAT_EQ(Elements[0].GetTint().A, 0.4f);
}

TEST(PaintWidget, PaintingAllocatesNothingAfterTheFirstFrame)
{
	// With a counter that stands still, the comparison at the end would pass whatever the painting
	// did.
	if (!PellmoorAllocations::IsCounting())
	{
		GTEST_SKIP() << "allocations are not counted in this build";
	}
	UHudProbePaintWidget* const Widget = NewObject<UHudProbePaintWidget>();
	// A raw local pointer does not keep a UObject from being garbage collected; the root set does,
	// until RemoveFromRoot.
	Widget->AddToRoot();
	Widget->Paint.DesiredSize = FVector2D(64.0f, 64.0f);
	Widget->Paint.BoxColor = FLinearColor(0.1f, 0.1f, 0.1f, 0.7f);
	Widget->Paint.BoxRadius = 12.0f;
	Widget->Paint.Icon = FPellmoorNeedsIcons::GetIconTexture(EPellmoorNeedsIconShape::Heart);
	Widget->Paint.IconInset = 8.0f;
	const TSharedRef<SWidget> Slate = Widget->TakeWidget();
	FSlateWindowElementList Elements;
	// The first frame may allocate, for instance to grow the element list, so counting starts
	// after it.
	PaintRoot(Slate, Elements);
	const int32 FirstFrame = Elements.Num();

	const uint64_t Before = PellmoorAllocations::Count();
	for (int32 Frame = 0; Frame < 10; ++Frame)
	{
		// Resetting has to keep the list's memory, or refilling it would show up in the count.
		Elements.ResetElementList();
		PaintRoot(Slate, Elements);
	}
	EXPECT_EQ(PellmoorAllocations::Count(), Before);
	EXPECT_EQ(Elements.Num(), FirstFrame);
	// One first frame and ten counted ones. This proves that every pass ran PaintContent, so the
	// zero allocations were not won by skipping the work.
	EXPECT_EQ(Widget->PaintCount, 11);
	Widget->RemoveFromRoot();
}
