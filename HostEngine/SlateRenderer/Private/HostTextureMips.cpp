/*
 * Exposes the levels a texture has published as a chain of borrowed pointers, copying no texels.
 */
#include "HostTextureMips.h"
#include "Engine/HostTextureResource.h"
#include "Engine/Texture2D.h"

bool HostReadTextureMips(const UObject* Resource, FHostTextureMipChain& OutChain)
{
	OutChain.NumMips = 0;
	const FHostTextureResource* const Published = FHostTextureResource::Find(Cast<UTexture2D>(Resource));
	if (!Published)
	{
		return false;
	}
	const TArray<FHostTextureLevel>& Levels = Published->GetLevels();
	OutChain.bSRGB = Published->IsSRGB();
	// Mips has a fixed size, so levels beyond MaxMips are left out; as the largest come first, the
	// smallest are lost.
	OutChain.NumMips = FMath::Min(Levels.Num(), FHostTextureMipChain::MaxMips);
	for (int32 Level = 0; Level < OutChain.NumMips; ++Level)
	{
		OutChain.Mips[Level].SizeX = Levels[Level].Width;
		OutChain.Mips[Level].SizeY = Levels[Level].Height;
		OutChain.Mips[Level].Texels = Levels[Level].Bytes.GetData();
	}
	return OutChain.NumMips > 0;
}
