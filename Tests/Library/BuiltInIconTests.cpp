/*
 * Checks that the library hands out one lasting texture per icon shape, shared with the HUD, and
 * that each icon has the expected size.
 */
#include "IconTestSupport.h"

#include "PellmoorNeedsLibrary.h"
#include "UObject/UObjectGlobals.h"

using BuiltInIconTest = FIconTest;

TEST_F(BuiltInIconTest, AutoIsTheCircleAndEveryShapeIsOneTextureForTheProcess)
{
	UTexture2D* Circle = UPellmoorNeedsLibrary::GetBuiltInIcon(EPellmoorNeedsIconShape::Circle);
	ASSERT_NE(Circle, nullptr);
	EXPECT_EQ(UPellmoorNeedsLibrary::GetBuiltInIcon(EPellmoorNeedsIconShape::Auto), Circle);
	UTexture2D* Heart = UPellmoorNeedsLibrary::GetBuiltInIcon(EPellmoorNeedsIconShape::Heart);
	EXPECT_NE(Heart, Circle);
	// The Heart texture must survive a collection, although the test's raw pointer does not keep
	// it alive.
	CollectGarbage();
	EXPECT_EQ(UPellmoorNeedsLibrary::GetBuiltInIcon(EPellmoorNeedsIconShape::Heart), Heart);
	EXPECT_EQ(FPellmoorNeedsIcons::GetIconTexture(EPellmoorNeedsIconShape::Heart), Heart) << "the HUD's icon is the same object";
}

TEST_F(BuiltInIconTest, IconsAre128PixelsWithMips)
{
	// Runs through the consecutive enum values from 1 to ArrowDown.
	for (int32 Value = 1; Value <= static_cast<int32>(EPellmoorNeedsIconShape::ArrowDown); ++Value)
	{
		const UTexture2D* Icon = UPellmoorNeedsLibrary::GetBuiltInIcon(static_cast<EPellmoorNeedsIconShape>(Value));
		ASSERT_NE(Icon, nullptr) << Value;
		EXPECT_EQ(Icon->GetSizeX(), 128) << Value;
		EXPECT_EQ(Icon->GetSizeY(), 128) << Value;
		// A full chain from 128 down to 1 halves seven times: 128, 64, 32, 16, 8, 4, 2, 1.
		EXPECT_EQ(Icon->GetNumMips(), 8) << Value;
	}
}
