#pragma once

#include "CoreMinimal.h"

// A size that may be unset: layout widgets leave an unset size to their content.
struct SLATECORE_API FOptionalSize
{
	FOptionalSize() = default;
	FOptionalSize(float InSize) : Size(InSize), bIsSet(true) {}

	bool IsSet() const { return bIsSet; }
	float Get() const { return Size; }

	bool operator==(const FOptionalSize& Other) const { return bIsSet == Other.bIsSet && (!bIsSet || Size == Other.Size); }
	bool operator!=(const FOptionalSize& Other) const { return !(*this == Other); }

private:
	float Size = 0.0f;
	bool bIsSet = false;
};
