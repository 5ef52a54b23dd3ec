#pragma once

#include "CoreMinimal.h"
#include "Engine/Texture2D.h"
#include "HostFrame.h"
#include "HostTextureMips.h"
#include "Layout/Geometry.h"
#include "Rendering/DrawElements.h"

// Textures for renderer tests: real transient textures whose texels live in the renderer's test registry.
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

	// A transient texture registered with the given texels.
	inline UTexture2D* MakeTexture(int32 SizeX, int32 SizeY, const TArray<uint8>& BGRA, bool bMips)
	{
		UTexture2D* Texture = UTexture2D::CreateTransient(SizeX, SizeY);
		Texture->AddToRoot();
		FHostTestTextures::Register(Texture, SizeX, SizeY, BGRA, bMips);
		return Texture;
	}

	inline FPaintGeometry PaintAt(float X, float Y, float W, float H, float Scale = 1.0f)
	{
		return FGeometry::MakeRoot(FVector2D(4000.0f, 4000.0f), FSlateLayoutTransform(Scale)).ToPaintGeometry(FVector2D(X, Y), FVector2D(W, H));
	}
}
