#pragma once

#include "CoreMinimal.h"

class SWidget;

// The widget that stands for "no widget": it takes no space and paints nothing.
class SLATECORE_API SNullWidget
{
public:
	static TSharedRef<SWidget> NullWidget;
};
