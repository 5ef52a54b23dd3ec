/*
 * Picks switches, settings, tokens, lines and command words out of text such as a command line.
 * The Value overloads and Bool look for the text right after Match and convert it, leaving the
 * output alone when Match is absent. Token, Line and Command instead move the caller's cursor
 * forward, so repeated calls walk through one string.
 */
#include "Misc/Parse.h"

#include "Misc/CString.h"


namespace
{
	bool IsTokenEnd(TCHAR Char)
	{
		// The terminating zero counts as an end, so a switch may be the last thing in the text.
		return Char == 0 || FChar::IsWhitespace(Char);
	}

	// The text after Match, or null when Match does not occur (quoted text is not searched).
	const TCHAR* FindValueStart(const TCHAR* Stream, const TCHAR* Match)
	{
		if (!Stream || !Match || !*Match)
		{
			return nullptr;
		}
		const TCHAR* Found = FCString::Strifind(Stream, Match, true);
		// Match has to bring its own separator: in "-Port=80", "-Port=" leads to "80" but "-Port"
		// leads to "=80".
		return Found ? Found + FCString::Strlen(Match) : nullptr;
	}

	template <typename IntType>
	bool ParseIntegerValue(const TCHAR* Stream, const TCHAR* Match, IntType& Value)
	{
		const TCHAR* Start = FindValueStart(Stream, Match);
		if (!Start)
		{
			return false;
		}
		// The number is read as 64 bits and then cast, so 300 stored in a uint8 becomes 44. Text
		// that is not a number reads as 0 and still returns true.
		Value = (IntType)FCString::Atoi64(Start);
		return true;
	}
}

bool FParse::Param(const TCHAR* Stream, const TCHAR* Param)
{
	if (!Stream || !Param || !*Param)
	{
		return false;
	}
	const SIZE_T ParamLen = (SIZE_T)FCString::Strlen(Param);
	bool bInQuotes = false;
	for (const TCHAR* Cursor = Stream; *Cursor; ++Cursor)
	{
		if (*Cursor == '"')
		{
			bInQuotes = !bInQuotes;
			continue;
		}
		if (bInQuotes || (*Cursor != '-' && *Cursor != '/'))
		{
			continue;
		}
		// The first test keeps Cursor[-1] from reading before the text. A dash inside a word
		// starts no switch, so "my-file" does not contain "file".
		const bool bStartsToken = Cursor == Stream || FChar::IsWhitespace(Cursor[-1]);
		// The end test must come after the comparison: a match of ParamLen characters proves that
		// the next one is still within the string. It also stops "-logfile" from counting as
		// "log".
		if (bStartsToken && FCString::Strnicmp(Cursor + 1, Param, ParamLen) == 0 && IsTokenEnd(Cursor[1 + ParamLen]))
		{
			return true;
		}
	}
	return false;
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, FString& Value, bool bShouldStopOnSeparator)
{
	const TCHAR* Start = FindValueStart(Stream, Match);
	if (!Start)
	{
		return false;
	}
	if (*Start == '"')
	{
		const TCHAR* ValueStart = Start + 1;
		const TCHAR* Close = FCString::Strchr(ValueStart, '"');
		// Quoted values keep spaces and separators; without a closing quote the rest of the text
		// is taken.
		Value = Close ? FString((int32)(Close - ValueStart), ValueStart) : FString(ValueStart);
		return true;
	}
	const TCHAR* End = Start;
	// With bShouldStopOnSeparator, "80,90" yields "80". A value of no characters is still a
	// success, with an empty string.
	while (*End && !FChar::IsWhitespace(*End) && !(bShouldStopOnSeparator && (*End == ',' || *End == ')')))
	{
		++End;
	}
	Value = FString((int32)(End - Start), Start);
	return true;
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, TCHAR* Value, int32 MaxLen, bool bShouldStopOnSeparator)
{
	FString Result;
	if (!FParse::Value(Stream, Match, Result, bShouldStopOnSeparator))
	{
		return false;
	}
	FCString::Strncpy(Value, *Result, MaxLen);
	return true;
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, FName& Name)
{
	FString Result;
	if (!FParse::Value(Stream, Match, Result))
	{
		return false;
	}
	Name = FName(*Result);
	return true;
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, float& Value)
{
	const TCHAR* Start = FindValueStart(Stream, Match);
	if (!Start)
	{
		return false;
	}
	Value = FCString::Atof(Start);
	return true;
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, double& Value)
{
	const TCHAR* Start = FindValueStart(Stream, Match);
	if (!Start)
	{
		return false;
	}
	Value = FCString::Atod(Start);
	return true;
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, int32& Value)
{
	const TCHAR* Start = FindValueStart(Stream, Match);
	if (!Start)
	{
		return false;
	}
	Value = FCString::Atoi(Start);
	return true;
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, uint32& Value) { return ParseIntegerValue(Stream, Match, Value); }
bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, int64& Value) { return ParseIntegerValue(Stream, Match, Value); }
bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, uint8& Value) { return ParseIntegerValue(Stream, Match, Value); }
bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, int8& Value) { return ParseIntegerValue(Stream, Match, Value); }
bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, uint16& Value) { return ParseIntegerValue(Stream, Match, Value); }
bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, int16& Value) { return ParseIntegerValue(Stream, Match, Value); }

bool FParse::Bool(const TCHAR* Stream, const TCHAR* Match, bool& OnOff)
{
	FString Text;
	if (!FParse::Value(Stream, Match, Text))
	{
		return false;
	}
	if (Text == TEXT("On") || Text == TEXT("True") || Text == TEXT("Yes") || Text == TEXT("1"))
	{
		OnOff = true;
		return true;
	}
	if (Text == TEXT("Off") || Text == TEXT("False") || Text == TEXT("No") || Text == TEXT("0"))
	{
		OnOff = false;
		return true;
	}
	// An unknown word leaves OnOff untouched, and the caller cannot tell it from a missing Match.
	return false;
}

bool FParse::Token(const TCHAR*& Str, FString& Arg, bool bUseEscape)
{
	Arg.Empty();
	while (*Str && FChar::IsWhitespace(*Str))
	{
		++Str;
	}
	if (*Str == '"')
	{
		++Str;
		while (*Str && *Str != '"')
		{
			// The backslash is dropped and the next character is taken as it is, so an escaped
			// quote does not end the token. Testing Str[1] keeps a final backslash from stepping
			// over to the terminating zero.
			if (bUseEscape && *Str == '\\' && Str[1])
			{
				++Str;
			}
			Arg.AppendChar(*Str++);
		}
		if (*Str == '"')
		{
			++Str;
		}
		// True even for "", so an empty quoted argument is not mistaken for the end of the input.
		// The unquoted path returns false when nothing is left.
		return true;
	}
	while (*Str && !FChar::IsWhitespace(*Str))
	{
		Arg.AppendChar(*Str++);
	}
	return !Arg.IsEmpty();
}

FString FParse::Token(const TCHAR*& Str, bool bUseEscape)
{
	FString Result;
	Token(Str, Result, bUseEscape);
	return Result;
}

bool FParse::Line(const TCHAR** Stream, FString& Result, bool bExact)
{
	(void)bExact;
	Result.Empty();
	// False means the text has ended; a blank line returns true with an empty Result.
	if (!**Stream)
	{
		return false;
	}
	while (**Stream && **Stream != '\n' && **Stream != '\r')
	{
		Result.AppendChar(*(*Stream)++);
	}
	// Takes "\r\n" as one break, and a lone '\r' or '\n' as one too.
	if (**Stream == '\r')
	{
		++*Stream;
	}
	if (**Stream == '\n')
	{
		++*Stream;
	}
	return true;
}

bool FParse::Command(const TCHAR** Stream, const TCHAR* Match, bool bParseMightTriggerExecution)
{
	(void)bParseMightTriggerExecution;
	// This whitespace stays consumed even when the command does not match.
	while (FChar::IsWhitespace(**Stream))
	{
		++*Stream;
	}
	const int32 MatchLen = FCString::Strlen(Match);
	if (FCString::Strnicmp(*Stream, Match, (SIZE_T)MatchLen) != 0)
	{
		return false;
	}
	const TCHAR Next = (*Stream)[MatchLen];
	// Insists on a whole word: "stat" accepts "stat fps" but refuses "status" and "stat_fps".
	if (FChar::IsAlnum(Next) || Next == '_')
	{
		return false;
	}
	*Stream += MatchLen;
	// Leaves the cursor on the first argument, ready for the next Command or Token call.
	while (FChar::IsWhitespace(**Stream))
	{
		++*Stream;
	}
	return true;
}
