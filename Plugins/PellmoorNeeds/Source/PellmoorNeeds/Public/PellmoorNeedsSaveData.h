#pragma once

#include "CoreMinimal.h"
#include "PellmoorNeedsTypes.h"
#include "PellmoorNeedsSaveData.generated.h"

/** One need as a save keeps it. */
USTRUCT(BlueprintType)
struct PELLMOORNEEDS_API FPellmoorNeedsSaveEntry
{
	GENERATED_BODY()

	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "Save")
	FName Name;

	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "Save")
	float Value = 0.f;

	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "Save")
	float MaxValue = 100.f;
};

/** One running timed or permanent status effect as a save keeps it. */
USTRUCT(BlueprintType)
struct PELLMOORNEEDS_API FPellmoorNeedsEffectSaveEntry
{
	GENERATED_BODY()

	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "Save")
	FName Id;

	/** Seconds left before the effect ends; 0 for an effect that never ends. */
	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "Save")
	float RemainingTime = 0.f;

	/** 0 or less: permanent. */
	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "Save")
	float Duration = 0.f;

	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "Save")
	int32 Stacks = 1;
};

/** A character's needs state as a save keeps it; the component rebuilds everything else itself. */
USTRUCT(BlueprintType)
struct PELLMOORNEEDS_API FPellmoorNeedsSaveData
{
	GENERATED_BODY()

	/** Written as 1; loading applies a record of any version field by field. */
	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "Save")
	int32 Version = 1;

	/** Every need of the list, switched-off ones included, in list order. */
	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "Save")
	TArray<FPellmoorNeedsSaveEntry> Needs;

	/** The running effects that no condition holds, in the order they were added. */
	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "Save")
	TArray<FPellmoorNeedsEffectSaveEntry> StatusEffects;

	/** Status-effect definitions added at run time. */
	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "Save")
	TArray<FPellmoorNeedsStatusEffect> CustomStatusEffects;

	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "Save")
	bool bIsDead = false;

	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "Save")
	float TemperatureOffset = 0.f;
};
