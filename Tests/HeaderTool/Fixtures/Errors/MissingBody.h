/*
 * A USTRUCT with a marked property and no GENERATED_BODY in it.
 */
#pragma once
#include "MissingBody.generated.h"

USTRUCT()
struct FNoBody
{
	UPROPERTY()
	int32 Value;
};
