#pragma once

#include "CoreMinimal.h"
#include "Fonts/SlateFontInfo.h"

// The engine's core style. The host has only its default font.
class SLATECORE_API FCoreStyle
{
public:
	// The default font (Roboto) with the given typeface ("Regular", "Bold") and size in points.
	static FSlateFontInfo GetDefaultFontStyle(const FName TypefaceFontName, const int32 Size, const FFontOutlineSettings& OutlineSettings = FFontOutlineSettings());
};
