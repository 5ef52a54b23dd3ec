/*
 * Two UFUNCTIONs share one name and differ only in parameter type.
 */
#pragma once
#include "OverloadedFunction.generated.h"

UCLASS()
class UOverloaded : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void Do(int32 Value);

	UFUNCTION()
	void Do(float Value);
};
