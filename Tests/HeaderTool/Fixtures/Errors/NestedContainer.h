/*
 * A reflected property whose type is an array of arrays.
 */
#pragma once
#include "NestedContainer.generated.h"

USTRUCT()
struct FNested
{
	GENERATED_BODY()

	UPROPERTY()
	TArray<TArray<int32>> Grid;
};
