#pragma once

#include "CoreMinimal.h"
#include "Engine/Texture2D.h"
#include "GameFramework/SaveGame.h"
#include "UObject/SoftObjectPtr.h"
#include "SaveProbes.generated.h"

UENUM()
enum class ESaveProbeMood : uint8
{
	Calm,
	Busy,
	Angry,
};

UENUM()
enum ESaveProbeLegacy
{
	LegacyNone,
	LegacyOne,
	LegacyTwo,
};

USTRUCT()
struct SAVEGAMETESTTYPES_API FSaveProbeEntry
{
	GENERATED_BODY()

	UPROPERTY()
	FName Key;

	UPROPERTY()
	float Amount = 0.f;

	UPROPERTY()
	TArray<int32> Counts;

	// Kept out of the file.
	UPROPERTY(Transient)
	int32 Scratch = 0;
};

// One property of every kind the save-game file layout carries.
UCLASS()
class SAVEGAMETESTTYPES_API USaveProbeGame : public USaveGame
{
	GENERATED_BODY()

public:
	UPROPERTY()
	int8 Tiny = 0;

	UPROPERTY()
	int16 Short = 0;

	UPROPERTY()
	int32 Whole = 0;

	UPROPERTY()
	int64 Wide = 0;

	UPROPERTY()
	uint16 UShort = 0;

	UPROPERTY()
	uint32 UWhole = 0;

	UPROPERTY()
	uint64 UWide = 0;

	UPROPERTY()
	uint8 Byte = 0;

	UPROPERTY()
	float Single = 0.f;

	UPROPERTY()
	double Double = 0.0;

	UPROPERTY()
	bool bFlag = false;

	UPROPERTY()
	uint8 bBit : 1;

	UPROPERTY()
	ESaveProbeMood Mood = ESaveProbeMood::Calm;

	UPROPERTY()
	TEnumAsByte<ESaveProbeLegacy> Legacy = LegacyNone;

	UPROPERTY()
	FName Label;

	UPROPERTY()
	FString Note;

	UPROPERTY()
	FText Title;

	UPROPERTY()
	FText Plain;

	UPROPERTY()
	FVector Place = FVector::ZeroVector;

	UPROPERTY()
	FLinearColor Tint = FLinearColor(0.f, 0.f, 0.f, 0.f);

	UPROPERTY()
	TSoftObjectPtr<UTexture2D> Icon;

	UPROPERTY()
	UObject* Target = nullptr;

	UPROPERTY()
	FSaveProbeEntry Entry;

	UPROPERTY()
	TArray<FSaveProbeEntry> Entries;

	UPROPERTY()
	TArray<FString> Notes;

	UPROPERTY()
	TArray<bool> Flags;

	UPROPERTY()
	TArray<ESaveProbeMood> Moods;

	UPROPERTY()
	TSet<FName> Tags;

	UPROPERTY()
	TMap<FName, int32> Scores;

	UPROPERTY()
	TMap<FString, FSaveProbeEntry> Named;

	UPROPERTY()
	int32 Slots[3] = {0, 0, 0};

	UPROPERTY(Transient)
	int32 NotSaved = 0;
};

// A class with fewer and differently typed properties, for files written by another version of a class.
UCLASS()
class SAVEGAMETESTTYPES_API USaveProbeSmall : public USaveGame
{
	GENERATED_BODY()

public:
	UPROPERTY()
	int32 Whole = 0;

	// Saved as a float by USaveProbeGame: the type differs, so the saved value is skipped.
	UPROPERTY()
	int32 Single = 7;

	UPROPERTY()
	FSaveProbeEntry Entry;
};
