#include "Widgets/PellmoorNeedsIcons.h"

TUniquePtr<FPellmoorNeedsIcons>& FPellmoorNeedsIcons::GetCache()
{
	static TUniquePtr<FPellmoorNeedsIcons> Cache;
	return Cache;
}
