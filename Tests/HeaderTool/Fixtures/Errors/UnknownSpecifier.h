/*
 * A UPROPERTY carries the specifier EditEverywhere, which is not an engine specifier.
 */
#pragma once
#include "UnknownSpecifier.generated.h"

UCLASS()
class UToolBad : public UObject
{
	GENERATED_BODY()

	UPROPERTY(EditEverywhere)
	int32 Value;
};
