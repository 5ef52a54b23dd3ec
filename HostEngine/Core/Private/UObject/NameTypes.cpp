/*
 * Interns names in one process-wide table, so that an FName is just an entry index plus a number.
 * Constructors funnel into Init, which may split off a numeric suffix, looks up the lower-cased
 * text under the table's lock and adds an entry if allowed. The string functions go the other way,
 * from index to stored text, and put the suffix back.
 */
#include "UObject/NameTypes.h"

#include "Math/NumericLimits.h"
#include "Misc/CString.h"

#include <mutex>
#include <string>
#include <unordered_map>
#include <deque>

namespace
{
	// Process-wide name table. It is created on first use (names may be made during static initialisation) and
	// never destroyed, so names stay usable while other statics are torn down.
	struct FNameTable
	{
		std::mutex Mutex;
		// A deque because growing at the end leaves references to existing entries valid: GetEntry
		// hands out a reference that is used after the lock is released.
		std::deque<FString> Entries;
		std::unordered_map<std::string, uint32> Lookup;

		FNameTable()
		{
			Entries.emplace_back(TEXT("None"));
			Lookup.emplace("none", 0u);
		}
	};

	FNameTable& GetNameTable()
	{
		static FNameTable* Table = new FNameTable();
		return *Table;
	}

	// Lower-casing makes lookup ignore case, while Entries keeps the first spelling: after
	// "Actor", the name "ACTOR" shares its index and prints as "Actor".
	std::string MakeLookupKey(const TCHAR* Name, int32 Len)
	{
		std::string Key(Name, (SIZE_T)Len);
		for (char& Char : Key)
		{
			Char = FChar::ToLower(Char);
		}
		return Key;
	}

	// "Name_12" is stored as "Name" with number 13; suffixes with a leading zero ("_01") stay part of the name.
	int32 SplitNumber(const TCHAR* Name, int32& InOutLen)
	{
		const int32 Len = InOutLen;
		int32 Digits = 0;
		for (int32 Index = Len - 1; Index >= 0 && FChar::IsDigit(Name[Index]); --Index)
		{
			++Digits;
		}
		const int32 FirstDigit = Len - Digits;
		const int32 MaxDigitsInt32 = 10;
		// Text must remain before the underscore: "_5" has one digit and length 2, so it stays
		// whole. The digit limit also keeps the sum below well inside int64.
		if (Digits == 0 || Digits + 1 >= Len || Name[FirstDigit - 1] != '_' || Digits > MaxDigitsInt32)
		{
			return NAME_NO_NUMBER_INTERNAL;
		}
		if (Digits > 1 && Name[FirstDigit] == '0')
		{
			return NAME_NO_NUMBER_INTERNAL;
		}
		int64 Number = 0;
		for (int32 Index = FirstDigit; Index < Len; ++Index)
		{
			Number = Number * 10 + (Name[Index] - '0');
		}
		// The stored number is one higher, so MAX_int32 itself would not fit.
		if (Number >= MAX_int32)
		{
			return NAME_NO_NUMBER_INTERNAL;
		}
		// Drops the underscore too: "Name_12" goes from length 7 to 4.
		InOutLen = FirstDigit - 1;
		return (int32)NAME_EXTERNAL_TO_INTERNAL(Number);
	}

	const FString& GetEntry(FNameEntryId Id)
	{
		FNameTable& Table = GetNameTable();
		std::lock_guard<std::mutex> Lock(Table.Mutex);
		return Table.Entries[Id.ToUnstableInt()];
	}
}

FName::FName(const TCHAR* Name, EFindName FindType)
{
	Init(Name, FCString::Strlen(Name), NAME_NO_NUMBER_INTERNAL, FindType, true);
}

FName::FName(const TCHAR* Name, int32 InNumber, EFindName FindType)
{
	Init(Name, FCString::Strlen(Name), InNumber, FindType, false);
}

FName::FName(int32 Len, const TCHAR* Name, EFindName FindType)
{
	int32 SafeLen = 0;
	// Stops at a terminator before Len; a null Name gives length 0 and thus the default name.
	while (Name && SafeLen < Len && Name[SafeLen])
	{
		++SafeLen;
	}
	Init(Name, SafeLen, NAME_NO_NUMBER_INTERNAL, FindType, true);
}

void FName::Init(const TCHAR* Name, int32 Len, int32 InNumber, EFindName FindType, bool bSplitNumber)
{
	ComparisonIndex = FNameEntryId();
	Number = NAME_NO_NUMBER_INTERNAL;
	if (!Name || Len <= 0 || Len >= NAME_SIZE)
	{
		return;
	}
	int32 PlainLen = Len;
	const int32 ParsedNumber = bSplitNumber ? SplitNumber(Name, PlainLen) : InNumber;

	FNameTable& Table = GetNameTable();
	const std::string Key = MakeLookupKey(Name, PlainLen);
	// Held from lookup to insertion, so two threads cannot both add the same key.
	std::lock_guard<std::mutex> Lock(Table.Mutex);
	const auto Found = Table.Lookup.find(Key);
	if (Found != Table.Lookup.end())
	{
		ComparisonIndex = FNameEntryId::FromUnstableInt(Found->second);
		Number = ParsedNumber;
		return;
	}
	// A failed find leaves the default name, without the parsed number.
	if (FindType == FNAME_Find)
	{
		return;
	}
	const uint32 NewIndex = (uint32)Table.Entries.size();
	Table.Entries.emplace_back(PlainLen, Name);
	Table.Lookup.emplace(Key, NewIndex);
	ComparisonIndex = FNameEntryId::FromUnstableInt(NewIndex);
	Number = ParsedNumber;
}

FString FName::GetPlainNameString() const
{
	return GetEntry(ComparisonIndex);
}

const TCHAR* FName::GetPlainNameCString() const
{
	return *GetEntry(ComparisonIndex);
}

FString FName::ToString() const
{
	if (Number == NAME_NO_NUMBER_INTERNAL)
	{
		return GetPlainNameString();
	}
	return FString::Printf(TEXT("%s_%d"), GetPlainNameCString(), (int)NAME_INTERNAL_TO_EXTERNAL(Number));
}

bool FName::operator==(const TCHAR* Other) const
{
	// Compares the full text, suffix included, ignoring case; null counts as empty.
	return FCString::Stricmp(*ToString(), Other ? Other : TEXT("")) == 0;
}

int32 FName::Compare(const FName& Other) const
{
	if (ComparisonIndex != Other.ComparisonIndex)
	{
		const int32 Result = FCString::Stricmp(GetPlainNameCString(), Other.GetPlainNameCString());
		if (Result != 0)
		{
			return Result;
		}
	}
	// With equal text the numbers decide, so "A_2" sorts before "A_10", unlike in a plain string
	// comparison.
	return Number - Other.Number;
}
