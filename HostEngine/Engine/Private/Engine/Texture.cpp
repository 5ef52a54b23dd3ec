/*
 * Sets texture defaults and leaves UpdateResource as an empty base body.
 */
#include "Engine/Texture.h"

UTexture::UTexture(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, SRGB(true)
	, NeverStream(false)
	, Filter(TF_Default)
	, LODGroup(TEXTUREGROUP_World)
{
}

void UTexture::UpdateResource()
{
}
