#pragma once

#include "CoreMinimal.h"
#include "RichCurve.generated.h"

/** One key of a float curve. */
USTRUCT(BlueprintType)
struct ENGINE_API FRichCurveKey
{
	GENERATED_BODY()

	FRichCurveKey() = default;
	FRichCurveKey(float InTime, float InValue);

	UPROPERTY(EditAnywhere, Category = "Key")
	float Time = 0.f;

	UPROPERTY(EditAnywhere, Category = "Key")
	float Value = 0.f;
};

/** A float curve through its keys, linear between them and constant beyond the first and last key. */
USTRUCT()
struct ENGINE_API FRichCurve
{
	GENERATED_BODY()

	/** Adds a key, keeping the keys sorted by time; a key at an existing time is placed after it. */
	void AddKey(float InTime, float InValue);

	/** The curve's value at InTime, or InDefaultValue when the curve has no keys. */
	float Eval(float InTime, float InDefaultValue = 0.f) const;

	int32 GetNumKeys() const;

	void Reset();

	/** Sorted by time. */
	UPROPERTY(EditAnywhere, Category = "Curve")
	TArray<FRichCurveKey> Keys;
};
