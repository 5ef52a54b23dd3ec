/*
 * Keeps one process-wide command line: the first Set also fixes the original text, while later Set
 * and Append calls change just the current text.
 */
#include "Misc/CommandLine.h"

#include "Containers/UnrealString.h"

namespace
{
	struct FCommandLineState
	{
		FString Current;
		FString Original;
		bool bInitialized = false;
	};

	FCommandLineState& GetState()
	{
		// Allocated once and not deleted here, so the state stays usable while other static
		// objects are being destroyed.
		static FCommandLineState* State = new FCommandLineState();
		return *State;
	}
}

bool FCommandLine::Set(const TCHAR* NewCommandLine)
{
	FCommandLineState& State = GetState();
	State.Current = NewCommandLine ? NewCommandLine : TEXT("");
	if (!State.bInitialized)
	{
		State.Original = State.Current;
	}
	State.bInitialized = true;
	return true;
}

const TCHAR* FCommandLine::Get()
{
	return *GetState().Current;
}

const TCHAR* FCommandLine::GetOriginal()
{
	return *GetState().Original;
}

void FCommandLine::Append(const TCHAR* AppendString)
{
	GetState().Current += AppendString;
}

bool FCommandLine::IsInitialized()
{
	return GetState().bInitialized;
}
