#pragma once

#include "CoreMinimal.h"

class UObject;

// One level of a texture's CPU mip chain: SizeX × SizeY texels of 4 bytes in B, G, R, A order, rows packed.
struct HOSTSLATERENDERER_API FHostTextureMip
{
	int32 SizeX = 0;
	int32 SizeY = 0;
	const uint8* Texels = nullptr;
};

// A texture's mip chain as the renderer samples it, largest level first, each level half the one before.
struct HOSTSLATERENDERER_API FHostTextureMipChain
{
	static constexpr int32 MaxMips = 16;

	FHostTextureMip Mips[MaxMips];
	int32 NumMips = 0;
	// Colour channels are sRGB-encoded (alpha is always linear).
	bool bSRGB = true;
};

// Fills OutChain with the mip chain that a brush resource (a UTexture2D) last published through UpdateResource and
// returns true; false, with an empty chain, for any other resource or a texture that published no level. The
// pointers stay valid until the texture publishes again or is destroyed.
HOSTSLATERENDERER_API bool HostReadTextureMips(const UObject* Resource, FHostTextureMipChain& OutChain);
