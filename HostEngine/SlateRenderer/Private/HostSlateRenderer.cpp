#include "HostSlateRenderer.h"
#include "Fonts/HostFontService.h"
#include "HostColorPipeline.h"
#include "HostFrame.h"
#include "HostTextureMips.h"
#include "Rendering/DrawElements.h"

#include <algorithm>

namespace HostSlateRenderer
{
	// A filtered texel in linear colour with straight alpha.
	struct FTexel
	{
		float R = 0.0f;
		float G = 0.0f;
		float B = 0.0f;
		float A = 0.0f;
	};

	static FTap MakeTap(float Coordinate, int32 Size)
	{
		const float Texel = Coordinate * (float)Size - 0.5f;
		const int32 Base = FMath::FloorToInt(Texel);
		FTap Tap;
		Tap.First = FMath::Clamp(Base, 0, Size - 1);
		Tap.Second = FMath::Clamp(Base + 1, 0, Size - 1);
		Tap.Weight = FMath::Clamp(Texel - (float)Base, 0.0f, 1.0f);
		return Tap;
	}

	// The four texels of one bilinear sample and their weights.
	struct FFootprint
	{
		const uint8* Texels[4];
		float Weights[4];
	};

	static FFootprint MakeFootprint(const FHostTextureMip& Mip, const FTap& X, const FTap& Y)
	{
		const uint8* const Row0 = Mip.Texels + (int64)Y.First * Mip.SizeX * 4;
		const uint8* const Row1 = Mip.Texels + (int64)Y.Second * Mip.SizeX * 4;
		FFootprint Footprint;
		Footprint.Texels[0] = Row0 + X.First * 4;
		Footprint.Texels[1] = Row0 + X.Second * 4;
		Footprint.Texels[2] = Row1 + X.First * 4;
		Footprint.Texels[3] = Row1 + X.Second * 4;
		Footprint.Weights[0] = (1.0f - X.Weight) * (1.0f - Y.Weight);
		Footprint.Weights[1] = X.Weight * (1.0f - Y.Weight);
		Footprint.Weights[2] = (1.0f - X.Weight) * Y.Weight;
		Footprint.Weights[3] = X.Weight * Y.Weight;
		return Footprint;
	}

	static float FilterAlpha(const HostColorPipeline::FTables& Lookup, const FFootprint& Footprint)
	{
		float Alpha = 0.0f;
		for (int32 Corner = 0; Corner < 4; ++Corner)
		{
			Alpha += Lookup.ByteToUnit[Footprint.Texels[Corner][3]] * Footprint.Weights[Corner];
		}
		return Alpha;
	}

	// The filtered colour, decoded to linear; alpha is left as it is.
	static void FilterColor(const float* ColorTable, const FFootprint& Footprint, FTexel& Out)
	{
		Out.R = Out.G = Out.B = 0.0f;
		for (int32 Corner = 0; Corner < 4; ++Corner)
		{
			const uint8* const Texel = Footprint.Texels[Corner];
			const float Weight = Footprint.Weights[Corner];
			Out.B += ColorTable[Texel[0]] * Weight;
			Out.G += ColorTable[Texel[1]] * Weight;
			Out.R += ColorTable[Texel[2]] * Weight;
		}
	}

	// The pixel range whose centres lie in [From, To), clipped to [0, Limit).
	static void PixelSpan(float From, float To, int32 Limit, int32& OutFirst, int32& OutEnd)
	{
		OutFirst = FMath::Clamp(FMath::CeilToInt(From - 0.5f), 0, Limit);
		OutEnd = FMath::Clamp(FMath::CeilToInt(To - 0.5f), OutFirst, Limit);
	}

	// Splits [0, Extent] into three slices whose outer ones keep their sizes, shrunk together when they overlap.
	static void SliceEdges(float Extent, float Start, float End, float OutEdges[4])
	{
		const float Total = Start + End;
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
}

void FHostSlateRenderer::DrawElements(const FSlateWindowElementList& Elements, FHostFrame& Frame)
{
	Order.Reset();
	for (int32 Index = 0; Index < Elements.Num(); ++Index)
	{
		const uint64 Layer = (uint64)((int64)Elements[Index].GetLayer() - (int64)MIN_int32);
		Order.Add((Layer << 32) | (uint64)Index);
	}
	// Keys are unique, so this sort keeps submission order within a layer.
	std::sort(Order.GetData(), Order.GetData() + Order.Num());
	for (const uint64 Key : Order)
	{
		const FSlateDrawElement& Element = Elements[(int32)(Key & 0xFFFFFFFFu)];
		if (Element.GetElementType() == FSlateDrawElement::ET_Text)
		{
			DrawText(Element, Frame);
		}
		else
		{
			DrawBox(Element, Frame);
		}
	}
}

void FHostSlateRenderer::DrawBox(const FSlateDrawElement& Element, FHostFrame& Frame) const
{
	const FSlateBrush& Brush = Element.GetBrush();
	FHostTextureMipChain Chain;
	const bool bTextured = HostReadTextureMips(Brush.GetResourceObject(), Chain) && Chain.NumMips > 0;
	const FBox2D UV = Brush.GetUVRegion().bIsValid ? Brush.GetUVRegion() : FBox2D(FVector2D(0.0f, 0.0f), FVector2D(1.0f, 1.0f));
	const FVector2D Position = Element.GetPosition();
	const FVector2D Size = Element.GetSize();
	const FHostTextureMipChain* Texture = bTextured ? &Chain : nullptr;
	if (Brush.DrawAs != ESlateBrushDrawType::Box && Brush.DrawAs != ESlateBrushDrawType::Border)
	{
		DrawQuad(Frame, Texture, Element.GetTint(), Position.X, Position.Y, Position.X + Size.X, Position.Y + Size.Y, UV.Min.X, UV.Min.Y, UV.Max.X, UV.Max.Y);
		return;
	}
	const FMargin& Margin = Brush.Margin;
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
	const float Us[4] = {UV.Min.X, UV.Min.X + MarginLeft * UVSize.X, UV.Max.X - MarginRight * UVSize.X, UV.Max.X};
	const float Vs[4] = {UV.Min.Y, UV.Min.Y + MarginTop * UVSize.Y, UV.Max.Y - MarginBottom * UVSize.Y, UV.Max.Y};
	for (int32 Row = 0; Row < 3; ++Row)
	{
		for (int32 Column = 0; Column < 3; ++Column)
		{
			DrawQuad(Frame, Texture, Element.GetTint(), Position.X + Xs[Column], Position.Y + Ys[Row], Position.X + Xs[Column + 1], Position.Y + Ys[Row + 1], Us[Column], Vs[Row], Us[Column + 1], Vs[Row + 1]);
		}
	}
}

void FHostSlateRenderer::DrawQuad(FHostFrame& Frame, const FHostTextureMipChain* Chain, const FLinearColor& Tint, float X0, float Y0, float X1, float Y1, float U0, float V0, float U1, float V1) const
{
	int32 FirstX;
	int32 EndX;
	int32 FirstY;
	int32 EndY;
	HostSlateRenderer::PixelSpan(X0, X1, Frame.GetWidth(), FirstX, EndX);
	HostSlateRenderer::PixelSpan(Y0, Y1, Frame.GetHeight(), FirstY, EndY);
	const float TintAlpha = FMath::Clamp(Tint.A, 0.0f, 1.0f);
	if (FirstX == EndX || FirstY == EndY || !(TintAlpha > 0.0f))
	{
		return;
	}
	const HostColorPipeline::FTables& Lookup = HostColorPipeline::Tables();
	const int32 Stride = Frame.GetWidth() * 4;
	uint8* const Pixels = Frame.GetData();
	if (!Chain)
	{
		const float R = HostColorPipeline::EncodeGamma(Lookup, Tint.R);
		const float G = HostColorPipeline::EncodeGamma(Lookup, Tint.G);
		const float B = HostColorPipeline::EncodeGamma(Lookup, Tint.B);
		for (int32 Y = FirstY; Y < EndY; ++Y)
		{
			uint8* Pixel = Pixels + (int64)Y * Stride + FirstX * 4;
			for (int32 X = FirstX; X < EndX; ++X, Pixel += 4)
			{
				HostColorPipeline::BlendPixel(Pixel, R, G, B, TintAlpha);
			}
		}
		return;
	}

	// The box maps the texture affinely, so one level of detail holds for the whole box: log2 of the texels of the
	// largest level that one pixel covers, along the axis that covers more.
	const float DuDx = (U1 - U0) / (X1 - X0);
	const float DvDy = (V1 - V0) / (Y1 - Y0);
	const float TexelsPerPixel = FMath::Max(FMath::Abs(DuDx) * (float)Chain->Mips[0].SizeX, FMath::Abs(DvDy) * (float)Chain->Mips[0].SizeY);
	const float Lod = TexelsPerPixel > 1.0f ? FMath::Min(FMath::Log2(TexelsPerPixel), (float)(Chain->NumMips - 1)) : 0.0f;
	const int32 Level = FMath::Clamp(FMath::FloorToInt(Lod), 0, Chain->NumMips - 1);
	const int32 NextLevel = FMath::Min(Level + 1, Chain->NumMips - 1);
	const float LevelBlend = NextLevel == Level ? 0.0f : Lod - (float)Level;
	const FHostTextureMip* const Mips[2] = {&Chain->Mips[Level], &Chain->Mips[NextLevel]};
	const int32 MipCount = LevelBlend > 0.0f ? 2 : 1;
	const float* const ColorTable = Chain->bSRGB ? Lookup.SRGBToLinear : Lookup.ByteToUnit;

	// Every pixel of a column samples the same texels across, so the columns' taps are worked out once.
	for (int32 Mip = 0; Mip < MipCount; ++Mip)
	{
		ColumnTaps[Mip].SetNum(EndX - FirstX, false);
		for (int32 X = FirstX; X < EndX; ++X)
		{
			ColumnTaps[Mip][X - FirstX] = HostSlateRenderer::MakeTap(U0 + ((float)X + 0.5f - X0) * DuDx, Mips[Mip]->SizeX);
		}
	}
	for (int32 Y = FirstY; Y < EndY; ++Y)
	{
		const float V = V0 + ((float)Y + 0.5f - Y0) * DvDy;
		const HostSlateRenderer::FTap RowTaps[2] = {HostSlateRenderer::MakeTap(V, Mips[0]->SizeY), HostSlateRenderer::MakeTap(V, Mips[1]->SizeY)};
		uint8* Pixel = Pixels + (int64)Y * Stride + FirstX * 4;
		for (int32 Column = 0; Column < EndX - FirstX; ++Column, Pixel += 4)
		{
			HostSlateRenderer::FFootprint Footprints[2];
			float Alphas[2] = {0.0f, 0.0f};
			for (int32 Mip = 0; Mip < MipCount; ++Mip)
			{
				Footprints[Mip] = HostSlateRenderer::MakeFootprint(*Mips[Mip], ColumnTaps[Mip][Column], RowTaps[Mip]);
				Alphas[Mip] = HostSlateRenderer::FilterAlpha(Lookup, Footprints[Mip]);
			}
			const float Alpha = (Alphas[0] + (Alphas[1] - Alphas[0]) * LevelBlend) * TintAlpha;
			if (!(Alpha > 0.0f))
			{
				continue;
			}
			HostSlateRenderer::FTexel Texel;
			HostSlateRenderer::FilterColor(ColorTable, Footprints[0], Texel);
			if (MipCount == 2)
			{
				HostSlateRenderer::FTexel Coarser;
				HostSlateRenderer::FilterColor(ColorTable, Footprints[1], Coarser);
				Texel.R += (Coarser.R - Texel.R) * LevelBlend;
				Texel.G += (Coarser.G - Texel.G) * LevelBlend;
				Texel.B += (Coarser.B - Texel.B) * LevelBlend;
			}
			HostColorPipeline::BlendPixel(Pixel, HostColorPipeline::EncodeGamma(Lookup, Texel.R * Tint.R), HostColorPipeline::EncodeGamma(Lookup, Texel.G * Tint.G), HostColorPipeline::EncodeGamma(Lookup, Texel.B * Tint.B), FMath::Min(Alpha, 1.0f));
		}
	}
}

void FHostSlateRenderer::DrawText(const FSlateDrawElement& Element, FHostFrame& Frame) const
{
	const FLinearColor& Tint = Element.GetTint();
	const float TintAlpha = FMath::Clamp(Tint.A, 0.0f, 1.0f);
	if (!(TintAlpha > 0.0f))
	{
		return;
	}
	FHostFontService& Fonts = FHostFontService::Get();
	const FSlateFontInfo& Font = Element.GetFontInfo();
	const float Scale = Element.GetScale();
	const FHostFontMetrics Metrics = Fonts.GetMetrics(Font, Scale);
	const HostColorPipeline::FTables& Lookup = HostColorPipeline::Tables();
	const float R = HostColorPipeline::EncodeGamma(Lookup, Tint.R);
	const float G = HostColorPipeline::EncodeGamma(Lookup, Tint.G);
	const float B = HostColorPipeline::EncodeGamma(Lookup, Tint.B);
	const FString& Text = Element.GetText();
	const int32 Stride = Frame.GetWidth() * 4;
	uint8* const Pixels = Frame.GetData();

	float PenX = Element.GetPosition().X;
	float Baseline = Element.GetPosition().Y + Metrics.Ascender;
	const FHostGlyph* Previous = nullptr;
	int32 Index = 0;
	while (Index < Text.Len())
	{
		const uint32 CodePoint = FHostFontService::DecodeCodePoint(Text, Index);
		if (CodePoint == '\n')
		{
			PenX = Element.GetPosition().X;
			Baseline += Metrics.LineHeight;
			Previous = nullptr;
			continue;
		}
		const FHostGlyph* Glyph = Fonts.GetGlyph(Font, Scale, CodePoint);
		if (!Glyph)
		{
			return;
		}
		if (Previous)
		{
			PenX += Fonts.GetKerning(Font, Scale, *Previous, *Glyph);
		}
		const int32 Left = FMath::RoundToInt(PenX) + Glyph->BitmapLeft;
		const int32 Top = FMath::RoundToInt(Baseline) - Glyph->BitmapTop;
		int32 FirstX = FMath::Clamp(Left, 0, Frame.GetWidth());
		int32 EndX = FMath::Clamp(Left + Glyph->Width, FirstX, Frame.GetWidth());
		int32 FirstY = FMath::Clamp(Top, 0, Frame.GetHeight());
		int32 EndY = FMath::Clamp(Top + Glyph->Height, FirstY, Frame.GetHeight());
		for (int32 Y = FirstY; Y < EndY; ++Y)
		{
			const uint8* Coverage = Glyph->Coverage.GetData() + (int64)(Y - Top) * Glyph->Width + (FirstX - Left);
			uint8* Pixel = Pixels + (int64)Y * Stride + FirstX * 4;
			for (int32 X = FirstX; X < EndX; ++X, Pixel += 4, ++Coverage)
			{
				if (*Coverage)
				{
					HostColorPipeline::BlendPixel(Pixel, R, G, B, Lookup.ByteToUnit[*Coverage] * TintAlpha);
				}
			}
		}
		PenX += Glyph->Advance;
		Previous = Glyph;
	}
}
