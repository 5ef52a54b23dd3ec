#pragma once

#include "CoreTypes.h"
#include "Misc/CString.h"

// TCHAR is already UTF-8 on the host, so the conversions are views of the same bytes.
class FTCHARToUTF8
{
public:
	explicit FTCHARToUTF8(const TCHAR* InSource) : Source(InSource ? InSource : TEXT("")) {}
	const ANSICHAR* Get() const { return Source; }
	int32 Length() const { return FCString::Strlen(Source); }

private:
	const TCHAR* Source;
};

typedef FTCHARToUTF8 FUTF8ToTCHAR;
typedef FTCHARToUTF8 FTCHARToANSI;
typedef FTCHARToUTF8 FANSIToTCHAR;

#define TCHAR_TO_UTF8(Str) ((const ANSICHAR*)(Str))
#define UTF8_TO_TCHAR(Str) ((const TCHAR*)(Str))
#define TCHAR_TO_ANSI(Str) ((const ANSICHAR*)(Str))
#define ANSI_TO_TCHAR(Str) ((const TCHAR*)(Str))
