/*
 * Paints a prepared draw list into a band of rows of an RGBA frame. PaintRows takes the commands
 * in drawing order, clips each to the band and passes it to the text, solid or textured painter.
 * The textured path joins two texel rows with precomputed column taps into four-texel footprints,
 * then decodes, weighs and blends them. Sample positions come from the absolute row and a band
 * writes only its own rows, so disjoint bands can run at once on an unchanging list. Columns are
 * not clipped here: they must already lie inside the frame.
 */
#include "HostColorPipeline.h"
#include "HostDrawList.h"
#include "HostTexelFilter.h"

namespace HostDrawList
{
	// Expects rows already clipped to both the quad and the band. A null BlendTable selects the
	// per-pixel arithmetic.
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
					// Colour and alpha are constant over the quad, so a channel's result depends
					// on its frame byte alone and a lookup replaces the blend. A green byte of 10
					// reads entry 256 + 10 = 266.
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

	// At the top or bottom edge clamping makes both rows the same one, so the weights then have no
	// effect vertically.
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

	// The corners run first row then second, left then right, and the weights follow the same
	// order. Column weight 0.25 and row weight 0.5 give 0.375, 0.125, 0.375, 0.125, which sum to
	// 1.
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

	// The OR of the four alpha bytes is zero only when each of them is.
	static bool IsTransparent(const FFootprint& Footprint)
	{
		return (Footprint.Texels[0][3] | Footprint.Texels[1][3] | Footprint.Texels[2][3] | Footprint.Texels[3][3]) == 0;
	}

	// A footprint's four texels decoded, kept while the columns go on sampling the same texels.
	struct FDecodedFootprint
	{
		HostTexelFilter::FChannels Corners[4];
		// Every texel's alpha is zero.
		bool bTransparent = true;
		// MakeTap yields indices from 0 up, so INDEX_NONE matches no column and the first Update
		// always decodes.
		int32 First = INDEX_NONE;
		int32 Second = INDEX_NONE;

		// Decodes the footprint's texels unless they are the ones decoded last.
		void Update(const HostColorPipeline::FTables& Lookup, const float* ColorTable, const FTap& Column, const FFootprint& Footprint)
		{
			// Only the columns are compared, not the texel rows or the mip level, so an instance
			// serves one row of one level; the painters make new ones for each row.
			if (Column.First == First && Column.Second == Second)
			{
				return;
			}
			First = Column.First;
			Second = Column.Second;
			bTransparent = IsTransparent(Footprint);
			for (int32 Corner = 0; Corner < 4; ++Corner)
			{
				Corners[Corner] = HostTexelFilter::Decode(Lookup, ColorTable, Footprint.Texels[Corner]);
			}
		}
	};

	// Summed weights can round to slightly more than 1, so alpha is capped to stay a valid
	// coverage.
	static void BlendTexel(const HostColorPipeline::FTables& Lookup, const FQuad& Quad, const HostTexelFilter::FChannels& Color, float Alpha, uint8* Pixel)
	{
		HostTexelFilter::Blend(Lookup, Color, Quad.R, Quad.G, Quad.B, FMath::Min(Alpha, 1.0f), Pixel);
	}

	// One mip level. Neighbouring pixels of a magnified texture share their texels, so a footprint is decoded once
	// for the run of columns that samples it (only the weights change), and a transparent one is skipped whole.
	static void PaintOneLevelRows(const FQuad& Quad, const FTap* Columns, uint8* Pixels, int32 Stride, int32 RowBegin, int32 RowEnd)
	{
		const HostColorPipeline::FTables& Lookup = HostColorPipeline::Tables();
		const int32 Width = Quad.EndX - Quad.FirstX;
		for (int32 Y = RowBegin; Y < RowEnd; ++Y)
		{
			// Samples at the pixel's centre: with V0 = 0, Y0 = 10 and DvDy = 0.1, row 12 gives V =
			// 2.5 * 0.1 = 0.25.
			const FRowSample Row = SampleRow(Quad.Mips[0], Quad.V0 + ((float)Y + 0.5f - Quad.Y0) * Quad.DvDy);
			uint8* Pixel = Pixels + (int64)Y * Stride + Quad.FirstX * 4;
			FDecodedFootprint Texels;
			for (int32 Column = 0; Column < Width; ++Column, Pixel += 4)
			{
				// Weights change with each column even when the texels do not, so the footprint is
				// made anew while the decoded corners are kept. Columns[0] belongs to pixel
				// FirstX, not to the frame's left edge.
				const FFootprint Footprint = MakeFootprint(Row, Columns[Column]);
				Texels.Update(Lookup, Quad.ColorTable, Columns[Column], Footprint);
				if (Texels.bTransparent)
				{
					continue;
				}
				const HostTexelFilter::FChannels Filtered = HostTexelFilter::Weigh(Texels.Corners, Footprint.Weights);
				const float Alpha = (Filtered.Alpha() + (0.0f - Filtered.Alpha()) * Quad.LevelBlend) * Quad.TintAlpha;
				// Alpha can still be zero here, for instance when the only texel that is not
				// transparent has weight 0.
				if (Alpha > 0.0f)
				{
					BlendTexel(Lookup, Quad, Filtered, Alpha, Pixel);
				}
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
			// Both levels are sampled at the same V; each turns it into texel rows by its own
			// height.
			const FRowSample Rows[2] = {SampleRow(Quad.Mips[0], V), SampleRow(Quad.Mips[1], V)};
			uint8* Pixel = Pixels + (int64)Y * Stride + Quad.FirstX * 4;
			FDecodedFootprint Texels[2];
			for (int32 Column = 0; Column < Width; ++Column, Pixel += 4)
			{
				const FFootprint Fine = MakeFootprint(Rows[0], Columns[0][Column]);
				const FFootprint Coarse = MakeFootprint(Rows[1], Columns[1][Column]);
				Texels[0].Update(Lookup, Quad.ColorTable, Columns[0][Column], Fine);
				Texels[1].Update(Lookup, Quad.ColorTable, Columns[1][Column], Coarse);
				// One transparent level is not enough to skip the pixel, since the other may still
				// add colour.
				if (Texels[0].bTransparent && Texels[1].bTransparent)
				{
					continue;
				}
				const HostTexelFilter::FChannels Mixed = HostTexelFilter::Mix(HostTexelFilter::Weigh(Texels[0].Corners, Fine.Weights), HostTexelFilter::Weigh(Texels[1].Corners, Coarse.Weights), Quad.LevelBlend);
				const float Alpha = Mixed.Alpha() * Quad.TintAlpha;
				if (Alpha > 0.0f)
				{
					BlendTexel(Lookup, Quad, Mixed, Alpha, Pixel);
				}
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
		// The offsets are resolved here, at paint time, against the list's current storage. The
		// second pointer is read only for quads with two levels.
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
			// The command's rows span the whole text, so each glyph is clipped again to its own
			// rows.
			const int32 FirstY = FMath::Max(Glyph.FirstY, RowBegin);
			const int32 EndY = FMath::Min(Glyph.EndY, RowEnd);
			for (int32 Y = FirstY; Y < EndY; ++Y)
			{
				// Skips the clipped part of the glyph: with Width 10, Top 20, Left 5 and FirstX 8,
				// row 22 starts at byte 2 * 10 + 3 = 23.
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
			// A command on rows [10, 50) in the band [32, 64) paints [32, 50); one that misses the
			// band gives an empty range and is skipped.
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
