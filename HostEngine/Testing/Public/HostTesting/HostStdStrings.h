#pragma once

#include "CoreMinimal.h"

#include <string>
#include <vector>

/** Texts as standard strings, so that a test compares them with a list literal and a failure prints each one. */
inline std::vector<std::string> ToStd(const TArray<FString>& Texts)
{
	std::vector<std::string> Result;
	for (const FString& Text : Texts)
	{
		Result.emplace_back(*Text);
	}
	return Result;
}
