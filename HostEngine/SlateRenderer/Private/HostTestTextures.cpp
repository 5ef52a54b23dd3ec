/*
 * Keeps a process-wide table of textures keyed by object pointer, so that tests can supply texels
 * directly. Register copies the top level and can derive the smaller ones from it; Find hands out
 * a chain that points into the table's own memory, valid until that object is registered again or
 * unregistered.
 */
#include "HostTextureMips.h"

namespace HostTestTextures
{
	struct FTexture
	{
		TArray<TArray<uint8>> Levels;
		TArray<FIntPoint> Sizes;
		bool bSRGB = true;
	};

	TMap<const UObject*, FTexture>& Registry()
	{
		static TMap<const UObject*, FTexture> Textures;
		return Textures;
	}

	void AddHalfLevel(FTexture& Texture)
	{
		const FIntPoint Source = Texture.Sizes.Last();
		const FIntPoint Target(FMath::Max(Source.X / 2, 1), FMath::Max(Source.Y / 2, 1));
		TArray<uint8> Half;
		Half.SetNum(Target.X * Target.Y * 4);
		const TArray<uint8>& From = Texture.Levels.Last();
		for (int32 Y = 0; Y < Target.Y; ++Y)
		{
			for (int32 X = 0; X < Target.X; ++X)
			{
				for (int32 Channel = 0; Channel < 4; ++Channel)
				{
					int32 Sum = 0;
					for (int32 Corner = 0; Corner < 4; ++Corner)
					{
						// The clamp matters once a side is 1 texel long: that texel is then
						// counted twice. An odd side of 3 halves to 1 and its last texel is not
						// read.
						const int32 SourceX = FMath::Min(X * 2 + (Corner & 1), Source.X - 1);
						const int32 SourceY = FMath::Min(Y * 2 + (Corner >> 1), Source.Y - 1);
						Sum += From[(SourceY * Source.X + SourceX) * 4 + Channel];
					}
					// Adding 2 rounds to nearest: corners 0, 0, 1, 1 sum to 2 and give 1. Stored
					// bytes are averaged as they are, without sRGB decoding.
					Half[(Y * Target.X + X) * 4 + Channel] = (uint8)((Sum + 2) / 4);
				}
			}
		}
		Texture.Levels.Add(MoveTemp(Half));
		Texture.Sizes.Add(Target);
	}
}

bool FHostTestTextures::Register(const UObject* Resource, int32 SizeX, int32 SizeY, const TArray<uint8>& BGRA, bool bGenerateMips, bool bSRGB)
{
	// The size limits are tested before the product, which at 16384 x 16384 x 4 is 2^30 and still
	// fits an int32.
	if (!Resource || SizeX <= 0 || SizeY <= 0 || SizeX > 16384 || SizeY > 16384 || BGRA.Num() != SizeX * SizeY * 4)
	{
		return false;
	}
	HostTestTextures::FTexture Texture;
	Texture.bSRGB = bSRGB;
	Texture.Levels.Add(BGRA);
	Texture.Sizes.Add(FIntPoint(SizeX, SizeY));
	while (bGenerateMips && Texture.Levels.Num() < FHostTextureMipChain::MaxMips && (Texture.Sizes.Last().X > 1 || Texture.Sizes.Last().Y > 1))
	{
		HostTestTextures::AddHalfLevel(Texture);
	}
	HostTestTextures::Registry().Add(Resource, MoveTemp(Texture));
	return true;
}

void FHostTestTextures::Unregister(const UObject* Resource)
{
	HostTestTextures::Registry().Remove(Resource);
}

bool FHostTestTextures::Find(const UObject* Resource, FHostTextureMipChain& OutChain)
{
	const HostTestTextures::FTexture* Texture = HostTestTextures::Registry().Find(Resource);
	if (!Texture)
	{
		return false;
	}
	OutChain.NumMips = Texture->Levels.Num();
	OutChain.bSRGB = Texture->bSRGB;
	for (int32 Level = 0; Level < OutChain.NumMips; ++Level)
	{
		OutChain.Mips[Level].SizeX = Texture->Sizes[Level].X;
		OutChain.Mips[Level].SizeY = Texture->Sizes[Level].Y;
		OutChain.Mips[Level].Texels = Texture->Levels[Level].GetData();
	}
	return true;
}
