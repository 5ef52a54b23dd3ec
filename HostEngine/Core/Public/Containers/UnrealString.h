#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Misc/CString.h"
#include "Misc/Char.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <type_traits>

namespace ESearchCase
{
	enum Type
	{
		CaseSensitive,
		IgnoreCase,
	};
}

namespace ESearchDir
{
	enum Type
	{
		FromStart,
		FromEnd,
	};
}

// A string of UTF-8 bytes. Equality, ordering and hashing ignore (ASCII) case, like the engine's FString;
// Equals/Compare/Find take an explicit ESearchCase where case matters.
class CORE_API FString
{
public:
	typedef TArray<TCHAR> DataType;
	typedef TCHAR ElementType;

	FString() = default;
	FString(const FString&) = default;
	FString(FString&&) = default;
	FString& operator=(const FString&) = default;
	FString& operator=(FString&&) = default;

	FString(const TCHAR* Str);
	FString(int32 InCount, const TCHAR* InSrc);
	explicit FString(const UTF8CHAR* Str) : FString((const TCHAR*)Str) {}

	FString& operator=(const TCHAR* Str);

	TCHAR& operator[](int32 Index) { checkf(IsValidIndex(Index), TEXT("String index out of bounds: %d of %d"), (int)Index, (int)Len()); return Data.GetData()[Index]; }
	const TCHAR& operator[](int32 Index) const { checkf(IsValidIndex(Index), TEXT("String index out of bounds: %d of %d"), (int)Index, (int)Len()); return Data.GetData()[Index]; }

	// The characters, terminated; never null.
	const TCHAR* operator*() const { return Data.Num() ? Data.GetData() : TEXT(""); }

	DataType& GetCharArray() { return Data; }
	const DataType& GetCharArray() const { return Data; }

	int32 Len() const { return Data.Num() ? Data.Num() - 1 : 0; }
	bool IsEmpty() const { return Data.Num() <= 1; }
	bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Len(); }

	void Empty(int32 Slack = 0) { Data.Empty(Slack); }
	void Reset(int32 NewReservedSize = 0) { Data.Reset(NewReservedSize); }
	void Shrink() { Data.Shrink(); }
	void Reserve(int32 CharacterCount) { Data.Reserve(CharacterCount + 1); }

	FString& AppendChar(TCHAR InChar);
	FString& AppendChars(const TCHAR* Str, int32 Count);
	FString& Append(const TCHAR* Text, int32 Count) { return AppendChars(Text, Count); }
	FString& Append(const TCHAR* Text) { return AppendChars(Text, FCString::Strlen(Text)); }
	FString& Append(const FString& Text) { return AppendChars(*Text, Text.Len()); }
	void InsertAt(int32 Index, TCHAR Character);
	void InsertAt(int32 Index, const FString& Characters);
	void RemoveAt(int32 Index, int32 Count = 1, bool bAllowShrinking = true);
	void RemoveSpacesInline();

	FString& operator+=(const TCHAR* Str) { return Append(Str); }
	FString& operator+=(const FString& Str) { return Append(Str); }
	FString& operator+=(TCHAR InChar) { return AppendChar(InChar); }

	// Joins two path pieces with exactly one '/' between them.
	FString& operator/=(const TCHAR* Str);
	FString& operator/=(const FString& Str) { return *this /= *Str; }
	friend FString operator/(const FString& Lhs, const TCHAR* Rhs) { FString Result(Lhs); Result /= Rhs; return Result; }
	friend FString operator/(const FString& Lhs, const FString& Rhs) { FString Result(Lhs); Result /= *Rhs; return Result; }
	friend FString operator/(const TCHAR* Lhs, const FString& Rhs) { FString Result(Lhs); Result /= *Rhs; return Result; }

	friend FString operator+(const FString& Lhs, const FString& Rhs) { FString Result(Lhs); Result += Rhs; return Result; }
	friend FString operator+(FString&& Lhs, const FString& Rhs) { Lhs += Rhs; return MoveTemp(Lhs); }
	friend FString operator+(const FString& Lhs, const TCHAR* Rhs) { FString Result(Lhs); Result += Rhs; return Result; }
	friend FString operator+(FString&& Lhs, const TCHAR* Rhs) { Lhs += Rhs; return MoveTemp(Lhs); }
	friend FString operator+(const TCHAR* Lhs, const FString& Rhs) { FString Result(Lhs); Result += Rhs; return Result; }
	friend FString operator+(const FString& Lhs, TCHAR Rhs) { FString Result(Lhs); Result += Rhs; return Result; }

	int32 Compare(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;
	bool Equals(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;

	friend bool operator==(const FString& Lhs, const FString& Rhs) { return Lhs.Equals(Rhs, ESearchCase::IgnoreCase); }
	friend bool operator==(const FString& Lhs, const TCHAR* Rhs) { return FCString::Stricmp(*Lhs, Rhs ? Rhs : TEXT("")) == 0; }
	friend bool operator==(const TCHAR* Lhs, const FString& Rhs) { return Rhs == Lhs; }
	friend bool operator!=(const FString& Lhs, const FString& Rhs) { return !(Lhs == Rhs); }
	friend bool operator!=(const FString& Lhs, const TCHAR* Rhs) { return !(Lhs == Rhs); }
	friend bool operator!=(const TCHAR* Lhs, const FString& Rhs) { return !(Rhs == Lhs); }
	friend bool operator<(const FString& Lhs, const FString& Rhs) { return FCString::Stricmp(*Lhs, *Rhs) < 0; }
	friend bool operator<=(const FString& Lhs, const FString& Rhs) { return FCString::Stricmp(*Lhs, *Rhs) <= 0; }
	friend bool operator>(const FString& Lhs, const FString& Rhs) { return FCString::Stricmp(*Lhs, *Rhs) > 0; }
	friend bool operator>=(const FString& Lhs, const FString& Rhs) { return FCString::Stricmp(*Lhs, *Rhs) >= 0; }

	int32 Find(const TCHAR* SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart, int32 StartPosition = INDEX_NONE) const;
	int32 Find(const FString& SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart, int32 StartPosition = INDEX_NONE) const
	{
		return Find(*SubStr, SearchCase, SearchDir, StartPosition);
	}

	bool Contains(const TCHAR* SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart) const
	{
		return Find(SubStr, SearchCase, SearchDir) != INDEX_NONE;
	}
	bool Contains(const FString& SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart) const
	{
		return Find(*SubStr, SearchCase, SearchDir) != INDEX_NONE;
	}

	bool FindChar(TCHAR InChar, int32& Index) const;
	bool FindLastChar(TCHAR InChar, int32& Index) const;

	template <typename Predicate>
	int32 FindLastCharByPredicate(Predicate Pred, int32 Count) const
	{
		for (int32 Index = (Count < Len() ? Count : Len()) - 1; Index >= 0; --Index)
		{
			if (Pred((*this)[Index]))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	template <typename Predicate>
	int32 FindLastCharByPredicate(Predicate Pred) const { return FindLastCharByPredicate(Pred, Len()); }

	bool StartsWith(const TCHAR* InPrefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	bool StartsWith(const FString& InPrefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const { return StartsWith(*InPrefix, SearchCase); }
	bool EndsWith(const TCHAR* InSuffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	bool EndsWith(const FString& InSuffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const { return EndsWith(*InSuffix, SearchCase); }
	bool MatchesWildcard(const FString& Wildcard, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;

	// Substrings; counts and positions outside the string are clamped.
	FString Left(int32 Count) const;
	FString LeftChop(int32 Count) const;
	FString Right(int32 Count) const;
	FString RightChop(int32 Count) const;
	FString Mid(int32 Start, int32 Count = 2147483647) const;
	void LeftInline(int32 Count, bool bAllowShrinking = true) { *this = Left(Count); (void)bAllowShrinking; }
	void LeftChopInline(int32 Count, bool bAllowShrinking = true) { *this = LeftChop(Count); (void)bAllowShrinking; }
	void RightInline(int32 Count, bool bAllowShrinking = true) { *this = Right(Count); (void)bAllowShrinking; }
	void RightChopInline(int32 Count, bool bAllowShrinking = true) { *this = RightChop(Count); (void)bAllowShrinking; }
	void MidInline(int32 Start, int32 Count = 2147483647, bool bAllowShrinking = true) { *this = Mid(Start, Count); (void)bAllowShrinking; }

	FString ToUpper() const&;
	FString ToUpper() &&;
	void ToUpperInline();
	FString ToLower() const&;
	FString ToLower() &&;
	void ToLowerInline();

	FString LeftPad(int32 ChCount) const;
	FString RightPad(int32 ChCount) const;

	FString TrimStart() const&;
	FString TrimStart() &&;
	void TrimStartInline();
	FString TrimEnd() const&;
	FString TrimEnd() &&;
	void TrimEndInline();
	FString TrimStartAndEnd() const&;
	FString TrimStartAndEnd() &&;
	void TrimStartAndEndInline();
	FString TrimQuotes(bool* bQuotesRemoved = nullptr) const;
	void TrimQuotesInline(bool* bQuotesRemoved = nullptr) { *this = TrimQuotes(bQuotesRemoved); }
	FString TrimChar(TCHAR CharacterToTrim, bool* bCharRemoved = nullptr) const;

	// Splits at the first (or last) occurrence of InS; false (outputs untouched) when it does not occur.
	bool Split(const FString& InS, FString* LeftS, FString* RightS, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart) const;

	int32 ParseIntoArray(TArray<FString>& OutArray, const TCHAR* pchDelim, bool InCullEmpty = true) const;
	int32 ParseIntoArray(TArray<FString>& OutArray, const TCHAR* const* DelimArray, int32 NumDelims, bool InCullEmpty = true) const;
	int32 ParseIntoArrayWS(TArray<FString>& OutArray, const TCHAR* pchExtraDelim = nullptr, bool InCullEmpty = true) const;
	int32 ParseIntoArrayLines(TArray<FString>& OutArray, bool InCullEmpty = true) const;

	FString Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const&;
	FString Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) &&;
	int32 ReplaceInline(const TCHAR* SearchText, const TCHAR* ReplacementText, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);
	void ReplaceCharInline(TCHAR SearchChar, TCHAR ReplacementChar, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);

	FString Reverse() const;
	void ReverseString();
	bool IsNumeric() const { return FCString::IsNumeric(**this); }
	bool ToBool() const { return FCString::ToBool(**this); }

	static FString Printf(const TCHAR* Fmt, ...) __attribute__((format(printf, 1, 2)));
	FString& Appendf(const TCHAR* Fmt, ...) __attribute__((format(printf, 2, 3)));

	static FString Chr(TCHAR Ch);
	static FString ChrN(int32 NumCharacters, TCHAR Char);
	static FString FromInt(int32 Num);
	// "%f" with trailing zeros removed, keeping at least InMinFractionalDigits decimals ("1.0", "0.5", "2.25").
	static FString SanitizeFloat(double InFloat, const int32 InMinFractionalDigits = 1);
	static FString FromHexBlob(const uint8* SrcBuffer, const uint32 SrcSize);

	template <typename RangeType>
	static FString Join(const RangeType& Range, const TCHAR* Separator)
	{
		FString Result;
		bool bFirst = true;
		for (const auto& Element : Range)
		{
			if (!bFirst)
			{
				Result += Separator;
			}
			Result += Element;
			bFirst = false;
		}
		return Result;
	}

	friend uint32 GetTypeHash(const FString& S);

private:
	DataType Data;
};

CORE_API uint32 GetTypeHash(const FString& S);

inline const TCHAR* GetData(const FString& String) { return *String; }
inline SIZE_T GetNum(const FString& String) { return (SIZE_T)String.Len(); }


// String conversion helpers used by config and text code.
inline FString LexToString(const FString& Value) { return Value; }
inline FString LexToString(const TCHAR* Value) { return FString(Value); }
inline FString LexToString(bool Value) { return Value ? TEXT("true") : TEXT("false"); }
inline FString LexToString(float Value) { return FString::SanitizeFloat(Value); }
inline FString LexToString(double Value) { return FString::SanitizeFloat(Value); }
CORE_API FString LexToString(int64 Value);
CORE_API FString LexToString(uint64 Value);
inline FString LexToString(int32 Value) { return LexToString((int64)Value); }
inline FString LexToString(uint32 Value) { return LexToString((uint64)Value); }
inline FString LexToString(int16 Value) { return LexToString((int64)Value); }
inline FString LexToString(uint16 Value) { return LexToString((uint64)Value); }
inline FString LexToString(int8 Value) { return LexToString((int64)Value); }
inline FString LexToString(uint8 Value) { return LexToString((uint64)Value); }
inline FString LexToString(long Value) { return LexToString((int64)Value); }
inline FString LexToString(unsigned long Value) { return LexToString((uint64)Value); }

inline FString LexToSanitizedString(float Value) { return FString::SanitizeFloat(Value); }
inline FString LexToSanitizedString(double Value) { return FString::SanitizeFloat(Value); }

inline void LexFromString(FString& OutValue, const TCHAR* Buffer) { OutValue = Buffer; }
inline void LexFromString(bool& OutValue, const TCHAR* Buffer) { OutValue = FCString::ToBool(Buffer); }
inline void LexFromString(float& OutValue, const TCHAR* Buffer) { OutValue = FCString::Atof(Buffer); }
inline void LexFromString(double& OutValue, const TCHAR* Buffer) { OutValue = FCString::Atod(Buffer); }
inline void LexFromString(int8& OutValue, const TCHAR* Buffer) { OutValue = (int8)FCString::Atoi(Buffer); }
inline void LexFromString(int16& OutValue, const TCHAR* Buffer) { OutValue = (int16)FCString::Atoi(Buffer); }
inline void LexFromString(int32& OutValue, const TCHAR* Buffer) { OutValue = FCString::Atoi(Buffer); }
inline void LexFromString(int64& OutValue, const TCHAR* Buffer) { OutValue = FCString::Atoi64(Buffer); }
inline void LexFromString(uint8& OutValue, const TCHAR* Buffer) { OutValue = (uint8)FCString::Atoi(Buffer); }
inline void LexFromString(uint16& OutValue, const TCHAR* Buffer) { OutValue = (uint16)FCString::Atoi(Buffer); }
inline void LexFromString(uint32& OutValue, const TCHAR* Buffer) { OutValue = (uint32)FCString::Atoi64(Buffer); }
inline void LexFromString(uint64& OutValue, const TCHAR* Buffer) { OutValue = FCString::Strtoui64(Buffer, nullptr, 10); }

// Parses the whole buffer (surrounding whitespace allowed); false and OutValue untouched when it is not a number.
CORE_API bool LexTryParseString(float& OutValue, const TCHAR* Buffer);
CORE_API bool LexTryParseString(double& OutValue, const TCHAR* Buffer);
CORE_API bool LexTryParseString(int32& OutValue, const TCHAR* Buffer);
CORE_API bool LexTryParseString(int64& OutValue, const TCHAR* Buffer);
CORE_API bool LexTryParseString(uint32& OutValue, const TCHAR* Buffer);
CORE_API bool LexTryParseString(uint8& OutValue, const TCHAR* Buffer);
CORE_API bool LexTryParseString(bool& OutValue, const TCHAR* Buffer);
