#pragma once

#include "CoreMinimal.h"
#include "Misc/OutputDevice.h"

// One line that reached the log.
struct HOSTTESTING_API FHostLogLine
{
	FName Category;
	ELogVerbosity::Type Verbosity = ELogVerbosity::Log;
	FString Text;
};

// Listens to the log for as long as it lives and keeps every line, so that a test can read what was said.
class HOSTTESTING_API FHostLogCapture : public FOutputDevice
{
public:
	FHostLogCapture();
	virtual ~FHostLogCapture() override;

	FHostLogCapture(const FHostLogCapture&) = delete;
	FHostLogCapture& operator=(const FHostLogCapture&) = delete;

	virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override;

	const TArray<FHostLogLine>& GetLines() const { return Lines; }

	// The warnings of a category, optionally only those whose text contains Fragment.
	TArray<FString> Warnings(FName Category, const TCHAR* Fragment = TEXT("")) const;

	void Reset() { Lines.Reset(); }

private:
	TArray<FHostLogLine> Lines;
};
