/*
 * Reads the steady clock as seconds or as whole nanoseconds, so one cycle is one nanosecond
 * throughout.
 */
#pragma once

#include "CoreTypes.h"

#include <chrono>

// Monotonic clock.
struct FPlatformTime
{
	static double Seconds()
	{
		return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
	}

	static uint64 Cycles64()
	{
		return (uint64)std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
	}

	// Keeps the low 32 bits, which wrap about every 4.29 seconds; unsigned subtraction still
	// measures shorter intervals correctly.
	static uint32 Cycles() { return (uint32)Cycles64(); }
	static double GetSecondsPerCycle() { return 1.0e-9; }
	static double GetSecondsPerCycle64() { return 1.0e-9; }
	static float ToMilliseconds(uint32 Cycles) { return (float)(Cycles * 1.0e-6); }
	static float ToSeconds(uint32 Cycles) { return (float)(Cycles * 1.0e-9); }
};
