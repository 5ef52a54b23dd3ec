/*
 * Copies a texture's settings and pixel data into a resource that Find returns. Publish builds the
 * new resource completely before putting it in place of the previous one, so callers should ask
 * Find again after a Publish.
 */
#include "Engine/HostTextureResource.h"

#include "Engine/Texture2D.h"

namespace
{
	// Copies one mip level; false, copying nothing, when it cannot be published.
	bool CopyLevel(const FTexture2DMipMap& Mip, FHostTextureLevel& OutLevel)
	{
		// Expects four bytes per pixel without padding: 64x32 needs exactly 8192. The cast comes
		// before the multiplication, so large sizes do not overflow int32.
		if (Mip.SizeX <= 0 || Mip.SizeY <= 0 || Mip.BulkData.GetBulkDataSize() != static_cast<int64>(Mip.SizeX) * Mip.SizeY * 4)
		{
			return false;
		}
		const uint8* const Source = static_cast<const uint8*>(Mip.BulkData.LockReadOnly());
		if (Source == nullptr)
		{
			return false;
		}
		OutLevel.Width = Mip.SizeX;
		OutLevel.Height = Mip.SizeY;
		OutLevel.Bytes.SetNumUninitialized(static_cast<int32>(Mip.BulkData.GetBulkDataSize()));
		FMemory::Memcpy(OutLevel.Bytes.GetData(), Source, OutLevel.Bytes.Num());
		Mip.BulkData.Unlock();
		return true;
	}
}

const FHostTextureResource* FHostTextureResource::Find(const UTexture2D* Texture)
{
	return Texture != nullptr ? Texture->HostResource.Get() : nullptr;
}

void FHostTextureResource::Publish(UTexture2D& Texture)
{
	TUniquePtr<FHostTextureResource> Resource = MakeUnique<FHostTextureResource>();
	Resource->bSRGB = Texture.SRGB != 0;
	Resource->Filter = Texture.Filter;
	Resource->AddressX = Texture.AddressX;
	Resource->AddressY = Texture.AddressY;
	Resource->LODGroup = Texture.LODGroup;
	// Read before the old resource is replaced; the rising number lets a reader notice new
	// content.
	Resource->Revision = Texture.HostResource.IsValid() ? Texture.HostResource->Revision + 1 : 1;

	const FTexturePlatformData* const Data = Texture.PlatformData;
	// Another pixel format still publishes the settings, but with no levels.
	if (Data != nullptr && Data->PixelFormat == PF_B8G8R8A8)
	{
		for (const FTexture2DMipMap& Mip : Data->Mips)
		{
			FHostTextureLevel Level;
			if (!CopyLevel(Mip, Level))
			{
				// Stopping at the first failure keeps Levels an unbroken run from the first mip,
				// with indices matching Mips.
				break;
			}
			Resource->Levels.Add(MoveTemp(Level));
		}
	}
	Texture.HostResource = MoveTemp(Resource);
}
