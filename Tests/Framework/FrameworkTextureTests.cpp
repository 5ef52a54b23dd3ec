/*
 * Takes texture pixels from a bulk-data lock to the published resource. The helpers lock a mip,
 * resize it, copy bytes in and unlock it, counting four bytes per texel to suit PF_B8G8R8A8.
 * UpdateResource then copies the mip chain and the sampling settings into a resource, which
 * FHostTextureResource::Find looks up by texture. A lock still held at that moment makes its level
 * unreadable, so writes have to be unlocked before the update.
 */
#include "Engine/HostTextureResource.h"
#include "Engine/Texture2D.h"

#include <gtest/gtest.h>

namespace
{
	// Writes Bytes into a mip level through the bulk-data lock, resizing it first.
	void WriteLevel(FTexture2DMipMap& Mip, const TArray<uint8>& Bytes)
	{
		// A failed ASSERT leaves only this helper, not the test that called it; the test runs on
		// with the failure recorded.
		ASSERT_NE(Mip.BulkData.Lock(LOCK_READ_WRITE), nullptr);
		// Realloc may move the storage, so the copy goes through the pointer it returns and not
		// the one Lock gave.
		uint8* const Data = static_cast<uint8*>(Mip.BulkData.Realloc(Bytes.Num()));
		ASSERT_NE(Data, nullptr);
		FMemory::Memcpy(Data, Bytes.GetData(), Bytes.Num());
		Mip.BulkData.Unlock();
	}

	TArray<uint8> Filled(const int32 Count, const uint8 Value)
	{
		TArray<uint8> Bytes;
		Bytes.Init(Value, Count);
		return Bytes;
	}

	// Appends a square level at the end of the chain, so callers add levels from large to small.
	// Size 2 gives 2 * 2 * 4 = 16 bytes of Value.
	FTexture2DMipMap* AppendLevel(UTexture2D& Texture, const int32 Size, const uint8 Value)
	{
		FTexture2DMipMap* const Mip = new FTexture2DMipMap();
		Mip->SizeX = Size;
		Mip->SizeY = Size;
		Texture.PlatformData->Mips.Add(Mip);
		WriteLevel(*Mip, Filled(Size * Size * 4, Value));
		return Mip;
	}
}

TEST(FrameworkTexture, CreateTransientHoldsOneZeroedLevelOfTheRequestedSize)
{
	UTexture2D* const Texture = UTexture2D::CreateTransient(8, 4, PF_B8G8R8A8);
	ASSERT_NE(Texture, nullptr);
	ASSERT_NE(Texture->PlatformData, nullptr);
	EXPECT_EQ(Texture->GetSizeX(), 8);
	EXPECT_EQ(Texture->GetSizeY(), 4);
	EXPECT_EQ(Texture->GetPixelFormat(), PF_B8G8R8A8);
	ASSERT_EQ(Texture->GetNumMips(), 1);
	const FTexture2DMipMap& Mip = Texture->PlatformData->Mips[0];
	EXPECT_EQ(Mip.SizeX, 8);
	EXPECT_EQ(Mip.SizeY, 4);
	// An ASSERT, as the loop below reads exactly these 128 bytes.
	ASSERT_EQ(Mip.BulkData.GetBulkDataSize(), 8 * 4 * 4);
	const uint8* const Bytes = static_cast<const uint8*>(Mip.BulkData.LockReadOnly());
	for (int32 Index = 0; Index < 8 * 4 * 4; ++Index)
	{
		ASSERT_EQ(Bytes[Index], 0) << Index;
	}
	Mip.BulkData.Unlock();
	EXPECT_TRUE(Texture->SRGB);
	EXPECT_EQ(Texture->Filter, TF_Default);
	EXPECT_EQ(Texture->AddressX, TA_Wrap);
	EXPECT_EQ(Texture->LODGroup, TEXTUREGROUP_World);
	// Creation alone publishes nothing: there is no resource until UpdateResource runs.
	EXPECT_EQ(FHostTextureResource::Find(Texture), nullptr);
}

TEST(FrameworkTexture, CreateTransientRefusesSizesAndFormatsItCannotHold)
{
	struct FCase
	{
		int32 SizeX;
		int32 SizeY;
		EPixelFormat Format;
	};
	// An empty side, a negative side, both ends of the format enum, and a size that overflows:
	// 65536 * 65536 * 4 is 2^34 bytes, though each side fits an int32 with ease.
	const FCase Cases[] = {
		{0, 4, PF_B8G8R8A8},
		{4, -1, PF_B8G8R8A8},
		{4, 4, PF_Unknown},
		{4, 4, PF_MAX},
		{65536, 65536, PF_B8G8R8A8},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(UTexture2D::CreateTransient(Case.SizeX, Case.SizeY, Case.Format), nullptr) << Case.SizeX << "x" << Case.SizeY;
	}
}

TEST(FrameworkTexture, BulkDataLocksOnceAndResizesOnlyUnderAWriteLock)
{
	FByteBulkData Data;
	EXPECT_EQ(Data.Realloc(16), nullptr);
	// The data is still empty here, so a non-null result means that the lock was granted, not that
	// there are bytes to read.
	ASSERT_NE(Data.Lock(LOCK_READ_ONLY), nullptr);
	EXPECT_EQ(Data.Lock(LOCK_READ_WRITE), nullptr);
	EXPECT_EQ(Data.Realloc(16), nullptr);
	Data.Unlock();
	// A refused lock leaves the data unlocked, or the write lock on the next line would fail.
	EXPECT_EQ(Data.Lock(0), nullptr);
	ASSERT_NE(Data.Lock(LOCK_READ_WRITE), nullptr);
	// Refused sizes change neither the size nor the lock: the size stays 0 and the later
	// Realloc(16) still works.
	EXPECT_EQ(Data.Realloc(-1), nullptr);
	EXPECT_EQ(Data.Realloc(int64(1) << 40), nullptr);
	EXPECT_EQ(Data.GetBulkDataSize(), 0);
	EXPECT_NE(Data.Realloc(16), nullptr);
	EXPECT_TRUE(Data.IsLocked());
	Data.Unlock();
	EXPECT_FALSE(Data.IsLocked());
	EXPECT_EQ(Data.GetBulkDataSize(), 16);
	EXPECT_EQ(Data.GetElementCount(), 16);
}

TEST(FrameworkTexture, UpdateResourcePublishesASnapshotOfTheMipChainAndSettings)
{
	UTexture2D* const Texture = UTexture2D::CreateTransient(4, 4);
	ASSERT_NE(Texture, nullptr);
	WriteLevel(Texture->PlatformData->Mips[0], Filled(4 * 4 * 4, 200));
	AppendLevel(*Texture, 2, 100);
	AppendLevel(*Texture, 1, 50);
	Texture->Filter = TF_Trilinear;
	Texture->AddressX = TA_Clamp;
	Texture->AddressY = TA_Mirror;
	Texture->LODGroup = TEXTUREGROUP_UI;
	Texture->SRGB = false;
	Texture->UpdateResource();

	const FHostTextureResource* const Resource = FHostTextureResource::Find(Texture);
	ASSERT_NE(Resource, nullptr);
	EXPECT_EQ(Resource->GetRevision(), 1u);
	ASSERT_EQ(Resource->GetLevels().Num(), 3);
	// Each level has its own size and fill value, so a swapped or repeated level shows up. The
	// byte counts are 64, 16 and 4.
	const int32 Sizes[] = {4, 2, 1};
	const uint8 Values[] = {200, 100, 50};
	for (int32 Level = 0; Level < 3; ++Level)
	{
		const FHostTextureLevel& Published = Resource->GetLevels()[Level];
		EXPECT_EQ(Published.Width, Sizes[Level]);
		EXPECT_EQ(Published.Height, Sizes[Level]);
		EXPECT_EQ(Published.Bytes, Filled(Sizes[Level] * Sizes[Level] * 4, Values[Level]));
	}
	EXPECT_FALSE(Resource->IsSRGB());
	EXPECT_EQ(Resource->GetFilter(), TF_Trilinear);
	EXPECT_EQ(Resource->GetAddressX(), TA_Clamp);
	EXPECT_EQ(Resource->GetAddressY(), TA_Mirror);
	EXPECT_EQ(Resource->GetLODGroup(), TEXTUREGROUP_UI);

	// Later writes reach the renderer only through the next UpdateResource.
	WriteLevel(Texture->PlatformData->Mips[0], Filled(4 * 4 * 4, 7));
	Texture->Filter = TF_Nearest;
	// Find is asked afresh each time, so these checks hold whether UpdateResource replaces the
	// resource or changes it in place.
	EXPECT_EQ(FHostTextureResource::Find(Texture)->GetLevels()[0].Bytes[0], 200);
	EXPECT_EQ(FHostTextureResource::Find(Texture)->GetFilter(), TF_Trilinear);
	Texture->UpdateResource();
	EXPECT_EQ(FHostTextureResource::Find(Texture)->GetLevels()[0].Bytes[0], 7);
	EXPECT_EQ(FHostTextureResource::Find(Texture)->GetRevision(), 2u);
}

TEST(FrameworkTexture, PublicationStopsAtTheFirstLevelItCannotRead)
{
	UTexture2D* const Short = UTexture2D::CreateTransient(4, 4);
	AppendLevel(*Short, 2, 1);
	// Three bytes where a 2x2 level needs 16. The 1x1 level added next is well formed but is left
	// out as well, since publication ends at the bad one.
	WriteLevel(Short->PlatformData->Mips[1], Filled(3, 1));
	AppendLevel(*Short, 1, 1);
	Short->UpdateResource();
	EXPECT_EQ(FHostTextureResource::Find(Short)->GetLevels().Num(), 1);

	UTexture2D* const Locked = UTexture2D::CreateTransient(4, 4);
	FTexture2DMipMap* const Mip = AppendLevel(*Locked, 2, 1);
	// The lock is held across UpdateResource, so level 1 can't be read and only level 0 is
	// published.
	Mip->BulkData.Lock(LOCK_READ_WRITE);
	Locked->UpdateResource();
	Mip->BulkData.Unlock();
	EXPECT_EQ(FHostTextureResource::Find(Locked)->GetLevels().Num(), 1);

	UTexture2D* const OtherFormat = UTexture2D::CreateTransient(4, 4, PF_G8);
	OtherFormat->UpdateResource();
	// An unsupported format still gets a resource, with no levels in it, so a non-null Find
	// doesn't promise pixels.
	ASSERT_NE(FHostTextureResource::Find(OtherFormat), nullptr);
	EXPECT_EQ(FHostTextureResource::Find(OtherFormat)->GetLevels().Num(), 0);

	// Made without CreateTransient, the texture has no mips at all; updating it still publishes an
	// empty resource.
	UTexture2D* const NoData = NewObject<UTexture2D>();
	NoData->UpdateResource();
	EXPECT_EQ(FHostTextureResource::Find(NoData)->GetLevels().Num(), 0);
	EXPECT_EQ(NoData->GetNumMips(), 0);
	EXPECT_EQ(FHostTextureResource::Find(nullptr), nullptr);
}
