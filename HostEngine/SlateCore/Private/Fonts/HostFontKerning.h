#pragma once

#include "CoreMinimal.h"

// Pair kerning read from a font's OpenType GPOS table (pair-adjustment lookups, also behind extension lookups), for
// fonts such as Roboto that carry no legacy kern table. Every read is bounds-checked; a table it cannot read gives no
// kerning.
class FHostFontKerning
{
public:
	// Takes the raw GPOS table (empty for a font without one).
	void SetTable(TArray<uint8>&& InTable);

	bool HasKerning() const { return PairLookups.Num() > 0; }

	// The horizontal advance adjustment between two glyphs, in font units; pairs are looked up once and kept, up to
	// the cache's fixed size.
	int32 GetAdjustment(uint32 LeftGlyph, uint32 RightGlyph);

private:
	uint32 ReadU16(int64 Offset) const;
	uint32 ReadU32(int64 Offset) const;
	int32 CoverageIndex(int64 Coverage, uint32 Glyph) const;
	uint32 GlyphClass(int64 ClassDef, uint32 Glyph) const;
	bool PairAdjustment(int64 Subtable, uint32 LeftGlyph, uint32 RightGlyph, int32& OutAdjustment) const;
	int32 LookUp(uint32 LeftGlyph, uint32 RightGlyph) const;

	TArray<uint8> Table;
	// Start of every pair-adjustment subtable, grouped by lookup (each lookup applies its first matching subtable).
	TArray<TArray<int64>> PairLookups;
	// Pairs looked up so far, open-addressed in tables sized when the table is set, so that laying out text never
	// allocates for kerning; once three quarters are used, further pairs are looked up each time.
	TArray<uint64> CachedPairs;
	TArray<int32> CachedAdjustments;
	int32 NumCached = 0;
};
