/*
 * Static functions over zero-terminated strings, some a direct call into the C library and others
 * written out to ignore case or to bound a copy. Stristr and Strifind try Strnicmp at successive
 * positions, and that folds both characters through TChar before comparing. Integers are read with
 * strtoll or strtoull, and the int32 readers pass the result through ClampToInt32. The library
 * calls take plain char, so lengths and counts are in bytes: a multi-byte UTF-8 character counts
 * more than once.
 */
#pragma once

#include "CoreTypes.h"
#include "Misc/Char.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// C string helpers. Case-insensitive variants fold ASCII only.
template <typename T>
struct TCString
{
	typedef T CharType;

	// Null has length 0 here, whereas Strcmp and the other direct library calls need real strings.
	static int32 Strlen(const CharType* String) { return String ? (int32)std::strlen(String) : 0; }

	static int32 Strcmp(const CharType* String1, const CharType* String2) { return std::strcmp(String1, String2); }

	static int32 Strncmp(const CharType* String1, const CharType* String2, SIZE_T Count) { return std::strncmp(String1, String2, Count); }

	static int32 Stricmp(const CharType* String1, const CharType* String2)
	{
		for (;; ++String1, ++String2)
		{
			// The uint8 cast makes bytes from 0x80 up compare above ASCII even where char is
			// signed, which matches the order strcmp gives.
			const int32 C1 = (uint8)TChar<CharType>::ToLower(*String1);
			const int32 C2 = (uint8)TChar<CharType>::ToLower(*String2);
			// Equal characters stop the loop only at the terminator, where the difference returned
			// is 0. "abc" against "ABD" stops at 'c' and 'd' and returns -1.
			if (C1 != C2 || C1 == 0)
			{
				return C1 - C2;
			}
		}
	}

	static int32 Strnicmp(const CharType* String1, const CharType* String2, SIZE_T Count)
	{
		for (; Count > 0; --Count, ++String1, ++String2)
		{
			const int32 C1 = (uint8)TChar<CharType>::ToLower(*String1);
			const int32 C2 = (uint8)TChar<CharType>::ToLower(*String2);
			if (C1 != C2 || C1 == 0)
			{
				return C1 - C2;
			}
		}
		// Count ran out with no difference found, so a Count of 0 makes any two strings equal.
		return 0;
	}

	static CharType* Strcpy(CharType* Dest, const CharType* Src) { return std::strcpy(Dest, Src); }

	// Copies at most MaxLen - 1 characters and always terminates.
	static CharType* Strncpy(CharType* Dest, const CharType* Src, int32 MaxLen)
	{
		if (MaxLen <= 0)
		{
			return Dest;
		}
		int32 Index = 0;
		// One place is kept for the terminator: with MaxLen 4, "hello" becomes "hel". Unlike the C
		// strncpy, the rest of Dest is not filled with zeros.
		for (; Index < MaxLen - 1 && Src[Index]; ++Index)
		{
			Dest[Index] = Src[Index];
		}
		Dest[Index] = 0;
		return Dest;
	}

	static CharType* Strcat(CharType* Dest, const CharType* Src) { return std::strcat(Dest, Src); }

	static const CharType* Strchr(const CharType* String, CharType Char) { return std::strchr(String, Char); }
	static CharType* Strchr(CharType* String, CharType Char) { return std::strchr(String, Char); }
	static const CharType* Strrchr(const CharType* String, CharType Char) { return std::strrchr(String, Char); }
	static CharType* Strrchr(CharType* String, CharType Char) { return std::strrchr(String, Char); }
	static const CharType* Strstr(const CharType* String, const CharType* Find) { return std::strstr(String, Find); }
	static CharType* Strstr(CharType* String, const CharType* Find) { return std::strstr(String, Find); }

	static const CharType* Stristr(const CharType* String, const CharType* Find)
	{
		if (!String || !Find)
		{
			return nullptr;
		}
		const SIZE_T FindLen = std::strlen(Find);
		for (const CharType* Cursor = String; *Cursor; ++Cursor)
		{
			if (Strnicmp(Cursor, Find, FindLen) == 0)
			{
				return Cursor;
			}
		}
		// Reached with an empty Find only when String is empty too, since otherwise the first
		// Strnicmp with a count of 0 has already matched.
		return FindLen == 0 ? String : nullptr;
	}

	static CharType* Stristr(CharType* String, const CharType* Find) { return const_cast<CharType*>(Stristr((const CharType*)String, Find)); }

	// Case-insensitive search; with bSkipQuotedChars, text between double quotes is not searched.
	static const CharType* Strifind(const CharType* String, const CharType* Find, bool bSkipQuotedChars = false)
	{
		if (!String || !Find)
		{
			return nullptr;
		}
		const SIZE_T FindLen = std::strlen(Find);
		bool bInQuotes = false;
		for (const CharType* Cursor = String; *Cursor; ++Cursor)
		{
			// A quote flips the state and is itself never a place where a match can start. Only
			// the starting position is tested, so a match that begins outside quotes may run on
			// across one.
			if (bSkipQuotedChars && *Cursor == '"')
			{
				bInQuotes = !bInQuotes;
				continue;
			}
			if (!bInQuotes && Strnicmp(Cursor, Find, FindLen) == 0)
			{
				return Cursor;
			}
		}
		return nullptr;
	}

	// strtoll stops at the first character that does not fit and gives 0 when there are no digits.
	// The clamp keeps large values at the limit instead of wrapping: "3000000000" gives
	// 2147483647.
	static int32 Atoi(const CharType* String) { return (int32)ClampToInt32(std::strtoll(String, nullptr, 10)); }
	static int64 Atoi64(const CharType* String) { return std::strtoll(String, nullptr, 10); }
	static float Atof(const CharType* String) { return (float)std::strtod(String, nullptr); }
	static double Atod(const CharType* String) { return std::strtod(String, nullptr); }

	static int32 Strtoi(const CharType* Start, CharType** End, int32 Base) { return (int32)ClampToInt32(std::strtoll(Start, End, Base)); }
	static int64 Strtoi64(const CharType* Start, CharType** End, int32 Base) { return std::strtoll(Start, End, Base); }
	static uint64 Strtoui64(const CharType* Start, CharType** End, int32 Base) { return std::strtoull(Start, End, Base); }

	// "True", "Yes", "On" (any case) and non-zero numbers are true.
	static bool ToBool(const CharType* String)
	{
		if (!String)
		{
			return false;
		}
		if (Stricmp(String, "True") == 0 || Stricmp(String, "Yes") == 0 || Stricmp(String, "On") == 0)
		{
			return true;
		}
		if (Stricmp(String, "False") == 0 || Stricmp(String, "No") == 0 || Stricmp(String, "Off") == 0)
		{
			return false;
		}
		// Any other text counts by its leading integer: "12abc" is true, while "abc" reads as 0
		// and is false.
		return Atoi(String) != 0;
	}

	// Optional sign, then only digits and at most one decimal point (like the engine, "-" and "." count as numeric);
	// an empty string is not numeric.
	static bool IsNumeric(const CharType* String)
	{
		if (!String || !*String)
		{
			return false;
		}
		if (*String == '-' || *String == '+')
		{
			++String;
		}
		bool bHasDot = false;
		for (; *String; ++String)
		{
			if (*String == '.')
			{
				if (bHasDot)
				{
					return false;
				}
				bHasDot = true;
			}
			else if (!TChar<CharType>::IsDigit(*String))
			{
				return false;
			}
		}
		return true;
	}

	static const CharType* Spc(int32 NumSpaces)
	{
		static const CharType Spaces[] = "                                                                                                                                ";
		const int32 MaxSpaces = (int32)(sizeof(Spaces) - 1);
		// Points into the tail of the shared array, so nothing is allocated and the caller must
		// not free it. A count of 3 starts three characters before the terminator; counts below 0
		// or beyond the array are clamped first.
		return Spaces + (MaxSpaces - (NumSpaces < 0 ? 0 : NumSpaces > MaxSpaces ? MaxSpaces : NumSpaces));
	}

	// Dest must have room for the whole result and its terminator, as no size is passed on.
	static int32 Sprintf(CharType* Dest, const CharType* Fmt, ...)
	{
		va_list Args;
		va_start(Args, Fmt);
		const int32 Result = std::vsprintf(Dest, Fmt, Args);
		va_end(Args);
		return Result;
	}

	static int32 Snprintf(CharType* Dest, int32 DestSize, const CharType* Fmt, ...)
	{
		va_list Args;
		va_start(Args, Fmt);
		// Returns the length the full text needs, not what was stored, so a result of DestSize or
		// more means the text was cut.
		const int32 Result = std::vsnprintf(Dest, (SIZE_T)DestSize, Fmt, Args);
		va_end(Args);
		return Result;
	}

private:
	// Limits the value to the int32 range, so the narrowing casts in Atoi and Strtoi lose nothing.
	static int64 ClampToInt32(long long Value)
	{
		return Value < -2147483647LL - 1 ? -2147483647LL - 1 : Value > 2147483647LL ? 2147483647LL : Value;
	}
};

typedef TCString<TCHAR> FCString;
typedef TCString<ANSICHAR> FCStringAnsi;
