#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Player.generated.h"

class APlayerController;

// A player of the game; its controller is set when it joins a world.
UCLASS(Transient)
class ENGINE_API UPlayer : public UObject
{
	GENERATED_BODY()

public:
	UPlayer(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	APlayerController* PlayerController = nullptr;

	APlayerController* GetPlayerController(const UWorld* InWorld) const;
};
