#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

// Application-wide state.
class CORE_API FApp
{
public:
	// The primary game's name (set by IMPLEMENT_PRIMARY_GAME_MODULE), or "None".
	static const TCHAR* GetProjectName();
	// Host-only: sets the name returned by GetProjectName.
	static void SetProjectName(const TCHAR* InProjectName);

	static double GetDeltaTime() { return DeltaTime; }
	static void SetDeltaTime(double Seconds) { DeltaTime = Seconds; }
	static double GetCurrentTime() { return CurrentTime; }
	static void SetCurrentTime(double Seconds) { CurrentTime = Seconds; }
	static bool IsGame() { return true; }
	static bool IsUnattended() { return true; }
	static bool CanEverRender() { return false; }

private:
	static double DeltaTime;
	static double CurrentTime;
};
