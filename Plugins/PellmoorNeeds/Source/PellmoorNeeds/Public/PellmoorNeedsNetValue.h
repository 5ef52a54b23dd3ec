#pragma once

#include "CoreMinimal.h"
#include "PellmoorNeedsNetValue.generated.h"

/** One need value as replicated to the owning client, so that value changes do not resend whole definitions. */
USTRUCT()
struct PELLMOORNEEDS_API FPellmoorNeedsNetValue
{
	GENERATED_BODY()

	UPROPERTY()
	FName Name;

	UPROPERTY()
	float Value = 0.f;
};
