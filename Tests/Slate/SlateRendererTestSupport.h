#pragma once

#include "CoreMinimal.h"
#include "Engine/Texture2D.h"
#include "HostFrame.h"
#include "Layout/Geometry.h"
#include "Rendering/DrawElements.h"

// Textures for renderer tests: real transient textures published through UpdateResource.
namespace SlateRendererTest
{
	// White with alpha = coverage of a disc filling the square (4 × 4 samples per texel), like the HUD's rounded texture.
	inline TArray<uint8> DiscTexels(int32 Size)
	{
		TArray<uint8> Texels;
		Texels.SetNum(Size * Size * 4);
		const float Radius = (float)Size * 0.5f;
		for (int32 Y = 0; Y < Size; ++Y)
		{
			for (int32 X = 0; X < Size; ++X)
			{
				int32 Inside = 0;
				for (int32 Sample = 0; Sample < 16; ++Sample)
				{
					const float SX = (float)X + ((float)(Sample % 4) + 0.5f) / 4.0f - Radius;
					const float SY = (float)Y + ((float)(Sample / 4) + 0.5f) / 4.0f - Radius;
					Inside += SX * SX + SY * SY <= Radius * Radius ? 1 : 0;
				}
				uint8* Texel = Texels.GetData() + (Y * Size + X) * 4;
				Texel[0] = Texel[1] = Texel[2] = 255;
				Texel[3] = (uint8)((Inside * 255 + 8) / 16);
			}
		}
		return Texels;
	}

	// The next mip level of a BGRA8 level: each texel the rounded mean of the 2 × 2 texels it covers.
	inline TArray<uint8> HalfLevel(const TArray<uint8>& From, int32 SizeX, int32 SizeY)
	{
		const int32 HalfX = FMath::Max(SizeX / 2, 1);
		const int32 HalfY = FMath::Max(SizeY / 2, 1);
		TArray<uint8> Half;
		Half.SetNum(HalfX * HalfY * 4);
		for (int32 Index = 0; Index < Half.Num(); ++Index)
		{
			const int32 X = (Index / 4) % HalfX;
			const int32 Y = (Index / 4) / HalfX;
			int32 Sum = 0;
			for (int32 Corner = 0; Corner < 4; ++Corner)
			{
				const int32 SourceX = FMath::Min(X * 2 + (Corner & 1), SizeX - 1);
				const int32 SourceY = FMath::Min(Y * 2 + (Corner >> 1), SizeY - 1);
				Sum += From[(SourceY * SizeX + SourceX) * 4 + Index % 4];
			}
			Half[Index] = (uint8)((Sum + 2) / 4);
		}
		return Half;
	}

	inline void WriteLevel(FTexture2DMipMap& Mip, const TArray<uint8>& BGRA)
	{
		Mip.BulkData.Lock(LOCK_READ_WRITE);
		FMemory::Memcpy(Mip.BulkData.Realloc(BGRA.Num()), BGRA.GetData(), BGRA.Num());
		Mip.BulkData.Unlock();
	}

	// A rooted transient texture holding the texels, with levels down to 1 × 1 when bMips, published for the renderer.
	inline UTexture2D* MakeTexture(int32 SizeX, int32 SizeY, const TArray<uint8>& BGRA, bool bMips, bool bSRGB = true)
	{
		UTexture2D* Texture = UTexture2D::CreateTransient(SizeX, SizeY);
		Texture->AddToRoot();
		Texture->SRGB = bSRGB;
		WriteLevel(Texture->PlatformData->Mips[0], BGRA);
		TArray<uint8> Level = BGRA;
		while (bMips && (SizeX > 1 || SizeY > 1))
		{
			Level = HalfLevel(Level, SizeX, SizeY);
			SizeX = FMath::Max(SizeX / 2, 1);
			SizeY = FMath::Max(SizeY / 2, 1);
			FTexture2DMipMap* Mip = new FTexture2DMipMap();
			Mip->SizeX = SizeX;
			Mip->SizeY = SizeY;
			Texture->PlatformData->Mips.Add(Mip);
			WriteLevel(*Mip, Level);
		}
		Texture->UpdateResource();
		return Texture;
	}

	inline FPaintGeometry PaintAt(float X, float Y, float W, float H, float Scale = 1.0f)
	{
		return FGeometry::MakeRoot(FVector2D(4000.0f, 4000.0f), FSlateLayoutTransform(Scale)).ToPaintGeometry(FVector2D(X, Y), FVector2D(W, H));
	}
}
