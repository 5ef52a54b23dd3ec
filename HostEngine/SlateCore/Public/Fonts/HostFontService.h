#pragma once

#include "CoreMinimal.h"
#include "Fonts/SlateFontInfo.h"

// One rasterised glyph: its grayscale coverage bitmap, where the bitmap sits against the pen position on the
// baseline, and how far the pen moves after it. Sizes are pixels.
struct SLATECORE_API FHostGlyph
{
	int32 Width = 0;
	int32 Height = 0;
	// Offset of the bitmap's left edge from the pen, and of its top edge above the baseline.
	int32 BitmapLeft = 0;
	int32 BitmapTop = 0;
	float Advance = 0.0f;
	// Font face and glyph index, for kerning against the next glyph.
	int32 FaceIndex = INDEX_NONE;
	uint32 GlyphIndex = 0;
	TArray<uint8> Coverage;
};

// Vertical metrics of a font at one size, in pixels: the baseline lies Ascender below the top of a line.
struct SLATECORE_API FHostFontMetrics
{
	float Ascender = 0.0f;
	float Descender = 0.0f;
	float LineHeight = 0.0f;
};

// One line of laid-out text: the characters [StartIndex, EndIndex) and the width they take, trailing spaces excluded.
struct SLATECORE_API FHostTextLine
{
	int32 StartIndex = 0;
	int32 EndIndex = 0;
	float Width = 0.0f;
};

// Host-only: the font service behind text measuring and drawing. The engine's default font is Roboto, with the
// typefaces "Regular" and "Bold" (any other name uses "Regular"); glyphs Roboto lacks come from DejaVu Sans. Sizes are
// points at 96 DPI, times Scale (the layout scale), so one point is 4/3 pixels at scale 1. Pairs of glyphs from the
// same face are kerned. Glyphs are rasterised once per face, size and glyph and kept.
class SLATECORE_API FHostFontService
{
public:
	static FHostFontService& Get();

	FHostFontService();
	~FHostFontService();
	FHostFontService(const FHostFontService&) = delete;
	FHostFontService& operator=(const FHostFontService&) = delete;

	// Whether the font files loaded. Without them, or at a size or scale that is not positive, text measures 0 by 0
	// and draws nothing.
	bool IsAvailable() const;

	FHostFontMetrics GetMetrics(const FSlateFontInfo& Font, float Scale = 1.0f);

	// The glyph for a code point (from the fallback face when the main face lacks it); null when no face has it.
	const FHostGlyph* GetGlyph(const FSlateFontInfo& Font, float Scale, uint32 CodePoint);

	// Horizontal adjustment between two glyphs drawn next to each other, in pixels.
	float GetKerning(const FSlateFontInfo& Font, float Scale, const FHostGlyph& Left, const FHostGlyph& Right);

	// Width in pixels of the characters [StartIndex, EndIndex) on one line.
	float MeasureRun(const FString& Text, int32 StartIndex, int32 EndIndex, const FSlateFontInfo& Font, float Scale = 1.0f);

	// Splits text into lines at line feeds and, when WrapWidth is above 0, before words that would pass WrapWidth
	// (pixels). Runs of spaces are kept; a word wider than WrapWidth gets a line of its own.
	void LayoutLines(const FString& Text, const FSlateFontInfo& Font, float Scale, float WrapWidth, TArray<FHostTextLine>& OutLines);

	// The size of the laid-out text: its widest line by the number of lines times the line height. Empty text is
	// one line high and 0 wide.
	FVector2D Measure(const FString& Text, const FSlateFontInfo& Font, float Scale = 1.0f, float WrapWidth = 0.0f);

	// Decodes the UTF-8 character at Index and moves Index past it; invalid bytes read as U+FFFD, one byte each.
	static uint32 DecodeCodePoint(const FString& Text, int32& Index);

private:
	struct FImpl;
	TUniquePtr<FImpl> Impl;
	TArray<FHostTextLine> ScratchLines;
};
