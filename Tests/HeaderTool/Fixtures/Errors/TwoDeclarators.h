/*
 * One UPROPERTY covers two variables declared in a single statement.
 */
#pragma once
#include "TwoDeclarators.generated.h"

USTRUCT()
struct FTwo
{
	GENERATED_BODY()

	UPROPERTY()
	int32 A, B;
};
