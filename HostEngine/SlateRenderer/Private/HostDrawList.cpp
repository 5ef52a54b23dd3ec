/*
 * Works out clamped bilinear sampling positions and empties the draw list for reuse.
 */
#include "HostDrawList.h"

namespace HostDrawList
{
	FTap MakeTap(float Coordinate, int32 Size)
	{
		// Texel centres lie at halves: 0.5 across 4 texels gives 1.5, so texels 1 and 2 at weight
		// 0.5 each.
		const float Texel = Coordinate * (float)Size - 0.5f;
		const int32 Base = FMath::FloorToInt(Texel);
		FTap Tap;
		Tap.First = FMath::Clamp(Base, 0, Size - 1);
		Tap.Second = FMath::Clamp(Base + 1, 0, Size - 1);
		Tap.Weight = FMath::Clamp(Texel - (float)Base, 0.0f, 1.0f);
		Tap.FirstWeight = 1.0f - Tap.Weight;
		return Tap;
	}

	void FList::Reset()
	{
		Commands.Reset();
		Quads.Reset();
		Texts.Reset();
		Glyphs.Reset();
		ColumnTaps.Reset();
		BlendTables.Reset();
	}
}
