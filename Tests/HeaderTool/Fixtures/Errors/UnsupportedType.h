/*
 * A UPROPERTY holds a TUniquePtr, a type the engine's reflection does not cover.
 */
#pragma once
#include "UnsupportedType.generated.h"

USTRUCT()
struct FHoldsUnique
{
	GENERATED_BODY()

	UPROPERTY()
	TUniquePtr<FString> Owned;
};
