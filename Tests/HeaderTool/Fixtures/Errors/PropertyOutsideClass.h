/*
 * UPROPERTY is used inside a struct that has no USTRUCT mark.
 */
#pragma once
#include "PropertyOutsideClass.generated.h"

struct FPlain
{
	UPROPERTY()
	int32 Value;
};
