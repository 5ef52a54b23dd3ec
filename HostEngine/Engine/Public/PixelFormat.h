#pragma once

#include "CoreTypes.h"

/** Layout of one texel. The host knows the formats the plugin's generated textures use. */
enum EPixelFormat : uint8
{
	PF_Unknown = 0,
	PF_A32B32G32R32F = 1,
	PF_B8G8R8A8 = 2,
	PF_G8 = 3,
	PF_MAX = 4,
};
