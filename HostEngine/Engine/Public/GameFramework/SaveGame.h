#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "SaveGame.generated.h"

// Base of the objects that UGameplayStatics writes to and reads from save-game slots. Derived classes hold the data
// to keep as reflected properties.
UCLASS(abstract, Blueprintable, BlueprintType)
class ENGINE_API USaveGame : public UObject
{
	GENERATED_BODY()

public:
	USaveGame(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
