/*
 * Builds the default font's description; the null font object stands for the engine's default
 * font.
 */
#include "Styling/CoreStyle.h"

FSlateFontInfo FCoreStyle::GetDefaultFontStyle(const FName TypefaceFontName, const int32 Size, const FFontOutlineSettings& OutlineSettings)
{
	return FSlateFontInfo(nullptr, Size, TypefaceFontName, OutlineSettings);
}
