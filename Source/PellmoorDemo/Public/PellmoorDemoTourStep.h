#pragma once

#include "CoreMinimal.h"
#include "PellmoorDemoTourContext.h"
#include "Templates/Function.h"

/** One objective of the tour. */
struct PELLMOORDEMO_API FPellmoorDemoTourStep
{
	FText Title;
	FText Body;

	/** True once the objective is done; an empty test never completes, so the step stays for good. */
	TFunction<bool(const FPellmoorDemoTourContext&)> Test;
};
