#pragma once

#include "CoreMinimal.h"

#include <ostream>

// Readable failure messages for the engine's string types.
inline void PrintTo(const FString& Value, std::ostream* Out)
{
	*Out << '"' << *Value << '"';
}

inline void PrintTo(const FName& Value, std::ostream* Out)
{
	*Out << *Value.ToString();
}
