#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Engine/EngineTypes.h"
#include "Engine.generated.h"

class UWorld;

enum class EGetWorldErrorMode
{
	ReturnNull,
	LogAndReturnNull,
	Assert,
};

// The engine object: finds the world of a context object and knows the worlds created for it.
UCLASS(Config = Engine, Transient)
class ENGINE_API UEngine : public UObject
{
	GENERATED_BODY()

public:
	UEngine(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Null for a null object or one outside any world; the host never asserts.
	UWorld* GetWorldFromContextObject(const UObject* Object, EGetWorldErrorMode ErrorMode) const;
	UWorld* GetWorldFromContextObjectChecked(const UObject* Object) const { return GetWorldFromContextObject(Object, EGetWorldErrorMode::Assert); }

	void AddWorld(UWorld* World);
	void RemoveWorld(UWorld* World);

private:
	TArray<TWeakObjectPtr<UWorld>> Worlds;
};

// The engine object of the running program; null until the host creates it.
extern ENGINE_API UEngine* GEngine;
