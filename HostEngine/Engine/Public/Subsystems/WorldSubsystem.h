#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "Subsystems/Subsystem.h"
#include "WorldSubsystem.generated.h"

class UWorld;

// One instance per world of a supported type, created when the world initialises and before its actors play.
UCLASS(Abstract)
class ENGINE_API UWorldSubsystem : public USubsystem
{
	GENERATED_BODY()

public:
	UWorldSubsystem(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	virtual UWorld* GetWorld() const override;
	virtual bool ShouldCreateSubsystem(UObject* Outer) const override;

protected:
	// Game, editor and play-in-editor worlds by default.
	virtual bool DoesSupportWorldType(EWorldType::Type WorldType) const;
};
