#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "UObject/NameTypes.h"

// Command-line style parsing.
struct CORE_API FParse
{
	// True when Stream holds the switch "-Param" or "/Param" (any case) as a whole token: at the start or after
	// whitespace, and followed by whitespace or the end. Text inside double quotes is not searched.
	static bool Param(const TCHAR* Stream, const TCHAR* Param);

	// Finds Match (e.g. "Key=") anywhere in Stream and reads the value after it: a quoted string up to the closing
	// quote, or text up to whitespace (and ',' or ')' when bShouldStopOnSeparator).
	static bool Value(const TCHAR* Stream, const TCHAR* Match, FString& Value, bool bShouldStopOnSeparator = true);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, TCHAR* Value, int32 MaxLen, bool bShouldStopOnSeparator = true);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, FName& Name);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, float& Value);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, double& Value);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, int32& Value);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, uint32& Value);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, int64& Value);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, uint8& Value);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, int8& Value);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, uint16& Value);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, int16& Value);
	// Reads On/Off, True/False, Yes/No or 1/0 after Match.
	static bool Bool(const TCHAR* Stream, const TCHAR* Match, bool& OnOff);

	// Reads the next whitespace-separated (or quoted) token and advances Str past it.
	static bool Token(const TCHAR*& Str, FString& Arg, bool bUseEscape);
	static FString Token(const TCHAR*& Str, bool bUseEscape);
	// Reads the next line and advances Stream past it.
	static bool Line(const TCHAR** Stream, FString& Result, bool bExact = false);
	// True (and Stream advanced past it) when Stream starts with the word Match followed by a non-identifier character.
	static bool Command(const TCHAR** Stream, const TCHAR* Match, bool bParseMightTriggerExecution = true);
};
