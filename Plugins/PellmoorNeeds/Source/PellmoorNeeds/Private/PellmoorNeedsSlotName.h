#pragma once

#include "CoreMinimal.h"

namespace PellmoorNeedsSlotName
{
	/** Longest slot name the component writes or reads. */
	constexpr int32 MaxLength = 64;

	/**
	 * A slot name is a file name on every platform: 1 to MaxLength letters, digits, spaces, '_', '-' and '.', no "..",
	 * and neither starting with '.' or a space nor ending with either. The engine itself takes any name.
	 */
	bool IsSafe(const FString& SlotName);
}
