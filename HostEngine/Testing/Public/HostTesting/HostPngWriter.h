#pragma once

#include "CoreMinimal.h"

// Host-only test helper: writes Width x Height 8-bit RGBA pixels (rows from the top, 4 bytes each) as a PNG file.
// False, writing nothing usable, when the sizes do not match the bytes or the file cannot be written.
HOSTTESTING_API bool HostWritePng(const FString& Path, int32 Width, int32 Height, const TArray<uint8>& RGBA);
