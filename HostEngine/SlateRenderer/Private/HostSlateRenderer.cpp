/*
 * Paints a window's draw elements in two phases. The calling thread first sorts the elements by
 * layer and records quads and glyph runs in a draw list, with clipping, mip choice and column taps
 * already worked out. The workers then paint that list, one band of rows per piece. The sort keys,
 * the list and the threads sit in State and are reused by the next call, so two DrawElements calls
 * on one renderer must not overlap in time.
 */
#include "HostSlateRenderer.h"
#include "Fonts/HostFontService.h"
#include "HostColorPipeline.h"
#include "HostDrawList.h"
#include "HostFrame.h"
#include "HostRenderWorkers.h"
#include "HostTextureMips.h"
#include "Rendering/DrawElements.h"

#include <algorithm>

namespace HostSlateRenderer
{
	// Rows per band: small enough that a few threads share a frame evenly, large enough that walking the draw list
	// once per band costs little.
	constexpr int32 BandRows = 16;
	constexpr int32 MaxDefaultThreads = 4;
	// An untextured quad of this many pixels or more has its blend tabulated once instead of worked out per pixel.
	constexpr int64 BlendTablePixels = 1024;

	// The pixel range whose centres lie in [From, To), clipped to [0, Limit).
	static void PixelSpan(float From, float To, int32 Limit, int32& OutFirst, int32& OutEnd)
	{
		// Centre i + 0.5 is at or past From exactly when i >= From - 0.5, hence the ceiling. From
		// 1.5 to 3.5 gives pixels 1 and 2, and a box starting at 3.5 goes on with pixel 3, so
		// touching boxes neither overlap nor leave a gap.
		OutFirst = FMath::Clamp(FMath::CeilToInt(From - 0.5f), 0, Limit);
		// OutFirst as the lower bound turns a reversed range into an empty one, never a negative
		// count.
		OutEnd = FMath::Clamp(FMath::CeilToInt(To - 0.5f), OutFirst, Limit);
	}

	// Splits [0, Extent] into three slices whose outer ones keep their sizes, shrunk together when they overlap.
	static void SliceEdges(float Extent, float Start, float End, float OutEdges[4])
	{
		const float Total = Start + End;
		// Extent 30 with slices of 20 and 40 gives Fit 0.5 and edges 0, 10, 10, 30: the middle
		// slice vanishes. The test on Total keeps the division from seeing zero.
		const float Fit = Total > Extent && Total > 0.0f ? Extent / Total : 1.0f;
		OutEdges[0] = 0.0f;
		OutEdges[1] = Start * Fit;
		OutEdges[2] = Extent - End * Fit;
		OutEdges[3] = Extent;
	}

	static float UnitMargin(float Value)
	{
		return FMath::Clamp(Value, 0.0f, 1.0f);
	}

	// What the blend of one colour and alpha makes of every frame byte, channel by channel (R, G, B, A).
	static void TabulateBlend(float R, float G, float B, float Alpha, uint8* OutTable)
	{
		for (int32 Byte = 0; Byte < 256; ++Byte)
		{
			// All four channels hold the same byte, so one BlendPixel call yields an entry for
			// each channel's 256-byte section; green's result for byte 10 lands at 266.
			uint8 Pixel[4] = {(uint8)Byte, (uint8)Byte, (uint8)Byte, (uint8)Byte};
			HostColorPipeline::BlendPixel(Pixel, R, G, B, Alpha);
			for (int32 Channel = 0; Channel < 4; ++Channel)
			{
				OutTable[Channel * 256 + Byte] = Pixel[Channel];
			}
		}
	}
}

struct FHostSlateRendererState
{
	explicit FHostSlateRendererState(int32 ThreadCount)
		: Workers(ThreadCount)
	{
	}

	// Sort keys: the layer in the high 32 bits, the element's index in the low 32.
	TArray<uint64> Order;
	HostDrawList::FList List;
	FHostRenderWorkers Workers;
};

FHostSlateRenderer::FHostSlateRenderer(int32 ThreadCount)
	: State(MakeUnique<FHostSlateRendererState>(ThreadCount > 0 ? ThreadCount : DefaultThreadCount()))
{
}

// Defined here because deleting State needs the complete FHostSlateRendererState, which the header
// only declares.
FHostSlateRenderer::~FHostSlateRenderer() = default;

int32 FHostSlateRenderer::DefaultThreadCount()
{
	// hardware_concurrency may return 0 when the count is unknown; the lower bound turns that into
	// 1.
	return FMath::Clamp((int32)std::thread::hardware_concurrency(), 1, HostSlateRenderer::MaxDefaultThreads);
}

int32 FHostSlateRenderer::GetThreadCount() const
{
	return State->Workers.GetThreadCount();
}

void FHostSlateRenderer::DrawElements(const FSlateWindowElementList& Elements, FHostFrame& Frame)
{
	TArray<uint64>& Order = State->Order;
	Order.Reset();
	for (int32 Index = 0; Index < Elements.Num(); ++Index)
	{
		// Shifts signed layers onto 0 and up without changing their order: layer -1 becomes
		// 2147483647 and layer 0 becomes 2147483648. Widening to 64 bits first keeps the
		// subtraction from overflowing.
		const uint64 Layer = (uint64)((int64)Elements[Index].GetLayer() - (int64)MIN_int32);
		Order.Add((Layer << 32) | (uint64)Index);
	}
	// Keys are unique, so this sort keeps submission order within a layer.
	std::sort(Order.GetData(), Order.GetData() + Order.Num());
	State->List.Reset();
	for (const uint64 Key : Order)
	{
		const FSlateDrawElement& Element = Elements[(int32)(Key & 0xFFFFFFFFu)];
		if (Element.GetElementType() == FSlateDrawElement::ET_Text)
		{
			AddText(Element, Frame);
		}
		else
		{
			AddBox(Element, Frame);
		}
	}
	// Also the way out for an empty frame: its spans clip to nothing, so no command was recorded.
	if (State->List.Commands.Num() == 0)
	{
		return;
	}
	const HostDrawList::FList& List = State->List;
	uint8* const Pixels = Frame.GetData();
	const int32 Width = Frame.GetWidth();
	const int32 Height = Frame.GetHeight();
	// Rounds up so that a short last band is painted too: 40 rows make 3 bands, the last holding
	// rows 32 to 39.
	const int32 NumBands = (Height + HostSlateRenderer::BandRows - 1) / HostSlateRenderer::BandRows;
	// Bands have no row in common, so threads need no lock on the pixels. Capturing the local List
	// by reference works because Run returns only when all pieces are done.
	State->Workers.Run(NumBands, [&List, Pixels, Width, Height](int32 Band) {
		const int32 RowBegin = Band * HostSlateRenderer::BandRows;
		HostDrawList::PaintRows(List, Pixels, Width, RowBegin, FMath::Min(RowBegin + HostSlateRenderer::BandRows, Height));
	});
}

void FHostSlateRenderer::AddBox(const FSlateDrawElement& Element, const FHostFrame& Frame)
{
	const FSlateBrush& Brush = Element.GetBrush();
	FHostTextureMipChain Chain;
	const bool bTextured = HostReadTextureMips(Brush.GetResourceObject(), Chain) && Chain.NumMips > 0;
	const FBox2D UV = Brush.GetUVRegion().bIsValid ? Brush.GetUVRegion() : FBox2D(FVector2D(0.0f, 0.0f), FVector2D(1.0f, 1.0f));
	const FVector2D Position = Element.GetPosition();
	const FVector2D Size = Element.GetSize();
	const FHostTextureMipChain* Texture = bTextured ? &Chain : nullptr;
	// Other draw types stretch the whole UV region over the element as one quad; Box and Border
	// both go on to the nine slices.
	if (Brush.DrawAs != ESlateBrushDrawType::Box && Brush.DrawAs != ESlateBrushDrawType::Border)
	{
		AddQuad(Frame, Texture, Element.GetTint(), Position.X, Position.Y, Position.X + Size.X, Position.Y + Size.Y, UV.Min.X, UV.Min.Y, UV.Max.X, UV.Max.Y);
		return;
	}
	const FMargin& Margin = Brush.Margin;
	// Corner sizes follow the brush image and the scale, not the element's size: a 64-wide image
	// with margin 0.25 at scale 2 has a 32-pixel corner however wide the box is.
	const FVector2D Corner = Brush.ImageSize * Element.GetScale();
	const float MarginLeft = HostSlateRenderer::UnitMargin(Margin.Left);
	const float MarginRight = HostSlateRenderer::UnitMargin(Margin.Right);
	const float MarginTop = HostSlateRenderer::UnitMargin(Margin.Top);
	const float MarginBottom = HostSlateRenderer::UnitMargin(Margin.Bottom);
	float Xs[4];
	float Ys[4];
	HostSlateRenderer::SliceEdges(Size.X, FMath::Max(MarginLeft * Corner.X, 0.0f), FMath::Max(MarginRight * Corner.X, 0.0f), Xs);
	HostSlateRenderer::SliceEdges(Size.Y, FMath::Max(MarginTop * Corner.Y, 0.0f), FMath::Max(MarginBottom * Corner.Y, 0.0f), Ys);
	const FVector2D UVSize = UV.GetSize();
	// These edges ignore the shrinking done by SliceEdges, so a corner squeezed on screen still
	// shows its full part of the texture.
	const float Us[4] = {UV.Min.X, UV.Min.X + MarginLeft * UVSize.X, UV.Max.X - MarginRight * UVSize.X, UV.Max.X};
	const float Vs[4] = {UV.Min.Y, UV.Min.Y + MarginTop * UVSize.Y, UV.Max.Y - MarginBottom * UVSize.Y, UV.Max.Y};
	for (int32 Row = 0; Row < 3; ++Row)
	{
		for (int32 Column = 0; Column < 3; ++Column)
		{
			// Neighbouring slices compute their common edge from the same values, so PixelSpan
			// gives each pixel to one slice; slices without pixels are dropped in AddQuad.
			AddQuad(Frame, Texture, Element.GetTint(), Position.X + Xs[Column], Position.Y + Ys[Row], Position.X + Xs[Column + 1], Position.Y + Ys[Row + 1], Us[Column], Vs[Row], Us[Column + 1], Vs[Row + 1]);
		}
	}
}

void FHostSlateRenderer::AddQuad(const FHostFrame& Frame, const FHostTextureMipChain* Chain, const FLinearColor& Tint, float X0, float Y0, float X1, float Y1, float U0, float V0, float U1, float V1)
{
	HostDrawList::FQuad Quad;
	HostSlateRenderer::PixelSpan(X0, X1, Frame.GetWidth(), Quad.FirstX, Quad.EndX);
	HostSlateRenderer::PixelSpan(Y0, Y1, Frame.GetHeight(), Quad.FirstY, Quad.EndY);
	Quad.TintAlpha = FMath::Clamp(Tint.A, 0.0f, 1.0f);
	// Past this point both spans hold a pixel, which implies X1 > X0 and Y1 > Y0; the divisions
	// for DuDx and DvDy rely on that.
	if (Quad.FirstX == Quad.EndX || Quad.FirstY == Quad.EndY || !(Quad.TintAlpha > 0.0f))
	{
		return;
	}
	HostDrawList::FList& List = State->List;
	const HostColorPipeline::FTables& Lookup = HostColorPipeline::Tables();
	if (!Chain)
	{
		// Without a texture the colour is final, so it is stored gamma-encoded. The textured path
		// stores the linear tint instead, because it still has to be multiplied with linear
		// texels.
		Quad.R = HostColorPipeline::EncodeGamma(Lookup, Tint.R);
		Quad.G = HostColorPipeline::EncodeGamma(Lookup, Tint.G);
		Quad.B = HostColorPipeline::EncodeGamma(Lookup, Tint.B);
		if ((int64)(Quad.EndX - Quad.FirstX) * (Quad.EndY - Quad.FirstY) >= HostSlateRenderer::BlendTablePixels)
		{
			// Kept as an offset rather than a pointer, since BlendTables may move when a later
			// quad makes it grow.
			Quad.BlendTable = List.BlendTables.AddUninitialized(4 * 256);
			HostSlateRenderer::TabulateBlend(Quad.R, Quad.G, Quad.B, Quad.TintAlpha, List.BlendTables.GetData() + Quad.BlendTable);
		}
		// The leading false marks a quad, where AddText passes true; the index that Add returns
		// selects the entry in the matching array.
		List.Commands.Add({false, List.Quads.Add(Quad), Quad.FirstY, Quad.EndY});
		return;
	}

	// The box maps the texture affinely, so one level of detail holds for the whole box: log2 of the texels of the
	// largest level that one pixel covers, along the axis that covers more.
	const float DuDx = (U1 - U0) / (X1 - X0);
	const float DvDy = (V1 - V0) / (Y1 - Y0);
	const float TexelsPerPixel = FMath::Max(FMath::Abs(DuDx) * (float)Chain->Mips[0].SizeX, FMath::Abs(DvDy) * (float)Chain->Mips[0].SizeY);
	// One texel per pixel or fewer stays on level 0, which also keeps zero out of the logarithm. A
	// 256-texel texture across 64 pixels covers 4 texels per pixel, so Lod is 2.
	const float Lod = TexelsPerPixel > 1.0f ? FMath::Min(FMath::Log2(TexelsPerPixel), (float)(Chain->NumMips - 1)) : 0.0f;
	const int32 Level = FMath::Clamp(FMath::FloorToInt(Lod), 0, Chain->NumMips - 1);
	const int32 NextLevel = FMath::Min(Level + 1, Chain->NumMips - 1);
	Quad.bTextured = true;
	Quad.R = Tint.R;
	Quad.G = Tint.G;
	Quad.B = Tint.B;
	// A Lod of 1.25 mixes level 1 with a quarter of level 2. On the last level, or at a whole Lod,
	// the blend is 0 and MipCount stays 1, so no taps are made for a second level.
	Quad.LevelBlend = NextLevel == Level ? 0.0f : Lod - (float)Level;
	// Copies the level's size and texel pointer, not the texels, so the texture must not publish
	// again or be destroyed before painting ends.
	Quad.Mips[0] = Chain->Mips[Level];
	Quad.Mips[1] = Chain->Mips[NextLevel];
	Quad.MipCount = Quad.LevelBlend > 0.0f ? 2 : 1;
	Quad.ColorTable = Chain->bSRGB ? Lookup.SRGBToLinear : Lookup.ByteToUnit;
	Quad.V0 = V0;
	Quad.Y0 = Y0;
	Quad.DvDy = DvDy;
	// Every pixel of a column samples the same texels across, so the columns' taps are worked out once.
	for (int32 Mip = 0; Mip < Quad.MipCount; ++Mip)
	{
		Quad.ColumnTaps[Mip] = List.ColumnTaps.Num();
		for (int32 X = Quad.FirstX; X < Quad.EndX; ++X)
		{
			// Measured from the unclipped X0, so a box cut by the frame's left edge shows the
			// right part of its texture: with X0 = -10, pixel 0 samples 10.5 pixels into the box.
			List.ColumnTaps.Add(HostDrawList::MakeTap(U0 + ((float)X + 0.5f - X0) * DuDx, Quad.Mips[Mip].SizeX));
		}
	}
	List.Commands.Add({false, List.Quads.Add(Quad), Quad.FirstY, Quad.EndY});
}

void FHostSlateRenderer::AddText(const FSlateDrawElement& Element, const FHostFrame& Frame)
{
	const FLinearColor& Tint = Element.GetTint();
	HostDrawList::FText Text;
	Text.TintAlpha = FMath::Clamp(Tint.A, 0.0f, 1.0f);
	if (!(Text.TintAlpha > 0.0f))
	{
		return;
	}
	FHostFontService& Fonts = FHostFontService::Get();
	const FSlateFontInfo& Font = Element.GetFontInfo();
	const float Scale = Element.GetScale();
	const FHostFontMetrics Metrics = Fonts.GetMetrics(Font, Scale);
	const HostColorPipeline::FTables& Lookup = HostColorPipeline::Tables();
	Text.R = HostColorPipeline::EncodeGamma(Lookup, Tint.R);
	Text.G = HostColorPipeline::EncodeGamma(Lookup, Tint.G);
	Text.B = HostColorPipeline::EncodeGamma(Lookup, Tint.B);
	HostDrawList::FList& List = State->List;
	Text.FirstGlyph = List.Glyphs.Num();
	// Starts as an inverted range, so the first visible glyph sets both ends through Min and Max.
	int32 FirstY = Frame.GetHeight();
	int32 EndY = 0;

	const FString& String = Element.GetText();
	float PenX = Element.GetPosition().X;
	// The element's position is the top of the text; glyphs are placed from the baseline, one
	// ascender lower.
	float Baseline = Element.GetPosition().Y + Metrics.Ascender;
	const FHostGlyph* Previous = nullptr;
	int32 Index = 0;
	while (Index < String.Len())
	{
		// Decoding also moves Index past the characters it used; the loop has no other step.
		const uint32 CodePoint = FHostFontService::DecodeCodePoint(String, Index);
		if (CodePoint == '\n')
		{
			PenX = Element.GetPosition().X;
			Baseline += Metrics.LineHeight;
			// Keeps the first glyph of the new line from being kerned against the last one of the
			// old line.
			Previous = nullptr;
			continue;
		}
		const FHostGlyph* Glyph = Fonts.GetGlyph(Font, Scale, CodePoint);
		if (!Glyph)
		{
			// A missing glyph ends the text here, but the glyphs placed before it are still drawn.
			break;
		}
		if (Previous)
		{
			PenX += Fonts.GetKerning(Font, Scale, *Previous, *Glyph);
		}
		HostDrawList::FGlyph Placed;
		Placed.Coverage = Glyph->Coverage.GetData();
		Placed.Width = Glyph->Width;
		// Only the placement is rounded; PenX keeps its fraction, so rounding errors do not add up
		// along the line.
		Placed.Left = FMath::RoundToInt(PenX) + Glyph->BitmapLeft;
		Placed.Top = FMath::RoundToInt(Baseline) - Glyph->BitmapTop;
		// Left and Top stay unclipped beside the clipped range, so a coverage column can still be
		// found as X - Left. With Left -3 and width 8, the range is 0 to 5 and starts at column 3.
		Placed.FirstX = FMath::Clamp(Placed.Left, 0, Frame.GetWidth());
		Placed.EndX = FMath::Clamp(Placed.Left + Glyph->Width, Placed.FirstX, Frame.GetWidth());
		Placed.FirstY = FMath::Clamp(Placed.Top, 0, Frame.GetHeight());
		Placed.EndY = FMath::Clamp(Placed.Top + Glyph->Height, Placed.FirstY, Frame.GetHeight());
		// A glyph with no visible pixel, such as a space, is not recorded but still advances the
		// pen below.
		if (Placed.FirstX < Placed.EndX && Placed.FirstY < Placed.EndY)
		{
			FirstY = FMath::Min(FirstY, Placed.FirstY);
			EndY = FMath::Max(EndY, Placed.EndY);
			List.Glyphs.Add(Placed);
		}
		PenX += Glyph->Advance;
		Previous = Glyph;
	}
	Text.EndGlyph = List.Glyphs.Num();
	if (Text.FirstGlyph < Text.EndGlyph)
	{
		List.Commands.Add({true, List.Texts.Add(Text), FirstY, EndY});
	}
}
