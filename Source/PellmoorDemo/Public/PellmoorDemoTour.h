#pragma once

#include "CoreMinimal.h"
#include "PellmoorDemoTourStep.h"

/** A tour of one map: its objectives in order and the lines of the controls panel. Built by value, copied freely. */
struct PELLMOORDEMO_API FPellmoorDemoTour
{
	TArray<FPellmoorDemoTourStep> Steps;
	TArray<FText> ControlTexts;
};
