/*
 * Generates the HUD's white shape textures on the processor and caches them by key. A getter
 * passes its key, size and coverage function to GetOrCreateTexture, which on a miss has
 * CreateShapeTexture sample the coverage, write level 0 and, if asked, average its way down to a
 * single texel. The cache is also a garbage collector root, since its map is the reference that
 * keeps the textures alive between uses.
 */
#include "Widgets/PellmoorNeedsIcons.h"

#include "Engine/Texture2D.h"

namespace
{
	// Writes one level from its coverages: white texels whose alpha is the coverage rounded to 0..255. False when
	// the level's memory cannot be had.
	bool WriteLevel(FTexture2DMipMap& Mip, const TArray<float>& Values)
	{
		if (Mip.BulkData.Lock(LOCK_READ_WRITE) == nullptr)
		{
			return false;
		}
		// Levels added by CreateShapeTexture start without memory, so this call also allocates
		// them, at four bytes per texel.
		uint8* const Texels = static_cast<uint8*>(Mip.BulkData.Realloc(static_cast<int64>(Values.Num()) * 4));
		if (Texels != nullptr)
		{
			for (int32 Index = 0; Index < Values.Num(); ++Index)
			{
				uint8* const Texel = Texels + Index * 4;
				Texel[0] = 255;
				Texel[1] = 255;
				Texel[2] = 255;
				// The values are already within 0 to 1, so the result fits a byte: 0.5 gives
				// 127.5, plus 0.5 is 128.
				Texel[3] = static_cast<uint8>(FMath::FloorToInt(Values[Index] * 255.f + 0.5f));
			}
		}
		// Runs even when Realloc gave nothing, so the lock is released on both paths.
		Mip.BulkData.Unlock();
		return Texels != nullptr;
	}

	// Level 0's coverages, row by row from the top, sampled at pixel centres.
	void SampleCoverage(const int32 Size, FPellmoorNeedsCoverage Coverage, TArray<float>& OutValues)
	{
		const float PixelSize = 2.f / Size;
		OutValues.SetNumUninitialized(Size * Size);
		for (int32 Row = 0; Row < Size; ++Row)
		{
			for (int32 Column = 0; Column < Size; ++Column)
			{
				// Rows run downwards while unit space has y up, hence the flipped sign. For Size
				// 128 a pixel is 0.015625 units and the first sample lies at (-0.9921875,
				// 0.9921875).
				const FVector2D P(PixelSize * (Column + 0.5f) - 1.f, 1.f - PixelSize * (Row + 0.5f));
				const float Value = Coverage(P, PixelSize);
				// NaN is tested first because a clamp's comparisons do not reliably remove it.
				OutValues[Row * Size + Column] = FMath::IsNaN(Value) ? 0.f : FMath::Clamp(Value, 0.f, 1.f);
			}
		}
	}

	// The next level's values: each the mean of a 2 x 2 block of the unrounded values of the level above.
	void Downsample(const TArray<float>& Values, const int32 Size, TArray<float>& OutValues)
	{
		// Size must be even; a mipped texture therefore needs a power of two as its side, as the
		// sizes 64, 128 and 256 are.
		const int32 Half = Size / 2;
		OutValues.SetNumUninitialized(Half * Half);
		for (int32 Y = 0; Y < Half; ++Y)
		{
			for (int32 X = 0; X < Half; ++X)
			{
				const int32 Top = 2 * Y * Size + 2 * X;
				OutValues[Y * Half + X] = (Values[Top] + Values[Top + 1] + Values[Top + Size] + Values[Top + Size + 1]) * 0.25f;
			}
		}
	}

	void ApplyTextureSettings(UTexture2D& Texture, const bool bMips)
	{
		Texture.SRGB = true;
		Texture.NeverStream = true;
		Texture.Filter = bMips ? TF_Trilinear : TF_Bilinear;
		Texture.AddressX = TA_Clamp;
		Texture.AddressY = TA_Clamp;
		Texture.LODGroup = TEXTUREGROUP_UI;
	}
}

TUniquePtr<FPellmoorNeedsIcons>& FPellmoorNeedsIcons::GetCache()
{
	static TUniquePtr<FPellmoorNeedsIcons> Cache;
	return Cache;
}

UTexture2D* FPellmoorNeedsIcons::GetOrCreateTexture(const int32 Key, const int32 Size, FPellmoorNeedsCoverage Coverage, const bool bMips)
{
	TUniquePtr<FPellmoorNeedsIcons>& Cache = GetCache();
	if (!Cache.IsValid())
	{
		Cache = MakeUnique<FPellmoorNeedsIcons>();
	}
	if (UTexture2D* const* const Cached = Cache->Textures.Find(Key))
	{
		// A null entry counts as a miss, and the Add below then overwrites it.
		if (*Cached != nullptr)
		{
			return *Cached;
		}
	}

	// Coverage is a non-owning reference, so it is used up within this call and must not be
	// stored.
	UTexture2D* const Texture = CreateShapeTexture(Size, Coverage, bMips);
	if (Texture != nullptr)
	{
		// A failure is not cached, so the next request for the key tries again.
		Cache->Textures.Add(Key, Texture);
	}
	return Texture;
}

UTexture2D* FPellmoorNeedsIcons::CreateShapeTexture(const int32 Size, FPellmoorNeedsCoverage Coverage, const bool bMips)
{
	UTexture2D* const Texture = UTexture2D::CreateTransient(Size, Size, PF_B8G8R8A8);
	if (Texture == nullptr || Texture->PlatformData == nullptr || Texture->PlatformData->Mips.Num() == 0)
	{
		return nullptr;
	}
	ApplyTextureSettings(*Texture, bMips);

	TArray<float> Values;
	TArray<float> NextValues;
	SampleCoverage(Size, Coverage, Values);
	// A side of 128 with mips gives eight levels, 128 down to 1; without mips the loop ends after
	// level 0.
	for (int32 LevelSize = Size, Level = 0; ; ++Level)
	{
		if (Level > 0)
		{
			FTexture2DMipMap* const Mip = new FTexture2DMipMap();
			Mip->SizeX = LevelSize;
			Mip->SizeY = LevelSize;
			// The mip array takes ownership of the new level.
			Texture->PlatformData->Mips.Add(Mip);
		}
		if (!WriteLevel(Texture->PlatformData->Mips[Level], Values))
		{
			return nullptr;
		}
		if (LevelSize == 1 || !bMips)
		{
			break;
		}
		Downsample(Values, LevelSize, NextValues);
		Swap(Values, NextValues);
		LevelSize /= 2;
	}

	// Comes after the last level is written, because the render resource is built from the levels
	// present at this point.
	Texture->UpdateResource();
	return Texture;
}

UTexture2D* FPellmoorNeedsIcons::GetIconTexture(const EPellmoorNeedsIconShape Shape)
{
	// Mapped before the key is formed, so Auto and Circle share one cached texture.
	const EPellmoorNeedsIconShape Drawn = ToDrawnIconShape(Shape);
	return GetOrCreateTexture(static_cast<int32>(Drawn), IconSize,
		[Drawn](const FVector2D& P, const float PixelSize) { return IconCoverage(Drawn, P, PixelSize); }, true);
}

UTexture2D* FPellmoorNeedsIcons::GetDiscEdgeTexture()
{
	return GetOrCreateTexture(DiscEdgeKey, DiscEdgeSize, DiscEdgeCoverage, true);
}

UTexture2D* FPellmoorNeedsIcons::GetGlowTexture()
{
	return GetOrCreateTexture(GlowKey, GlowSize, GlowCoverage, true);
}

UTexture2D* FPellmoorNeedsIcons::GetVignetteTexture()
{
	return GetOrCreateTexture(VignetteKey, VignetteSize, VignetteCoverage, true);
}

UTexture2D* FPellmoorNeedsIcons::GetPanelTexture(const int32 Diameter)
{
	// Clamped before the key is formed: diameters 256 and 300 both use key 1256 and share a
	// texture.
	const int32 Size = FMath::Clamp(Diameter, MinPanelSize, MaxPanelSize);
	return GetOrCreateTexture(PanelKeyBase + Size, Size, DiscEdgeCoverage, false);
}

void FPellmoorNeedsIcons::AddReferencedObjects(FReferenceCollector& Collector)
{
	// The map belongs to a plain C++ class without reflected properties, so the collector learns
	// of these textures here.
	Collector.AddReferencedObjects(Textures);
}

FString FPellmoorNeedsIcons::GetReferencerName() const
{
	return TEXT("FPellmoorNeedsIcons");
}
