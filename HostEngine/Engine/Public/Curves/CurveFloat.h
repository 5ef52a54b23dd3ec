#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Curves/RichCurve.h"
#include "CurveFloat.generated.h"

/** Curve asset mapping a time to a float. */
UCLASS(BlueprintType)
class ENGINE_API UCurveFloat : public UObject
{
	GENERATED_BODY()

public:
	/** The curve's value at InTime; 0 for a curve without keys. */
	UFUNCTION(BlueprintCallable, Category = "Math|Curves")
	float GetFloatValue(float InTime) const;

	UPROPERTY()
	FRichCurve FloatCurve;
};
