#include "HostTextureMips.h"

bool HostReadTextureMips(const UObject* Resource, FHostTextureMipChain& OutChain)
{
	OutChain.NumMips = 0;
	if (!Resource)
	{
		return false;
	}
	return FHostTestTextures::Find(Resource, OutChain);
}
