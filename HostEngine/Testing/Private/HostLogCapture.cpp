/*
 * Collects log lines for as long as the object lives, by registering itself with GLog.
 */
#include "HostTesting/HostLogCapture.h"

#include "Misc/OutputDeviceRedirector.h"

FHostLogCapture::FHostLogCapture()
{
	GLog->AddOutputDevice(this);
}

FHostLogCapture::~FHostLogCapture()
{
	GLog->RemoveOutputDevice(this);
}

void FHostLogCapture::Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category)
{
	FHostLogLine& Line = Lines.AddDefaulted_GetRef();
	Line.Category = Category;
	// The mask strips flag bits that can accompany the level, so that the equality test in
	// Warnings works.
	Line.Verbosity = static_cast<ELogVerbosity::Type>(Verbosity & ELogVerbosity::VerbosityMask);
	Line.Text = V;
}

TArray<FString> FHostLogCapture::Warnings(FName Category, const TCHAR* Fragment) const
{
	TArray<FString> Found;
	for (const FHostLogLine& Line : Lines)
	{
		// Matches the Warning level alone; errors are not included.
		if (Line.Category == Category && Line.Verbosity == ELogVerbosity::Warning && Line.Text.Contains(Fragment))
		{
			Found.Add(Line.Text);
		}
	}
	return Found;
}
