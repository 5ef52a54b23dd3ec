#pragma once

#include "CoreMinimal.h"
#include "HostColorPipeline.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The per-pixel steps of a textured quad on the four channels of a pixel: the decoded texels of a bilinear
// footprint, their weighted sum, the blend of two mip levels, and the encoding and blend into the frame. With SSE2
// the channels R, G, B, A sit side by side in one vector; every lane does the scalar operations in the scalar order,
// so both forms give the same bytes.
namespace HostTexelFilter
{
#if defined(__SSE2__)
	// Channels R, G, B in linear colour and A in [0, 1].
	struct FChannels
	{
		__m128 Value;

		float Alpha() const { return _mm_cvtss_f32(_mm_shuffle_ps(Value, Value, _MM_SHUFFLE(3, 3, 3, 3))); }
	};

	inline FChannels Decode(const HostColorPipeline::FTables& Lookup, const float* ColorTable, const uint8* Texel)
	{
		return {_mm_setr_ps(ColorTable[Texel[2]], ColorTable[Texel[1]], ColorTable[Texel[0]], Lookup.ByteToUnit[Texel[3]])};
	}

	// The corners' sum, corner by corner from zero.
	inline FChannels Weigh(const FChannels Corners[4], const float Weights[4])
	{
		__m128 Sum = _mm_setzero_ps();
		for (int32 Corner = 0; Corner < 4; ++Corner)
		{
			Sum = _mm_add_ps(Sum, _mm_mul_ps(Corners[Corner].Value, _mm_set1_ps(Weights[Corner])));
		}
		return {Sum};
	}

	// Fine + (Coarse - Fine) x Blend.
	inline FChannels Mix(const FChannels& Fine, const FChannels& Coarse, float Blend)
	{
		return {_mm_add_ps(Fine.Value, _mm_mul_ps(_mm_sub_ps(Coarse.Value, Fine.Value), _mm_set1_ps(Blend)))};
	}

	// The colour times the linear tint, gamma-encoded, blended with coverage Alpha (in (0, 1]) over an RGBA pixel.
	inline void Blend(const HostColorPipeline::FTables& Lookup, const FChannels& Color, float TintR, float TintG, float TintB, float Alpha, uint8* Pixel)
	{
		const __m128 Zero = _mm_setzero_ps();
		const __m128 One = _mm_set1_ps(1.0f);
		// max(x, 0) gives 0 for NaN and min(x, 1) keeps what is below 1: EncodeGamma's clamp.
		const __m128 Clamped = _mm_min_ps(_mm_max_ps(_mm_mul_ps(Color.Value, _mm_setr_ps(TintR, TintG, TintB, 0.0f)), Zero), One);
		alignas(16) int32 Index[4];
		_mm_store_si128((__m128i*)Index, _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(Clamped, _mm_set1_ps((float)HostColorPipeline::GammaTableSize)), _mm_set1_ps(0.5f))));
		const __m128 Source = _mm_setr_ps(Lookup.LinearToGamma[Index[0]], Lookup.LinearToGamma[Index[1]], Lookup.LinearToGamma[Index[2]], 255.0f);
		const __m128 Coverage = _mm_set1_ps(Alpha);
		const __m128 Keep = _mm_sub_ps(One, Coverage);
		int32 Bytes;
		FMemory::Memcpy(&Bytes, Pixel, 4);
		const __m128i NoBytes = _mm_setzero_si128();
		const __m128 Destination = _mm_cvtepi32_ps(_mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(Bytes), NoBytes), NoBytes));
		const __m128i Blended = _mm_cvttps_epi32(_mm_add_ps(_mm_add_ps(_mm_mul_ps(Source, Coverage), _mm_mul_ps(Destination, Keep)), _mm_set1_ps(0.5f)));
		Bytes = _mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(Blended, NoBytes), NoBytes));
		FMemory::Memcpy(Pixel, &Bytes, 4);
	}
#else
	struct FChannels
	{
		float R = 0.0f;
		float G = 0.0f;
		float B = 0.0f;
		float A = 0.0f;

		float Alpha() const { return A; }
	};

	inline FChannels Decode(const HostColorPipeline::FTables& Lookup, const float* ColorTable, const uint8* Texel)
	{
		return {ColorTable[Texel[2]], ColorTable[Texel[1]], ColorTable[Texel[0]], Lookup.ByteToUnit[Texel[3]]};
	}

	inline FChannels Weigh(const FChannels Corners[4], const float Weights[4])
	{
		FChannels Sum;
		for (int32 Corner = 0; Corner < 4; ++Corner)
		{
			Sum.R += Corners[Corner].R * Weights[Corner];
			Sum.G += Corners[Corner].G * Weights[Corner];
			Sum.B += Corners[Corner].B * Weights[Corner];
			Sum.A += Corners[Corner].A * Weights[Corner];
		}
		return Sum;
	}

	inline FChannels Mix(const FChannels& Fine, const FChannels& Coarse, float Blend)
	{
		return {Fine.R + (Coarse.R - Fine.R) * Blend, Fine.G + (Coarse.G - Fine.G) * Blend, Fine.B + (Coarse.B - Fine.B) * Blend, Fine.A + (Coarse.A - Fine.A) * Blend};
	}

	inline void Blend(const HostColorPipeline::FTables& Lookup, const FChannels& Color, float TintR, float TintG, float TintB, float Alpha, uint8* Pixel)
	{
		HostColorPipeline::BlendPixel(Pixel, HostColorPipeline::EncodeGamma(Lookup, Color.R * TintR), HostColorPipeline::EncodeGamma(Lookup, Color.G * TintG), HostColorPipeline::EncodeGamma(Lookup, Color.B * TintB), Alpha);
	}
#endif
}
