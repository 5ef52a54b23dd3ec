#pragma once

#include "NeedsComponentTestFixture.h"

#include <string>

/** Counts the OnSlept broadcasts of one component, with their hours, and where they fell among its other events. */
class FSleptLog
{
public:
	explicit FSleptLog(UPellmoorNeedsComponent& Needs);
	~FSleptLog();
	FSleptLog(const FSleptLog&) = delete;
	FSleptLog& operator=(const FSleptLog&) = delete;

	int32 Count() const { return Recorder->Count(TEXT("OnFloat")); }
	/** Hours of the last broadcast; 0 when there was none. */
	float LastHours() const;

	/** Runs inside each OnSlept broadcast, with its hours, when set. */
	TFunction<void(float Hours)> OnSlept;

	/** Set by the caller to learn how many other events had been broadcast when OnSlept came. */
	const FNeedsEventLog* Events = nullptr;
	int32 EventsBefore = -1;

private:
	UHostBroadcastRecorder* Recorder = nullptr;
};

std::string ToStd(const FText& Text);
