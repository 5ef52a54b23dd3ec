#pragma once

#include "CoreMinimal.h"
#include "Engine/Player.h"
#include "LocalPlayer.generated.h"

class UGameInstance;
class UWorld;

// A player on this machine, owned by a game instance.
UCLASS(Transient, Config = Engine)
class ENGINE_API ULocalPlayer : public UPlayer
{
	GENERATED_BODY()

public:
	ULocalPlayer(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	virtual UWorld* GetWorld() const override;
	UGameInstance* GetGameInstance() const;
	int32 GetControllerId() const { return ControllerId; }
	void SetControllerId(int32 NewControllerId) { ControllerId = NewControllerId; }

	// Joins the world through its game mode; false with an error text when no controller came of it.
	virtual bool SpawnPlayActor(const FString& URL, FString& OutError, UWorld* InWorld);

private:
	int32 ControllerId = 0;
};
