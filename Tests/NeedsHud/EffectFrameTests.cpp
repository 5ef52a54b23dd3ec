/*
 * Tests how a single effect frame paints itself: sizes, colours, layers, limits and memory use. A
 * test makes a frame, sets its public fields and calls PaintContent with a geometry, an element
 * list, a first layer and an opacity. PaintContent adds elements and returns the layer after those
 * it used. OnLayer then picks elements by layer, which is how border, background, fill, shadow,
 * icon and time bar are told apart, and Extent and CornerOf turn a rounded box's patches back into
 * one box and its radius.
 */
#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "PellmoorNeedsSettings.h"
#include "Rendering/DrawElements.h"
#include "Widgets/PellmoorNeedsEffectFrame.h"
#include "Widgets/PellmoorNeedsIcons.h"

namespace
{
	// Ordinary comparisons with a value that is not a number are false; the cases below use it as
	// a time share and as a width.
	const float NaN = FMath::Sqrt(-1.0f);

	FGeometry Box(float Width, float Height)
	{
		return FGeometry::MakeRoot(FVector2D(Width, Height), FSlateLayoutTransform());
	}

	// TakeWidget builds the Slate side; the reference it returns is dropped. The frame is not
	// rooted either, so a test that keeps one across a garbage collection has to root it itself.
	UPellmoorNeedsEffectFrame* MakeFrame()
	{
		UPellmoorNeedsEffectFrame* const Frame = NewObject<UPellmoorNeedsEffectFrame>();
		Frame->TakeWidget();
		return Frame;
	}

	// The elements painted on Layer, in the order they were made.
	TArray<const FSlateDrawElement*> OnLayer(const FSlateWindowElementList& Elements, int32 Layer)
	{
		// The pointers lead into Elements, so they hold as long as the list lives and is neither
		// reset nor painted into again. Collect them after PaintContent has returned.
		TArray<const FSlateDrawElement*> Found;
		for (int32 Index = 0; Index < Elements.Num(); ++Index)
		{
			if (Elements[Index].GetLayer() == Layer)
			{
				Found.Add(&Elements[Index]);
			}
		}
		return Found;
	}

	// The box a rounded box's patches cover: from the first patch's corner to the last one's far corner.
	FBox2D Extent(const TArray<const FSlateDrawElement*>& Patches)
	{
		// ForceInit marks the box as empty, so the first point added becomes both corners instead
		// of being joined with the origin. Otherwise a background starting at 1.8 would seem to
		// start at 0.
		FBox2D Result(ForceInit);
		for (const FSlateDrawElement* Patch : Patches)
		{
			Result += Patch->GetPosition();
			Result += Patch->GetPosition() + Patch->GetSize();
		}
		return Result;
	}

	// The size of the first corner patch, which is the corner radius.
	float CornerOf(const TArray<const FSlateDrawElement*>& Patches)
	{
		// An empty layer gives -1, which no radius can equal, so the check fails instead of
		// reading past the array.
		return Patches.Num() > 0 ? Patches[0]->GetSize().X : -1.0f;
	}

	void ExpectVectorNear(const FVector2D& Actual, const FVector2D& Expected, const char* What)
	{
		EXPECT_NEAR(Actual.X, Expected.X, 1.0e-4f) << What;
		EXPECT_NEAR(Actual.Y, Expected.Y, 1.0e-4f) << What;
	}

	class FEffectFrameTest : public ::testing::Test
	{
	protected:
		// The settings object is the class default, shared by the whole process, so without this
		// reset a theme changed in one test would carry over into the next.
		void TearDown() override { GetMutableDefault<UPellmoorNeedsSettings>()->Theme = FPellmoorNeedsTheme(); }
	};
}

TEST_F(FEffectFrameTest, StartsWithItsDefaults)
{
	const UPellmoorNeedsEffectFrame* const Frame = NewObject<UPellmoorNeedsEffectFrame>();
	EXPECT_TRUE(UPellmoorNeedsEffectFrame::StaticClass()->HasAnyClassFlags(CLASS_DefaultToInstanced));
	EXPECT_FALSE(UPellmoorNeedsEffectFrame::StaticClass()->HasAnyClassFlags(CLASS_Abstract));
	EXPECT_EQ(Frame->Texture, nullptr);
	EXPECT_EQ(Frame->IconTint, FLinearColor(1.0f, 1.0f, 1.0f, 1.0f));
	EXPECT_EQ(Frame->FillColor, FLinearColor(1.0f, 1.0f, 1.0f, 1.0f));
	EXPECT_FLOAT_EQ(Frame->IconScale, 0.62f);
	EXPECT_EQ(Frame->FrameColor, FLinearColor(0.38f, 0.86f, 0.46f, 1.0f));
	// A negative share means there is no time to show, as opposed to 0, which still paints the
	// empty track.
	EXPECT_FLOAT_EQ(Frame->TimePercent, -1.0f);
	EXPECT_FLOAT_EQ(Frame->Highlight, 0.0f);
	EXPECT_EQ(Frame->GetDesiredPaintSize(), FVector2D(40.0f, 40.0f));
	EXPECT_EQ(Frame->GetVisibility(), ESlateVisibility::HitTestInvisible);
}

TEST_F(FEffectFrameTest, A40UnitFrameWithTheDefaultThemeHasTheMeasuresOfItsParts)
{
	UPellmoorNeedsEffectFrame* const Frame = MakeFrame();
	Frame->Texture = FPellmoorNeedsIcons::GetIconTexture(EPellmoorNeedsIconShape::Plus);
	Frame->TimePercent = 0.5f;
	FSlateWindowElementList Elements;
	// Starting at 10 shows that layers are counted from the one passed in. Seven are used, 10 to
	// 16, so the result is 17, where the next painter can go on.
	EXPECT_EQ(Frame->PaintContent(Box(40.0f, 40.0f), Elements, 10, 1.0f), 17);

	const TArray<const FSlateDrawElement*> Border = OnLayer(Elements, 10);
	const TArray<const FSlateDrawElement*> Background = OnLayer(Elements, 11);
	const TArray<const FSlateDrawElement*> Fill = OnLayer(Elements, 12);
	ASSERT_EQ(Border.Num(), 9);
	EXPECT_NEAR(CornerOf(Border), 8.0f, 1.0e-4f);
	ExpectVectorNear(Extent(Border).Min, FVector2D(0.0f, 0.0f), "border corner");
	ExpectVectorNear(Extent(Border).Max, FVector2D(40.0f, 40.0f), "border far corner");
	ASSERT_EQ(Background.Num(), 9);
	// The inner radius is the outer one less the border width, 8 - 1.8 = 6.2, which keeps the
	// border equally thick around the corners.
	EXPECT_NEAR(CornerOf(Background), 6.2f, 1.0e-4f);
	ExpectVectorNear(Extent(Background).Min, FVector2D(1.8f, 1.8f), "background corner");
	ExpectVectorNear(Extent(Background).Max, FVector2D(38.2f, 38.2f), "background far corner");
	ASSERT_EQ(Fill.Num(), 9);
	ExpectVectorNear(Extent(Fill).Min, FVector2D(1.8f, 1.8f), "fill corner");

	// Icon side 24.8, centred and lifted by 1.6; its shadow one unit down and right.
	const TArray<const FSlateDrawElement*> Shadow = OnLayer(Elements, 13);
	const TArray<const FSlateDrawElement*> Icon = OnLayer(Elements, 14);
	ASSERT_EQ(Shadow.Num(), 1);
	ASSERT_EQ(Icon.Num(), 1);
	// 0.62 of 40 is 24.8, and (40 - 24.8) / 2 = 7.6 on both axes; the lift changes Y alone, to
	// 6.0.
	ExpectVectorNear(Icon[0]->GetPosition(), FVector2D(7.6f, 6.0f), "icon corner");
	ExpectVectorNear(Icon[0]->GetSize(), FVector2D(24.8f, 24.8f), "icon size");
	ExpectVectorNear(Shadow[0]->GetPosition(), FVector2D(8.6f, 7.0f), "shadow corner");
	EXPECT_EQ(Icon[0]->GetBrush().GetResourceObject(), Frame->Texture);
	EXPECT_EQ(Icon[0]->GetBrush().GetUVRegion().Min, FVector2D(0.0f, 0.0f));
	EXPECT_EQ(Icon[0]->GetBrush().GetUVRegion().Max, FVector2D(1.0f, 1.0f));
	EXPECT_EQ(Shadow[0]->GetTint(), FLinearColor(0.0f, 0.0f, 0.0f, 0.5f));

	// Time bar 3.2 thick and 30.4 wide at (4.8, 32.5); half of it filled.
	const TArray<const FSlateDrawElement*> Track = OnLayer(Elements, 15);
	const TArray<const FSlateDrawElement*> Bar = OnLayer(Elements, 16);
	// The corners of 1.6 use up the full thickness of 3.2, so no height is left for a middle row;
	// the check asks for at least one patch instead of nine.
	ASSERT_GT(Track.Num(), 0);
	ExpectVectorNear(Extent(Track).Min, FVector2D(4.8f, 32.5f), "track corner");
	ExpectVectorNear(Extent(Track).GetSize(), FVector2D(30.4f, 3.2f), "track size");
	EXPECT_NEAR(CornerOf(Track), 1.6f, 1.0e-4f);
	ASSERT_GT(Bar.Num(), 0);
	ExpectVectorNear(Extent(Bar).GetSize(), FVector2D(15.2f, 3.2f), "fill size");
}

TEST_F(FEffectFrameTest, ColoursFollowTheFrameTheThemeTheHighlightAndTheOpacity)
{
	struct FCase
	{
		const char* Name;
		float Highlight;
		float Opacity;
	};
	// The last case fixes the order of the steps for the fill's alpha: the highlight is added
	// first, then opacity scales the sum. That gives (0.1 + 0.35 * 0.5) * 0.5 = 0.1375; scaling
	// before adding would give 0.225.
	const FCase Cases[] = {{"resting", 0.0f, 1.0f}, {"full highlight", 1.0f, 1.0f}, {"half highlight at half opacity", 0.5f, 0.5f}};
	const FPellmoorNeedsTheme& Theme = UPellmoorNeedsSettings::Get()->Theme;
	for (const FCase& Case : Cases)
	{
		UPellmoorNeedsEffectFrame* const Frame = MakeFrame();
		Frame->Texture = FPellmoorNeedsIcons::GetIconTexture(EPellmoorNeedsIconShape::ArrowDown);
		Frame->FrameColor = FLinearColor(0.9f, 0.3f, 0.2f, 0.8f);
		Frame->FillColor = FLinearColor(0.2f, 0.4f, 0.6f, 0.1f);
		Frame->IconTint = FLinearColor(0.7f, 0.6f, 0.5f, 0.5f);
		Frame->Highlight = Case.Highlight;
		Frame->TimePercent = 1.0f;
		FSlateWindowElementList Elements;
		Frame->PaintContent(Box(40.0f, 40.0f), Elements, 0, Case.Opacity);
		const float Op = Case.Opacity;
		EXPECT_EQ(OnLayer(Elements, 0)[0]->GetTint(), FLinearColor(0.9f, 0.3f, 0.2f, 0.8f * 0.9f * Op)) << Case.Name;
		const FLinearColor& Back = Theme.StatusBackgroundColor;
		EXPECT_NEAR(OnLayer(Elements, 1)[0]->GetTint().A, 0.7f * 0.9f * Op, 1.0e-6f) << Case.Name;
		EXPECT_EQ(OnLayer(Elements, 1)[0]->GetTint().R, Back.R) << Case.Name;
		EXPECT_NEAR(OnLayer(Elements, 2)[0]->GetTint().A, (0.1f + 0.35f * Case.Highlight) * Op, 1.0e-6f) << Case.Name;
		EXPECT_EQ(OnLayer(Elements, 2)[0]->GetTint().B, 0.6f) << Case.Name;
		// This 0.5 is the shadow's own and not the tint's alpha: the measures test finds the same
		// value with an opaque tint.
		EXPECT_NEAR(OnLayer(Elements, 3)[0]->GetTint().A, 0.5f * Op, 1.0e-6f) << Case.Name;
		EXPECT_EQ(OnLayer(Elements, 4)[0]->GetTint(), FLinearColor(0.7f, 0.6f, 0.5f, 0.5f * Op)) << Case.Name;
		EXPECT_EQ(OnLayer(Elements, 5)[0]->GetTint(), FLinearColor(1.0f, 1.0f, 1.0f, 0.14f * Op)) << Case.Name;
		EXPECT_EQ(OnLayer(Elements, 6)[0]->GetTint(), FLinearColor(0.9f, 0.3f, 0.2f, 0.8f * Op)) << Case.Name;
	}
}

TEST_F(FEffectFrameTest, LayersUsedDependOnTheIconAndTheTimeBar)
{
	struct FCase
	{
		const char* Name;
		bool bTexture;
		float TimePercent;
		float IconAlpha;
		// What PaintContent returns when started at 0. An icon with alpha 0 leaves layer 4 empty
		// but still takes it, so the result is 5; a bar fill that is too narrow to draw takes no
		// layer, so the result stays at 6.
		int32 ExpectedResult;
		// Layers from L that hold something, in order.
		TArray<int32> FilledLayers;
	};
	const FCase Cases[] = {
		{"no icon, no time", false, -1.0f, 1.0f, 3, {0, 1, 2}},
		{"icon, no time", true, -1.0f, 1.0f, 5, {0, 1, 2, 3, 4}},
		{"icon and time", true, 0.5f, 1.0f, 7, {0, 1, 2, 3, 4, 5, 6}},
		{"no icon, time", false, 0.5f, 1.0f, 5, {0, 1, 2, 3, 4}},
		{"at expiry: the track only", true, 0.0f, 1.0f, 6, {0, 1, 2, 3, 4, 5}},
		{"a fill of 0.5 or less is not drawn", true, 0.45f / 30.4f, 1.0f, 6, {0, 1, 2, 3, 4, 5}},
		{"an invisible icon keeps its shadow and its layers", true, -1.0f, 0.0f, 5, {0, 1, 2, 3}},
		{"a time share that is not a number shows no bar", true, NaN, 1.0f, 5, {0, 1, 2, 3, 4}},
		{"a time share above 1 fills the whole track", false, 7.0f, 1.0f, 5, {0, 1, 2, 3, 4}},
	};
	for (const FCase& Case : Cases)
	{
		UPellmoorNeedsEffectFrame* const Frame = MakeFrame();
		Frame->Texture = Case.bTexture ? FPellmoorNeedsIcons::GetIconTexture(EPellmoorNeedsIconShape::Plus) : nullptr;
		Frame->TimePercent = Case.TimePercent;
		Frame->IconTint.A = Case.IconAlpha;
		FSlateWindowElementList Elements;
		EXPECT_EQ(Frame->PaintContent(Box(40.0f, 40.0f), Elements, 0, 1.0f), Case.ExpectedResult) << Case.Name;
		TArray<int32> Filled;
		for (int32 Layer = 0; Layer < 10; ++Layer)
		{
			if (OnLayer(Elements, Layer).Num() > 0)
			{
				Filled.Add(Layer);
			}
		}
		EXPECT_EQ(Filled, Case.FilledLayers) << Case.Name;
	}
	// Without an icon the time bar takes the icon's layers.
	UPellmoorNeedsEffectFrame* const Frame = MakeFrame();
	// The share is held to 1, so the fill is 30.4 wide like the track, not 7 * 30.4 = 212.8.
	Frame->TimePercent = 7.0f;
	FSlateWindowElementList Elements;
	Frame->PaintContent(Box(40.0f, 40.0f), Elements, 0, 1.0f);
	EXPECT_NEAR(Extent(OnLayer(Elements, 4)).GetSize().X, 30.4f, 1.0e-4f);
}

TEST_F(FEffectFrameTest, IconScaleIsLimitedAndALiftOnlyComesWithTime)
{
	struct FCase
	{
		float Scale;
		float TimePercent;
		FVector2D Corner;
		float Side;
	};
	// The scale is held between 0.1 and 1: 0 gives a side of 4, and 5 gives a side of 40. The lift
	// of 1.6 needs a time share, so at 0.86 the corner's Y is 2.8 without one and 2.8 - 1.6 = 1.2
	// with one.
	const FCase Cases[] = {
		{0.62f, -1.0f, FVector2D(7.6f, 7.6f), 24.8f},
		{0.86f, -1.0f, FVector2D(2.8f, 2.8f), 34.4f},
		{0.86f, 0.3f, FVector2D(2.8f, 1.2f), 34.4f},
		{0.0f, -1.0f, FVector2D(18.0f, 18.0f), 4.0f},
		{5.0f, -1.0f, FVector2D(0.0f, 0.0f), 40.0f},
	};
	for (const FCase& Case : Cases)
	{
		UPellmoorNeedsEffectFrame* const Frame = MakeFrame();
		Frame->Texture = FPellmoorNeedsIcons::GetIconTexture(EPellmoorNeedsIconShape::Heart);
		Frame->IconScale = Case.Scale;
		Frame->TimePercent = Case.TimePercent;
		FSlateWindowElementList Elements;
		Frame->PaintContent(Box(40.0f, 40.0f), Elements, 0, 1.0f);
		const TArray<const FSlateDrawElement*> Icon = OnLayer(Elements, 4);
		ASSERT_EQ(Icon.Num(), 1) << Case.Scale;
		ExpectVectorNear(Icon[0]->GetPosition(), Case.Corner, "icon corner");
		ExpectVectorNear(Icon[0]->GetSize(), FVector2D(Case.Side, Case.Side), "icon side");
		ExpectVectorNear(Icon[0]->GetBrush().GetImageSize(), FVector2D(Case.Side, Case.Side), "image size");
	}
}

TEST_F(FEffectFrameTest, AFrameOfTwoUnitsOrLessDrawsNothing)
{
	// The limit includes 2 itself, and one short side is enough. The result equals the layer
	// passed in, so no layer is taken.
	const FVector2D Sizes[] = {FVector2D(2.0f, 40.0f), FVector2D(40.0f, 1.0f), FVector2D(0.0f, 0.0f), FVector2D(NaN, 40.0f)};
	for (const FVector2D& Size : Sizes)
	{
		UPellmoorNeedsEffectFrame* const Frame = MakeFrame();
		Frame->Texture = FPellmoorNeedsIcons::GetIconTexture(EPellmoorNeedsIconShape::Plus);
		Frame->TimePercent = 1.0f;
		FSlateWindowElementList Elements;
		EXPECT_EQ(Frame->PaintContent(Box(Size.X, Size.Y), Elements, 4, 1.0f), 4) << Size.X << " x " << Size.Y;
		EXPECT_EQ(Elements.Num(), 0) << Size.X << " x " << Size.Y;
	}
}

TEST_F(FEffectFrameTest, CornersFollowTheActiveTheme)
{
	struct FCase
	{
		float PanelRadius;
		float Outer;
		float Inner;
	};
	// 0.8 of the panel radius, at most half the side; the inner radius is at least 0.5.
	const FCase Cases[] = {{10.0f, 8.0f, 6.2f}, {100.0f, 20.0f, 18.2f}, {1.0f, 0.8f, 0.5f}};
	for (const FCase& Case : Cases)
	{
		FPellmoorNeedsTheme Theme;
		Theme.PanelCornerRadius = Case.PanelRadius;
		UPellmoorNeedsEffectFrame* const Frame = MakeFrame();
		Frame->SetTheme(Theme);
		FSlateWindowElementList Elements;
		Frame->PaintContent(Box(40.0f, 40.0f), Elements, 0, 1.0f);
		EXPECT_NEAR(CornerOf(OnLayer(Elements, 0)), Case.Outer, 1.0e-4f) << Case.PanelRadius;
		EXPECT_NEAR(CornerOf(OnLayer(Elements, 1)), Case.Inner, 1.0e-4f) << Case.PanelRadius;
	}
}

TEST_F(FEffectFrameTest, PaintingAllocatesNothingAfterTheFirstFrame)
{
	if (!PellmoorAllocations::IsCounting())
	{
		GTEST_SKIP() << "allocations are not counted in this build";
	}
	UPellmoorNeedsEffectFrame* const Frame = MakeFrame();
	Frame->AddToRoot();
	Frame->Texture = FPellmoorNeedsIcons::GetIconTexture(EPellmoorNeedsIconShape::Plus);
	const FGeometry Geometry = Box(40.0f, 40.0f);
	FSlateWindowElementList Elements;
	Frame->TimePercent = 1.0f;
	// A full bar makes this paint as large as the later ones, so the list has reached its final
	// size before counting starts.
	Frame->PaintContent(Geometry, Elements, 0, 1.0f);
	const int32 FirstFrame = Elements.Num();

	const uint64_t Before = PellmoorAllocations::Count();
	for (int32 Step = 0; Step < 60; ++Step)
	{
		Elements.ResetElementList();
		// Falls from 1 to 1 - 59 / 120, about 0.51, so the fill stays far wider than 0.5 and the
		// number of elements does not change on the way.
		Frame->TimePercent = 1.0f - (float)Step / 120.0f;
		Frame->Highlight = (float)Step / 60.0f;
		Frame->PaintContent(Geometry, Elements, 0, 0.6f);
	}
	EXPECT_EQ(PellmoorAllocations::Count(), Before);
	EXPECT_EQ(Elements.Num(), FirstFrame);
	Frame->RemoveFromRoot();
}
