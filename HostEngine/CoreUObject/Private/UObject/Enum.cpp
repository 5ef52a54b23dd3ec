/*
 * Stores an enum as an ordered list of name and value pairs and converts between index, name,
 * value and display text. Conversions go through an index, with INDEX_NONE for no match, and the
 * index-based getters turn that into an empty result or -1. Names may be stored as EFoo::Bar, and
 * string lookups compare the part after the separator.
 */
#include "UObject/Class.h"

void UEnum::SetEnums(const TArray<TPair<FName, int64>>& InNames, ECppForm InCppForm, const TArray<FString>& InDisplayNames, bool bAddMaxKeyIfMissing)
{
	// Names and CppForm must be set before the code below, which reads them to work out the name
	// and value of the _MAX entry.
	Names = InNames;
	DisplayNames = InDisplayNames;
	CppForm = InCppForm;
	if (!bAddMaxKeyIfMissing)
	{
		return;
	}
	// A regular enum with ROLE_None and ROLE_Authority gets ROLE_MAX. For the other forms an enum
	// EFoo gets EFoo_MAX, stored as EFoo::EFoo_MAX.
	const FString MaxName = (CppForm == ECppForm::Regular ? GenerateEnumPrefix() : GetName()) + TEXT("_MAX");
	const FString QualifiedMaxName = CppForm == ECppForm::Regular ? MaxName : GetName() + TEXT("::") + MaxName;
	if (GetIndexByNameString(MaxName) != INDEX_NONE)
	{
		return;
	}
	// Values 0, 1 and 5 give a maximum entry of 6, and an enum without entries gives 0.
	// DisplayNames is not extended, so the display text of this entry falls back to its name.
	Names.Add(TPair<FName, int64>(FName(*QualifiedMaxName), Names.Num() > 0 ? GetMaxEnumValue() + 1 : 0));
}

// The part before the last '_' that every enumerator starts with ("ROLE" of ROLE_None, ROLE_Authority ...), else
// the enum's name.
FString UEnum::GenerateEnumPrefix() const
{
	FString Prefix;
	if (Names.Num() > 0)
	{
		Prefix = Names[0].Key.ToString();
		for (int32 Index = 1; Index < Names.Num(); ++Index)
		{
			const FString Name = Names[Index].Key.ToString();
			// The prefix is cut from the end until the name starts with it: ROLE_None against
			// ROLE_Authority shrinks to ROLE_, and the cut at the underscore then leaves ROLE.
			while (Prefix.Len() > 0 && !Name.StartsWith(Prefix, ESearchCase::CaseSensitive))
			{
				Prefix.LeftChopInline(1);
			}
		}
		const int32 Underscore = Prefix.Find(TEXT("_"), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
		// An underscore in first place would leave nothing before it, so it is treated like a
		// missing one.
		Prefix = Underscore > 0 ? Prefix.Left(Underscore) : FString();
	}
	return Prefix.IsEmpty() ? GetName() : Prefix;
}

FName UEnum::GetNameByIndex(int32 Index) const
{
	return Names.IsValidIndex(Index) ? Names[Index].Key : FName();
}

FString UEnum::GetNameStringByIndex(int32 Index) const
{
	if (!Names.IsValidIndex(Index))
	{
		return FString();
	}
	const FString Full = Names[Index].Key.ToString();
	int32 Separator = Full.Find(TEXT("::"), ESearchCase::CaseSensitive);
	return Separator == INDEX_NONE ? Full : Full.Mid(Separator + 2);
}

int64 UEnum::GetValueByIndex(int32 Index) const
{
	// An enumerator whose value is -1 cannot be told apart from a bad index by this result.
	return Names.IsValidIndex(Index) ? Names[Index].Value : (int64)INDEX_NONE;
}

int32 UEnum::GetIndexByValue(int64 InValue) const
{
	for (int32 Index = 0; Index < Names.Num(); ++Index)
	{
		// When several enumerators share a value, the first one listed is found.
		if (Names[Index].Value == InValue)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

FName UEnum::GetNameByValue(int64 InValue) const
{
	return GetNameByIndex(GetIndexByValue(InValue));
}

FString UEnum::GetNameStringByValue(int64 InValue) const
{
	return GetNameStringByIndex(GetIndexByValue(InValue));
}

int32 UEnum::GetIndexByName(FName InName) const
{
	for (int32 Index = 0; Index < Names.Num(); ++Index)
	{
		if (Names[Index].Key == InName)
		{
			return Index;
		}
	}
	// A short name such as Bar does not equal the stored EFoo::Bar, so the string search gets a
	// second try.
	return GetIndexByNameString(InName.ToString());
}

int32 UEnum::GetIndexByNameString(const FString& SearchString) const
{
	if (SearchString.IsEmpty())
	{
		return INDEX_NONE;
	}
	FString ShortName = SearchString;
	const int32 Separator = SearchString.Find(TEXT("::"), ESearchCase::CaseSensitive);
	if (Separator != INDEX_NONE)
	{
		// A qualifier must name this enum: EOther::Bar finds nothing in EFoo, even if EFoo has a
		// Bar.
		if (!SearchString.Left(Separator).Equals(GetName(), ESearchCase::IgnoreCase))
		{
			return INDEX_NONE;
		}
		ShortName = SearchString.Mid(Separator + 2);
	}
	for (int32 Index = 0; Index < Names.Num(); ++Index)
	{
		if (GetNameStringByIndex(Index).Equals(ShortName, ESearchCase::IgnoreCase))
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

int64 UEnum::GetValueByName(FName InName) const
{
	return GetValueByIndex(GetIndexByName(InName));
}

int64 UEnum::GetValueByNameString(const FString& SearchString) const
{
	return GetValueByIndex(GetIndexByNameString(SearchString));
}

FText UEnum::GetDisplayNameTextByIndex(int32 Index) const
{
	if (!Names.IsValidIndex(Index))
	{
		return FText::GetEmpty();
	}
	if (DisplayNames.IsValidIndex(Index) && !DisplayNames[Index].IsEmpty())
	{
		return FText::FromString(DisplayNames[Index]);
	}
	return FText::FromString(GetNameStringByIndex(Index));
}

FText UEnum::GetDisplayNameTextByValue(int64 InValue) const
{
	return GetDisplayNameTextByIndex(GetIndexByValue(InValue));
}

int64 UEnum::GetMaxEnumValue() const
{
	int64 MaxValue = 0;
	bool bAny = false;
	for (const TPair<FName, int64>& Pair : Names)
	{
		// The first entry is taken whatever its value, so -5 and -2 give -2 and not the initial 0.
		if (!bAny || Pair.Value > MaxValue)
		{
			MaxValue = Pair.Value;
			bAny = true;
		}
	}
	return MaxValue;
}
