#pragma once

#include "FrameworkProbes.h"
#include "HostTesting/HostBroadcastRecorder.h"
#include "HostTesting/HostStdStrings.h"
#include "HostTesting/HostTestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Starts every test with an empty event log.
class FFrameworkTest : public ::testing::Test
{
protected:
	void SetUp() override { FrameworkEventLog().Reset(); }

	// The log entries that end with Suffix, in order.
	static TArray<FString> EventsEndingWith(const FString& Suffix)
	{
		TArray<FString> Result;
		for (const FString& Entry : FrameworkEventLog())
		{
			if (Entry.EndsWith(Suffix))
			{
				Result.Add(Entry);
			}
		}
		return Result;
	}

	static int32 IndexOf(const FString& Entry) { return FrameworkEventLog().Find(Entry); }

	static UHostBroadcastRecorder* MakeRecorder(UObject* Outer) { return NewObject<UHostBroadcastRecorder>(Outer); }
};

