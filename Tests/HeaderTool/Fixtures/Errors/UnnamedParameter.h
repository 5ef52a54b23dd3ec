/*
 * A UFUNCTION takes one parameter that has a type and no name.
 */
#pragma once
#include "UnnamedParameter.generated.h"

UCLASS()
class UUnnamed : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable)
	void Take(int32);
};
