/*
 * Checks the layout arithmetic of the UMG panels with no world or viewport. Panels are filled with
 * blocks of known size, laid out in a 400 x 300 window and painted into an element list, whose
 * positions, sizes, tints and layers are compared with worked-out values. MakeBlock's children
 * paint one quad apiece, so an element's index is its place in the paint order. FPainted does the
 * whole run in its constructor, so a panel must be fully set up before one is created from it.
 */
#include <gtest/gtest.h>

#include "Components/Border.h"
#include "Components/BorderSlot.h"
#include "Components/CanvasPanel.h"
#include "Components/CanvasPanelSlot.h"
#include "Components/HorizontalBox.h"
#include "Components/HorizontalBoxSlot.h"
#include "Components/Overlay.h"
#include "Components/OverlaySlot.h"
#include "Components/SizeBox.h"
#include "Components/VerticalBox.h"
#include "Components/VerticalBoxSlot.h"
#include "Layout/Geometry.h"
#include "Rendering/DrawElements.h"
#include "Types/PaintArgs.h"
#include "Widgets/SWidget.h"

namespace
{
	// A box of a fixed size that paints a plain quad in Color over its whole area.
	USizeBox* MakeBlock(float Width, float Height, const FLinearColor& Color = FLinearColor::White)
	{
		// The size box sets what the block asks for and the border inside does the painting. The
		// overrides do not fix what the block is given: a filling slot still stretches it, for
		// example from 50 to 400 wide in the vertical box test.
		USizeBox* const Box = NewObject<USizeBox>();
		Box->SetWidthOverride(Width);
		Box->SetHeightOverride(Height);
		UBorder* const Fill = NewObject<UBorder>();
		Fill->SetBrushColor(Color);
		Box->SetContent(Fill);
		return Box;
	}

	// Lays Widget out in a window of Size at scale 1 and paints it.
	struct FPainted
	{
		// Widget must not be null, since TakeWidget is called on it in the initialiser list.
		// Taking it here builds the Slate tree if none is alive and reuses the live one otherwise.
		FPainted(UWidget* Widget, const FVector2D& Size = FVector2D(400.0f, 300.0f))
			: Slate(Widget->TakeWidget())
		{
			// Prepass must run before Paint: it works out and caches the desired sizes that the
			// panels read when they arrange their children.
			Slate->SlatePrepass(1.0f);
			// The default transform has scale 1 and no offset, so the element positions read
			// directly as window coordinates.
			const FGeometry Root = FGeometry::MakeRoot(Size, FSlateLayoutTransform());
			// The culling rectangle is the whole window, the layers start at 0 and the final
			// argument says that the parent is enabled.
			Slate->Paint(FPaintArgs(nullptr, 0.0, 0.016f), Root, Root.GetLayoutBoundingRect(), Elements, 0, FWidgetStyle(), true);
		}

		// Keeps the Slate tree alive after painting, so that tests can still ask it for its
		// desired size.
		TSharedRef<SWidget> Slate;
		FSlateWindowElementList Elements;
	};
}

TEST(UMGPanelLayout, BoxChildrenLineUpAndCollapsedOnesTakeNoSpace)
{
	struct FCase
	{
		ESlateVisibility Middle;
		int32 Drawn;
		float ThirdX;
		float DesiredWidth;
	};
	// The third block starts after the widths before it: 10 + 20 = 30 while the middle one takes
	// space, 10 once it is collapsed. The row then asks for 60 or 40. Hidden is the case to watch,
	// as it draws nothing, giving 2 elements, yet keeps its 20 units.
	const FCase Cases[] = {
		{ESlateVisibility::Visible, 3, 30.0f, 60.0f},
		{ESlateVisibility::HitTestInvisible, 3, 30.0f, 60.0f},
		{ESlateVisibility::Hidden, 2, 30.0f, 60.0f},
		{ESlateVisibility::Collapsed, 2, 10.0f, 40.0f},
	};
	for (const FCase& Case : Cases)
	{
		UHorizontalBox* const Row = NewObject<UHorizontalBox>();
		Row->AddChildToHorizontalBox(MakeBlock(10.0f, 5.0f));
		// Adding a child returns its slot, so the block itself is reached through Content to set
		// its visibility.
		Row->AddChildToHorizontalBox(MakeBlock(20.0f, 8.0f))->Content->SetVisibility(Case.Middle);
		// Top alignment keeps the block at its own height of 5; a filling slot would stretch it to
		// the height of the row.
		Row->AddChildToHorizontalBox(MakeBlock(30.0f, 5.0f))->SetVerticalAlignment(VAlign_Top);
		const FPainted Painted(Row);
		ASSERT_EQ(Painted.Elements.Num(), Case.Drawn) << (int32)Case.Middle;
		// The third block is the last one drawn, so its index drops from 2 to 1 when the middle
		// block is not painted.
		const FSlateDrawElement& Third = Painted.Elements[Case.Drawn - 1];
		EXPECT_FLOAT_EQ(Third.GetPosition().X, Case.ThirdX) << (int32)Case.Middle;
		EXPECT_FLOAT_EQ(Third.GetSize().X, 30.0f);
		EXPECT_FLOAT_EQ(Third.GetSize().Y, 5.0f);
		EXPECT_FLOAT_EQ(Painted.Slate->GetDesiredSize().X, Case.DesiredWidth) << (int32)Case.Middle;
	}
}

TEST(UMGPanelLayout, SlotPaddingAlignmentAndFillShareArePlacedAsSet)
{
	// Position and Size are those of the first block. Fill takes all 400 units; Left starts at its
	// padding, (2, 3); Center starts at (400 - 50) / 2 = 175; Right with 10 of right padding
	// starts at 400 - 10 - 50 = 340.
	struct FCase
	{
		EHorizontalAlignment HAlign;
		FMargin Padding;
		FVector2D Position;
		FVector2D Size;
	};
	// A vertical box 400 wide; the block asks for 50 x 10.
	const FCase Cases[] = {
		{HAlign_Fill, FMargin(0.0f), FVector2D(0.0f, 0.0f), FVector2D(400.0f, 10.0f)},
		{HAlign_Left, FMargin(2.0f, 3.0f, 0.0f, 9.0f), FVector2D(2.0f, 3.0f), FVector2D(50.0f, 10.0f)},
		{HAlign_Center, FMargin(0.0f), FVector2D(175.0f, 0.0f), FVector2D(50.0f, 10.0f)},
		{HAlign_Right, FMargin(0.0f, 0.0f, 10.0f, 0.0f), FVector2D(340.0f, 0.0f), FVector2D(50.0f, 10.0f)},
	};
	for (const FCase& Case : Cases)
	{
		UVerticalBox* const Column = NewObject<UVerticalBox>();
		UVerticalBoxSlot* const Slot = Column->AddChildToVerticalBox(MakeBlock(50.0f, 10.0f));
		Slot->SetHorizontalAlignment(Case.HAlign);
		Slot->SetPadding(Case.Padding);
		// This block is here to reveal the full height of the slot above. With padding of 3 over
		// and 9 under, it starts at 10 + 3 + 9 = 22.
		Column->AddChildToVerticalBox(MakeBlock(50.0f, 4.0f))->SetHorizontalAlignment(HAlign_Left);
		const FPainted Painted(Column);
		ASSERT_EQ(Painted.Elements.Num(), 2);
		EXPECT_EQ(Painted.Elements[0].GetPosition(), Case.Position) << (int32)Case.HAlign;
		EXPECT_EQ(Painted.Elements[0].GetSize(), Case.Size) << (int32)Case.HAlign;
		// The next child starts below the padded slot.
		EXPECT_FLOAT_EQ(Painted.Elements[1].GetPosition().Y, 10.0f + Case.Padding.Top + Case.Padding.Bottom);
	}

	UHorizontalBox* const Row = NewObject<UHorizontalBox>();
	Row->AddChildToHorizontalBox(MakeBlock(40.0f, 5.0f));
	// The first block keeps its own 40, leaving 400 - 40 = 360 for the two filling slots. Shared 3
	// to 1 that is 270 and 90, whatever width their blocks ask for, and the last one starts at 40
	// + 270 = 310.
	FSlateChildSize Fill(ESlateSizeRule::Fill);
	Fill.Value = 3.0f;
	Row->AddChildToHorizontalBox(MakeBlock(1.0f, 5.0f))->SetSize(Fill);
	Fill.Value = 1.0f;
	Row->AddChildToHorizontalBox(MakeBlock(1.0f, 5.0f))->SetSize(Fill);
	const FPainted Shared(Row);
	ASSERT_EQ(Shared.Elements.Num(), 3);
	EXPECT_FLOAT_EQ(Shared.Elements[1].GetSize().X, 270.0f);
	EXPECT_FLOAT_EQ(Shared.Elements[2].GetPosition().X, 310.0f);
}

TEST(UMGPanelLayout, OverlayPaintsLaterChildrenAboveAndPlacesEachBySlot)
{
	UOverlay* const Root = NewObject<UOverlay>();
	UOverlaySlot* const Back = Root->AddChildToOverlay(MakeBlock(10.0f, 10.0f));
	// Filling both ways stretches the 10 x 10 block over the whole window, which makes it the
	// backdrop.
	Back->SetHorizontalAlignment(HAlign_Fill);
	Back->SetVerticalAlignment(VAlign_Fill);
	UOverlaySlot* const Corner = Root->AddChildToOverlay(MakeBlock(30.0f, 20.0f));
	Corner->SetHorizontalAlignment(HAlign_Left);
	Corner->SetVerticalAlignment(VAlign_Bottom);
	// Bottom alignment measures from the lower edge: y = 300 - 32 - 20 = 248, while x is simply
	// the left padding of 32.
	Corner->SetPadding(FMargin(32.0f, 0.0f, 0.0f, 32.0f));
	Root->AddChildToOverlay(MakeBlock(8.0f, 6.0f));

	const FPainted Painted(Root);
	ASSERT_EQ(Painted.Elements.Num(), 3);
	EXPECT_EQ(Painted.Elements[0].GetSize(), FVector2D(400.0f, 300.0f));
	EXPECT_EQ(Painted.Elements[1].GetPosition(), FVector2D(32.0f, 248.0f));
	// The default slot is Left and Top.
	EXPECT_EQ(Painted.Elements[2].GetPosition(), FVector2D(0.0f, 0.0f));
	EXPECT_EQ(Painted.Elements[2].GetSize(), FVector2D(8.0f, 6.0f));
	// Rising layers, and not just the order in the list, are what put a later child on top.
	EXPECT_LT(Painted.Elements[0].GetLayer(), Painted.Elements[1].GetLayer());
	EXPECT_LT(Painted.Elements[1].GetLayer(), Painted.Elements[2].GetLayer());
}

TEST(UMGPanelLayout, SizeBoxOverridesAndMinimumsBoundTheContent)
{
	struct FCase
	{
		bool bMinWidth;
		float ChildWidth;
		float Expected;
	};
	// The result is the larger of the minimum and the content: 12 is lifted to 40, 55 passes
	// unchanged, and without a minimum 12 stays 12.
	const FCase Cases[] = {{false, 12.0f, 12.0f}, {true, 12.0f, 40.0f}, {true, 55.0f, 55.0f}};
	for (const FCase& Case : Cases)
	{
		USizeBox* const Box = NewObject<USizeBox>();
		if (Case.bMinWidth)
		{
			Box->SetMinDesiredWidth(40.0f);
		}
		Box->SetContent(MakeBlock(Case.ChildWidth, 5.0f));
		// The desired size is checked and not the painted one, because the root is given the whole
		// window whatever it asks for.
		const FPainted Painted(Box);
		EXPECT_FLOAT_EQ(Painted.Slate->GetDesiredSize().X, Case.Expected) << Case.ChildWidth;
	}
}

TEST(UMGPanelLayout, BorderDrawsItsBrushBehindPaddedAlignedContent)
{
	UBorder* const Panel = NewObject<UBorder>();
	// The brush must come back from the draw element with its draw type and margin as set here,
	// while the brush colour arrives separately as the tint.
	FSlateBrush Brush;
	Brush.DrawAs = ESlateBrushDrawType::Box;
	Brush.Margin = FMargin(0.5f);
	Brush.ImageSize = FVector2D(20.0f, 20.0f);
	Panel->SetBrush(Brush);
	Panel->SetBrushColor(FLinearColor(0.1f, 0.2f, 0.3f, 0.5f));
	Panel->SetContent(MakeBlock(50.0f, 10.0f));
	Panel->SetPadding(FMargin(14.0f, 12.0f, 14.0f, 12.0f));
	Panel->SetHorizontalAlignment(HAlign_Left);
	Panel->SetVerticalAlignment(VAlign_Top);

	const FPainted Painted(Panel);
	ASSERT_EQ(Painted.Elements.Num(), 2);
	const FSlateDrawElement& Background = Painted.Elements[0];
	EXPECT_EQ(Background.GetBrush().DrawAs, ESlateBrushDrawType::Box);
	EXPECT_EQ(Background.GetBrush().Margin, FMargin(0.5f));
	EXPECT_EQ(Background.GetTint(), FLinearColor(0.1f, 0.2f, 0.3f, 0.5f));
	// Content plus padding on both sides: 50 + 14 + 14 = 78 and 10 + 12 + 12 = 34. The brush's 20
	// x 20 image size plays no part.
	EXPECT_EQ(Painted.Slate->GetDesiredSize(), FVector2D(78.0f, 34.0f));
	EXPECT_EQ(Painted.Elements[1].GetPosition(), FVector2D(14.0f, 12.0f));
	EXPECT_GT(Painted.Elements[1].GetLayer(), Background.GetLayer());
	// The default border padding is 4 by 2.
	EXPECT_EQ(NewObject<UBorder>()->Padding, FMargin(4.0f, 2.0f));
}

TEST(UMGPanelLayout, RenderOpacityAndTranslationReachTheChildren)
{
	UVerticalBox* const Column = NewObject<UVerticalBox>();
	Column->AddChildToVerticalBox(MakeBlock(10.0f, 10.0f))->SetHorizontalAlignment(HAlign_Left);
	Column->SetRenderOpacity(0.5f);
	// The shift puts the block wholly outside the left edge of the window, and one element is
	// still expected, so painting does not drop it for being out of view.
	Column->SetRenderTranslation(FVector2D(-520.0f, 7.0f));
	UWidget* const Child = Column->GetChildAt(0);
	Child->SetRenderOpacity(0.5f);

	const FPainted Painted(Column);
	ASSERT_EQ(Painted.Elements.Num(), 1);
	// Opacity multiplies on the way down: 0.5 from the column times 0.5 from the child gives 0.25.
	EXPECT_FLOAT_EQ(Painted.Elements[0].GetTint().A, 0.25f);
	EXPECT_EQ(Painted.Elements[0].GetPosition(), FVector2D(-520.0f, 7.0f));
}

TEST(UMGPanelLayout, ChildrenMoveBetweenPanelsAndLiveTreesFollow)
{
	UVerticalBox* const First = NewObject<UVerticalBox>();
	UVerticalBox* const Second = NewObject<UVerticalBox>();
	USizeBox* const Block = MakeBlock(10.0f, 10.0f);
	First->AddChild(Block);
	// First is built while it still holds Block, and the reference is kept, so the later moves act
	// on a live Slate panel instead of one that is yet to be built.
	const TSharedRef<SWidget> FirstSlate = First->TakeWidget();
	EXPECT_EQ(Block->GetParent(), First);

	// Added elsewhere, it leaves its first panel, Slate side included.
	Second->AddChild(Block);
	EXPECT_EQ(Block->GetParent(), Second);
	EXPECT_EQ(First->GetChildrenCount(), 0);
	EXPECT_EQ(FirstSlate->GetChildren()->Num(), 0);

	// A child added to a live panel appears in its Slate widget at once.
	First->AddChild(MakeBlock(5.0f, 5.0f));
	EXPECT_EQ(FirstSlate->GetChildren()->Num(), 1);

	Block->RemoveFromParent();
	EXPECT_EQ(Block->GetParent(), nullptr);
	// Removal has to clear the slot as well as the parent, or the block would keep pointing at a
	// place in a panel it has left.
	EXPECT_EQ(Block->Slot, nullptr);
	EXPECT_EQ(Second->GetChildrenCount(), 0);
	// A null child is refused with a null slot, so callers that chain on the returned slot need to
	// be sure of their child.
	EXPECT_EQ(Second->AddChild(nullptr), nullptr);

	// A content widget holds one child at most; SetContent replaces it.
	UBorder* const Single = NewObject<UBorder>();
	Single->AddChild(MakeBlock(1.0f, 1.0f));
	EXPECT_EQ(Single->AddChild(MakeBlock(2.0f, 2.0f)), nullptr);
	// Block has no parent at this point. It takes the place of the 1 x 1 block, so the count stays
	// at one.
	Single->SetContent(Block);
	EXPECT_EQ(Single->GetContent(), Block);
	EXPECT_EQ(Single->GetChildrenCount(), 1);
}

TEST(UMGPanelLayout, CanvasChildrenArePlacedFromTheirAnchorsByOffsetAndAlignment)
{
	// On an axis whose two anchors coincide, the child starts at anchor x canvas size + offset -
	// alignment x child size. For the top right row that is 400 - 28 - 1 x 50 = 322; for the
	// centred one, 200 - 20 = 180 and 150 - 10 = 140.
	struct FCase
	{
		const char* Label;
		FAnchors Anchors;
		// Has no effect on a stretched axis: the row stretched both ways sets 0.5 and still starts
		// at its offsets, (10, 20).
		FVector2D Alignment;
		// The meaning depends on the anchors, axis by axis. Where they coincide, these are
		// position and size; where they are apart, they are the gaps to both sides, so the
		// stretched size is 400 - 10 - 30 = 360 by 300 - 20 - 40 = 240. The row across the top
		// mixes the two: 380 wide from its gaps, 30 high as given.
		FMargin Offsets;
		// Uses the child's desired size in place of the one in Offsets, and alignment then works
		// with that: x = 400 - 28 - 10 = 362, not 322.
		bool bAutoSize;
		FVector2D Position;
		FVector2D Size;
	};
	// In a 400 x 300 canvas; the child's own desired size is 10 x 5.
	const FCase Cases[] = {
		{"top left", FAnchors(0.0f), FVector2D(0.0f, 0.0f), FMargin(36.0f, 36.0f, 100.0f, 30.0f), false, FVector2D(36.0f, 36.0f), FVector2D(100.0f, 30.0f)},
		{"top right, aligned by its right edge", FAnchors(1.0f, 0.0f, 1.0f, 0.0f), FVector2D(1.0f, 0.0f), FMargin(-28.0f, 28.0f, 50.0f, 20.0f), false, FVector2D(322.0f, 28.0f), FVector2D(50.0f, 20.0f)},
		{"centred", FAnchors(0.5f), FVector2D(0.5f, 0.5f), FMargin(0.0f, 0.0f, 40.0f, 20.0f), false, FVector2D(180.0f, 140.0f), FVector2D(40.0f, 20.0f)},
		{"auto-sized, top right", FAnchors(1.0f, 0.0f, 1.0f, 0.0f), FVector2D(1.0f, 0.0f), FMargin(-28.0f, 28.0f, 50.0f, 20.0f), true, FVector2D(362.0f, 28.0f), FVector2D(10.0f, 5.0f)},
		{"stretched both ways", FAnchors(0.0f, 0.0f, 1.0f, 1.0f), FVector2D(0.5f, 0.5f), FMargin(10.0f, 20.0f, 30.0f, 40.0f), false, FVector2D(10.0f, 20.0f), FVector2D(360.0f, 240.0f)},
		{"stretched across the top", FAnchors(0.0f, 0.0f, 1.0f, 0.0f), FVector2D(0.0f, 0.0f), FMargin(10.0f, 5.0f, 10.0f, 30.0f), false, FVector2D(10.0f, 5.0f), FVector2D(380.0f, 30.0f)},
	};
	for (const FCase& Case : Cases)
	{
		UCanvasPanel* const Canvas = NewObject<UCanvasPanel>();
		UCanvasPanelSlot* const Slot = Canvas->AddChildToCanvas(MakeBlock(10.0f, 5.0f));
		ASSERT_NE(Slot, nullptr);
		Slot->SetAnchors(Case.Anchors);
		Slot->SetAlignment(Case.Alignment);
		Slot->SetOffsets(Case.Offsets);
		Slot->SetAutoSize(Case.bAutoSize);
		const FPainted Painted(Canvas);
		ASSERT_EQ(Painted.Elements.Num(), 1) << Case.Label;
		EXPECT_EQ(Painted.Elements[0].GetPosition(), Case.Position) << Case.Label;
		EXPECT_EQ(Painted.Elements[0].GetSize(), Case.Size) << Case.Label;
	}
}

TEST(UMGPanelLayout, ANewCanvasSlotSitsTopLeftAtOneHundredByThirty)
{
	UCanvasPanel* const Canvas = NewObject<UCanvasPanel>();
	UCanvasPanelSlot* const Slot = Canvas->AddChildToCanvas(MakeBlock(10.0f, 5.0f));
	EXPECT_EQ(Slot->GetPosition(), FVector2D(0.0f, 0.0f));
	EXPECT_EQ(Slot->GetSize(), FVector2D(100.0f, 30.0f));
	EXPECT_EQ(Slot->GetAnchors(), FAnchors(0.0f));
	EXPECT_EQ(Slot->GetAlignment(), FVector2D(0.0f, 0.0f));
	EXPECT_FALSE(Slot->GetAutoSize());
	// The canvas itself lets hits pass through, while its children can still receive them.
	EXPECT_EQ(Canvas->GetVisibility(), ESlateVisibility::SelfHitTestInvisible);
	const FPainted Painted(Canvas);
	ASSERT_EQ(Painted.Elements.Num(), 1);
	// Auto-size is off, so the slot's own size wins over the 10 x 5 that the block asks for.
	EXPECT_EQ(Painted.Elements[0].GetSize(), FVector2D(100.0f, 30.0f));
}

TEST(UMGPanelLayout, CanvasSettingsChangedAfterBuildingMoveTheLiveChild)
{
	UCanvasPanel* const Canvas = NewObject<UCanvasPanel>();
	UCanvasPanelSlot* const Slot = Canvas->AddChildToCanvas(MakeBlock(10.0f, 5.0f));
	// Built before the setters run and held to the end. The final comparison shows that FPainted
	// got this same widget, so the changes reached it in place and not through a rebuild.
	const TSharedRef<SWidget> Slate = Canvas->TakeWidget();
	Slot->SetPosition(FVector2D(50.0f, 60.0f));
	Slot->SetSize(FVector2D(70.0f, 80.0f));
	// A child added to the live canvas takes its place too.
	Canvas->AddChildToCanvas(MakeBlock(4.0f, 4.0f))->SetAutoSize(true);
	const FPainted Painted(Canvas);
	ASSERT_EQ(Painted.Elements.Num(), 2);
	EXPECT_EQ(Painted.Elements[0].GetPosition(), FVector2D(50.0f, 60.0f));
	EXPECT_EQ(Painted.Elements[0].GetSize(), FVector2D(70.0f, 80.0f));
	EXPECT_EQ(Painted.Elements[1].GetSize(), FVector2D(4.0f, 4.0f));
	EXPECT_EQ(Painted.Slate, Slate);
}

TEST(UMGPanelLayout, CanvasPaintsByZOrderThenInTheOrderOfAdding)
{
	UCanvasPanel* const Canvas = NewObject<UCanvasPanel>();
	// The colours serve as name tags, since the blocks are otherwise identical.
	const FLinearColor Colors[] = {FLinearColor(1.0f, 0.0f, 0.0f), FLinearColor(0.0f, 1.0f, 0.0f), FLinearColor(0.0f, 0.0f, 1.0f)};
	// The first child gets the highest value, so painting in plain order of adding would fail the
	// checks.
	const int32 ZOrders[] = {2, 0, 0};
	for (int32 Index = 0; Index < 3; ++Index)
	{
		Canvas->AddChildToCanvas(MakeBlock(10.0f, 10.0f, Colors[Index]))->SetZOrder(ZOrders[Index]);
	}
	const FPainted Painted(Canvas);
	ASSERT_EQ(Painted.Elements.Num(), 3);
	// Green and blue (Z 0) in the order they were added, then red (Z 2), each on a higher layer.
	EXPECT_EQ(Painted.Elements[0].GetTint(), Colors[1]);
	EXPECT_EQ(Painted.Elements[1].GetTint(), Colors[2]);
	EXPECT_EQ(Painted.Elements[2].GetTint(), Colors[0]);
	EXPECT_LT(Painted.Elements[0].GetLayer(), Painted.Elements[1].GetLayer());
	EXPECT_LT(Painted.Elements[1].GetLayer(), Painted.Elements[2].GetLayer());
}

TEST(UMGPanelLayout, CanvasAsksForItsPointAnchoredChildrensExtent)
{
	// The expected size is the far corner of the children that count, taken per axis: Placed
	// reaches 36 + 100 = 136 by 20 + 30 = 50 and Auto reaches 200 by 5, which gives 200 x 50.
	UCanvasPanel* const Canvas = NewObject<UCanvasPanel>();
	UCanvasPanelSlot* const Placed = Canvas->AddChildToCanvas(MakeBlock(10.0f, 5.0f));
	Placed->SetOffsets(FMargin(36.0f, 20.0f, 100.0f, 30.0f));
	UCanvasPanelSlot* const Auto = Canvas->AddChildToCanvas(MakeBlock(200.0f, 5.0f));
	Auto->SetAutoSize(true);
	UCanvasPanelSlot* const Stretched = Canvas->AddChildToCanvas(MakeBlock(10.0f, 500.0f));
	// A stretched child takes its size from the canvas, so it cannot help to decide it; were it
	// counted, its 500 would show in the height.
	Stretched->SetAnchors(FAnchors(0.0f, 0.0f, 1.0f, 1.0f));
	UCanvasPanelSlot* const Gone = Canvas->AddChildToCanvas(MakeBlock(900.0f, 900.0f));
	Gone->SetAutoSize(true);
	// Collapsed children are left out too, or this one would push the result to 900 x 900.
	Gone->Content->SetVisibility(ESlateVisibility::Collapsed);
	const TSharedRef<SWidget> Slate = Canvas->TakeWidget();
	// Measuring needs no painting, so prepass alone is enough.
	Slate->SlatePrepass(1.0f);
	EXPECT_EQ(Slate->GetDesiredSize(), FVector2D(200.0f, 50.0f));
}
