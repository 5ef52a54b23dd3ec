#include "HostColorPipeline.h"
#include "HostDrawList.h"

namespace HostDrawList
{
	static void PaintSolidRows(const FQuad& Quad, const uint8* BlendTable, uint8* Pixels, int32 Stride, int32 RowBegin, int32 RowEnd)
	{
		for (int32 Y = RowBegin; Y < RowEnd; ++Y)
		{
			uint8* Pixel = Pixels + (int64)Y * Stride + Quad.FirstX * 4;
			uint8* const End = Pixel + (Quad.EndX - Quad.FirstX) * 4;
			if (BlendTable)
			{
				for (; Pixel < End; Pixel += 4)
				{
					Pixel[0] = BlendTable[Pixel[0]];
					Pixel[1] = BlendTable[256 + Pixel[1]];
					Pixel[2] = BlendTable[512 + Pixel[2]];
					Pixel[3] = BlendTable[768 + Pixel[3]];
				}
				continue;
			}
			for (; Pixel < End; Pixel += 4)
			{
				HostColorPipeline::BlendPixel(Pixel, Quad.R, Quad.G, Quad.B, Quad.TintAlpha);
			}
		}
	}

	// The two texel rows and the row weights of one mip level at V.
	struct FRowSample
	{
		const uint8* Row0 = nullptr;
		const uint8* Row1 = nullptr;
		float Weight = 0.0f;
		float FirstWeight = 1.0f;
	};

	static FRowSample SampleRow(const FHostTextureMip& Mip, float V)
	{
		const FTap Tap = MakeTap(V, Mip.SizeY);
		FRowSample Sample;
		Sample.Row0 = Mip.Texels + (int64)Tap.First * Mip.SizeX * 4;
		Sample.Row1 = Mip.Texels + (int64)Tap.Second * Mip.SizeX * 4;
		Sample.Weight = Tap.Weight;
		Sample.FirstWeight = Tap.FirstWeight;
		return Sample;
	}

	// One bilinear sample: the four texels and their weights.
	struct FFootprint
	{
		const uint8* Texels[4];
		float Weights[4];
	};

	static FFootprint MakeFootprint(const FRowSample& Row, const FTap& Column)
	{
		const int32 First = Column.First * 4;
		const int32 Second = Column.Second * 4;
		FFootprint Footprint;
		Footprint.Texels[0] = Row.Row0 + First;
		Footprint.Texels[1] = Row.Row0 + Second;
		Footprint.Texels[2] = Row.Row1 + First;
		Footprint.Texels[3] = Row.Row1 + Second;
		Footprint.Weights[0] = Column.FirstWeight * Row.FirstWeight;
		Footprint.Weights[1] = Column.Weight * Row.FirstWeight;
		Footprint.Weights[2] = Column.FirstWeight * Row.Weight;
		Footprint.Weights[3] = Column.Weight * Row.Weight;
		return Footprint;
	}

	static bool IsTransparent(const FFootprint& Footprint)
	{
		return (Footprint.Texels[0][3] | Footprint.Texels[1][3] | Footprint.Texels[2][3] | Footprint.Texels[3][3]) == 0;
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

	// A filtered texel in linear colour.
	struct FColorSample
	{
		float R = 0.0f;
		float G = 0.0f;
		float B = 0.0f;
	};

	static FColorSample FilterColor(const float* ColorTable, const FFootprint& Footprint)
	{
		FColorSample Out;
		for (int32 Corner = 0; Corner < 4; ++Corner)
		{
			const uint8* const Texel = Footprint.Texels[Corner];
			const float Weight = Footprint.Weights[Corner];
			Out.B += ColorTable[Texel[0]] * Weight;
			Out.G += ColorTable[Texel[1]] * Weight;
			Out.R += ColorTable[Texel[2]] * Weight;
		}
		return Out;
	}

	static void BlendTexel(const HostColorPipeline::FTables& Lookup, const FQuad& Quad, const FColorSample& Texel, float Alpha, uint8* Pixel)
	{
		HostColorPipeline::BlendPixel(Pixel, HostColorPipeline::EncodeGamma(Lookup, Texel.R * Quad.R), HostColorPipeline::EncodeGamma(Lookup, Texel.G * Quad.G), HostColorPipeline::EncodeGamma(Lookup, Texel.B * Quad.B), FMath::Min(Alpha, 1.0f));
	}

	// The four texels of a footprint decoded: alpha in [0, 1] and linear colour.
	struct FDecodedTexels
	{
		float Alpha[4];
		float R[4];
		float G[4];
		float B[4];
		bool bTransparent = true;
	};

	static void DecodeTexels(const HostColorPipeline::FTables& Lookup, const float* ColorTable, const FFootprint& Footprint, FDecodedTexels& Out)
	{
		Out.bTransparent = IsTransparent(Footprint);
		if (Out.bTransparent)
		{
			return;
		}
		for (int32 Corner = 0; Corner < 4; ++Corner)
		{
			const uint8* const Texel = Footprint.Texels[Corner];
			Out.Alpha[Corner] = Lookup.ByteToUnit[Texel[3]];
			Out.B[Corner] = ColorTable[Texel[0]];
			Out.G[Corner] = ColorTable[Texel[1]];
			Out.R[Corner] = ColorTable[Texel[2]];
		}
	}

	// A channel's bilinear sum, corner by corner as FilterAlpha and FilterColor add them.
	static float Weigh(const float Values[4], const float Weights[4])
	{
		float Sum = 0.0f;
		for (int32 Corner = 0; Corner < 4; ++Corner)
		{
			Sum += Values[Corner] * Weights[Corner];
		}
		return Sum;
	}

	// One mip level. Neighbouring pixels of a magnified texture share their texels, so a footprint is decoded once
	// for the run of columns that samples it (only the weights change), and a transparent one is skipped whole.
	static void PaintOneLevelRows(const FQuad& Quad, const FTap* Columns, uint8* Pixels, int32 Stride, int32 RowBegin, int32 RowEnd)
	{
		const HostColorPipeline::FTables& Lookup = HostColorPipeline::Tables();
		const int32 Width = Quad.EndX - Quad.FirstX;
		for (int32 Y = RowBegin; Y < RowEnd; ++Y)
		{
			const FRowSample Row = SampleRow(Quad.Mips[0], Quad.V0 + ((float)Y + 0.5f - Quad.Y0) * Quad.DvDy);
			uint8* Pixel = Pixels + (int64)Y * Stride + Quad.FirstX * 4;
			FDecodedTexels Texels;
			int32 DecodedFirst = INDEX_NONE;
			int32 DecodedSecond = INDEX_NONE;
			for (int32 Column = 0; Column < Width; ++Column, Pixel += 4)
			{
				const FTap& Tap = Columns[Column];
				const FFootprint Footprint = MakeFootprint(Row, Tap);
				if (Tap.First != DecodedFirst || Tap.Second != DecodedSecond)
				{
					DecodeTexels(Lookup, Quad.ColorTable, Footprint, Texels);
					DecodedFirst = Tap.First;
					DecodedSecond = Tap.Second;
				}
				if (Texels.bTransparent)
				{
					continue;
				}
				const float Filtered = Weigh(Texels.Alpha, Footprint.Weights);
				const float Alpha = (Filtered + (0.0f - Filtered) * Quad.LevelBlend) * Quad.TintAlpha;
				if (!(Alpha > 0.0f))
				{
					continue;
				}
				FColorSample Color;
				Color.R = Weigh(Texels.R, Footprint.Weights);
				Color.G = Weigh(Texels.G, Footprint.Weights);
				Color.B = Weigh(Texels.B, Footprint.Weights);
				BlendTexel(Lookup, Quad, Color, Alpha, Pixel);
			}
		}
	}

	// Two mip levels blended by the quad's LevelBlend.
	static void PaintTwoLevelRows(const FQuad& Quad, const FTap* const Columns[2], uint8* Pixels, int32 Stride, int32 RowBegin, int32 RowEnd)
	{
		const HostColorPipeline::FTables& Lookup = HostColorPipeline::Tables();
		const int32 Width = Quad.EndX - Quad.FirstX;
		for (int32 Y = RowBegin; Y < RowEnd; ++Y)
		{
			const float V = Quad.V0 + ((float)Y + 0.5f - Quad.Y0) * Quad.DvDy;
			const FRowSample Rows[2] = {SampleRow(Quad.Mips[0], V), SampleRow(Quad.Mips[1], V)};
			uint8* Pixel = Pixels + (int64)Y * Stride + Quad.FirstX * 4;
			for (int32 Column = 0; Column < Width; ++Column, Pixel += 4)
			{
				const FFootprint Fine = MakeFootprint(Rows[0], Columns[0][Column]);
				const FFootprint Coarse = MakeFootprint(Rows[1], Columns[1][Column]);
				if (IsTransparent(Fine) && IsTransparent(Coarse))
				{
					continue;
				}
				const float FineAlpha = FilterAlpha(Lookup, Fine);
				const float Alpha = (FineAlpha + (FilterAlpha(Lookup, Coarse) - FineAlpha) * Quad.LevelBlend) * Quad.TintAlpha;
				if (!(Alpha > 0.0f))
				{
					continue;
				}
				FColorSample Texel = FilterColor(Quad.ColorTable, Fine);
				const FColorSample Coarser = FilterColor(Quad.ColorTable, Coarse);
				Texel.R += (Coarser.R - Texel.R) * Quad.LevelBlend;
				Texel.G += (Coarser.G - Texel.G) * Quad.LevelBlend;
				Texel.B += (Coarser.B - Texel.B) * Quad.LevelBlend;
				BlendTexel(Lookup, Quad, Texel, Alpha, Pixel);
			}
		}
	}

	static void PaintQuadRows(const FList& List, const FQuad& Quad, uint8* Pixels, int32 Stride, int32 RowBegin, int32 RowEnd)
	{
		if (!Quad.bTextured)
		{
			PaintSolidRows(Quad, Quad.BlendTable == INDEX_NONE ? nullptr : List.BlendTables.GetData() + Quad.BlendTable, Pixels, Stride, RowBegin, RowEnd);
			return;
		}
		const FTap* const Columns[2] = {List.ColumnTaps.GetData() + Quad.ColumnTaps[0], List.ColumnTaps.GetData() + Quad.ColumnTaps[1]};
		if (Quad.MipCount == 1)
		{
			PaintOneLevelRows(Quad, Columns[0], Pixels, Stride, RowBegin, RowEnd);
			return;
		}
		PaintTwoLevelRows(Quad, Columns, Pixels, Stride, RowBegin, RowEnd);
	}

	static void PaintTextRows(const FList& List, const FText& Text, uint8* Pixels, int32 Stride, int32 RowBegin, int32 RowEnd)
	{
		const HostColorPipeline::FTables& Lookup = HostColorPipeline::Tables();
		for (int32 Index = Text.FirstGlyph; Index < Text.EndGlyph; ++Index)
		{
			const FGlyph& Glyph = List.Glyphs[Index];
			const int32 FirstY = FMath::Max(Glyph.FirstY, RowBegin);
			const int32 EndY = FMath::Min(Glyph.EndY, RowEnd);
			for (int32 Y = FirstY; Y < EndY; ++Y)
			{
				const uint8* Coverage = Glyph.Coverage + (int64)(Y - Glyph.Top) * Glyph.Width + (Glyph.FirstX - Glyph.Left);
				uint8* Pixel = Pixels + (int64)Y * Stride + Glyph.FirstX * 4;
				for (int32 X = Glyph.FirstX; X < Glyph.EndX; ++X, Pixel += 4, ++Coverage)
				{
					if (*Coverage)
					{
						HostColorPipeline::BlendPixel(Pixel, Text.R, Text.G, Text.B, Lookup.ByteToUnit[*Coverage] * Text.TintAlpha);
					}
				}
			}
		}
	}

	void PaintRows(const FList& List, uint8* Pixels, int32 FrameWidth, int32 RowBegin, int32 RowEnd)
	{
		const int32 Stride = FrameWidth * 4;
		for (const FCommand& Command : List.Commands)
		{
			const int32 FirstY = FMath::Max(Command.FirstY, RowBegin);
			const int32 EndY = FMath::Min(Command.EndY, RowEnd);
			if (FirstY >= EndY)
			{
				continue;
			}
			if (Command.bText)
			{
				PaintTextRows(List, List.Texts[Command.Index], Pixels, Stride, FirstY, EndY);
			}
			else
			{
				PaintQuadRows(List, List.Quads[Command.Index], Pixels, Stride, FirstY, EndY);
			}
		}
	}
}
