#include <gtest/gtest.h>

#include "Blueprint/WidgetTree.h"
#include "Components/TextBlock.h"
#include "FramePixels.h"
#include "HostFrame.h"
#include "HostSlateRenderer.h"
#include "HostTesting/HostPngWriter.h"
#include "HostTesting/HostTestWorld.h"
#include "HudProbeWidgets.h"
#include "SlateTestWidgets.h"
#include "Widgets/PellmoorNeedsIcons.h"
#include "Widgets/SCanvas.h"

// The widgets as a player sees them: the eleven built-in icons on rounded panels with their names, a row of rounded
// boxes (a capsule, a square, a disc, a glow, a half-transparent panel) and a title, painted by the real widgets and
// drawn by the host renderer into PaintWidgetSheet.png in the build tree.
namespace
{
	const FColor Background(30, 34, 42, 255);
	constexpr float Cell = 96.0f;
	constexpr float Gap = 16.0f;
	constexpr float IconRowY = 64.0f;
	constexpr float BoxRowY = 240.0f;

	struct FIconCell
	{
		EPellmoorNeedsIconShape Shape;
		const TCHAR* Name;
		FLinearColor Color;
	};

	const FIconCell IconCells[] = {
		{EPellmoorNeedsIconShape::Circle, TEXT("Circle"), FLinearColor(0.9f, 0.9f, 0.9f, 1.0f)},
		{EPellmoorNeedsIconShape::Heart, TEXT("Heart"), FLinearColor(0.9f, 0.08f, 0.08f, 1.0f)},
		{EPellmoorNeedsIconShape::Bolt, TEXT("Bolt"), FLinearColor(1.0f, 0.8f, 0.05f, 1.0f)},
		{EPellmoorNeedsIconShape::Drumstick, TEXT("Drumstick"), FLinearColor(0.8f, 0.4f, 0.12f, 1.0f)},
		{EPellmoorNeedsIconShape::Droplet, TEXT("Droplet"), FLinearColor(0.15f, 0.5f, 1.0f, 1.0f)},
		{EPellmoorNeedsIconShape::Thermometer, TEXT("Thermometer"), FLinearColor(1.0f, 0.3f, 0.2f, 1.0f)},
		{EPellmoorNeedsIconShape::Flame, TEXT("Flame"), FLinearColor(1.0f, 0.45f, 0.05f, 1.0f)},
		{EPellmoorNeedsIconShape::Snowflake, TEXT("Snowflake"), FLinearColor(0.55f, 0.8f, 1.0f, 1.0f)},
		{EPellmoorNeedsIconShape::Bubbles, TEXT("Bubbles"), FLinearColor(0.3f, 0.9f, 0.8f, 1.0f)},
		{EPellmoorNeedsIconShape::Plus, TEXT("Plus"), FLinearColor(0.3f, 0.9f, 0.35f, 1.0f)},
		{EPellmoorNeedsIconShape::ArrowDown, TEXT("ArrowDown"), FLinearColor(0.95f, 0.3f, 0.25f, 1.0f)},
	};

	constexpr int32 IconCount = (int32)UE_ARRAY_COUNT(IconCells);

	float CellX(int32 Index)
	{
		return Gap + (float)Index * (Cell + Gap);
	}

	class FPaintWidgetSheetTest : public ::testing::Test
	{
	protected:
		FPaintWidgetSheetTest()
			: World(Options())
		{
		}

		static FHostTestWorldOptions Options()
		{
			FHostTestWorldOptions WorldOptions;
			WorldOptions.bWithLocalPlayer = true;
			return WorldOptions;
		}

		UHudProbePaintWidget* AddPaint(const FVector2D& Position, const FVector2D& Size, const FHudProbePaint& Paint)
		{
			UHudProbePaintWidget* const Widget = Texts->WidgetTree->ConstructWidget<UHudProbePaintWidget>(UHudProbePaintWidget::StaticClass());
			Widget->Paint = Paint;
			Canvas->AddSlot().Position(Position).Size(Size)[Widget->TakeWidget()];
			return Widget;
		}

		void AddText(const FVector2D& Position, const TCHAR* Text, int32 Size, const FLinearColor& Color)
		{
			UTextBlock* const Block = Texts->MakeText(FName(Text), Size, Color);
			Block->SetText(FText::FromString(Text));
			Canvas->AddSlot().Position(Position).Size(FVector2D(Cell + Gap, 40.0f))[Block->TakeWidget()];
		}

		FHostTestWorld World;
		// Holds the texts (its widget tree is their outer) and the paint widgets.
		UHudProbeWidget* Texts = nullptr;
		TSharedPtr<SCanvas> Canvas;
	};
}

TEST_F(FPaintWidgetSheetTest, IconsRoundedBoxesAndTextsAsOneSheet)
{
	Texts = CreateWidget<UHudProbeWidget>(World.GetPlayerController());
	ASSERT_NE(Texts, nullptr);
	Canvas = SNew(SCanvas);
	const FPellmoorNeedsTheme& Theme = Texts->GetThemeRef();
	const FLinearColor PanelColor(0.06f, 0.07f, 0.09f, 1.0f);

	AddText(FVector2D(Gap, 16.0f), TEXT("Pellmoor Needs"), 18, Theme.TextColor);
	for (int32 Index = 0; Index < IconCount; ++Index)
	{
		FHudProbePaint Paint;
		Paint.BoxColor = PanelColor;
		Paint.BoxRadius = Theme.PanelCornerRadius * 1.6f;
		Paint.Icon = FPellmoorNeedsIcons::GetIconTexture(IconCells[Index].Shape);
		Paint.IconColor = IconCells[Index].Color;
		Paint.IconInset = 14.0f;
		AddPaint(FVector2D(CellX(Index), IconRowY), FVector2D(Cell, Cell), Paint);
		AddText(FVector2D(CellX(Index), IconRowY + Cell + 6.0f), IconCells[Index].Name, 9, Theme.TextColor);
	}

	auto Box = [](const FLinearColor& Color, float Radius, bool bGlow = false)
	{
		FHudProbePaint Paint;
		Paint.BoxColor = Color;
		Paint.BoxRadius = Radius;
		Paint.bGlow = bGlow;
		return Paint;
	};
	const FLinearColor Capsule = Theme.BuffColor;
	const FLinearColor Square = Theme.ColdColor;
	const FLinearColor Disc = Theme.HotColor;
	AddPaint(FVector2D(Gap, BoxRowY), FVector2D(200.0f, 20.0f), Box(Capsule, 10.0f));
	AddPaint(FVector2D(240.0f, BoxRowY), FVector2D(80.0f, 48.0f), Box(Square, 0.0f));
	AddPaint(FVector2D(352.0f, BoxRowY), FVector2D(64.0f, 64.0f), Box(Disc, 40.0f));
	AddPaint(FVector2D(448.0f, BoxRowY - 8.0f), FVector2D(96.0f, 96.0f), Box(FLinearColor(1.0f, 0.85f, 0.4f, 1.0f), 48.0f, true));
	UHudProbePaintWidget* const Faded = AddPaint(FVector2D(576.0f, BoxRowY), FVector2D(160.0f, 64.0f), Box(FLinearColor::White, Theme.PanelCornerRadius));
	Faded->SetRenderOpacity(0.5f);
	AddText(FVector2D(768.0f, BoxRowY + 16.0f), TEXT("Too hungry to sleep."), 12, Theme.TextColor);

	const int32 Width = (int32)(CellX(IconCount));
	const int32 Height = 340;
	FSlateWindowElementList Elements;
	PaintRoot(Canvas.ToSharedRef(), Elements, FVector2D((float)Width, (float)Height));
	FHostFrame Frame(Width, Height);
	Frame.Clear(Background);
	FHostSlateRenderer().DrawElements(Elements, Frame);
	ASSERT_TRUE(HostWritePng(FString(PELLMOOR_TEST_OUTPUT_DIR) + TEXT("PaintWidgetSheet.png"), Width, Height, Frame.GetPixels()));

	EXPECT_TRUE(Near(Frame.GetPixel(2, 2), Background, 0));
	const FColor Panel = Shown(PanelColor);
	for (int32 Index = 0; Index < IconCount; ++Index)
	{
		const int32 X = (int32)CellX(Index);
		const int32 Y = (int32)IconRowY;
		// Rounded panels: the corner pixel shows the background, the inside left of the icon the panel.
		EXPECT_TRUE(Near(Frame.GetPixel(X, Y), Background, 2)) << *FString(IconCells[Index].Name);
		EXPECT_TRUE(Near(Frame.GetPixel(X + 6, Y + 48), Panel, 2)) << *FString(IconCells[Index].Name);
		// Every icon covers a good part of its 68-unit square in its colour, and its label is there.
		const int32 Lit = BrightPixels(Frame, X + 14, Y + 14, X + 82, Y + 82, 60) + [&]()
		{
			int32 Coloured = 0;
			const FColor Expected = Shown(IconCells[Index].Color);
			for (int32 PY = Y + 14; PY < Y + 82; ++PY)
			{
				for (int32 PX = X + 14; PX < X + 82; ++PX)
				{
					Coloured += Near(Frame.GetPixel(PX, PY), Expected, 40) ? 1 : 0;
				}
			}
			return Coloured;
		}();
		EXPECT_GT(Lit, 68 * 68 / 8) << *FString(IconCells[Index].Name);
		EXPECT_GT(BrightPixels(Frame, X, Y + 100, X + 112, Y + 124, 150), 10) << *FString(IconCells[Index].Name);
	}
	// The Circle's and the Plus's centres are their colour.
	EXPECT_TRUE(Near(Frame.GetPixel((int32)CellX(0) + 48, (int32)IconRowY + 48), Shown(IconCells[0].Color), 3));
	EXPECT_TRUE(Near(Frame.GetPixel((int32)CellX(9) + 48, (int32)IconRowY + 48), Shown(IconCells[9].Color), 3));

	// The capsule: round ends, full in the middle and at the middle of each end.
	const int32 Row = (int32)BoxRowY;
	EXPECT_TRUE(Near(Frame.GetPixel(16, Row), Background, 2));
	EXPECT_TRUE(Near(Frame.GetPixel(215, Row + 19), Background, 2));
	EXPECT_TRUE(Near(Frame.GetPixel(116, Row + 10), Shown(Capsule), 2));
	EXPECT_TRUE(Near(Frame.GetPixel(17, Row + 10), Shown(Capsule), 30));
	// Radius 0: a plain rectangle, corners included.
	EXPECT_TRUE(Near(Frame.GetPixel(240, Row), Shown(Square), 2));
	EXPECT_TRUE(Near(Frame.GetPixel(319, Row + 47), Shown(Square), 2));
	// The radius is cut to half of 64: a disc.
	EXPECT_TRUE(Near(Frame.GetPixel(384, Row + 32), Shown(Disc), 2));
	EXPECT_TRUE(Near(Frame.GetPixel(354, Row + 2), Background, 2));
	// The glow is brightest at its centre and fades out before its edge.
	EXPECT_GT(Frame.GetPixel(496, Row + 40).R, Frame.GetPixel(520, Row + 40).R + 20);
	EXPECT_TRUE(Near(Frame.GetPixel(449, Row + 40), Background, 3));
	// Half the opacity: white over the background lands half way (the blend is in gamma space).
	const FColor Half = Frame.GetPixel(656, Row + 32);
	EXPECT_NEAR(Half.R, (255 + Background.R) / 2, 2);
	EXPECT_NEAR(Half.B, (255 + Background.B) / 2, 2);
	// Texts: the title and the line of the box row are drawn, nothing bright lies above the title.
	EXPECT_GT(BrightPixels(Frame, 16, 16, 220, 48, 180), 60);
	EXPECT_EQ(BrightPixels(Frame, 0, 0, Width, 14, 100), 0);
	EXPECT_GT(BrightPixels(Frame, 768, Row + 16, 960, Row + 40, 180), 40);
}
