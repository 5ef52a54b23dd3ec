#pragma once

#include "CoreMinimal.h"
#include "HostTextureMips.h"

// A frame's elements made ready for painting: every constant a pixel needs is worked out once, so that bands of
// rows can be painted apart, on any thread, with the same result as painting the whole frame in one go.
namespace HostDrawList
{
	// Where one column (or row) of pixels samples a mip level: the two nearest texels with clamp addressing, the
	// weight of the second and that of the first (1 - Weight).
	struct FTap
	{
		int32 First = 0;
		int32 Second = 0;
		float Weight = 0.0f;
		float FirstWeight = 1.0f;
	};

	FTap MakeTap(float Coordinate, int32 Size);

	// A box (or a slice of one) covering the pixels [FirstX, EndX) x [FirstY, EndY).
	struct FQuad
	{
		int32 FirstX = 0;
		int32 EndX = 0;
		int32 FirstY = 0;
		int32 EndY = 0;
		float TintAlpha = 0.0f;
		// The tint: gamma-encoded (0 to 255) for an untextured quad, linear for a textured one.
		float R = 0.0f;
		float G = 0.0f;
		float B = 0.0f;
		// An untextured quad large enough has its blend tabulated: 4 x 256 bytes (R, G, B, A) of the result for
		// every frame byte, from this offset of FList::BlendTables.
		int32 BlendTable = INDEX_NONE;

		// Textured quads: the one or two mip levels, how far towards the second, the texel decoding table, the row
		// mapping V = V0 + (Y + 0.5 - Y0) * DvDy and the columns' taps (from these offsets of FList::ColumnTaps).
		bool bTextured = false;
		FHostTextureMip Mips[2];
		int32 MipCount = 1;
		float LevelBlend = 0.0f;
		const float* ColorTable = nullptr;
		float V0 = 0.0f;
		float Y0 = 0.0f;
		float DvDy = 0.0f;
		int32 ColumnTaps[2] = {0, 0};
	};

	// One glyph's coverage placed on the frame, with the part inside it [FirstX, EndX) x [FirstY, EndY).
	struct FGlyph
	{
		const uint8* Coverage = nullptr;
		int32 Width = 0;
		int32 Left = 0;
		int32 Top = 0;
		int32 FirstX = 0;
		int32 EndX = 0;
		int32 FirstY = 0;
		int32 EndY = 0;
	};

	// A text's gamma-encoded colour and alpha and its glyphs [FirstGlyph, EndGlyph) of FList::Glyphs.
	struct FText
	{
		float R = 0.0f;
		float G = 0.0f;
		float B = 0.0f;
		float TintAlpha = 0.0f;
		int32 FirstGlyph = 0;
		int32 EndGlyph = 0;
	};

	// One step of the frame in drawing order: a quad or a text (Index into FList::Quads or FList::Texts) touching
	// the rows [FirstY, EndY).
	struct FCommand
	{
		bool bText = false;
		int32 Index = 0;
		int32 FirstY = 0;
		int32 EndY = 0;
	};

	struct FList
	{
		TArray<FCommand> Commands;
		TArray<FQuad> Quads;
		TArray<FText> Texts;
		TArray<FGlyph> Glyphs;
		TArray<FTap> ColumnTaps;
		TArray<uint8> BlendTables;

		// Empties the list, keeping its storage.
		void Reset();
	};

	// Paints the list's commands, in order, into the frame's rows [RowBegin, RowEnd).
	void PaintRows(const FList& List, uint8* Pixels, int32 FrameWidth, int32 RowBegin, int32 RowEnd);
}
