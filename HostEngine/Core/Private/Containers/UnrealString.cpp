/*
 * Implements the string class over a TArray of characters, along with its hashing, formatting and
 * text-to-value conversions. The array is either empty or holds the text plus one terminating
 * zero, and the editing methods rely on that shape. The const& case and trim methods copy the
 * string and run the Inline variant, which the && overloads run on their own storage. Printf and
 * Appendf share VPrintf, and the numeric LexTryParseString overloads share ParseDouble and
 * ParseInt64, leaving the output unwritten on failure.
 */
#include "Containers/UnrealString.h"

#include "Math/UnrealMathUtility.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace
{
	// Formats in two passes: the first only measures, the second writes into a buffer of that size
	// plus the terminator. Printing 42 with %d measures 2 and allocates 3.
	FString VPrintf(const TCHAR* Fmt, va_list Args)
	{
		va_list ArgsCopy;
		// vsnprintf consumes the va_list it is given, so measuring works on a copy and Args stays
		// valid for the second pass.
		va_copy(ArgsCopy, Args);
		const int Needed = std::vsnprintf(nullptr, 0, Fmt, ArgsCopy);
		va_end(ArgsCopy);
		// A negative result is a formatting error and 0 means no output; both yield an empty
		// string.
		if (Needed <= 0)
		{
			return FString();
		}
		TArray<TCHAR> Buffer;
		Buffer.AddUninitialized(Needed + 1);
		std::vsnprintf(Buffer.GetData(), (SIZE_T)Needed + 1, Fmt, Args);
		return FString(Needed, Buffer.GetData());
	}

	// Tells whether Ptr points into this string's own storage. Callers about to clear or grow that
	// storage then copy the text first.
	bool IsInsideBuffer(const TArray<TCHAR>& Data, const TCHAR* Ptr)
	{
		return Data.Num() > 0 && Ptr >= Data.GetData() && Ptr < Data.GetData() + Data.Num();
	}

	// Whole-buffer number parsing shared by the LexTryParseString overloads.
	bool IsBlankAfter(const TCHAR* End)
	{
		// Trailing blanks are tolerated: "12 " parses, while "12x" stops at x and is refused.
		while (*End && FChar::IsWhitespace(*End))
		{
			++End;
		}
		return *End == 0;
	}

	bool ParseDouble(const TCHAR* Buffer, double& OutValue)
	{
		if (!Buffer)
		{
			return false;
		}
		while (FChar::IsWhitespace(*Buffer))
		{
			++Buffer;
		}
		if (!*Buffer)
		{
			return false;
		}
		char* End = nullptr;
		const double Value = std::strtod(Buffer, &End);
		// End == Buffer means that nothing could be read as a number.
		if (End == Buffer || !IsBlankAfter(End))
		{
			return false;
		}
		OutValue = Value;
		return true;
	}

	// Reads base 10 only, so "0x10" stops at x and fails.
	bool ParseInt64(const TCHAR* Buffer, int64& OutValue)
	{
		if (!Buffer)
		{
			return false;
		}
		while (FChar::IsWhitespace(*Buffer))
		{
			++Buffer;
		}
		if (!*Buffer)
		{
			return false;
		}
		char* End = nullptr;
		// strtoll reports overflow through errno but does not clear it on success, so an ERANGE
		// left by an earlier call would reject good input without this reset.
		errno = 0;
		const long long Value = std::strtoll(Buffer, &End, 10);
		if (End == Buffer || errno == ERANGE || !IsBlankAfter(End))
		{
			return false;
		}
		OutValue = Value;
		return true;
	}
}

FString::FString(const TCHAR* Str)
{
	const int32 Length = FCString::Strlen(Str);
	// Empty text leaves Data without elements, not with a lone terminator.
	if (Length > 0)
	{
		Data.AddUninitialized(Length + 1);
		FMemory::Memcpy(Data.GetData(), Str, (SIZE_T)Length);
		Data.GetData()[Length] = 0;
	}
}

// Copies exactly InCount characters without looking for a terminator, so InSrc may be a slice of a
// longer text. The caller must guarantee that many readable characters.
FString::FString(int32 InCount, const TCHAR* InSrc)
{
	if (InCount > 0 && InSrc)
	{
		Data.AddUninitialized(InCount + 1);
		FMemory::Memcpy(Data.GetData(), InSrc, (SIZE_T)InCount);
		Data.GetData()[InCount] = 0;
	}
}

FString& FString::operator=(const TCHAR* Str)
{
	// Assigning from a pointer into this string would read characters that the Reset below
	// discards, so the text is copied out first.
	if (IsInsideBuffer(Data, Str))
	{
		FString Copy(Str);
		*this = MoveTemp(Copy);
		return *this;
	}
	Data.Reset();
	return Append(Str);
}

FString& FString::AppendChar(TCHAR InChar)
{
	// A zero character is dropped; once stored, it would end the text early for the C-style
	// functions used here.
	return InChar ? AppendChars(&InChar, 1) : *this;
}

FString& FString::AppendChars(const TCHAR* Str, int32 Count)
{
	if (!Str || Count <= 0)
	{
		return *this;
	}
	// Growing the array can move it and leave Str dangling. The copy has its own storage, so the
	// nested call takes the direct path.
	if (IsInsideBuffer(Data, Str))
	{
		const FString Copy(Count, Str);
		return AppendChars(*Copy, Count);
	}
	const int32 OldLen = Len();
	// The new text overwrites the old terminator and gets its own. Adding 2 characters to 3 sizes
	// the array to 6, with the zero at index 5.
	Data.SetNumUninitialized(OldLen + Count + 1);
	FMemory::Memcpy(Data.GetData() + OldLen, Str, (SIZE_T)Count);
	Data.GetData()[OldLen + Count] = 0;
	return *this;
}

void FString::InsertAt(int32 Index, TCHAR Character)
{
	if (Character)
	{
		InsertAt(Index, FString(1, &Character));
	}
}

void FString::InsertAt(int32 Index, const FString& Characters)
{
	if (Characters.IsEmpty())
	{
		return;
	}
	// Index == Len() is allowed and inserts just before the terminator.
	check(Index >= 0 && Index <= Len());
	// An empty string has no terminator to insert in front of, so it takes the whole value
	// instead.
	if (IsEmpty())
	{
		*this = Characters;
		return;
	}
	Data.Insert(Characters.GetCharArray().GetData(), Characters.Len(), Index);
}

void FString::RemoveAt(int32 Index, int32 Count, bool bAllowShrinking)
{
	(void)bAllowShrinking;
	// Requests outside the text are clipped, not refused. Index -2 with Count 5 on "abcdef" gives
	// Start 0 and End 3, which removes "abc".
	const int32 Start = FMath::Clamp(Index, 0, Len());
	// Summed in 64 bits because Index + Count can exceed int32 when Count is very large.
	const int32 End = (int32)FMath::Clamp((int64)Index + Count, (int64)Start, (int64)Len());
	if (End > Start)
	{
		Data.RemoveAt(Start, End - Start);
		// Only the terminator is left, so the array is cleared to restore the empty form.
		if (Data.Num() == 1)
		{
			Data.Reset();
		}
	}
}

void FString::RemoveSpacesInline()
{
	FString Result;
	for (int32 Index = 0; Index < Len(); ++Index)
	{
		// Only the space character goes; tabs and line breaks stay.
		if ((*this)[Index] != ' ')
		{
			Result.AppendChar((*this)[Index]);
		}
	}
	*this = MoveTemp(Result);
}

FString& FString::operator/=(const TCHAR* Str)
{
	if (!Str || !*Str)
	{
		return *this;
	}
	// A slash is added only if the string is not empty and neither side supplies a separator:
	// "Saved" and "Logs" give "Saved/Logs".
	if (!IsEmpty() && (*this)[Len() - 1] != '/' && (*this)[Len() - 1] != '\\' && *Str != '/')
	{
		AppendChar('/');
	}
	return Append(Str);
}

int32 FString::Compare(const FString& Other, ESearchCase::Type SearchCase) const
{
	return SearchCase == ESearchCase::CaseSensitive ? FCString::Strcmp(**this, *Other) : FCString::Stricmp(**this, *Other);
}

bool FString::Equals(const FString& Other, ESearchCase::Type SearchCase) const
{
	// The length test comes first and spares strings of unequal length the character comparison.
	return Len() == Other.Len() && Compare(Other, SearchCase) == 0;
}

// Returns an index into the whole string, or INDEX_NONE. Searching forward, StartPosition is where
// the scan begins; searching backward, a match must end at or before it.
int32 FString::Find(const TCHAR* SubStr, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir, int32 StartPosition) const
{
	if (!SubStr)
	{
		return INDEX_NONE;
	}
	const int32 Length = Len();
	if (SearchDir == ESearchDir::FromStart)
	{
		const TCHAR* Start = **this;
		if (StartPosition != INDEX_NONE && Length > 0)
		{
			// Clamped to keep the pointer inside the text; a start beyond the end searches from
			// the last character.
			Start += FMath::Clamp(StartPosition, 0, Length - 1);
		}
		const TCHAR* Found = SearchCase == ESearchCase::IgnoreCase ? FCString::Stristr(Start, SubStr) : FCString::Strstr(Start, SubStr);
		return Found ? (int32)(Found - **this) : INDEX_NONE;
	}
	const int32 SubLen = FCString::Strlen(SubStr);
	const int32 SearchLen = SubLen > 0 ? SubLen : 1;
	if (StartPosition == INDEX_NONE || StartPosition >= Length)
	{
		StartPosition = Length;
	}
	// Searching "a/b/c" backward for "/" starts at 5 - 1 = 4 and matches at 3. With StartPosition
	// 3 it starts at 2 and matches at 1.
	for (int32 Index = StartPosition - SearchLen; Index >= 0; --Index)
	{
		const bool bMatch = SearchCase == ESearchCase::IgnoreCase ? FCString::Strnicmp(**this + Index, SubStr, (SIZE_T)SubLen) == 0
																   : FCString::Strncmp(**this + Index, SubStr, (SIZE_T)SubLen) == 0;
		if (bMatch)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

bool FString::FindChar(TCHAR InChar, int32& Index) const
{
	// The output parameter is also the loop counter, so a caller's earlier value is lost even when
	// nothing is found.
	for (Index = 0; Index < Len(); ++Index)
	{
		if ((*this)[Index] == InChar)
		{
			return true;
		}
	}
	Index = INDEX_NONE;
	return false;
}

bool FString::FindLastChar(TCHAR InChar, int32& Index) const
{
	for (Index = Len() - 1; Index >= 0; --Index)
	{
		if ((*this)[Index] == InChar)
		{
			return true;
		}
	}
	Index = INDEX_NONE;
	return false;
}

bool FString::StartsWith(const TCHAR* InPrefix, ESearchCase::Type SearchCase) const
{
	// A null or empty prefix counts as no match; EndsWith follows the same rule.
	if (!InPrefix || !*InPrefix)
	{
		return false;
	}
	const SIZE_T PrefixLen = (SIZE_T)FCString::Strlen(InPrefix);
	return SearchCase == ESearchCase::IgnoreCase ? FCString::Strnicmp(**this, InPrefix, PrefixLen) == 0 : FCString::Strncmp(**this, InPrefix, PrefixLen) == 0;
}

bool FString::EndsWith(const TCHAR* InSuffix, ESearchCase::Type SearchCase) const
{
	if (!InSuffix || !*InSuffix)
	{
		return false;
	}
	const int32 SuffixLen = FCString::Strlen(InSuffix);
	// Without this test Tail would point before the start of the text.
	if (SuffixLen > Len())
	{
		return false;
	}
	const TCHAR* Tail = **this + Len() - SuffixLen;
	return SearchCase == ESearchCase::IgnoreCase ? FCString::Stricmp(Tail, InSuffix) == 0 : FCString::Strcmp(Tail, InSuffix) == 0;
}

namespace
{
	// Matches the whole text, not a part of it: '?' takes exactly one character and '*' a run of
	// any length, including none.
	bool WildcardMatch(const TCHAR* Text, const TCHAR* Pattern, bool bIgnoreCase)
	{
		while (*Pattern)
		{
			if (*Pattern == '*')
			{
				++Pattern;
				// Tries the rest of the pattern at each remaining position, the end included. For
				// "a.txt" against "*.txt", position 0 fails and position 1 succeeds.
				for (const TCHAR* Cursor = Text;; ++Cursor)
				{
					if (WildcardMatch(Cursor, Pattern, bIgnoreCase))
					{
						return true;
					}
					if (!*Cursor)
					{
						return false;
					}
				}
			}
			// Pattern is left but the text is used up; '?' needs a character too.
			if (!*Text)
			{
				return false;
			}
			const bool bSame = bIgnoreCase ? FChar::ToLower(*Text) == FChar::ToLower(*Pattern) : *Text == *Pattern;
			if (*Pattern != '?' && !bSame)
			{
				return false;
			}
			++Text;
			++Pattern;
		}
		return *Text == 0;
	}
}

bool FString::MatchesWildcard(const FString& Wildcard, ESearchCase::Type SearchCase) const
{
	return WildcardMatch(**this, *Wildcard, SearchCase == ESearchCase::IgnoreCase);
}

FString FString::Left(int32 Count) const
{
	return FString(FMath::Clamp(Count, 0, Len()), **this);
}

FString FString::LeftChop(int32 Count) const
{
	// LeftChop(2) on "abcde" keeps 3 characters, and a count beyond the length leaves none.
	return FString(FMath::Clamp(Len() - Count, 0, Len()), **this);
}

FString FString::Right(int32 Count) const
{
	// The tail already ends in this string's terminator, so no count is needed.
	return FString(**this + Len() - FMath::Clamp(Count, 0, Len()));
}

FString FString::RightChop(int32 Count) const
{
	const int32 Length = Len();
	const int32 Clamped = FMath::Clamp(Count, 0, Length);
	return FString(Length - Clamped, **this + Clamped);
}

FString FString::Mid(int32 Start, int32 Count) const
{
	if (Count < 0)
	{
		return FString();
	}
	const int32 Length = Len();
	const int32 RequestedStart = Start;
	Start = FMath::Clamp(Start, 0, Length);
	// The end follows from the requested start, not the clamped one: Mid(-2, 5) covers -2 to 3 and
	// returns the first 3 characters. The 64-bit sum lets Count be as large as MAX_int32.
	const int32 End = (int32)FMath::Clamp((int64)Count + RequestedStart, (int64)Start, (int64)Length);
	return FString(End - Start, **this + Start);
}

FString FString::ToUpper() const&
{
	FString Result(*this);
	Result.ToUpperInline();
	return Result;
}

// Picked for temporaries: edits in place and moves the buffer out, which saves the copy made by
// the const& overload.
FString FString::ToUpper() &&
{
	ToUpperInline();
	return MoveTemp(*this);
}

void FString::ToUpperInline()
{
	for (int32 Index = 0; Index < Len(); ++Index)
	{
		Data[Index] = FChar::ToUpper(Data[Index]);
	}
}

FString FString::ToLower() const&
{
	FString Result(*this);
	Result.ToLowerInline();
	return Result;
}

FString FString::ToLower() &&
{
	ToLowerInline();
	return MoveTemp(*this);
}

void FString::ToLowerInline()
{
	for (int32 Index = 0; Index < Len(); ++Index)
	{
		Data[Index] = FChar::ToLower(Data[Index]);
	}
}

FString FString::LeftPad(int32 ChCount) const
{
	const int32 Pad = ChCount - Len();
	// A width at or below the current length returns the text uncut. LeftPad(3) puts two spaces
	// before "7".
	return Pad > 0 ? ChrN(Pad, ' ') + *this : *this;
}

FString FString::RightPad(int32 ChCount) const
{
	const int32 Pad = ChCount - Len();
	return Pad > 0 ? *this + ChrN(Pad, ' ') : *this;
}

FString FString::TrimStart() const&
{
	FString Result(*this);
	Result.TrimStartInline();
	return Result;
}

FString FString::TrimStart() &&
{
	TrimStartInline();
	return MoveTemp(*this);
}

void FString::TrimStartInline()
{
	int32 Pos = 0;
	while (Pos < Len() && FChar::IsWhitespace((*this)[Pos]))
	{
		++Pos;
	}
	// Removing the counted run in one call shifts the remaining text once.
	RemoveAt(0, Pos);
}

FString FString::TrimEnd() const&
{
	FString Result(*this);
	Result.TrimEndInline();
	return Result;
}

FString FString::TrimEnd() &&
{
	TrimEndInline();
	return MoveTemp(*this);
}

void FString::TrimEndInline()
{
	int32 End = Len();
	while (End > 0 && FChar::IsWhitespace((*this)[End - 1]))
	{
		--End;
	}
	// Text made only of blanks reaches End 0, and RemoveAt then clears the array.
	RemoveAt(End, Len() - End);
}

FString FString::TrimStartAndEnd() const&
{
	FString Result(*this);
	Result.TrimStartAndEndInline();
	return Result;
}

FString FString::TrimStartAndEnd() &&
{
	TrimStartAndEndInline();
	return MoveTemp(*this);
}

void FString::TrimStartAndEndInline()
{
	// Trimming the end first leaves less text to shift when the front is removed.
	TrimEndInline();
	TrimStartInline();
}

// Strips at most one quote from each end. The ends are tested separately, so an unpaired quote
// goes as well.
FString FString::TrimQuotes(bool* bQuotesRemoved) const
{
	bool bRemoved = false;
	int32 Start = 0;
	int32 Count = Len();
	if (Count > 0)
	{
		if ((*this)[0] == '"')
		{
			++Start;
			--Count;
			bRemoved = true;
		}
		// A lone quote was already counted above; without the length test it would be subtracted
		// twice and Count would become -1.
		if (Len() > 1 && (*this)[Len() - 1] == '"')
		{
			--Count;
			bRemoved = true;
		}
	}
	if (bQuotesRemoved)
	{
		*bQuotesRemoved = bRemoved;
	}
	return Mid(Start, Count);
}

// Counts as TrimQuotes does, with a character chosen by the caller.
FString FString::TrimChar(TCHAR CharacterToTrim, bool* bCharRemoved) const
{
	bool bRemoved = false;
	int32 Start = 0;
	int32 Count = Len();
	if (Count > 0)
	{
		if ((*this)[0] == CharacterToTrim)
		{
			++Start;
			--Count;
			bRemoved = true;
		}
		if (Len() > 1 && (*this)[Len() - 1] == CharacterToTrim)
		{
			--Count;
			bRemoved = true;
		}
	}
	if (bCharRemoved)
	{
		*bCharRemoved = bRemoved;
	}
	return Mid(Start, Count);
}

bool FString::Split(const FString& InS, FString* LeftS, FString* RightS, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir) const
{
	const int32 InPos = Find(InS, SearchCase, SearchDir);
	if (InPos < 0)
	{
		// Both outputs keep their earlier values when the separator is not found.
		return false;
	}
	// Both parts are taken before an output is written, because LeftS or RightS may be this very
	// string.
	FString LeftPart = Left(InPos);
	FString RightPart = Mid(InPos + InS.Len());
	if (LeftS)
	{
		*LeftS = MoveTemp(LeftPart);
	}
	if (RightS)
	{
		*RightS = MoveTemp(RightPart);
	}
	return true;
}

// Cuts at each whole occurrence of the delimiter. "a,,b" cut at "," gives 3 pieces, or 2 when
// empty ones are culled.
int32 FString::ParseIntoArray(TArray<FString>& OutArray, const TCHAR* pchDelim, bool InCullEmpty) const
{
	OutArray.Reset();
	const TCHAR* Start = **this;
	const int32 DelimLength = FCString::Strlen(pchDelim);
	if (!*Start || DelimLength == 0)
	{
		return OutArray.Num();
	}
	while (const TCHAR* At = FCString::Strstr(Start, pchDelim))
	{
		if (!InCullEmpty || At - Start)
		{
			OutArray.Emplace((int32)(At - Start), Start);
		}
		Start = At + DelimLength;
	}
	// Adds the text behind the last delimiter, so "a," ends with an empty piece unless those are
	// culled.
	if (!InCullEmpty || *Start)
	{
		OutArray.Emplace(Start);
	}
	return OutArray.Num();
}

int32 FString::ParseIntoArray(TArray<FString>& OutArray, const TCHAR* const* DelimArray, int32 NumDelims, bool InCullEmpty) const
{
	OutArray.Reset();
	const TCHAR* Start = **this;
	const int32 Length = Len();
	if (Length == 0)
	{
		return 0;
	}
	int32 SubstringBeginIndex = 0;
	for (int32 Index = 0; Index < Length;)
	{
		int32 DelimiterLength = 0;
		// The first delimiter in array order that fits wins, so a longer one must come before its
		// own prefix. Those of length zero are skipped, as they would never advance Index.
		for (int32 DelimIndex = 0; DelimIndex < NumDelims; ++DelimIndex)
		{
			const int32 CandidateLength = FCString::Strlen(DelimArray[DelimIndex]);
			if (CandidateLength > 0 && FCString::Strncmp(Start + Index, DelimArray[DelimIndex], (SIZE_T)CandidateLength) == 0)
			{
				DelimiterLength = CandidateLength;
				break;
			}
		}
		if (DelimiterLength == 0)
		{
			++Index;
			continue;
		}
		if (!InCullEmpty || Index != SubstringBeginIndex)
		{
			OutArray.Emplace(Index - SubstringBeginIndex, Start + SubstringBeginIndex);
		}
		SubstringBeginIndex = Index + DelimiterLength;
		Index = SubstringBeginIndex;
	}
	if (!InCullEmpty || Length != SubstringBeginIndex)
	{
		OutArray.Emplace(Start + SubstringBeginIndex);
	}
	return OutArray.Num();
}

int32 FString::ParseIntoArrayWS(TArray<FString>& OutArray, const TCHAR* pchExtraDelim, bool InCullEmpty) const
{
	const TCHAR* WhiteSpace[] = {TEXT(" "), TEXT("\t"), TEXT("\r"), TEXT("\n"), TEXT("")};
	const int32 NumWhiteSpaces = UE_ARRAY_COUNT(WhiteSpace);
	if (pchExtraDelim && *pchExtraDelim)
	{
		// The extra delimiter takes the last slot and is tried after the four whitespace
		// characters.
		WhiteSpace[NumWhiteSpaces - 1] = pchExtraDelim;
	}
	return ParseIntoArray(OutArray, WhiteSpace, NumWhiteSpaces, InCullEmpty);
}

int32 FString::ParseIntoArrayLines(TArray<FString>& OutArray, bool InCullEmpty) const
{
	// The two-character ending stands first so that it counts as one break; behind "\r" it would
	// produce an extra empty line.
	const TCHAR* LineEndings[] = {TEXT("\r\n"), TEXT("\r"), TEXT("\n")};
	return ParseIntoArray(OutArray, LineEndings, UE_ARRAY_COUNT(LineEndings), InCullEmpty);
}

FString FString::Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase) const&
{
	if (IsEmpty() || !From || !*From)
	{
		return *this;
	}
	const TCHAR* Travel = **this;
	const int32 FromLength = FCString::Strlen(From);
	const int32 ToLength = FCString::Strlen(To);
	FString Result;
	for (;;)
	{
		const TCHAR* FromLocation = SearchCase == ESearchCase::IgnoreCase ? FCString::Stristr(Travel, From) : FCString::Strstr(Travel, From);
		if (!FromLocation)
		{
			break;
		}
		Result.AppendChars(Travel, (int32)(FromLocation - Travel));
		Result.AppendChars(To, ToLength);
		// Continues behind the match, so inserted text is not searched again: replacing "a" with
		// "aa" in "aba" gives "aabaa" and ends.
		Travel = FromLocation + FromLength;
	}
	Result += Travel;
	return Result;
}

FString FString::Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase) &&
{
	ReplaceInline(From, To, SearchCase);
	return MoveTemp(*this);
}

int32 FString::ReplaceInline(const TCHAR* SearchText, const TCHAR* ReplacementText, ESearchCase::Type SearchCase)
{
	if (IsEmpty() || !SearchText || !*SearchText)
	{
		return 0;
	}
	int32 NumReplacements = 0;
	const int32 SearchLength = FCString::Strlen(SearchText);
	// Counts with the same non-overlapping steps as Replace, so the returned number agrees with
	// the replacements made. Without a match the string is not rebuilt.
	for (const TCHAR* Cursor = **this; (Cursor = SearchCase == ESearchCase::IgnoreCase ? FCString::Stristr(Cursor, SearchText) : FCString::Strstr(Cursor, SearchText)) != nullptr; Cursor += SearchLength)
	{
		++NumReplacements;
	}
	if (NumReplacements > 0)
	{
		*this = static_cast<const FString&>(*this).Replace(SearchText, ReplacementText, SearchCase);
	}
	return NumReplacements;
}

void FString::ReplaceCharInline(TCHAR SearchChar, TCHAR ReplacementChar, ESearchCase::Type SearchCase)
{
	for (int32 Index = 0; Index < Len(); ++Index)
	{
		const bool bMatch = SearchCase == ESearchCase::IgnoreCase ? FChar::ToLower(Data[Index]) == FChar::ToLower(SearchChar) : Data[Index] == SearchChar;
		if (bMatch)
		{
			Data[Index] = ReplacementChar;
		}
	}
}

FString FString::Reverse() const
{
	FString Result(*this);
	Result.ReverseString();
	return Result;
}

void FString::ReverseString()
{
	// Stops at half the length; the middle character of an odd length stays in place.
	for (int32 Index = 0; Index < Len() / 2; ++Index)
	{
		::Swap(Data[Index], Data[Len() - 1 - Index]);
	}
}

FString FString::Printf(const TCHAR* Fmt, ...)
{
	va_list Args;
	va_start(Args, Fmt);
	FString Result = VPrintf(Fmt, Args);
	va_end(Args);
	return Result;
}

FString& FString::Appendf(const TCHAR* Fmt, ...)
{
	va_list Args;
	va_start(Args, Fmt);
	// The text is complete before this string changes, so the arguments may point into it.
	const FString Formatted = VPrintf(Fmt, Args);
	va_end(Args);
	return Append(Formatted);
}

FString FString::Chr(TCHAR Ch)
{
	return Ch ? FString(1, &Ch) : FString();
}

FString FString::ChrN(int32 NumCharacters, TCHAR Char)
{
	FString Result;
	for (int32 Index = 0; Index < NumCharacters; ++Index)
	{
		Result.AppendChar(Char);
	}
	return Result;
}

FString FString::FromInt(int32 Num)
{
	return Printf(TEXT("%d"), (int)Num);
}

FString FString::SanitizeFloat(double InFloat, const int32 InMinFractionalDigits)
{
	// Negative zero also compares equal to 0, so this assignment drops its sign.
	if (InFloat == 0)
	{
		InFloat = 0;
	}
	FString TempString = Printf(TEXT("%f"), InFloat);
	// Infinity and NaN print as words with no zeros to trim.
	if (!TempString.IsNumeric())
	{
		return TempString;
	}
	int32 TrimIndex = INDEX_NONE;
	int32 DecimalSeparatorIndex = INDEX_NONE;
	// Walking back, the first non-zero digit sets TrimIndex just behind itself and the point ends
	// the walk. "1.500000" gives TrimIndex 3 and "1.5"; "2.000000" reaches the point first, giving
	// TrimIndex 1 and "2".
	for (int32 CharIndex = TempString.Len() - 1; CharIndex >= 0; --CharIndex)
	{
		const TCHAR Char = TempString[CharIndex];
		if (Char == '.')
		{
			DecimalSeparatorIndex = CharIndex;
			TrimIndex = FMath::Max(TrimIndex, DecimalSeparatorIndex);
			break;
		}
		if (TrimIndex == INDEX_NONE && Char != '0')
		{
			TrimIndex = CharIndex + 1;
		}
	}
	if (TrimIndex == INDEX_NONE || DecimalSeparatorIndex == INDEX_NONE)
	{
		return TempString;
	}
	TempString.RemoveAt(TrimIndex, TempString.Len() - TrimIndex);
	if (InMinFractionalDigits > 0)
	{
		// The point was cut along with the zeros and must return before padding. With a minimum of
		// 1, "2" becomes "2." and then "2.0".
		if (TrimIndex == DecimalSeparatorIndex)
		{
			TempString.AppendChar('.');
		}
		const int32 NumFractionalDigits = (TempString.Len() - DecimalSeparatorIndex) - 1;
		for (int32 Pad = NumFractionalDigits; Pad < InMinFractionalDigits; ++Pad)
		{
			TempString.AppendChar('0');
		}
	}
	return TempString;
}

FString FString::FromHexBlob(const uint8* SrcBuffer, const uint32 SrcSize)
{
	FString Result;
	for (uint32 Index = 0; Index < SrcSize; ++Index)
	{
		// The fixed width keeps leading zeros, so bytes 10 and 255 give "0AFF".
		Result += Printf(TEXT("%02X"), (unsigned)SrcBuffer[Index]);
	}
	return Result;
}

uint32 GetTypeHash(const FString& S)
{
	// FNV-1a over the lower-cased bytes, so that strings equal under operator== hash alike.
	uint32 Hash = 2166136261u;
	for (const TCHAR* Cursor = *S; *Cursor; ++Cursor)
	{
		// The cast stops a negative character from being sign-extended into the upper bits of
		// Hash.
		Hash ^= (uint8)FChar::ToLower(*Cursor);
		Hash *= 16777619u;
	}
	return Hash;
}

FString LexToString(int64 Value)
{
	return FString::Printf(TEXT("%lld"), Value);
}

FString LexToString(uint64 Value)
{
	return FString::Printf(TEXT("%llu"), Value);
}

bool LexTryParseString(float& OutValue, const TCHAR* Buffer)
{
	double Value = 0.0;
	if (!ParseDouble(Buffer, Value))
	{
		return false;
	}
	OutValue = (float)Value;
	return true;
}

bool LexTryParseString(double& OutValue, const TCHAR* Buffer)
{
	return ParseDouble(Buffer, OutValue);
}

bool LexTryParseString(int32& OutValue, const TCHAR* Buffer)
{
	int64 Value = 0;
	// Parsed in 64 bits and then range-checked, so "3000000000" is refused instead of wrapping to
	// a negative number.
	if (!ParseInt64(Buffer, Value) || Value < MIN_int32 || Value > MAX_int32)
	{
		return false;
	}
	OutValue = (int32)Value;
	return true;
}

bool LexTryParseString(int64& OutValue, const TCHAR* Buffer)
{
	return ParseInt64(Buffer, OutValue);
}

bool LexTryParseString(uint32& OutValue, const TCHAR* Buffer)
{
	int64 Value = 0;
	// int64 holds the full uint32 range, so "-1" arrives as a negative value and is refused.
	if (!ParseInt64(Buffer, Value) || Value < 0 || Value > (int64)MAX_uint32)
	{
		return false;
	}
	OutValue = (uint32)Value;
	return true;
}

bool LexTryParseString(uint8& OutValue, const TCHAR* Buffer)
{
	int64 Value = 0;
	if (!ParseInt64(Buffer, Value) || Value < 0 || Value > 255)
	{
		return false;
	}
	OutValue = (uint8)Value;
	return true;
}

bool LexTryParseString(bool& OutValue, const TCHAR* Buffer)
{
	if (!Buffer)
	{
		return false;
	}
	// Surrounding blanks are ignored. Text that matches none of the words below fails and leaves
	// OutValue unchanged.
	const FString Trimmed = FString(Buffer).TrimStartAndEnd();
	if (Trimmed == TEXT("true") || Trimmed == TEXT("yes") || Trimmed == TEXT("on") || Trimmed == TEXT("1"))
	{
		OutValue = true;
		return true;
	}
	if (Trimmed == TEXT("false") || Trimmed == TEXT("no") || Trimmed == TEXT("off") || Trimmed == TEXT("0"))
	{
		OutValue = false;
		return true;
	}
	return false;
}
