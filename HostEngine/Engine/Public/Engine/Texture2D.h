#pragma once

#include "CoreMinimal.h"
#include "PixelFormat.h"
#include "Engine/Texture.h"
#include "Texture2D.generated.h"

/** A two-dimensional texture: an asset, or a transient texture made at run time. */
UCLASS(BlueprintType)
class ENGINE_API UTexture2D : public UTexture
{
	GENERATED_BODY()

public:
	/** A new transient texture of the given size and format; null when a size is not positive or the format unknown. */
	static UTexture2D* CreateTransient(int32 InSizeX, int32 InSizeY, EPixelFormat InFormat = PF_B8G8R8A8, const FName InName = NAME_None);

	/** Width in texels; 0 for a texture without data. */
	int32 GetSizeX() const;

	/** Height in texels; 0 for a texture without data. */
	int32 GetSizeY() const;

	EPixelFormat GetPixelFormat() const;

private:
	int32 SizeX = 0;
	int32 SizeY = 0;
	EPixelFormat PixelFormat = PF_Unknown;
};
