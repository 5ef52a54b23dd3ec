#pragma once

#include "CoreMinimal.h"
#include "GameFramework/GameModeBase.h"
#include "PellmoorNeedsExampleGameMode.generated.h"

/** The game mode that plays with the example character: each player gets one. */
UCLASS(Config = Game, Transient, NotPlaceable)
class PELLMOORNEEDS_API APellmoorNeedsExampleGameMode : public AGameModeBase
{
	GENERATED_BODY()

public:
	APellmoorNeedsExampleGameMode(const FObjectInitializer& ObjectInitializer);
};
