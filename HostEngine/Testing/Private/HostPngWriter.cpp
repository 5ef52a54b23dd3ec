/*
 * Checks the pixel buffer against the image size and hands it to libpng's simplified write
 * interface.
 */
#include "HostTesting/HostPngWriter.h"

#include <png.h>

#include <cstring>

bool HostWritePng(const FString& Path, const int32 Width, const int32 Height, const TArray<uint8>& RGBA)
{
	// 2 x 3 pixels need exactly 24 bytes.
	if (Width <= 0 || Height <= 0 || static_cast<int64>(Width) * Height * 4 != RGBA.Num())
	{
		return false;
	}
	png_image Image;
	// Zeroed because libpng expects unset fields to be zero.
	std::memset(&Image, 0, sizeof(Image));
	Image.version = PNG_IMAGE_VERSION;
	Image.width = static_cast<png_uint_32>(Width);
	Image.height = static_cast<png_uint_32>(Height);
	Image.format = PNG_FORMAT_RGBA;
	const int Written = png_image_write_to_file(&Image, *Path, 0, RGBA.GetData(), Width * 4, nullptr);
	png_image_free(&Image);
	return Written != 0;
}
