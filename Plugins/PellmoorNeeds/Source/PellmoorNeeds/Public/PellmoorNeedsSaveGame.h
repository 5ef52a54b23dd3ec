#pragma once

#include "CoreMinimal.h"
#include "GameFramework/SaveGame.h"
#include "PellmoorNeedsSaveData.h"
#include "PellmoorNeedsSaveGame.generated.h"

/** Carries one needs record in the engine's save-game slots. */
UCLASS()
class PELLMOORNEEDS_API UPellmoorNeedsSaveGame : public USaveGame
{
	GENERATED_BODY()

public:
	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "Save")
	FPellmoorNeedsSaveData Data;
};
