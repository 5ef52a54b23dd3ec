/*
 * Creates transient textures with a single mip and reports their size and format. CreateTransient
 * checks its input, then allocates the mip's storage without writing pixels to it; UpdateResource
 * later publishes the texture. The texture owns PlatformData, and the getters return zero or
 * PF_Unknown while there is none.
 */
#include "Engine/Texture2D.h"

#include "Engine/HostTextureResource.h"
#include "Math/NumericLimits.h"
#include "UObject/Package.h"

namespace
{
	int64 BytesPerTexel(const EPixelFormat Format)
	{
		switch (Format)
		{
		case PF_A32B32G32R32F:
			return 16;
		case PF_B8G8R8A8:
			return 4;
		case PF_G8:
			return 1;
		default:
			// Zero marks a format as unsupported, and CreateTransient refuses it.
			return 0;
		}
	}
}

UTexture2D::UTexture2D(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, AddressX(TA_Wrap)
	, AddressY(TA_Wrap)
{
}

UTexture2D::~UTexture2D()
{
	delete PlatformData;
	PlatformData = nullptr;
}

UTexture2D* UTexture2D::CreateTransient(const int32 InSizeX, const int32 InSizeY, const EPixelFormat InFormat, const FName InName)
{
	const int64 TexelBytes = BytesPerTexel(InFormat);
	if (InSizeX <= 0 || InSizeY <= 0 || TexelBytes == 0)
	{
		return nullptr;
	}
	// Widened before multiplying, since 65536 x 32768 texels already exceeds int32. A 16384 x 8192
	// texture at 16 bytes per texel needs 2147483648 bytes, one over the limit below, and is
	// refused.
	const int64 LevelBytes = static_cast<int64>(InSizeX) * InSizeY * TexelBytes;
	if (LevelBytes > TNumericLimits<int32>::Max())
	{
		return nullptr;
	}

	UTexture2D* const Texture = NewObject<UTexture2D>(GetTransientPackage(), InName, RF_Transient);
	Texture->PlatformData = new FTexturePlatformData();
	Texture->PlatformData->SizeX = InSizeX;
	Texture->PlatformData->SizeY = InSizeY;
	Texture->PlatformData->PixelFormat = InFormat;

	FTexture2DMipMap* const Mip = new FTexture2DMipMap();
	Mip->SizeX = InSizeX;
	Mip->SizeY = InSizeY;
	Texture->PlatformData->Mips.Add(Mip);
	Mip->BulkData.Lock(LOCK_READ_WRITE);
	// Bulk data can be resized only while it is locked for writing.
	Mip->BulkData.Realloc(LevelBytes);
	Mip->BulkData.Unlock();
	return Texture;
}

int32 UTexture2D::GetSizeX() const
{
	return PlatformData != nullptr ? PlatformData->SizeX : 0;
}

int32 UTexture2D::GetSizeY() const
{
	return PlatformData != nullptr ? PlatformData->SizeY : 0;
}

int32 UTexture2D::GetNumMips() const
{
	return PlatformData != nullptr ? PlatformData->Mips.Num() : 0;
}

EPixelFormat UTexture2D::GetPixelFormat() const
{
	return PlatformData != nullptr ? PlatformData->PixelFormat : PF_Unknown;
}

void UTexture2D::UpdateResource()
{
	FHostTextureResource::Publish(*this);
}
