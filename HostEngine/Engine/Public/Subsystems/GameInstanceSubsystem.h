#pragma once

#include "CoreMinimal.h"
#include "Subsystems/Subsystem.h"
#include "GameInstanceSubsystem.generated.h"

class UGameInstance;

// One instance per game instance, created when the game instance initialises.
UCLASS(Abstract)
class ENGINE_API UGameInstanceSubsystem : public USubsystem
{
	GENERATED_BODY()

public:
	UGameInstanceSubsystem(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UGameInstance* GetGameInstance() const;
	virtual UWorld* GetWorld() const override;
};
