/*
 * Checks how icon, glow, vignette and panel textures are generated, cached and released. Textures
 * requested by key live in one static cache, which holds them against garbage collection until
 * ShutDownModule, whereas CreateShapeTexture hands out a texture that nothing holds. Some tests
 * read texels and mip levels back, others check how an icon asset, a shape and a need's name
 * together resolve to one texture. As the cache is shared, a key filled early in a test decides
 * what later requests in it receive.
 */
#include "IconTestSupport.h"

#include "Curves/CurveFloat.h"
#include "UObject/HostAssetRegistry.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include <cmath>

TEST_F(FIconTest, TheFirstRequestForAKeyDecidesItsTexture)
{
	UTexture2D* const First = FPellmoorNeedsIcons::GetOrCreateTexture(FPellmoorNeedsIcons::DiscEdgeKey, 128, DiscEdgeCoverage, true);
	// Only the key counts once it is filled: the other size, coverage function and mip flag are
	// ignored, and the 128 texel texture comes back although 64 was asked for.
	UTexture2D* const Second = FPellmoorNeedsIcons::GetOrCreateTexture(FPellmoorNeedsIcons::DiscEdgeKey, 64, GlowCoverage, false);
	ASSERT_NE(First, nullptr);
	EXPECT_EQ(Second, First);
	EXPECT_EQ(Second->GetSizeX(), 128);
	EXPECT_EQ(FPellmoorNeedsIcons::GetDiscEdgeTexture(), First);
}

TEST_F(FIconTest, DiscEdgeIsOpaqueAtTheCentreAndClearInTheCorners)
{
	UTexture2D* const Texture = FPellmoorNeedsIcons::GetDiscEdgeTexture();
	ASSERT_NE(Texture, nullptr);
	// With 128 texels the centre falls between 63 and 64, so four texels touch it.
	for (const int32 X : {63, 64})
	{
		for (const int32 Y : {63, 64})
		{
			EXPECT_EQ(Alpha(Texture, 0, X, Y), 255) << X << "," << Y;
		}
	}
	// A corner texel lies about 1.4 from the centre, well outside the disc of radius 1.
	for (const int32 X : {0, 127})
	{
		for (const int32 Y : {0, 127})
		{
			EXPECT_EQ(Alpha(Texture, 0, X, Y), 0) << X << "," << Y;
		}
	}
	// Only alpha carries the shape. The three colour bytes stay white even in clear texels,
	// because dark ones would bleed into the edge when the texture is filtered.
	const FHostTextureLevel& Level = FHostTextureResource::Find(Texture)->GetLevels()[0];
	for (int32 Texel = 0; Texel < Level.Width * Level.Height; ++Texel)
	{
		ASSERT_EQ(Level.Bytes[Texel * 4], 255);
		ASSERT_EQ(Level.Bytes[Texel * 4 + 1], 255);
		ASSERT_EQ(Level.Bytes[Texel * 4 + 2], 255);
	}
}

TEST_F(FIconTest, EachTextureCarriesItsMipChainAndSettings)
{
	struct FCase
	{
		const char* Label;
		UTexture2D* (*Get)();
		int32 Size;
		// A full chain goes down to one texel, which for a power of two takes log2 plus 1 levels:
		// 128 gives 8, 64 gives 7 and 256 gives 9. Panels have a single level and may have an odd
		// size.
		int32 Mips;
	};
	const FCase Cases[] = {
		{"icon", [] { return FPellmoorNeedsIcons::GetIconTexture(EPellmoorNeedsIconShape::Heart); }, 128, 8},
		{"disc edge", &FPellmoorNeedsIcons::GetDiscEdgeTexture, 128, 8},
		{"glow", &FPellmoorNeedsIcons::GetGlowTexture, 64, 7},
		{"vignette", &FPellmoorNeedsIcons::GetVignetteTexture, 256, 9},
		{"panel", [] { return FPellmoorNeedsIcons::GetPanelTexture(20); }, 20, 1},
		{"odd panel", [] { return FPellmoorNeedsIcons::GetPanelTexture(21); }, 21, 1},
		{"panel past the largest", [] { return FPellmoorNeedsIcons::GetPanelTexture(900); }, 256, 1},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		UTexture2D* const Texture = Case.Get();
		ASSERT_NE(Texture, nullptr);
		ASSERT_EQ(Texture->GetNumMips(), Case.Mips);
		const TArray<FHostTextureLevel>& Levels = FHostTextureResource::Find(Texture)->GetLevels();
		ASSERT_EQ(Levels.Num(), Case.Mips);
		for (int32 Level = 0; Level < Case.Mips; ++Level)
		{
			// Each level halves the one before, so 128 >> 7 is 1 at the last of 8 levels.
			EXPECT_EQ(Levels[Level].Width, Case.Size >> Level);
			EXPECT_EQ(Levels[Level].Height, Case.Size >> Level);
		}
		if (Case.Mips > 1)
		{
			EXPECT_EQ(Levels.Last().Width, 1);
		}
		EXPECT_EQ(Texture->GetPixelFormat(), PF_B8G8R8A8);
		EXPECT_TRUE(Texture->SRGB);
		EXPECT_TRUE(Texture->NeverStream);
		// Trilinear filtering blends between mip levels, so it is expected only where there is
		// more than one.
		EXPECT_EQ(Texture->Filter, Case.Mips > 1 ? TF_Trilinear : TF_Bilinear);
		EXPECT_EQ(Texture->AddressX, TA_Clamp);
		EXPECT_EQ(Texture->AddressY, TA_Clamp);
		EXPECT_EQ(Texture->LODGroup, TEXTUREGROUP_UI);
		EXPECT_TRUE(Texture->HasAnyFlags(RF_Transient));
	}
	// The size has a lower bound as well as the upper one of 256: a request for 1 shares the
	// texture of 2.
	EXPECT_EQ(FPellmoorNeedsIcons::GetPanelTexture(1), FPellmoorNeedsIcons::GetPanelTexture(2));
}

TEST_F(FIconTest, MipLevelsAverageTheUnroundedCoverages)
{
	// Coverages of a 4 x 4 texture in 1/255 steps. The left block's bytes (1, 1, 0, 0) would average up to 1 and the
	// right block's (0, 0, 0, 2) down to 0 by integer division, though their coverages average 0.3 and 0.9.
	static const float Steps[4][4] = {
		{0.6f, 0.6f, 0.4f, 0.4f},
		{0.f, 0.f, 0.4f, 2.4f},
		{10.f, 20.f, 30.f, 40.f},
		{50.f, 60.f, 70.f, 80.f},
	};
	// Turns a point back into its table cell. P runs from -1 to 1 with Y pointing up, while rows
	// count downwards, hence the flipped Y. With a pixel size of 0.5, the point (-0.75, 0.75)
	// gives 0.25 / 0.5, so column 0 and row 0.
	const auto Coverage = [](const FVector2D& P, const float PixelSize)
	{
		const int32 Column = FMath::Clamp(FMath::FloorToInt((P.X + 1.f) / PixelSize), 0, 3);
		const int32 Row = FMath::Clamp(FMath::FloorToInt((1.f - P.Y) / PixelSize), 0, 3);
		return Steps[Row][Column] / 255.f;
	};
	UTexture2D* const Texture = FPellmoorNeedsIcons::CreateShapeTexture(4, Coverage, true);
	ASSERT_NE(Texture, nullptr);
	ASSERT_EQ(Texture->GetNumMips(), 3);

	// Rounds half up to the nearest byte, so 0.6 becomes 1 and 0.4 becomes 0.
	const auto Rounded = [](const float StepsValue) { return FMath::FloorToInt(StepsValue + 0.5f); };
	for (int32 Row = 0; Row < 4; ++Row)
	{
		for (int32 Column = 0; Column < 4; ++Column)
		{
			EXPECT_EQ(Alpha(Texture, 0, Column, Row), Rounded(Steps[Row][Column]));
		}
	}
	// Sums the unrounded means of the second level, since the last level must not build on rounded
	// bytes either. The means are 0.3, 0.9, 35 and 55, together 91.2, and a quarter of that is
	// 22.8, stored as 23.
	float Total = 0.f;
	for (int32 Y = 0; Y < 2; ++Y)
	{
		for (int32 X = 0; X < 2; ++X)
		{
			const float Mean = (Steps[2 * Y][2 * X] + Steps[2 * Y][2 * X + 1] + Steps[2 * Y + 1][2 * X] + Steps[2 * Y + 1][2 * X + 1]) / 4.f;
			EXPECT_EQ(Alpha(Texture, 1, X, Y), Rounded(Mean)) << X << "," << Y;
			Total += Mean;
		}
	}
	// Written out as plain numbers, so the two telling blocks are pinned without the help of the
	// calculation above.
	EXPECT_EQ(Alpha(Texture, 1, 0, 0), 0);
	EXPECT_EQ(Alpha(Texture, 1, 1, 0), 1);
	EXPECT_EQ(Alpha(Texture, 2, 0, 0), Rounded(Total / 4.f));
}

TEST_F(FIconTest, CoveragesOutsideZeroToOneAreClampedAndNaNIsClear)
{
	// One odd value for each texel of a 2 x 2 texture: NaN at the top left, -3 at the bottom left,
	// 7 at the top right and a regular 1 at the bottom right. NaN is a case of its own, because
	// every ordered comparison with it is false and a plain clamp may let it through.
	UTexture2D* const Texture = FPellmoorNeedsIcons::CreateShapeTexture(2, [](const FVector2D& P, float)
	{
		if (P.X < 0.f)
		{
			return P.Y > 0.f ? std::nanf("") : -3.f;
		}
		return P.Y > 0.f ? 7.f : 1.f;
	}, false);
	ASSERT_NE(Texture, nullptr);
	EXPECT_EQ(Alpha(Texture, 0, 0, 0), 0);
	EXPECT_EQ(Alpha(Texture, 0, 0, 1), 0);
	EXPECT_EQ(Alpha(Texture, 0, 1, 0), 255);
	EXPECT_EQ(Alpha(Texture, 0, 1, 1), 255);
}

TEST_F(FIconTest, AFailedGenerationCachesNothing)
{
	// Size 0 yields null. If that null were stored under key 5000, the valid request for the same
	// key below would get it back instead of a texture.
	EXPECT_EQ(FPellmoorNeedsIcons::GetOrCreateTexture(5000, 0, DiscEdgeCoverage, true), nullptr);
	EXPECT_EQ(FPellmoorNeedsIcons::CreateShapeTexture(-4, DiscEdgeCoverage, false), nullptr);
	UTexture2D* const Later = FPellmoorNeedsIcons::GetOrCreateTexture(5000, 16, DiscEdgeCoverage, false);
	ASSERT_NE(Later, nullptr);
	EXPECT_EQ(Later->GetSizeX(), 16);
}

TEST_F(FIconTest, AutoAndCircleShareOneTexture)
{
	UTexture2D* const Circle = FPellmoorNeedsIcons::GetIconTexture(EPellmoorNeedsIconShape::Circle);
	ASSERT_NE(Circle, nullptr);
	EXPECT_EQ(FPellmoorNeedsIcons::GetIconTexture(EPellmoorNeedsIconShape::Auto), Circle);
	// Key 1 is the circle's, already filled above, so the glow coverage and the size of 8 have no
	// effect.
	EXPECT_EQ(FPellmoorNeedsIcons::GetOrCreateTexture(1, 8, GlowCoverage, false), Circle);
	const TSoftObjectPtr<UTexture2D> NoIcon;
	// Neither the shape nor the name decides here, so the default does, and a default of Auto is
	// drawn as the circle.
	EXPECT_EQ(ResolveIcon(NoIcon, EPellmoorNeedsIconShape::Auto, TEXT("Mystery"), EPellmoorNeedsIconShape::Auto), Circle);
	EXPECT_EQ(ResolveIcon(NoIcon, EPellmoorNeedsIconShape::Auto, NAME_None, EPellmoorNeedsIconShape::Circle), Circle);
	EXPECT_NE(ResolveIcon(NoIcon, EPellmoorNeedsIconShape::Auto, TEXT("Health"), EPellmoorNeedsIconShape::Circle), Circle);
}

TEST_F(FIconTest, ShapesPastTheLastOneAreDrawnAsTheCircleAndTakeNoOtherKey)
{
	// 100 to 102 are the keys of the disc edge, the glow and the vignette: a shape of that value must not fill them.
	const TSoftObjectPtr<UTexture2D> NoIcon;
	UTexture2D* const Circle = FPellmoorNeedsIcons::GetIconTexture(EPellmoorNeedsIconShape::Circle);
	// Runs from the first value past the last shape to the largest that fits in a byte.
	for (const int32 Value : {12, 100, 101, 102, 255})
	{
		EXPECT_EQ(FPellmoorNeedsIcons::GetIconTexture(ShapeOf(Value)), Circle) << Value;
		// Such a value is not Auto, so the name is not consulted: "Health" does not turn it into a
		// heart.
		EXPECT_EQ(ResolveIcon(NoIcon, ShapeOf(Value), TEXT("Health"), EPellmoorNeedsIconShape::Circle), Circle) << Value;
	}
	// Fetched only after the loop. Had one of the shapes above filled these keys, the circle would
	// come back here.
	UTexture2D* const DiscEdge = FPellmoorNeedsIcons::GetDiscEdgeTexture();
	UTexture2D* const Glow = FPellmoorNeedsIcons::GetGlowTexture();
	UTexture2D* const Vignette = FPellmoorNeedsIcons::GetVignetteTexture();
	EXPECT_NE(DiscEdge, Circle);
	EXPECT_EQ(Glow->GetSizeX(), 64);
	EXPECT_EQ(Vignette->GetSizeX(), 256);
	// At radius 0.9 the disc edge is solid and the circle icon (radius 0.72) is clear.
	EXPECT_EQ(Alpha(DiscEdge, 0, 64 + 57, 64), 255);
	EXPECT_EQ(Alpha(Circle, 0, 64 + 57, 64), 0);
}

TEST_F(FIconTest, AnIconThatLoadsAsATextureWinsOverTheShape)
{
	const FString TexturePath = TEXT("/PellmoorNeeds/Icons/T_Icon_Test.T_Icon_Test");
	const FString NotTexturePath = TEXT("/PellmoorNeeds/Icons/T_Icon_NotTexture.T_Icon_NotTexture");
	UTexture2D* const Asset = UTexture2D::CreateTransient(4, 4);
	FHostAssetRegistry::Get().Register(TexturePath, Asset);
	FHostAssetRegistry::Get().Register(NotTexturePath, NewObject<UCurveFloat>());

	UTexture2D* const Heart = FPellmoorNeedsIcons::GetIconTexture(EPellmoorNeedsIconShape::Heart);
	// The asset beats even an explicit shape.
	EXPECT_EQ(ResolveIcon(TSoftObjectPtr<UTexture2D>(FSoftObjectPath(TexturePath)), EPellmoorNeedsIconShape::Bolt, TEXT("Health"), EPellmoorNeedsIconShape::Circle), Asset);
	// An object of another class and a path that finds nothing both count as no icon, so Auto goes
	// on to the name, and "Health" gives the heart.
	EXPECT_EQ(ResolveIcon(TSoftObjectPtr<UTexture2D>(FSoftObjectPath(NotTexturePath)), EPellmoorNeedsIconShape::Auto, TEXT("Health"), EPellmoorNeedsIconShape::Circle), Heart);
	EXPECT_EQ(ResolveIcon(TSoftObjectPtr<UTexture2D>(FSoftObjectPath(TEXT("/PellmoorNeeds/Icons/T_Icon_Missing.T_Icon_Missing"))), EPellmoorNeedsIconShape::Auto, TEXT("Health"), EPellmoorNeedsIconShape::Circle), Heart);

	// The registry outlives this test, so the entries have to be taken out again.
	FHostAssetRegistry::Get().Unregister(TexturePath);
	FHostAssetRegistry::Get().Unregister(NotTexturePath);
}

TEST_F(FIconTest, CachedTexturesSurviveGarbageCollectionUntilShutdown)
{
	// Weak pointers, because they show whether the collector took a texture without keeping it
	// alive themselves.
	const TWeakObjectPtr<UTexture2D> Icon = FPellmoorNeedsIcons::GetIconTexture(EPellmoorNeedsIconShape::Flame);
	const TWeakObjectPtr<UTexture2D> Vignette = FPellmoorNeedsIcons::GetVignetteTexture();
	const TWeakObjectPtr<UTexture2D> Loose = FPellmoorNeedsIcons::CreateShapeTexture(8, DiscEdgeCoverage, false);
	CollectGarbage();
	EXPECT_TRUE(Icon.IsValid());
	EXPECT_TRUE(Vignette.IsValid());
	EXPECT_FALSE(Loose.IsValid());
	// The same object, not one generated again after a loss.
	EXPECT_EQ(FPellmoorNeedsIcons::GetIconTexture(EPellmoorNeedsIconShape::Flame), Icon.Get());

	ShutDownModule();
	EXPECT_FALSE(FPellmoorNeedsIcons::GetCache().IsValid());
	// Shutdown merely drops the cache's hold on the textures; they go at the next collection.
	CollectGarbage();
	EXPECT_FALSE(Icon.IsValid());
	EXPECT_FALSE(Vignette.IsValid());
}

TEST_F(FIconTest, ShutdownWithoutACacheDoesNothingAndACacheComesBackAfterIt)
{
	ASSERT_FALSE(FPellmoorNeedsIcons::GetCache().IsValid());
	ShutDownModule();
	EXPECT_FALSE(FPellmoorNeedsIcons::GetCache().IsValid());

	UTexture2D* const Before = FPellmoorNeedsIcons::GetGlowTexture();
	ASSERT_TRUE(FPellmoorNeedsIcons::GetCache().IsValid());
	ShutDownModule();
	EXPECT_FALSE(FPellmoorNeedsIcons::GetCache().IsValid());
	// A repeated shutdown finds no cache and must be harmless.
	ShutDownModule();
	UTexture2D* const After = FPellmoorNeedsIcons::GetGlowTexture();
	ASSERT_NE(After, nullptr);
	// No collection has run since the first texture was made, so its address cannot have been
	// reused and different pointers do mean a new texture.
	EXPECT_NE(After, Before);
	EXPECT_EQ(FPellmoorNeedsIcons::GetCache()->GetReferencerName(), TEXT("FPellmoorNeedsIcons"));
}
