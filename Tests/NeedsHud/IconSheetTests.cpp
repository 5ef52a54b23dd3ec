#include "IconTestSupport.h"

#include "HostTesting/HostPngWriter.h"

// Draws the level 0 of every built-in icon side by side, white over a dark background, and writes the sheet into
// the build tree (IconShapes.png) to be looked at.
TEST_F(FIconTest, TheElevenIconsAsOneSheet)
{
	const int32 Cell = FPellmoorNeedsIcons::IconSize;
	const int32 Gap = 8;
	const int32 Count = 11;
	const int32 Width = Count * Cell + (Count + 1) * Gap;
	const int32 Height = Cell + 2 * Gap;
	TArray<uint8> Pixels;
	Pixels.SetNumZeroed(Width * Height * 4);
	for (int32 Texel = 0; Texel < Width * Height; ++Texel)
	{
		Pixels[Texel * 4] = 40;
		Pixels[Texel * 4 + 1] = 44;
		Pixels[Texel * 4 + 2] = 52;
		Pixels[Texel * 4 + 3] = 255;
	}

	for (int32 Index = 0; Index < Count; ++Index)
	{
		UTexture2D* const Icon = FPellmoorNeedsIcons::GetIconTexture(ShapeOf(Index + 1));
		ASSERT_NE(Icon, nullptr);
		const FHostTextureLevel& Level = FHostTextureResource::Find(Icon)->GetLevels()[0];
		int32 Covered = 0;
		for (int32 Y = 0; Y < Cell; ++Y)
		{
			for (int32 X = 0; X < Cell; ++X)
			{
				const int32 A = Level.Bytes[(Y * Cell + X) * 4 + 3];
				Covered += A >= 128 ? 1 : 0;
				uint8* const Out = &Pixels[((Gap + Y) * Width + Gap + Index * (Cell + Gap) + X) * 4];
				for (int32 Channel = 0; Channel < 3; ++Channel)
				{
					Out[Channel] = static_cast<uint8>(Out[Channel] + (255 - Out[Channel]) * A / 255);
				}
			}
		}
		// Every shape fills a real part of its cell and leaves its edges clear.
		EXPECT_GT(Covered, Cell * Cell / 10) << Index + 1;
		EXPECT_LT(Covered, Cell * Cell * 3 / 4) << Index + 1;
		EXPECT_EQ(Level.Bytes[3], 0) << Index + 1;
	}
	EXPECT_TRUE(HostWritePng(FString(PELLMOOR_TEST_OUTPUT_DIR) + TEXT("IconShapes.png"), Width, Height, Pixels));
}

TEST(HostPngWriter, RefusesPixelsThatDoNotMatchTheSize)
{
	TArray<uint8> Pixels;
	Pixels.SetNumZeroed(4 * 4 * 4);
	EXPECT_FALSE(HostWritePng(FString(PELLMOOR_TEST_OUTPUT_DIR) + TEXT("Refused.png"), 4, 5, Pixels));
	EXPECT_FALSE(HostWritePng(FString(PELLMOOR_TEST_OUTPUT_DIR) + TEXT("Refused.png"), 0, 0, TArray<uint8>()));
	EXPECT_FALSE(HostWritePng(TEXT("/nonexistent-folder/Refused.png"), 4, 4, Pixels));
}
