#pragma once

#include "CoreMinimal.h"
#include "Containers/IndirectArray.h"
#include "PixelFormat.h"
#include "TextureResource.h"
#include "Engine/TextureDefines.h"
#include "UObject/Object.h"
#include "Texture.generated.h"

// How texels are filtered when a texture is sampled.
UENUM()
enum TextureFilter
{
	TF_Nearest,
	TF_Bilinear,
	TF_Trilinear,
	TF_Default,
	TF_MAX,
};

// What a sample outside 0..1 reads.
UENUM()
enum TextureAddress
{
	TA_Wrap,
	TA_Clamp,
	TA_Mirror,
	TA_MAX,
};

// The texel data of a texture as the platform uses it: size, format and mip levels, level 0 the largest.
struct FTexturePlatformData
{
	int32 SizeX = 0;
	int32 SizeY = 0;
	EPixelFormat PixelFormat = PF_Unknown;
	TIndirectArray<FTexture2DMipMap> Mips;
};

/** Base of texture assets. */
UCLASS(Abstract, BlueprintType)
class ENGINE_API UTexture : public UObject
{
	GENERATED_BODY()

public:
	UTexture(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	/** Texels are sRGB-encoded colours. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Texture)
	uint8 SRGB : 1;

	/** Every mip level stays loaded; none is streamed in or out. */
	UPROPERTY(EditAnywhere, Category = LevelOfDetail)
	uint8 NeverStream : 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Texture)
	TEnumAsByte<enum TextureFilter> Filter;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = LevelOfDetail)
	TEnumAsByte<enum TextureGroup> LODGroup;

	/** Builds the rendering resource from the texture's current data and settings. */
	virtual void UpdateResource();
};
