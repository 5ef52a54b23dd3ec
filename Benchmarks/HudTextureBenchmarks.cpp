#include <benchmark/benchmark.h>

#include <vector>

#include "BenchmarkCounters.h"
#include "CoreMinimal.h"
#include "Engine/HostTextureResource.h"
#include "PellmoorNeedsModule.h"
#include "Widgets/PellmoorNeedsIcons.h"

namespace
{
	constexpr int32 BuiltInIconCount = 11;
	// The default theme's panel corner radius of 10 asks for a 20-pixel panel texture.
	constexpr int32 DefaultPanelSize = 20;

	// Texels of a square texture of Size and, with mips, its chain down to 1 x 1.
	constexpr long long ChainTexels(const long long Size, const bool bMips)
	{
		return !bMips || Size <= 1 ? Size * Size : Size * Size + ChainTexels(Size / 2, true);
	}

	// Every texel the HUD's built-in textures hold: the eleven icons, the disc edge, the glow, the vignette and the
	// default panel.
	constexpr long long HudTexels = BuiltInIconCount * ChainTexels(FPellmoorNeedsIcons::IconSize, true)
		+ ChainTexels(FPellmoorNeedsIcons::DiscEdgeSize, true) + ChainTexels(FPellmoorNeedsIcons::GlowSize, true)
		+ ChainTexels(FPellmoorNeedsIcons::VignetteSize, true) + ChainTexels(DefaultPanelSize, false);

	TArray<UTexture2D*> GenerateHudTextures()
	{
		TArray<UTexture2D*> Textures;
		for (int32 Shape = 1; Shape <= BuiltInIconCount; ++Shape)
		{
			Textures.Add(FPellmoorNeedsIcons::GetIconTexture(static_cast<EPellmoorNeedsIconShape>(Shape)));
		}
		Textures.Add(FPellmoorNeedsIcons::GetDiscEdgeTexture());
		Textures.Add(FPellmoorNeedsIcons::GetGlowTexture());
		Textures.Add(FPellmoorNeedsIcons::GetVignetteTexture());
		Textures.Add(FPellmoorNeedsIcons::GetPanelTexture(DefaultPanelSize));
		return Textures;
	}

	long long PublishedTexels(const TArray<UTexture2D*>& Textures)
	{
		long long Count = 0;
		for (const UTexture2D* Texture : Textures)
		{
			const FHostTextureResource* const Resource = FHostTextureResource::Find(Texture);
			for (const FHostTextureLevel& Level : Resource != nullptr ? Resource->GetLevels() : TArray<FHostTextureLevel>())
			{
				Count += static_cast<long long>(Level.Width) * Level.Height;
			}
		}
		return Count;
	}

	void DropCache()
	{
		FPellmoorNeedsModule Module;
		Module.ShutdownModule();
		CollectGarbage();
	}

	// The floor: write as many white texels with a varying alpha into memory that is already there.
	void BM_TexelFillFloor(benchmark::State& State)
	{
		const long long Count = State.range(0);
		std::vector<uint8> Bytes(static_cast<size_t>(Count) * 4);
		for (auto _ : State)
		{
			for (long long Texel = 0; Texel < Count; ++Texel)
			{
				uint8* const Out = &Bytes[static_cast<size_t>(Texel) * 4];
				Out[0] = 255;
				Out[1] = 255;
				Out[2] = 255;
				Out[3] = static_cast<uint8>(Texel);
			}
			benchmark::ClobberMemory();
		}
		benchmark::DoNotOptimize(Bytes.data());
		State.counters[PellmoorBenchmarkCounters::Texels] = static_cast<double>(Count);
	}

	// One generation of every built-in texture the HUD uses, as the first frame of a process does it.
	void BM_GenerateHudTextures(benchmark::State& State)
	{
		DropCache();
		if (PublishedTexels(GenerateHudTextures()) != HudTexels)
		{
			State.SkipWithError("the generated textures do not hold the texels the floor fills");
			return;
		}
		for (auto _ : State)
		{
			State.PauseTiming();
			DropCache();
			State.ResumeTiming();
			benchmark::DoNotOptimize(GenerateHudTextures());
		}
		DropCache();
		State.counters[PellmoorBenchmarkCounters::Texels] = static_cast<double>(HudTexels);
	}
}

BENCHMARK(BM_TexelFillFloor)->Arg(HudTexels)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GenerateHudTextures)->Unit(benchmark::kMicrosecond);
