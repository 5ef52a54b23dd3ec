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

// Extension point: fills OutChain with the CPU mip chain of a brush resource (a UTexture2D) and returns true, or
// returns false when the resource has no CPU texels the renderer can read. The pointers stay valid until the texture
// changes. Textures registered with FHostTestTextures are found first.
HOSTSLATERENDERER_API bool HostReadTextureMips(const UObject* Resource, FHostTextureMipChain& OutChain);

// Host-only: textures for renderer tests, kept by the renderer module under a resource pointer (any object).
class HOSTSLATERENDERER_API FHostTestTextures
{
public:
	// Registers a BGRA8 image; with bGenerateMips, levels down to 1 × 1 are made by averaging 2 × 2 texels. A size
	// that is not positive or data of the wrong length registers nothing and returns false.
	static bool Register(const UObject* Resource, int32 SizeX, int32 SizeY, const TArray<uint8>& BGRA, bool bGenerateMips, bool bSRGB = true);

	static void Unregister(const UObject* Resource);

	static bool Find(const UObject* Resource, FHostTextureMipChain& OutChain);
};
