/*
 * Classifies and converts single characters by plain range comparisons, without the C locale, so
 * results are the same on every machine and can be computed at compile time. The wider classes are
 * built from the narrow ones, as IsAlnum is from IsAlpha and IsDigit.
 */
#pragma once

#include "CoreTypes.h"

// Character classification. Case mapping and classes cover ASCII only: bytes of multi-byte UTF-8 sequences are
// never letters, digits or whitespace, so they pass through every case-insensitive operation unchanged.
template <typename T>
struct TChar
{
	// Goes through uint8 because char may be signed: byte 0xC3 is then 195, not -61, and is
	// correctly found to be outside ASCII.
	static constexpr bool IsAsciiByte(T Char) { return (unsigned)(uint8)Char < 0x80u; }

	static constexpr T ToUpper(T Char) { return (Char >= 'a' && Char <= 'z') ? (T)(Char - ('a' - 'A')) : Char; }
	static constexpr T ToLower(T Char) { return (Char >= 'A' && Char <= 'Z') ? (T)(Char + ('a' - 'A')) : Char; }
	static constexpr bool IsUpper(T Char) { return Char >= 'A' && Char <= 'Z'; }
	static constexpr bool IsLower(T Char) { return Char >= 'a' && Char <= 'z'; }
	static constexpr bool IsAlpha(T Char) { return IsUpper(Char) || IsLower(Char); }
	static constexpr bool IsDigit(T Char) { return Char >= '0' && Char <= '9'; }
	static constexpr bool IsAlnum(T Char) { return IsAlpha(Char) || IsDigit(Char); }
	static constexpr bool IsHexDigit(T Char) { return IsDigit(Char) || (Char >= 'a' && Char <= 'f') || (Char >= 'A' && Char <= 'F'); }
	static constexpr bool IsOctDigit(T Char) { return Char >= '0' && Char <= '7'; }
	static constexpr bool IsWhitespace(T Char) { return Char == ' ' || Char == '\t' || Char == '\n' || Char == '\r' || Char == '\v' || Char == '\f'; }
	static constexpr bool IsLinebreak(T Char) { return Char == '\n' || Char == '\r' || Char == '\v' || Char == '\f'; }
	static constexpr bool IsPunct(T Char) { return IsAsciiByte(Char) && Char > ' ' && Char < 0x7f && !IsAlnum(Char); }
	static constexpr bool IsPrint(T Char) { return IsAsciiByte(Char) && Char >= ' ' && Char < 0x7f; }
	static constexpr bool IsGraph(T Char) { return IsAsciiByte(Char) && Char > ' ' && Char < 0x7f; }
	static constexpr bool IsUnderscore(T Char) { return Char == '_'; }
	// Does no check: the result is a digit's value only when IsDigit holds.
	static constexpr int32 ConvertCharDigitToInt(T Char) { return (int32)Char - '0'; }

	static constexpr int32 HexDigitValue(T Char)
	{
		// 'f' gives 15. A character that is no hex digit gives 0, the same as '0', so callers that
		// must tell them apart test IsHexDigit first.
		return IsDigit(Char) ? Char - '0' : (Char >= 'a' && Char <= 'f') ? Char - 'a' + 10 : (Char >= 'A' && Char <= 'F') ? Char - 'A' + 10 : 0;
	}
};

typedef TChar<TCHAR> FChar;
typedef TChar<ANSICHAR> FCharAnsi;
