#include "Engine/Texture2D.h"
#include "UObject/Package.h"

UTexture2D* UTexture2D::CreateTransient(const int32 InSizeX, const int32 InSizeY, const EPixelFormat InFormat, const FName InName)
{
	if (InSizeX <= 0 || InSizeY <= 0 || InFormat == PF_Unknown || InFormat >= PF_MAX)
	{
		return nullptr;
	}

	UTexture2D* const Texture = NewObject<UTexture2D>(GetTransientPackage(), InName, RF_Transient);
	Texture->SizeX = InSizeX;
	Texture->SizeY = InSizeY;
	Texture->PixelFormat = InFormat;
	return Texture;
}

int32 UTexture2D::GetSizeX() const
{
	return SizeX;
}

int32 UTexture2D::GetSizeY() const
{
	return SizeY;
}

EPixelFormat UTexture2D::GetPixelFormat() const
{
	return PixelFormat;
}
