#pragma once

#include "CoreMinimal.h"
#include "Math/Color.h"
#include "UObject/Object.h"
#include "UObject/SoftObjectPath.h"
#include "UObject/SoftObjectPtr.h"
#include "HostConfigFixture.generated.h"

UENUM()
enum class EHostConfigMood : uint8
{
	Calm,
	Restless,
	Frantic,
};

// A small struct with non-zero defaults, so tests see whether left-out fields keep them.
USTRUCT()
struct FHostConfigBand
{
	GENERATED_BODY()

	UPROPERTY()
	float Low = 0.25f;

	UPROPERTY()
	float High = 0.75f;
};

// One of each value kind a config struct can hold, nested struct and struct arrays included.
USTRUCT()
struct FHostConfigEntry
{
	GENERATED_BODY()

	UPROPERTY()
	FName Name = TEXT("Unnamed");

	UPROPERTY()
	FText Label;

	UPROPERTY()
	int32 Count = 3;

	UPROPERTY()
	float Scale = 1.5f;

	UPROPERTY()
	bool bEnabled = true;

	UPROPERTY()
	EHostConfigMood Mood = EHostConfigMood::Restless;

	UPROPERTY()
	FLinearColor Tint = FLinearColor(0.5f, 0.5f, 0.5f, 1.0f);

	UPROPERTY()
	FHostConfigBand Band;

	UPROPERTY()
	TArray<FName> Tags;

	UPROPERTY()
	TArray<FHostConfigBand> Bands;
};

// A config class whose constructor gives every property a value that differs from its type's zero.
UCLASS(Config = Game)
class UHostConfigFixture : public UObject
{
	GENERATED_BODY()

public:
	UHostConfigFixture();

	UPROPERTY(Config)
	bool bFlag = true;

	UPROPERTY(Config)
	int32 Count = 7;

	UPROPERTY(Config)
	uint8 Small = 5;

	UPROPERTY(Config)
	int64 Big = 9;

	UPROPERTY(Config)
	uint32 Unsigned = 11;

	UPROPERTY(Config)
	float Ratio = 0.5f;

	UPROPERTY(Config)
	double Precise = 2.5;

	UPROPERTY(Config)
	FName Tag = TEXT("Default");

	UPROPERTY(Config)
	FString Title = TEXT("Default title");

	UPROPERTY(Config)
	FText Caption;

	UPROPERTY(Config)
	EHostConfigMood Mood = EHostConfigMood::Calm;

	UPROPERTY(Config)
	FHostConfigEntry Entry;

	UPROPERTY(Config)
	TArray<FHostConfigEntry> Entries;

	UPROPERTY(Config)
	TArray<int32> Numbers;

	UPROPERTY(Config)
	TSoftObjectPtr<UObject> Asset;

	UPROPERTY(Config)
	TSoftClassPtr<UObject> AssetClass;

	UPROPERTY(Config)
	FSoftClassPath ClassPath;

	UPROPERTY(Config)
	TMap<FName, int32> Limits;

	UPROPERTY(Config)
	TSet<FName> Names;

	UPROPERTY(Config)
	UObject* Target = nullptr;

	UPROPERTY(Config, Transient)
	int32 TransientCount = 13;

	UPROPERTY()
	int32 NotConfig = 17;
};

// Reads its parent's config properties from its own section.
UCLASS()
class UHostConfigFixtureChild : public UHostConfigFixture
{
	GENERATED_BODY()

public:
	UPROPERTY(Config)
	int32 ChildValue = 19;
};
