/*
 * Builds, on the first call, the lookup tables that spare painting a Pow per pixel.
 */
#include "HostColorPipeline.h"

namespace HostColorPipeline
{
	FTables::FTables()
	{
		for (int32 Index = 0; Index < 256; ++Index)
		{
			const float Unit = (float)Index / 255.0f;
			ByteToUnit[Index] = Unit;
			SRGBToLinear[Index] = Unit <= 0.04045f ? Unit / 12.92f : FMath::Pow((Unit + 0.055f) / 1.055f, 2.4f);
		}
		// The end is inclusive because a linear 1.0 reads entry GammaTableSize itself.
		for (int32 Index = 0; Index <= GammaTableSize; ++Index)
		{
			LinearToGamma[Index] = 255.0f * FMath::Pow((float)Index / (float)GammaTableSize, 1.0f / DisplayGamma);
		}
	}

	const FTables& Tables()
	{
		static const FTables Lookup;
		return Lookup;
	}
}
