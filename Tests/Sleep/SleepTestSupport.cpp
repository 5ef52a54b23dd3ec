/*
 * Records a component's OnSlept broadcasts through a rooted recorder object, which passes each one
 * on to the log's optional callback.
 */
#include "SleepTestSupport.h"

FSleptLog::FSleptLog(UPellmoorNeedsComponent& Needs)
{
	Recorder = NewObject<UHostBroadcastRecorder>();
	Recorder->AddToRoot();
	Recorder->OnRecord = [this](const FHostRecordedCall& Call)
	{
		// Taken before the callback runs, so events raised inside it are not included.
		EventsBefore = Events ? Events->Events().Num() : -1;
		if (OnSlept)
		{
			OnSlept(Call.Numbers[0]);
		}
	};
	Needs.OnSlept.AddDynamic(Recorder, &UHostBroadcastRecorder::OnFloat);
}

FSleptLog::~FSleptLog()
{
	Recorder->OnRecord = nullptr;
	Recorder->RemoveFromRoot();
}

float FSleptLog::LastHours() const
{
	const TArray<FHostRecordedCall>& Calls = Recorder->GetCalls();
	return Calls.Num() > 0 ? Calls.Last().Numbers[0] : 0.f;
}

std::string ToStd(const FText& Text)
{
	return TCHAR_TO_UTF8(*Text.ToString());
}
