#pragma once

#include "CoreMinimal.h"
#include "PixelFormat.h"
#include "Engine/Texture.h"
#include "Templates/UniquePtr.h"
#include "Texture2D.generated.h"

class FHostTextureResource;

/** A two-dimensional texture: an asset, or a transient texture made at run time. */
UCLASS(BlueprintType)
class ENGINE_API UTexture2D : public UTexture
{
	GENERATED_BODY()

public:
	UTexture2D(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
	virtual ~UTexture2D() override;

	/**
	 * A new transient texture whose platform data holds one mip level of the given size, its bytes zero. Null when a
	 * size is not positive, the format unknown, or the level would not fit in an int32 count of bytes.
	 */
	static UTexture2D* CreateTransient(int32 InSizeX, int32 InSizeY, EPixelFormat InFormat = PF_B8G8R8A8, const FName InName = NAME_None);

	/** Width in texels; 0 for a texture without data. */
	int32 GetSizeX() const;

	/** Height in texels; 0 for a texture without data. */
	int32 GetSizeY() const;

	/** Number of mip levels in the platform data; 0 for a texture without data. */
	int32 GetNumMips() const;

	EPixelFormat GetPixelFormat() const;

	/** Publishes the mip levels of the platform data as the texture's rendering resource. */
	virtual void UpdateResource() override;

	/** The texel data; owned by the texture. */
	FTexturePlatformData* PlatformData = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Texture)
	TEnumAsByte<enum TextureAddress> AddressX;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Texture)
	TEnumAsByte<enum TextureAddress> AddressY;

private:
	friend class FHostTextureResource;

	// What UpdateResource last published; see HostTextureResource.h.
	TUniquePtr<FHostTextureResource> HostResource;
};
