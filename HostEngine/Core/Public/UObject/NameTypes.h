#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Templates/TypeHash.h"

enum EName
{
	NAME_None = 0,
};

enum EFindName
{
	// Look the name up without adding it; yields None when it was never registered.
	FNAME_Find,
	// Look the name up and register it when absent.
	FNAME_Add,
};

// The longest name, terminator included: a text of NAME_SIZE characters or more names nothing.
#define NAME_SIZE 1024

// Internal and external forms of the number part of a name: "Foo_3" is stored as "Foo" with number 4.
#define NAME_NO_NUMBER_INTERNAL 0
#define NAME_NO_NUMBER (NAME_NO_NUMBER_INTERNAL - 1)
#define NAME_INTERNAL_TO_EXTERNAL(x) ((x) - 1)
#define NAME_EXTERNAL_TO_INTERNAL(x) ((x) + 1)

// Index of an entry in the process-wide name table.
struct FNameEntryId
{
	FNameEntryId() = default;
	static FNameEntryId FromUnstableInt(uint32 Value) { FNameEntryId Id; Id.Value = Value; return Id; }
	uint32 ToUnstableInt() const { return Value; }
	bool IsNone() const { return Value == 0; }
	explicit operator bool() const { return Value != 0; }

	friend bool operator==(FNameEntryId A, FNameEntryId B) { return A.Value == B.Value; }
	friend bool operator!=(FNameEntryId A, FNameEntryId B) { return A.Value != B.Value; }
	friend uint32 GetTypeHash(FNameEntryId Id) { return Id.Value; }

private:
	uint32 Value = 0;
};

// An interned, case-insensitive name. Names that differ only in case are the same name, and every one of them
// prints with the spelling that was registered first in the process. The name table is created on first use,
// so names may be built during static initialisation.
class CORE_API FName
{
public:
	FName() = default;
	FName(EName) {}
	FName(EName, int32 InNumber) : Number(InNumber) {}
	FName(const TCHAR* Name, EFindName FindType = FNAME_Add);
	FName(const TCHAR* Name, int32 InNumber, EFindName FindType = FNAME_Add);
	FName(int32 Len, const TCHAR* Name, EFindName FindType = FNAME_Add);
	FName(FName Other, int32 InNumber) : ComparisonIndex(Other.ComparisonIndex), Number(InNumber) {}

	FString ToString() const;
	void ToString(FString& Out) const { Out = ToString(); }
	void AppendString(FString& Out) const { Out += ToString(); }
	FString GetPlainNameString() const;
	const TCHAR* GetPlainNameCString() const;

	FNameEntryId GetComparisonIndex() const { return ComparisonIndex; }
	FNameEntryId GetDisplayIndex() const { return ComparisonIndex; }
	int32 GetNumber() const { return Number; }
	void SetNumber(int32 NewNumber) { Number = NewNumber; }

	bool IsNone() const { return ComparisonIndex.IsNone() && Number == NAME_NO_NUMBER_INTERNAL; }
	bool IsValid() const { return true; }
	bool IsEqual(const FName& Other) const { return *this == Other; }

	bool operator==(FName Other) const { return ComparisonIndex == Other.ComparisonIndex && Number == Other.Number; }
	bool operator!=(FName Other) const { return !(*this == Other); }
	bool operator==(EName Other) const { return *this == FName(Other); }
	bool operator!=(EName Other) const { return !(*this == Other); }
	// Case-insensitive comparison with a spelled-out name (number suffix included).
	bool operator==(const TCHAR* Other) const;
	bool operator!=(const TCHAR* Other) const { return !(*this == Other); }

	// Lexical order ignoring case, then by number.
	int32 Compare(const FName& Other) const;
	bool LexicalLess(const FName& Other) const { return Compare(Other) < 0; }
	bool FastLess(const FName& Other) const
	{
		return ComparisonIndex.ToUnstableInt() != Other.ComparisonIndex.ToUnstableInt()
			? ComparisonIndex.ToUnstableInt() < Other.ComparisonIndex.ToUnstableInt()
			: Number < Other.Number;
	}
	bool operator<(const FName& Other) const { return Compare(Other) < 0; }
	bool operator>(const FName& Other) const { return Compare(Other) > 0; }

	friend uint32 GetTypeHash(FName Name) { return HashCombineFast(Name.ComparisonIndex.ToUnstableInt(), (uint32)Name.Number); }

private:
	void Init(const TCHAR* Name, int32 Len, int32 InNumber, EFindName FindType, bool bSplitNumber);

	FNameEntryId ComparisonIndex;
	int32 Number = NAME_NO_NUMBER_INTERNAL;
};

inline FString LexToString(const FName& Name) { return Name.ToString(); }
inline void LexFromString(FName& Name, const TCHAR* Str) { Name = FName(Str); }

template <>
struct TIsZeroConstructType<FName>
{
	enum { Value = true };
};
