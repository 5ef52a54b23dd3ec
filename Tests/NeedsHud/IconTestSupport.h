#pragma once

#include "Engine/HostTextureResource.h"
#include "Engine/Texture2D.h"
#include "PellmoorNeedsModule.h"
#include "Widgets/PellmoorNeedsIcons.h"

#include <gtest/gtest.h>

// Starts and ends every test without a texture cache, as a fresh process and a shut-down module have.
class FIconTest : public ::testing::Test
{
protected:
	void SetUp() override { ShutDownModule(); }
	void TearDown() override { ShutDownModule(); }

	static void ShutDownModule()
	{
		FPellmoorNeedsModule Module;
		Module.ShutdownModule();
	}

	// Alpha of texel (X, Y) of a published level; -1 when there is no such texel.
	static int32 Alpha(const UTexture2D* Texture, const int32 Level, const int32 X, const int32 Y)
	{
		const FHostTextureResource* const Resource = FHostTextureResource::Find(Texture);
		if (Resource == nullptr || !Resource->GetLevels().IsValidIndex(Level))
		{
			return -1;
		}
		const FHostTextureLevel& Published = Resource->GetLevels()[Level];
		if (X < 0 || Y < 0 || X >= Published.Width || Y >= Published.Height)
		{
			return -1;
		}
		return Published.Bytes[(Y * Published.Width + X) * 4 + 3];
	}

	static EPellmoorNeedsIconShape ShapeOf(const int32 Value) { return static_cast<EPellmoorNeedsIconShape>(Value); }
};
