#pragma once

#include "CoreMinimal.h"

// The renderer's colour pipeline: texels are sRGB-decoded to linear, multiplied by the element's linear tint, encoded
// with a 1/2.2 display gamma and blended with straight alpha into the 8-bit frame, so blending happens in gamma space.
namespace HostColorPipeline
{
	constexpr int32 GammaTableSize = 4096;
	constexpr float DisplayGamma = 2.2f;

	struct FTables
	{
		float SRGBToLinear[256];
		float ByteToUnit[256];
		// Gamma-encoded byte (times 255, as a float) of a linear value in [0, 1], sampled GammaTableSize + 1 times.
		float LinearToGamma[GammaTableSize + 1];

		FTables();
	};

	const FTables& Tables();

	// A linear value in [0, 1] (clamped; NaN reads as 0) as a gamma-encoded value in [0, 255].
	inline float EncodeGamma(const FTables& Lookup, float Linear)
	{
		const float Clamped = Linear > 0.0f ? (Linear < 1.0f ? Linear : 1.0f) : 0.0f;
		return Lookup.LinearToGamma[(int32)(Clamped * (float)GammaTableSize + 0.5f)];
	}

	// Blends a gamma-encoded colour (0 to 255) with coverage Alpha (0 to 1) over an RGBA frame pixel.
	inline void BlendPixel(uint8* Pixel, float R, float G, float B, float Alpha)
	{
		const float Keep = 1.0f - Alpha;
		Pixel[0] = (uint8)(R * Alpha + (float)Pixel[0] * Keep + 0.5f);
		Pixel[1] = (uint8)(G * Alpha + (float)Pixel[1] * Keep + 0.5f);
		Pixel[2] = (uint8)(B * Alpha + (float)Pixel[2] * Keep + 0.5f);
		Pixel[3] = (uint8)(255.0f * Alpha + (float)Pixel[3] * Keep + 0.5f);
	}
}
