/*
 * Reads ini text into sections of ordered key/value slots and answers typed lookups from them. A
 * lookup goes through FindConfigFile, which loads a plain-named file on first use and keeps it in
 * Files; the text is split into lines, and each key line edits its section through the
 * FConfigSection methods. Sections mark removed slots instead of erasing them, so the slot indices
 * held per key stay valid until a squeeze rebuilds them. The typed getters parse the string that
 * GetString finds.
 */
#include "Misc/ConfigCacheIni.h"

#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

#include <cmath>
#include <type_traits>

namespace
{
	bool IsLineSpace(TCHAR Char)
	{
		return Char == ' ' || Char == '\t' || Char == '\v' || Char == '\f';
	}

	// A piece of the ini text, trimmed of spaces and tabs at both ends.
	struct FTextSpan
	{
		const TCHAR* Begin;
		const TCHAR* End;

		FTextSpan(const TCHAR* InBegin, const TCHAR* InEnd) : Begin(InBegin), End(InEnd)
		{
			// Begin moves first and stops at End, so an all-blank span ends up empty instead of
			// letting the two pointers cross.
			while (Begin < End && IsLineSpace(*Begin))
			{
				++Begin;
			}
			while (End > Begin && IsLineSpace(End[-1]))
			{
				--End;
			}
		}

		bool IsEmpty() const { return Begin == End; }
		// First and Last read a character without a check, so callers must test IsEmpty
		// beforehand.
		TCHAR First() const { return *Begin; }
		TCHAR Last() const { return End[-1]; }
		FString ToString() const { return FString((int32)(End - Begin), Begin); }

		const TCHAR* FindChar(TCHAR Char) const
		{
			for (const TCHAR* Cursor = Begin; Cursor < End; ++Cursor)
			{
				if (*Cursor == Char)
				{
					return Cursor;
				}
			}
			return nullptr;
		}
	};

	bool IsCommentLine(const FTextSpan& Line)
	{
		return Line.First() == ';' || Line.First() == '#';
	}

	bool IsKeyCommand(TCHAR Char)
	{
		return Char == '+' || Char == '-' || Char == '.' || Char == '!';
	}

	// Branches are plain names ("Game", "Input") read from Default<Name>.ini; any other name is a file that only
	// the host can provide.
	bool IsBranchName(const FString& Filename)
	{
		if (Filename.IsEmpty())
		{
			return false;
		}
		for (int32 Index = 0; Index < Filename.Len(); ++Index)
		{
			const TCHAR Char = Filename[Index];
			const bool bAlphaNumeric = (Char >= 'a' && Char <= 'z') || (Char >= 'A' && Char <= 'Z') || (Char >= '0' && Char <= '9');
			// Dots and separators fail here, so a name that reaches the Default<Name>.ini path
			// cannot carry a directory or an extension.
			if (!bAlphaNumeric && Char != '_')
			{
				return false;
			}
		}
		return true;
	}

	// Applies one "[+-.!]Key=Value" line to its section.
	void ProcessKeyLine(const FTextSpan& Line, FConfigSection& Section)
	{
		// Splitting at the first '=' lets the value hold more of them: "+Paths=a=b" adds the value
		// "a=b" under "Paths".
		const TCHAR* Equals = Line.FindChar('=');
		if (!Equals)
		{
			return;
		}
		FTextSpan KeySpan(Line.Begin, Equals);
		const FString Value = FTextSpan(Equals + 1, Line.End).ToString();
		TCHAR Command = 0;
		if (!KeySpan.IsEmpty() && IsKeyCommand(KeySpan.First()))
		{
			Command = KeySpan.First();
			// A new span trims again, so "+ Key" and "+Key" name the same key.
			KeySpan = FTextSpan(KeySpan.Begin + 1, KeySpan.End);
		}
		if (KeySpan.IsEmpty())
		{
			return;
		}
		const FString Key = KeySpan.ToString();
		switch (Command)
		{
		case '+': Section.AddUnique(Key, Value); break;
		case '.': Section.Add(Key, Value); break;
		case '-': Section.RemoveSingle(Key, Value); break;
		case '!': Section.ClearArray(Key); break;
		// A plain line replaces the earlier values of its key: after A=1, +A=2, A=3 just the 3
		// remains.
		default: Section.Set(Key, Value); break;
		}
	}

	template <typename ParsedType>
	bool IsFiniteValue(ParsedType Value)
	{
		if constexpr (std::is_floating_point<ParsedType>::value)
		{
			return std::isfinite(Value);
		}
		else
		{
			(void)Value;
			return true;
		}
	}

	// Numbers must parse whole and be finite: a broken value reads as missing.
	template <typename ParsedType>
	bool ParseConfigValue(FConfigCacheIni& Config, const TCHAR* Section, const TCHAR* Key, ParsedType& Value, const FString& Filename)
	{
		FString Text;
		ParsedType Parsed = ParsedType();
		if (!Config.GetString(Section, Key, Text, Filename) || !LexTryParseString(Parsed, *Text) || !IsFiniteValue(Parsed))
		{
			return false;
		}
		// Written last, so the caller's default survives a missing or malformed entry.
		Value = Parsed;
		return true;
	}

	FConfigCacheIni& GetConfigCache()
	{
		// Built on the first call, which is at the latest the initializer of GConfig below.
		static FConfigCacheIni Cache;
		return Cache;
	}
}

FConfigCacheIni* GConfig = &GetConfigCache();
FString GGameIni(TEXT("Game"));
FString GEngineIni(TEXT("Engine"));

void FConfigSection::Add(const FString& Key, const FString& Value)
{
	// Duplicates are kept: the same value added twice takes two slots, both listed under that
	// value in ValueSlots.
	AddSlot(Keys.FindOrAdd(Key), Key, FConfigValue(Value));
}

void FConfigSection::AddUnique(const FString& Key, const FString& Value)
{
	const FConfigValue NewValue(Value);
	FKeyValues& Values = Keys.FindOrAdd(Key);
	// ValueSlots holds live values only, because RemoveSingle drops a value's entry along with its
	// slots. One lookup is therefore enough to rule out a duplicate.
	if (!Values.ValueSlots.Contains(NewValue))
	{
		AddSlot(Values, Key, NewValue);
	}
}

void FConfigSection::Set(const FString& Key, const FString& Value)
{
	// The key also moves to the end of the section's order, since its old slots become holes and a
	// new slot is appended.
	Remove(Key);
	Add(Key, Value);
}

int32 FConfigSection::Remove(const FString& Key)
{
	FKeyValues* Values = Keys.Find(Key);
	if (!Values)
	{
		return 0;
	}
	// Holes left by RemoveSingle are not counted again: five indices with two holes report three
	// removed.
	const int32 Removed = Values->SlotIndices.Num() - Values->NumRemoved;
	for (const int32 SlotIndex : Values->SlotIndices)
	{
		RemoveSlot(*Values, SlotIndex);
	}
	// The entry goes after the loop, which still reads its index list. The squeeze comes last
	// because it may rebuild Keys.
	Keys.Remove(Key);
	SqueezeIfSparse();
	return Removed;
}

int32 FConfigSection::RemoveSingle(const FString& Key, const FString& Value)
{
	const FConfigValue OldValue(Value);
	FKeyValues* Values = Keys.Find(Key);
	TArray<int32>* ValueSlots = Values ? Values->ValueSlots.Find(OldValue) : nullptr;
	if (!ValueSlots)
	{
		return 0;
	}
	// Despite the name, each slot holding this value goes: after A=1 and .A=1, the line -A=1
	// removes two. The count is taken now because ValueSlots dangles once its entry is removed
	// below.
	const int32 Removed = ValueSlots->Num();
	for (const int32 SlotIndex : *ValueSlots)
	{
		RemoveSlot(*Values, SlotIndex);
	}
	Values->ValueSlots.Remove(OldValue);
	// A key with no live values loses its entry, so a later Add starts with fresh index lists.
	if (Values->ValueSlots.Num() == 0)
	{
		Keys.Remove(Key);
	}
	else
	{
		SqueezeKeyIfSparse(*Values);
	}
	// Must stay after the last use of Values, since a section squeeze empties Keys and rebuilds
	// it.
	SqueezeIfSparse();
	return Removed;
}

void FConfigSection::ClearArray(const FString& Key)
{
	Remove(Key);
	// Recorded even when the key held nothing, and a later Add or Set leaves the mark in place.
	// WasCleared thus tells that a clear happened, not that the key is empty now.
	ClearedKeys.Add(Key);
}

const FConfigValue* FConfigSection::Find(const FString& Key) const
{
	const FKeyValues* Values = Keys.Find(Key);
	if (!Values)
	{
		return nullptr;
	}
	// Walking backwards lets the last live value win: after +A=1 and +A=2 this returns 2. The
	// pointer refers into Slots, so adding to the section may invalidate it.
	for (int32 Index = Values->SlotIndices.Num() - 1; Index >= 0; --Index)
	{
		const FSlot& Slot = Slots[Values->SlotIndices[Index]];
		if (!Slot.bRemoved)
		{
			return &Slot.Entry.Value;
		}
	}
	return nullptr;
}

void FConfigSection::MultiFind(const FString& Key, TArray<FConfigValue>& OutValues) const
{
	// Values are appended in the order they were added; OutValues is not emptied first, which is
	// left to the caller.
	if (const FKeyValues* Values = Keys.Find(Key))
	{
		for (const int32 SlotIndex : Values->SlotIndices)
		{
			if (!Slots[SlotIndex].bRemoved)
			{
				OutValues.Add(Slots[SlotIndex].Entry.Value);
			}
		}
	}
}

void FConfigSection::MultiFind(const FString& Key, TArray<FString>& OutValues) const
{
	if (const FKeyValues* Values = Keys.Find(Key))
	{
		for (const int32 SlotIndex : Values->SlotIndices)
		{
			if (!Slots[SlotIndex].bRemoved)
			{
				OutValues.Add(Slots[SlotIndex].Entry.Value.GetValue());
			}
		}
	}
}

bool FConfigSection::WasCleared(const FString& Key) const
{
	return ClearedKeys.Contains(Key);
}

void FConfigSection::AddSlot(FKeyValues& Values, const FString& Key, const FConfigValue& Value)
{
	// Taken before the append, when the count equals the index that the new slot will get.
	const int32 SlotIndex = Slots.Num();
	FSlot& Slot = Slots.AddDefaulted_GetRef();
	Slot.Entry.Key = Key;
	Slot.Entry.Value = Value;
	Values.SlotIndices.Add(SlotIndex);
	Values.ValueSlots.FindOrAdd(Value).Add(SlotIndex);
}

void FConfigSection::RemoveSlot(FKeyValues& Values, int32 SlotIndex)
{
	FSlot& Slot = Slots[SlotIndex];
	// Remove may pass indices that RemoveSingle already turned into holes; without this test both
	// counters would count them twice.
	if (!Slot.bRemoved)
	{
		Slot.bRemoved = true;
		++Values.NumRemoved;
		++NumRemoved;
	}
}

void FConfigSection::SqueezeIfSparse()
{
	// A few holes are cheaper to step over than to squeeze out.
	constexpr int32 MinHoles = 32;
	if (NumRemoved < MinHoles || NumRemoved <= Num())
	{
		return;
	}
	// Live slots change position here, which makes the stored indices stale. Re-adding them in
	// their old order rebuilds both Slots and Keys, while ClearedKeys is left alone.
	TArray<FSlot> OldSlots = MoveTemp(Slots);
	Slots.Reset();
	Keys.Empty();
	NumRemoved = 0;
	for (const FSlot& Slot : OldSlots)
	{
		if (!Slot.bRemoved)
		{
			AddSlot(Keys.FindOrAdd(Slot.Entry.Key), Slot.Entry.Key, Slot.Entry.Value);
		}
	}
}

void FConfigSection::SqueezeKeyIfSparse(FKeyValues& Values)
{
	constexpr int32 MinHoles = 8;
	// The holes must number at least 8 and make up more than half: 8 of 15 indices are squeezed, 8
	// of 16 are not.
	if (Values.NumRemoved < MinHoles || Values.NumRemoved * 2 <= Values.SlotIndices.Num())
	{
		return;
	}
	// Just this key's index list shrinks. The slots stay where they are, so other indices keep
	// their meaning and the section-wide NumRemoved must not change.
	Values.SlotIndices.RemoveAll([this](int32 SlotIndex) { return Slots[SlotIndex].bRemoved; });
	Values.NumRemoved = 0;
}

void FConfigFile::ProcessInputFileContents(const FString& Contents)
{
	const TCHAR* Cursor = *Contents;
	const TCHAR* const End = Cursor + Contents.Len();
	static const TCHAR ByteOrderMark[] = "\xEF\xBB\xBF";
	// BufferToString strips this mark from loaded files; the test here also covers text handed in
	// through HostSetFileText.
	if (Contents.Len() >= 3 && FCString::Strncmp(Cursor, ByteOrderMark, 3) == 0)
	{
		Cursor += 3;
	}

	// The current section is kept by name: adding sections may move the ones already there.
	FString CurrentSection;
	bool bInSection = false;
	while (Cursor < End)
	{
		const TCHAR* LineEnd = Cursor;
		while (LineEnd < End && *LineEnd != '\n' && *LineEnd != '\r')
		{
			++LineEnd;
		}
		const FTextSpan Line(Cursor, LineEnd);
		// One line-break character is consumed, so "\r\n" produces an extra empty line that the
		// next pass skips.
		Cursor = LineEnd < End ? LineEnd + 1 : End;
		if (Line.IsEmpty() || IsCommentLine(Line))
		{
			continue;
		}
		if (Line.First() == '[')
		{
			// A broken header ends the previous section too, so its lines cannot leak into it.
			const FTextSpan Name(Line.Begin + 1, Line.Last() == ']' ? Line.End - 1 : Line.Begin + 1);
			// With no closing ']' or nothing between the brackets the name is empty, and key lines
			// are dropped until the next good header.
			bInSection = !Name.IsEmpty();
			CurrentSection = Name.ToString();
			if (bInSection)
			{
				// Creates the section even if no keys follow, so DoesSectionExist can find it.
				FindOrAdd(CurrentSection);
			}
			continue;
		}
		if (bInSection)
		{
			ProcessKeyLine(Line, FindOrAdd(CurrentSection));
		}
	}
}

bool FConfigFile::GetString(const TCHAR* Section, const TCHAR* Key, FString& Value) const
{
	const FConfigSection* FoundSection = Find(Section);
	const FConfigValue* FoundValue = FoundSection ? FoundSection->Find(Key) : nullptr;
	if (!FoundValue)
	{
		return false;
	}
	Value = FoundValue->GetValue();
	return true;
}

FConfigFile* FConfigCacheIni::FindLoadedFile(const FString& Filename)
{
	for (const TUniquePtr<FConfigFile>& File : Files)
	{
		if (File->Name == Filename)
		{
			return File.Get();
		}
	}
	return nullptr;
}

FConfigFile& FConfigCacheIni::AddFile(const FString& Filename)
{
	// Files owns its entries through pointers, so the returned reference survives later additions,
	// though not HostReload.
	TUniquePtr<FConfigFile>& File = Files.Add_GetRef(MakeUnique<FConfigFile>());
	File->Name = Filename;
	return *File;
}

FConfigFile* FConfigCacheIni::FindConfigFile(const FString& Filename)
{
	if (FConfigFile* Loaded = FindLoadedFile(Filename))
	{
		return Loaded;
	}
	if (!IsBranchName(Filename))
	{
		return nullptr;
	}
	// Added before the read, so a missing ini is remembered as an empty file and the disk is not
	// tried again on each lookup.
	FConfigFile& File = AddFile(Filename);
	FString Text;
	if (FFileHelper::LoadFileToString(Text, *FPaths::Combine(FPaths::ProjectConfigDir(), FString(TEXT("Default")) + Filename + TEXT(".ini"))))
	{
		File.ProcessInputFileContents(Text);
	}
	return &File;
}

bool FConfigCacheIni::GetString(const TCHAR* Section, const TCHAR* Key, FString& Value, const FString& Filename)
{
	const FConfigFile* File = FindConfigFile(Filename);
	return File && File->GetString(Section, Key, Value);
}

bool FConfigCacheIni::GetBool(const TCHAR* Section, const TCHAR* Key, bool& Value, const FString& Filename)
{
	return ParseConfigValue(*this, Section, Key, Value, Filename);
}

bool FConfigCacheIni::GetInt(const TCHAR* Section, const TCHAR* Key, int32& Value, const FString& Filename)
{
	return ParseConfigValue(*this, Section, Key, Value, Filename);
}

bool FConfigCacheIni::GetFloat(const TCHAR* Section, const TCHAR* Key, float& Value, const FString& Filename)
{
	return ParseConfigValue(*this, Section, Key, Value, Filename);
}

bool FConfigCacheIni::GetDouble(const TCHAR* Section, const TCHAR* Key, double& Value, const FString& Filename)
{
	return ParseConfigValue(*this, Section, Key, Value, Filename);
}

int32 FConfigCacheIni::GetArray(const TCHAR* Section, const TCHAR* Key, TArray<FString>& Value, const FString& Filename)
{
	// Needed because MultiFind appends to what is already there.
	Value.Reset();
	if (const FConfigSection* Found = FindSection(Section, Filename))
	{
		Found->MultiFind(Key, Value);
	}
	return Value.Num();
}

bool FConfigCacheIni::GetSection(const TCHAR* Section, TArray<FString>& Result, const FString& Filename)
{
	Result.Reset();
	const FConfigSection* Found = FindSection(Section, Filename);
	if (!Found)
	{
		return false;
	}
	for (const FConfigSection::FEntry& Entry : *Found)
	{
		Result.Add(Entry.Key + TEXT("=") + Entry.Value.GetValue());
	}
	return true;
}

bool FConfigCacheIni::DoesSectionExist(const TCHAR* Section, const FString& Filename)
{
	return FindSection(Section, Filename) != nullptr;
}

const FConfigSection* FConfigCacheIni::FindSection(const TCHAR* Section, const FString& Filename)
{
	const FConfigFile* File = FindConfigFile(Filename);
	return File ? File->Find(Section) : nullptr;
}

void FConfigCacheIni::HostSetFileText(const FString& Filename, const FString& Text)
{
	FConfigFile* Loaded = FindLoadedFile(Filename);
	FConfigFile& File = Loaded ? *Loaded : AddFile(Filename);
	// Emptying first makes the new text replace the old sections instead of merging into them.
	File.Empty();
	File.ProcessInputFileContents(Text);
}

void FConfigCacheIni::HostReload()
{
	// Texts given by the host are dropped too. Plain names load from disk again on their next
	// lookup, while other names stay unknown until the host sets them again. Pointers to files or
	// sections dangle afterwards.
	Files.Reset();
}
