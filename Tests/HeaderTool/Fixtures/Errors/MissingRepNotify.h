/*
 * A property names OnRep_Missing as its notify, which the class does not declare.
 */
#pragma once
#include "MissingRepNotify.generated.h"

UCLASS()
class UMissingNotify : public UObject
{
	GENERATED_BODY()

	UPROPERTY(ReplicatedUsing = OnRep_Missing)
	int32 Value;
};
