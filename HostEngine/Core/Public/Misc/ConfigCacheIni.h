#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/Set.h"
#include "Containers/UnrealString.h"
#include "Templates/Tuple.h"
#include "Templates/UniquePtr.h"

// One value of a key, exactly as the file wrote it after trimming: quotes and escapes are left for the
// property importer, which knows what type the value is meant to be.
class CORE_API FConfigValue
{
public:
	FConfigValue() = default;
	explicit FConfigValue(const FString& InValue) : SavedValue(InValue) {}

	const FString& GetValue() const { return SavedValue; }
	const FString& GetSavedValue() const { return SavedValue; }

	// Values compare case-sensitively: "-Key=abc" must not remove "ABC".
	bool operator==(const FConfigValue& Other) const { return SavedValue.Equals(Other.SavedValue, ESearchCase::CaseSensitive); }
	bool operator!=(const FConfigValue& Other) const { return !(*this == Other); }
	// Values equal case-sensitively are equal without regard to case too, so the string's hash serves.
	friend uint32 GetTypeHash(const FConfigValue& Value) { return GetTypeHash(Value.SavedValue); }

private:
	FString SavedValue;
};

// The keys of one [Section] in file order. A key may hold several values (array entries); keys compare
// without regard to case, like the engine's names. Each key's values are indexed, so every line of a file costs
// the same however long its section is.
class CORE_API FConfigSection
{
	// One value as the file placed it; a removed value stays behind as a hole until enough holes gather.
	struct FSlot
	{
		TPair<FString, FConfigValue> Entry;
		bool bRemoved = false;
	};

public:
	typedef TPair<FString, FConfigValue> FEntry;

	// Walks the values in file order, stepping over holes.
	class FConstIterator
	{
	public:
		FConstIterator(const FSlot* InSlot, const FSlot* InEnd) : Slot(InSlot), End(InEnd) { SkipRemoved(); }

		const FEntry& operator*() const { return Slot->Entry; }
		const FEntry* operator->() const { return &Slot->Entry; }
		FConstIterator& operator++()
		{
			++Slot;
			SkipRemoved();
			return *this;
		}
		bool operator!=(const FConstIterator& Other) const { return Slot != Other.Slot; }
		bool operator==(const FConstIterator& Other) const { return Slot == Other.Slot; }

	private:
		void SkipRemoved()
		{
			while (Slot != End && Slot->bRemoved)
			{
				++Slot;
			}
		}

		const FSlot* Slot;
		const FSlot* End;
	};

	// Appends a value, even when the key already holds the same value ('.' lines).
	void Add(const FString& Key, const FString& Value);
	// Appends a value unless the key already holds it ('+' lines).
	void AddUnique(const FString& Key, const FString& Value);
	// Drops every value of the key and then adds this one (plain lines).
	void Set(const FString& Key, const FString& Value);
	// Removes every value of the key; returns how many were removed.
	int32 Remove(const FString& Key);
	// Removes the values equal to Value ('-' lines); returns how many were removed.
	int32 RemoveSingle(const FString& Key, const FString& Value);
	// Drops every value of the key and remembers that the file emptied it on purpose ('!' lines).
	void ClearArray(const FString& Key);

	// The last value written for the key, or null.
	const FConfigValue* Find(const FString& Key) const;
	bool Contains(const FString& Key) const { return Find(Key) != nullptr; }
	// Appends the key's values to OutValues in file order.
	void MultiFind(const FString& Key, TArray<FConfigValue>& OutValues) const;
	void MultiFind(const FString& Key, TArray<FString>& OutValues) const;
	// True when a '!' line emptied the key: an empty array is then meant, not "no setting".
	bool WasCleared(const FString& Key) const;

	int32 Num() const { return Slots.Num() - NumRemoved; }
	FConstIterator begin() const { return FConstIterator(Slots.GetData(), Slots.GetData() + Slots.Num()); }
	FConstIterator end() const { return FConstIterator(Slots.GetData() + Slots.Num(), Slots.GetData() + Slots.Num()); }

private:
	// Where one key's values lie in Slots.
	struct FKeyValues
	{
		// Every slot the key was given since the last squeeze, in file order; some may be holes now.
		TArray<int32> SlotIndices;
		int32 NumRemoved = 0;
		// The slots still holding each value.
		TMap<FConfigValue, TArray<int32>> ValueSlots;
	};

	void AddSlot(FKeyValues& Values, const FString& Key, const FConfigValue& Value);
	void RemoveSlot(FKeyValues& Values, int32 SlotIndex);
	// Drop the holes once they outnumber the values, which keeps every removal constant on average.
	void SqueezeIfSparse();
	void SqueezeKeyIfSparse(FKeyValues& Values);

	TArray<FSlot> Slots;
	int32 NumRemoved = 0;
	TMap<FString, FKeyValues> Keys;
	TSet<FString> ClearedKeys;
};

// The sections of one configuration file (or of one branch such as GGameIni), in file order.
class CORE_API FConfigFile
{
public:
	// Parses ini text into this file on top of what it holds. Lines that make no sense are skipped.
	void ProcessInputFileContents(const FString& Contents);

	FConfigSection* Find(const FString& SectionName) { return Sections.Find(SectionName); }
	const FConfigSection* Find(const FString& SectionName) const { return Sections.Find(SectionName); }
	FConfigSection& FindOrAdd(const FString& SectionName) { return Sections.FindOrAdd(SectionName); }
	bool Contains(const FString& SectionName) const { return Find(SectionName) != nullptr; }
	int32 Num() const { return Sections.Num(); }
	void Empty() { Sections.Empty(); }

	bool GetString(const TCHAR* Section, const TCHAR* Key, FString& Value) const;

	auto begin() const { return Sections.begin(); }
	auto end() const { return Sections.end(); }

	// The branch or file name this file is known by.
	FString Name;

private:
	TMap<FString, FConfigSection> Sections;
};

// The process-wide configuration: one FConfigFile per branch, read lazily from the project's
// Config/Default<Branch>.ini the first time the branch is asked for.
class CORE_API FConfigCacheIni
{
public:
	FConfigCacheIni() = default;
	FConfigCacheIni(const FConfigCacheIni&) = delete;
	FConfigCacheIni& operator=(const FConfigCacheIni&) = delete;

	// The file of a branch (GGameIni, GEngineIni, or any other branch name such as "Input"), loading it on
	// first use; null for a name that is neither a branch nor a file set through HostSetFileText.
	FConfigFile* FindConfigFile(const FString& Filename);

	// The reads below return false, leaving Value as it was, when the key is missing or its value does not
	// parse as the asked type. A key with several values answers with the last one.
	bool GetString(const TCHAR* Section, const TCHAR* Key, FString& Value, const FString& Filename);
	bool GetBool(const TCHAR* Section, const TCHAR* Key, bool& Value, const FString& Filename);
	bool GetInt(const TCHAR* Section, const TCHAR* Key, int32& Value, const FString& Filename);
	bool GetFloat(const TCHAR* Section, const TCHAR* Key, float& Value, const FString& Filename);
	bool GetDouble(const TCHAR* Section, const TCHAR* Key, double& Value, const FString& Filename);
	// Replaces Value with every value of the key in file order; returns how many there are.
	int32 GetArray(const TCHAR* Section, const TCHAR* Key, TArray<FString>& Value, const FString& Filename);
	// Replaces Result with "Key=Value" for every entry of the section; false when the section is missing.
	bool GetSection(const TCHAR* Section, TArray<FString>& Result, const FString& Filename);
	bool DoesSectionExist(const TCHAR* Section, const FString& Filename);
	// The section itself, or null; it stays valid until the branch is reloaded or replaced.
	const FConfigSection* FindSection(const TCHAR* Section, const FString& Filename);

	// Host only: replaces a branch (or any named file) with the given ini text, without touching the disk.
	void HostSetFileText(const FString& Filename, const FString& Text);
	// Host only: forgets every loaded branch and every text set above; the next read goes to the disk again.
	void HostReload();

private:
	FConfigFile* FindLoadedFile(const FString& Filename);
	FConfigFile& AddFile(const FString& Filename);

	TArray<TUniquePtr<FConfigFile>> Files;
};

// The engine's configuration; never null.
extern CORE_API FConfigCacheIni* GConfig;

// Branch names of the game and engine configuration, read from Config/DefaultGame.ini and
// Config/DefaultEngine.ini of the project.
extern CORE_API FString GGameIni;
extern CORE_API FString GEngineIni;
