#pragma once

#include "CoreMinimal.h"
#include "Engine/Texture.h"

class UTexture2D;

// Host only. One published mip level: B8G8R8A8 texels (bytes blue, green, red, alpha), rows from the top,
// Width * Height * 4 bytes.
struct FHostTextureLevel
{
	int32 Width = 0;
	int32 Height = 0;
	TArray<uint8> Bytes;
};

// Host only: the rendering resource of a 2D texture, as a renderer samples it. UTexture2D::UpdateResource takes a
// snapshot of the CPU mip chain and of the sampling settings; later writes to the platform data or the settings
// change nothing here until the next UpdateResource.
class ENGINE_API FHostTextureResource
{
public:
	// The resource the texture last published; null for a null texture or one that never called UpdateResource.
	static const FHostTextureResource* Find(const UTexture2D* Texture);

	// Level 0 (the largest) first. Publication copies the levels in order and stops at the first one that is locked,
	// has a size that is not positive or holds other than Width * Height * 4 bytes; a texture whose format is not
	// PF_B8G8R8A8 publishes no level.
	const TArray<FHostTextureLevel>& GetLevels() const { return Levels; }

	bool IsSRGB() const { return bSRGB; }
	// As set on the texture: TF_Default is not resolved through the texture group.
	TextureFilter GetFilter() const { return Filter; }
	TextureAddress GetAddressX() const { return AddressX; }
	TextureAddress GetAddressY() const { return AddressY; }
	TextureGroup GetLODGroup() const { return LODGroup; }

	// How many times the texture has published: 1 after the first UpdateResource. A renderer that caches derived
	// data compares it.
	uint32 GetRevision() const { return Revision; }

private:
	friend class UTexture2D;

	// Replaces the texture's published resource with a snapshot of its current data and settings.
	static void Publish(UTexture2D& Texture);

	TArray<FHostTextureLevel> Levels;
	bool bSRGB = true;
	TextureFilter Filter = TF_Default;
	TextureAddress AddressX = TA_Wrap;
	TextureAddress AddressY = TA_Wrap;
	TextureGroup LODGroup = TEXTUREGROUP_World;
	uint32 Revision = 0;
};
