/*
 * Measures what drawing a HUD-sized frame costs in the host's software renderer, against the cost
 * of merely filling the same pixels. BuildHudFrame records boxes and texts into an element list
 * once, through AddRoundedBox and PaintAt. DrawHudFrames then clears a frame and draws that list
 * over it, first untimed to count allocations, then in the timed loop. Building the list is
 * therefore never part of the measured time. The two HUD runs differ only in the thread count they
 * pass to the renderer.
 */
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "BenchmarkCounters.h"
#include "CoreMinimal.h"
#include "HostFrame.h"
#include "HostSlateRenderer.h"
#include "Layout/Geometry.h"
#include "Rendering/DrawElements.h"
#include "Styling/CoreStyle.h"
#include "Widgets/PellmoorNeedsIcons.h"

namespace
{
	constexpr int32 FrameWidth = 1920;
	constexpr int32 FrameHeight = 1080;
	const FColor ClearColor(38, 44, 52, 255);

	FPaintGeometry PaintAt(float X, float Y, float W, float H)
	{
		// The root geometry spans the whole frame with a default layout transform, so X, Y, W and
		// H are plain frame pixels.
		return FGeometry::MakeRoot(FVector2D((float)FrameWidth, (float)FrameHeight), FSlateLayoutTransform()).ToPaintGeometry(FVector2D(X, Y), FVector2D(W, H));
	}

	// Nine patches of a disc texture, as the HUD draws a rounded box.
	void AddRoundedBox(FSlateWindowElementList& Elements, int32 Layer, UTexture2D* Texture, float X, float Y, float W, float H, float Radius, const FLinearColor& Color)
	{
		// Opposite corners may meet but never overlap: a box 4.2 high asked for a radius of 3.5
		// gets 2.1.
		const float R = FMath::Min(Radius, FMath::Min(W, H) * 0.5f);
		const float Xs[4] = {0.0f, R, W - R, W};
		const float Ys[4] = {0.0f, R, H - R, H};
		// The middle patches take a zero-width UV range at 0.5, which stretches the centre of the
		// disc over them, while the corners each show one quarter of it.
		const float UVs[4] = {0.0f, 0.5f, 0.5f, 1.0f};
		FSlateBrush Brush;
		Brush.SetResourceObject(Texture);
		for (int32 Row = 0; Row < 3; ++Row)
		{
			for (int32 Column = 0; Column < 3; ++Column)
			{
				// Empty patches are left out. A 26 x 26 icon with radius 13 has no middle row or
				// column and gives 4 patches; a track, fill or highlight has no middle row and
				// gives 6. That is 22 per row of the panel and 220 over ten rows.
				if (Xs[Column + 1] > Xs[Column] && Ys[Row + 1] > Ys[Row])
				{
					Brush.SetUVRegion(FBox2D(FVector2D(UVs[Column], UVs[Row]), FVector2D(UVs[Column + 1], UVs[Row + 1])));
					FSlateDrawElement::MakeBox(Elements, Layer, PaintAt(X + Xs[Column], Y + Ys[Row], Xs[Column + 1] - Xs[Column], Ys[Row + 1] - Ys[Row]), &Brush, ESlateDrawEffect::None, Color);
				}
			}
		}
	}

	// A HUD-sized frame: a full-screen vignette, a nine-sliced panel, 40 rounded boxes (icons, tracks, fills,
	// highlights: 220 box elements in all) and 36 texts, each with a shadow copy (72 text elements).
	void BuildHudFrame(FSlateWindowElementList& Elements)
	{
		UTexture2D* const Rounded = FPellmoorNeedsIcons::GetDiscEdgeTexture();
		UTexture2D* const Panel = FPellmoorNeedsIcons::GetPanelTexture(20);
		UTexture2D* const Vignette = FPellmoorNeedsIcons::GetVignetteTexture();

		FSlateBrush VignetteBrush;
		VignetteBrush.SetResourceObject(Vignette);
		FSlateDrawElement::MakeBox(Elements, 0, PaintAt(0.0f, 0.0f, (float)FrameWidth, (float)FrameHeight), &VignetteBrush, ESlateDrawEffect::None, FLinearColor(0.5f, 0.0f, 0.0f, 0.5f));

		FSlateBrush PanelBrush;
		PanelBrush.SetResourceObject(Panel);
		PanelBrush.DrawAs = ESlateBrushDrawType::Box;
		// The margin is a fraction of the image size, so half of 20 gives corners of 10 pixels.
		PanelBrush.Margin = FMargin(0.5f);
		PanelBrush.ImageSize = FVector2D(20.0f, 20.0f);
		FSlateDrawElement::MakeBox(Elements, 1, PaintAt(32.0f, 700.0f, 340.0f, 348.0f), &PanelBrush, ESlateDrawEffect::None, FLinearColor(0.02f, 0.022f, 0.03f, 0.72f));

		const FSlateFontInfo ValueFont = FCoreStyle::GetDefaultFontStyle("Bold", 12);
		const FSlateFontInfo NameFont = FCoreStyle::GetDefaultFontStyle("Bold", 9);
		for (int32 Row = 0; Row < 10; ++Row)
		{
			const float Y = 716.0f + (float)Row * 33.0f;
			// Runs from 0.1 to 0.91 over the ten rows, in step with the printed values 10 to 91;
			// the fill grows from 21 to about 191 pixels.
			const float Fill = 0.1f + 0.09f * (float)Row;
			const FLinearColor Color(0.88f, 0.2f + 0.06f * (float)Row, 0.22f, 1.0f);
			AddRoundedBox(Elements, 2, Rounded, 48.0f, Y, 26.0f, 26.0f, 13.0f, Color);
			AddRoundedBox(Elements, 2, Rounded, 84.0f, Y + 12.0f, 210.0f, 10.0f, 5.0f, FLinearColor(0.0f, 0.0f, 0.0f, 0.45f));
			AddRoundedBox(Elements, 3, Rounded, 84.0f, Y + 12.0f, 210.0f * Fill, 10.0f, 5.0f, Color);
			AddRoundedBox(Elements, 4, Rounded, 85.0f, Y + 13.0f, 210.0f * Fill - 2.0f, 4.2f, 3.5f, FLinearColor(1.0f, 1.0f, 1.0f, 0.16f));
			const FString Value = FString::Printf(TEXT("%d"), 10 + Row * 9);
			const FString Name = FString::Printf(TEXT("Need %d"), Row);
			for (const FSlateFontInfo* Font : {&ValueFont, &NameFont})
			{
				// The loop walks pointers to the two fonts, so comparing addresses tells the
				// value's pass from the name's.
				const FString& Text = Font == &ValueFont ? Value : Name;
				const float X = Font == &ValueFont ? 310.0f : 84.0f;
				// The shadow lies one pixel down and right, on the layer below its text.
				FSlateDrawElement::MakeText(Elements, 5, PaintAt(X + 1.0f, Y + 1.0f, 0.0f, 0.0f), Text, *Font, ESlateDrawEffect::None, FLinearColor(0.0f, 0.0f, 0.0f, 0.65f));
				FSlateDrawElement::MakeText(Elements, 6, PaintAt(X, Y, 0.0f, 0.0f), Text, *Font, ESlateDrawEffect::None, FLinearColor(0.95f, 0.95f, 0.92f, 1.0f));
			}
		}
		const FSlateFontInfo Body = FCoreStyle::GetDefaultFontStyle("Regular", 13);
		// Sixteen lines with their shadows add 32 texts to the 40 of the panel rows.
		for (int32 Line = 0; Line < 16; ++Line)
		{
			const float Y = 60.0f + (float)Line * 22.0f;
			const FString Text(TEXT("Hunger falls over time; press E to eat the toadstool ✓"));
			FSlateDrawElement::MakeText(Elements, 8, PaintAt(1401.0f, Y + 1.0f, 0.0f, 0.0f), Text, Body, ESlateDrawEffect::None, FLinearColor(0.0f, 0.0f, 0.0f, 0.65f));
			FSlateDrawElement::MakeText(Elements, 9, PaintAt(1400.0f, Y, 0.0f, 0.0f), Text, Body, ESlateDrawEffect::None, FLinearColor(0.85f, 0.85f, 0.85f, 1.0f));
		}
	}

	// The floor: one plain fill of the whole frame.
	void BM_FrameFillFloor(benchmark::State& State)
	{
		FHostFrame Frame((int32)State.range(0), (int32)State.range(1));
		for (auto _ : State)
		{
			Frame.Clear(ClearColor);
			benchmark::DoNotOptimize(Frame.GetData());
			benchmark::ClobberMemory();
		}
		State.counters[PellmoorBenchmarkCounters::FramePixels] = (double)Frame.GetWidth() * Frame.GetHeight();
	}

	// The same fill, then the HUD frame's elements drawn over it by a renderer of ThreadCount threads (0: its default).
	void DrawHudFrames(benchmark::State& State, int32 ThreadCount)
	{
		FSlateWindowElementList Elements;
		BuildHudFrame(Elements);
		FHostFrame Frame(FrameWidth, FrameHeight);
		FHostSlateRenderer Renderer(ThreadCount);
		// One uncounted draw comes first, so that whatever only the first draw allocates stays out
		// of the average.
		Frame.Clear(ClearColor);
		Renderer.DrawElements(Elements, Frame);

		constexpr int32 CountedFrames = 10;
		const uint64_t Before = PellmoorAllocations::Count();
		for (int32 Index = 0; Index < CountedFrames; ++Index)
		{
			Frame.Clear(ClearColor);
			Renderer.DrawElements(Elements, Frame);
		}
		// Dividing as double keeps fractions: 25 allocations over the ten frames would report 2.5.
		State.counters[PellmoorBenchmarkCounters::AllocsPerTick] = (double)(PellmoorAllocations::Count() - Before) / CountedFrames;
		State.counters["Elements"] = Elements.Num();
		State.counters[PellmoorBenchmarkCounters::FramePixels] = (double)FrameWidth * FrameHeight;
		// Read back from the renderer, because a ThreadCount of 0 does not say how many threads
		// run.
		State.counters["Threads"] = Renderer.GetThreadCount();

		for (auto _ : State)
		{
			// Clearing belongs to each timed frame: the translucent elements would otherwise blend
			// over the previous result, and the floor's fill would be missing from the comparison.
			Frame.Clear(ClearColor);
			Renderer.DrawElements(Elements, Frame);
			benchmark::DoNotOptimize(Frame.GetData());
			benchmark::ClobberMemory();
		}
	}

	void BM_SlateFrame_HudElements(benchmark::State& State)
	{
		DrawHudFrames(State, 0);
	}

	// The same frame on the calling thread alone: what the bands save is the difference with the run above.
	void BM_SlateFrame_HudElementsOneThread(benchmark::State& State)
	{
		DrawHudFrames(State, 1);
	}
}

BENCHMARK(BM_FrameFillFloor)->Args({FrameWidth, FrameHeight})->Args({1280, 720})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SlateFrame_HudElements)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SlateFrame_HudElementsOneThread)->Unit(benchmark::kMicrosecond);
