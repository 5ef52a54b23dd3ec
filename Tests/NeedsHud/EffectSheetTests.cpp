#include "EffectWidgetTestSupport.h"

#include "FramePixels.h"
#include "HostFrame.h"
#include "HostSlateRenderer.h"
#include "HostTesting/HostPngWriter.h"
#include "SlateTestWidgets.h"
#include "Widgets/PellmoorNeedsIcons.h"
#include "Widgets/PellmoorNeedsVignette.h"
#include "Widgets/SCanvas.h"

// A hurt and freezing player's screen: the status-effect row in the bottom-left corner (two buffs, one with three
// stacks, and two debuffs, one about to run out) over the cold and low-health vignette, painted by the real widgets
// and drawn by the host renderer into EffectRowAndVignette.png in the build tree. There is no 3D world behind the HUD:
// the screen is cleared to a flat colour.
namespace
{
	const FColor Background(70, 78, 70, 255);
	constexpr int32 Width = 960;
	constexpr int32 Height = 540;
	const FVector2D RowPosition(32.0f, 400.0f);
	const FVector2D RowSize(480.0f, 100.0f);

	// The top-left corner of every effect frame painted: the first patch of each border, in the order painted.
	TArray<FVector2D> FrameCorners(const FSlateWindowElementList& Elements, const FPellmoorNeedsTheme& Theme)
	{
		TArray<FVector2D> Corners;
		auto IsBorder = [&Theme](const FLinearColor& Tint)
		{
			const bool bBuff = Tint.R == Theme.BuffColor.R && Tint.G == Theme.BuffColor.G && Tint.B == Theme.BuffColor.B;
			const bool bDebuff = Tint.R == Theme.DebuffColor.R && Tint.G == Theme.DebuffColor.G && Tint.B == Theme.DebuffColor.B;
			return bBuff || bDebuff;
		};
		for (int32 Index = 0; Index < Elements.Num(); ++Index)
		{
			const bool bStart = Index == 0 || !IsBorder(Elements[Index - 1].GetTint()) || Elements[Index - 1].GetLayer() != Elements[Index].GetLayer();
			// The time bar's fill has the same colour; its corner patches are 1.6 units, the border's 8.
			if (IsBorder(Elements[Index].GetTint()) && bStart && Elements[Index].GetSize().X > 5.0f && Elements[Index].GetSize().Y < 20.0f)
			{
				Corners.Add(Elements[Index].GetPosition());
			}
		}
		return Corners;
	}
}

TEST_F(FEffectWidgetTest, TheEffectRowOverTheVignetteAsAPlayerSeesIt)
{
	for (const TCHAR* Id : {TEXT("Warm"), TEXT("Fed"), TEXT("Bleeding"), TEXT("Chilled")})
	{
		ASSERT_TRUE(Needs->AddStatusEffect(Id, 30.0f, 1)) << *FString(Id);
	}
	SetClock(100.0f);
	Running(TEXT("Warm"))->ExpireTime = 125.0f;
	Running(TEXT("Fed"))->Duration = 120.0f;
	Running(TEXT("Fed"))->ExpireTime = 165.0f;
	Running(TEXT("Fed"))->Stacks = 3;
	Running(TEXT("Bleeding"))->ExpireTime = 103.0f;
	Running(TEXT("Chilled"))->ExpireTime = 118.0f;

	UPellmoorNeedsEffectRowWidget* const Row = CreateWidget<UPellmoorNeedsEffectRowWidget>(World.GetPlayerController());
	UPellmoorNeedsVignette* const Vignette = NewObject<UPellmoorNeedsVignette>();
	Vignette->AddToRoot();
	Vignette->SetColdAmount(0.7f);
	Vignette->SetLowHealthAmount(1.0f);
	Vignette->Advance(100.0f);
	const TSharedRef<SCanvas> Canvas = SNew(SCanvas);
	Canvas->AddSlot().Position(FVector2D::ZeroVector).Size(FVector2D((float)Width, (float)Height))[Vignette->TakeWidget()];
	Canvas->AddSlot().Position(RowPosition).Size(RowSize)[Row->TakeWidget()];

	// The row builds on its first frame and its effects tick from the next; the last frame stops on a heartbeat.
	FSlateWindowElementList Elements;
	for (int32 Frame = 0; Frame < 3; ++Frame)
	{
		Elements.ResetElementList();
		PaintRoot(Canvas, Elements, FVector2D((float)Width, (float)Height), 1.0f, 0.1f);
	}
	Vignette->Advance((1.1f - FMath::Fmod(Vignette->GetHeartbeatPhase(), 1.0f)) / 1.8f);
	Elements.ResetElementList();
	PaintRoot(Canvas, Elements, FVector2D((float)Width, (float)Height), 1.0f, 0.0f);
	FHostFrame Frame(Width, Height);
	Frame.Clear(Background);
	FHostSlateRenderer().DrawElements(Elements, Frame);
	ASSERT_TRUE(HostWritePng(FString(PELLMOOR_TEST_OUTPUT_DIR) + TEXT("EffectRowAndVignette.png"), Width, Height, Frame.GetPixels()));

	// The vignette: the middle of the screen is clear, the corners deep red over the cold, the edges tinted.
	EXPECT_TRUE(Near(Frame.GetPixel(Width / 2, Height / 2), Background, 1));
	const FColor Corner = Frame.GetPixel(2, 2);
	EXPECT_GT(Corner.R, Background.R + 40);
	EXPECT_GT(Corner.R, Corner.G + 60);
	const FColor TopEdge = Frame.GetPixel(Width / 2, 1);
	EXPECT_GT(FMath::Abs(TopEdge.R - Background.R) + FMath::Abs(TopEdge.B - Background.B), 20);

	// Four frames side by side in display order: buffs first, then debuffs.
	const FPellmoorNeedsTheme& Theme = UPellmoorNeedsSettings::Get()->Theme;
	const TArray<FVector2D> Corners = FrameCorners(Elements, Theme);
	ASSERT_EQ(Corners.Num(), 4);
	for (int32 Index = 1; Index < Corners.Num(); ++Index)
	{
		EXPECT_NEAR(Corners[Index].X - Corners[Index - 1].X, 46.0f, 1.0f) << Index;
		EXPECT_NEAR(Corners[Index].Y, Corners[0].Y, 0.5f) << Index;
	}
	EXPECT_GE(Corners[0].X, RowPosition.X);
	EXPECT_LE(Corners[0].Y + 40.0f, RowPosition.Y + RowSize.Y);

	// Pixels of the icon square that show the icon's colour.
	auto IconPixels = [&Frame](int32 X, int32 Y, const FColor& Expected)
	{
		int32 Count = 0;
		for (int32 PY = Y + 6; PY < Y + 31; ++PY)
		{
			for (int32 PX = X + 8; PX < X + 32; ++PX)
			{
				Count += Near(Frame.GetPixel(PX, PY), Expected, 40) ? 1 : 0;
			}
		}
		return Count;
	};
	const FName Order[] = {TEXT("Warm"), TEXT("Fed"), TEXT("Bleeding"), TEXT("Chilled")};
	// Bleeding has 3 s left and blinks: on this frame it is at its dimmest, so it is checked against its neighbour.
	constexpr int32 Blinking = 2;
	for (int32 Index = 0; Index < 4; ++Index)
	{
		const int32 X = FMath::RoundToInt(Corners[Index].X);
		const int32 Y = FMath::RoundToInt(Corners[Index].Y);
		const FPellmoorNeedsStatusEffect* const Definition = Needs->FindEffectDefinition(Order[Index]);
		const FString Name = Order[Index].ToString();
		if (Index == Blinking)
		{
			continue;
		}
		// The border in the buff or debuff colour along the top edge, seen darker through the background inside; the
		// icon in the effect's colour, the timer below.
		const FColor Border = Frame.GetPixel(X + 20, Y);
		EXPECT_TRUE(Definition->bIsDebuff ? Border.R > Border.G + 60 : Border.G > Border.R + 40) << *Name;
		const FColor Inside = Frame.GetPixel(X + 4, Y + 20);
		EXPECT_LT(Inside.R + Inside.G + Inside.B + 120, Border.R + Border.G + Border.B) << *Name;
		EXPECT_GT(IconPixels(X, Y, Shown(Definition->Color)), 24 * 25 / 8) << *Name;
		EXPECT_GT(BrightPixels(Frame, X, Y + 41, X + 40, Y + 58, 170), 12) << *Name;
	}
	const int32 DimX = FMath::RoundToInt(Corners[Blinking].X);
	const int32 SteadyX = FMath::RoundToInt(Corners[Blinking + 1].X);
	const int32 Y = FMath::RoundToInt(Corners[0].Y);
	EXPECT_EQ(BrightPixels(Frame, DimX, Y + 41, DimX + 40, Y + 58, 170), 0);
	EXPECT_LT(Frame.GetPixel(DimX + 20, Y).R + 40, Frame.GetPixel(SteadyX + 20, Y).R);
	// Only Fed shows its stacks, in its frame's top right corner.
	for (int32 Index = 0; Index < 4; ++Index)
	{
		const int32 X = FMath::RoundToInt(Corners[Index].X);
		EXPECT_EQ(BrightPixels(Frame, X + 24, Y + 1, X + 38, Y + 14, 200) > 5, Index == 1) << Index;
	}
	Vignette->RemoveFromRoot();
}
