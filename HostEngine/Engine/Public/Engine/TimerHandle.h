#pragma once

#include "CoreMinimal.h"

// Names one timer of a timer manager; an invalid handle names none.
struct ENGINE_API FTimerHandle
{
	FTimerHandle() = default;

	bool IsValid() const { return Handle != 0; }
	void Invalidate() { Handle = 0; }

	bool operator==(const FTimerHandle& Other) const { return Handle == Other.Handle; }
	bool operator!=(const FTimerHandle& Other) const { return Handle != Other.Handle; }

	FString ToString() const;

private:
	friend class FTimerManager;

	uint64 Handle = 0;
};
