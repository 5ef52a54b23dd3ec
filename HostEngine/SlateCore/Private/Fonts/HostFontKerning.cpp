/*
 * Finds the kerning between two glyphs in the big-endian bytes of a GPOS table. SetTable walks the
 * lookup list once and records where the pair subtables start. GetAdjustment answers from a hash
 * cache and on a miss calls LookUp, which tries the recorded subtables through PairAdjustment,
 * helped by CoverageIndex and GlyphClass. The recorded offsets point into Table, so table, offsets
 * and cache must be replaced together.
 */
#include "Fonts/HostFontKerning.h"

namespace HostFontKerning
{
	constexpr uint32 PairAdjustmentLookup = 2;
	constexpr uint32 ExtensionLookup = 9;
	constexpr uint32 XAdvanceFlag = 0x0004;
	// A power of two.
	constexpr int32 CacheSlots = 2048;
	// 1536 of the 2048 slots; the rest stay free so that a probe for an unknown pair ends.
	constexpr int32 MaxCached = CacheSlots / 4 * 3;
	// No pair has this key: glyph indices have 16 bits.
	constexpr uint64 NoPair = ~(uint64)0;

	int32 CacheSlotOf(uint64 Key)
	{
		// The product's low 32 bits depend on the right glyph alone, so the slot comes from the
		// bits above them, which mix in both. The mask stands in for a modulo and needs a power of
		// two.
		return (int32)(((Key * 0x9E3779B97F4A7C15ull) >> 32) & (CacheSlots - 1));
	}

	int32 CountBits(uint32 Value)
	{
		int32 Count = 0;
		for (; Value; Value &= Value - 1)
		{
			++Count;
		}
		return Count;
	}

	int32 ValueRecordSize(uint32 ValueFormat)
	{
		// Each set bit in the low byte stands for one two-byte field: format 0x0005 gives 4 bytes.
		return 2 * CountBits(ValueFormat & 0xFF);
	}

	// Offset of the XAdvance field inside a value record, or INDEX_NONE when the record has none.
	int32 XAdvanceOffset(uint32 ValueFormat)
	{
		// Fields are stored in bit order, so only those of the two lower bits come before this
		// one: format 0x0005 gives offset 2, 0x0004 gives 0.
		return (ValueFormat & XAdvanceFlag) ? 2 * CountBits(ValueFormat & 0x3) : INDEX_NONE;
	}
}

uint32 FHostFontKerning::ReadU16(int64 Offset) const
{
	// An out-of-range read yields 0, which as a count ends a loop and as a format matches no
	// branch.
	if (Offset < 0 || Offset + 2 > Table.Num())
	{
		return 0;
	}
	return ((uint32)Table[Offset] << 8) | Table[Offset + 1];
}

uint32 FHostFontKerning::ReadU32(int64 Offset) const
{
	return (ReadU16(Offset) << 16) | ReadU16(Offset + 2);
}

void FHostFontKerning::SetTable(TArray<uint8>&& InTable)
{
	Table = MoveTemp(InTable);
	// Cleared before the early return below, so that an unusable table leaves no offsets or pairs
	// from the previous one.
	PairLookups.Reset();
	CachedPairs.Reset();
	CachedAdjustments.Reset();
	NumCached = 0;
	if (Table.Num() < 10 || ReadU16(0) != 1)
	{
		return;
	}
	const int64 LookupList = ReadU16(8);
	const uint32 LookupCount = ReadU16(LookupList);
	for (uint32 LookupIndex = 0; LookupIndex < LookupCount; ++LookupIndex)
	{
		const int64 Lookup = LookupList + ReadU16(LookupList + 2 + 2 * LookupIndex);
		const uint32 LookupType = ReadU16(Lookup);
		const uint32 SubtableCount = ReadU16(Lookup + 4);
		TArray<int64> Subtables;
		for (uint32 SubtableIndex = 0; SubtableIndex < SubtableCount; ++SubtableIndex)
		{
			int64 Subtable = Lookup + ReadU16(Lookup + 6 + 2 * SubtableIndex);
			uint32 SubtableType = LookupType;
			// Replaces the extension subtable by the one it points to, whose 32-bit offset counts
			// from the extension subtable itself; the type must be read before Subtable moves.
			if (LookupType == HostFontKerning::ExtensionLookup && ReadU16(Subtable) == 1)
			{
				SubtableType = ReadU16(Subtable + 2);
				Subtable += ReadU32(Subtable + 4);
			}
			if (SubtableType == HostFontKerning::PairAdjustmentLookup)
			{
				Subtables.Add(Subtable);
			}
		}
		if (Subtables.Num() > 0)
		{
			PairLookups.Add(MoveTemp(Subtables));
		}
	}
	if (PairLookups.Num() > 0)
	{
		CachedPairs.Init(HostFontKerning::NoPair, HostFontKerning::CacheSlots);
		CachedAdjustments.Init(0, HostFontKerning::CacheSlots);
	}
}

// Writes to the cache, so calls on one object must not overlap.
int32 FHostFontKerning::GetAdjustment(uint32 LeftGlyph, uint32 RightGlyph)
{
	if (PairLookups.Num() == 0)
	{
		return 0;
	}
	const uint64 Key = ((uint64)LeftGlyph << 32) | RightGlyph;
	// Never full, so the probe always meets the pair or a free slot.
	int32 Slot = HostFontKerning::CacheSlotOf(Key);
	while (CachedPairs[Slot] != Key && CachedPairs[Slot] != HostFontKerning::NoPair)
	{
		Slot = (Slot + 1) & (HostFontKerning::CacheSlots - 1);
	}
	if (CachedPairs[Slot] == Key)
	{
		return CachedAdjustments[Slot];
	}
	const int32 Adjustment = LookUp(LeftGlyph, RightGlyph);
	// Slot is still the free place where the probe stopped. Zero results are stored too, which
	// spares unkerned pairs another search.
	if (NumCached < HostFontKerning::MaxCached)
	{
		CachedPairs[Slot] = Key;
		CachedAdjustments[Slot] = Adjustment;
		++NumCached;
	}
	return Adjustment;
}

int32 FHostFontKerning::LookUp(uint32 LeftGlyph, uint32 RightGlyph) const
{
	int32 Total = 0;
	for (const TArray<int64>& Subtables : PairLookups)
	{
		for (int64 Subtable : Subtables)
		{
			int32 Adjustment = 0;
			if (PairAdjustment(Subtable, LeftGlyph, RightGlyph, Adjustment))
			{
				// Lookups add up, while within one the first match ends the search even if it is
				// 0: -50 from one lookup and 10 from another give -40.
				Total += Adjustment;
				break;
			}
		}
	}
	return Total;
}

int32 FHostFontKerning::CoverageIndex(int64 Coverage, uint32 Glyph) const
{
	const uint32 Format = ReadU16(Coverage);
	const uint32 Count = ReadU16(Coverage + 2);
	if (Format == 1)
	{
		// Binary search, which relies on the glyphs being in ascending order; a count of 0 makes
		// High -1 and skips the loop.
		int64 Low = 0;
		int64 High = (int64)Count - 1;
		while (Low <= High)
		{
			const int64 Middle = (Low + High) / 2;
			const uint32 Value = ReadU16(Coverage + 4 + 2 * Middle);
			if (Value == Glyph)
			{
				return (int32)Middle;
			}
			if (Value < Glyph)
			{
				Low = Middle + 1;
			}
			else
			{
				High = Middle - 1;
			}
		}
		return INDEX_NONE;
	}
	if (Format == 2)
	{
		for (uint32 Range = 0; Range < Count; ++Range)
		{
			const int64 Record = Coverage + 4 + 6 * (int64)Range;
			const uint32 Start = ReadU16(Record);
			if (Glyph >= Start && Glyph <= ReadU16(Record + 2))
			{
				// Indices run on through a range: with start glyph 20 and start index 7, glyph 23
				// gives 10.
				return (int32)(ReadU16(Record + 4) + (Glyph - Start));
			}
		}
	}
	return INDEX_NONE;
}

uint32 FHostFontKerning::GlyphClass(int64 ClassDef, uint32 Glyph) const
{
	const uint32 Format = ReadU16(ClassDef);
	if (Format == 1)
	{
		const uint32 Start = ReadU16(ClassDef + 2);
		const uint32 Count = ReadU16(ClassDef + 4);
		// A glyph that is not listed belongs to class 0, which is a usable class and not a
		// failure.
		return Glyph >= Start && Glyph < Start + Count ? ReadU16(ClassDef + 6 + 2 * (int64)(Glyph - Start)) : 0;
	}
	if (Format == 2)
	{
		const uint32 Count = ReadU16(ClassDef + 2);
		for (uint32 Range = 0; Range < Count; ++Range)
		{
			const int64 Record = ClassDef + 4 + 6 * (int64)Range;
			if (Glyph >= ReadU16(Record) && Glyph <= ReadU16(Record + 2))
			{
				return ReadU16(Record + 4);
			}
		}
	}
	return 0;
}

bool FHostFontKerning::PairAdjustment(int64 Subtable, uint32 LeftGlyph, uint32 RightGlyph, int32& OutAdjustment) const
{
	const uint32 Format = ReadU16(Subtable);
	const int32 Covered = CoverageIndex(Subtable + ReadU16(Subtable + 2), LeftGlyph);
	if (Covered == INDEX_NONE)
	{
		return false;
	}
	const uint32 ValueFormat1 = ReadU16(Subtable + 4);
	const uint32 ValueFormat2 = ReadU16(Subtable + 6);
	const int32 XAdvance = HostFontKerning::XAdvanceOffset(ValueFormat1);
	// The right glyph's value is never applied, but its size counts towards the distance between
	// records.
	const int32 RecordSize = HostFontKerning::ValueRecordSize(ValueFormat1) + HostFontKerning::ValueRecordSize(ValueFormat2);
	if (Format == 1)
	{
		if ((uint32)Covered >= ReadU16(Subtable + 8))
		{
			return false;
		}
		const int64 PairSet = Subtable + ReadU16(Subtable + 10 + 2 * (int64)Covered);
		const uint32 PairCount = ReadU16(PairSet);
		for (uint32 Pair = 0; Pair < PairCount; ++Pair)
		{
			const int64 Record = PairSet + 2 + (int64)Pair * (2 + RecordSize);
			if (ReadU16(Record) == RightGlyph)
			{
				// The int16 cast restores the sign: 0xFFCE becomes -50. A record without an
				// advance still counts as a match.
				OutAdjustment = XAdvance == INDEX_NONE ? 0 : (int16)ReadU16(Record + 2 + XAdvance);
				return true;
			}
		}
		return false;
	}
	if (Format == 2)
	{
		const uint32 Class1 = GlyphClass(Subtable + ReadU16(Subtable + 8), LeftGlyph);
		const uint32 Class2 = GlyphClass(Subtable + ReadU16(Subtable + 10), RightGlyph);
		const uint32 Class1Count = ReadU16(Subtable + 12);
		const uint32 Class2Count = ReadU16(Subtable + 14);
		if (Class1 >= Class1Count || Class2 >= Class2Count)
		{
			return false;
		}
		// Records form a matrix with a row per left class: classes 1 and 2 with Class2Count 4 and
		// 2-byte records give 16 + 6 * 2 = 28.
		const int64 Record = Subtable + 16 + ((int64)Class1 * Class2Count + Class2) * RecordSize;
		OutAdjustment = XAdvance == INDEX_NONE ? 0 : (int16)ReadU16(Record + XAdvance);
		return true;
	}
	return false;
}
