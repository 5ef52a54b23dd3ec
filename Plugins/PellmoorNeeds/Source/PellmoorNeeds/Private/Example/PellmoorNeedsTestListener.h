#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "PellmoorNeedsTestListener.generated.h"

class AActor;
class UPellmoorNeedsComponent;

/**
 * An event sink for a needs component: one handler per event, with the event's parameters, each counting its calls,
 * so that a test or a tool can bind it and see which events arrived. When a need runs empty it can also add a
 * status effect to a watched component.
 */
UCLASS(Transient)
class PELLMOORNEEDS_API UPellmoorNeedsTestListener : public UObject
{
	GENERATED_BODY()

public:
	UPellmoorNeedsTestListener(const FObjectInitializer& ObjectInitializer);

	int32 ChangedCount = 0;
	int32 EmptyCount = 0;
	int32 RestoredCount = 0;
	int32 LowCount = 0;
	int32 EffectAddedCount = 0;
	int32 EffectRemovedCount = 0;
	int32 DeathCount = 0;
	int32 RevivedCount = 0;
	int32 DamagedCount = 0;
	int32 ItemConsumedCount = 0;
	/** HandleExhausted calls with true, and with false. */
	int32 ExhaustedCount = 0;
	int32 ExhaustionEndedCount = 0;
	/** The effect of every HandleEffectRemoved call, in call order. */
	TArray<FName> RemovedEffectIds;

	/** The status effect added to WatchedComponent when a need runs empty; None switches this off. */
	FName EffectOnEmpty;
	TWeakObjectPtr<UPellmoorNeedsComponent> WatchedComponent;

	UFUNCTION()
	void HandleChanged(FName NeedName, float NewValue, float OldValue);

	UFUNCTION()
	void HandleEmpty(FName NeedName);

	UFUNCTION()
	void HandleRestored(FName NeedName);

	UFUNCTION()
	void HandleLow(FName NeedName);

	UFUNCTION()
	void HandleEffectAdded(FName EffectId, int32 Stacks);

	UFUNCTION()
	void HandleEffectRemoved(FName EffectId);

	UFUNCTION()
	void HandleDeath(AActor* Killer);

	UFUNCTION()
	void HandleRevived();

	UFUNCTION()
	void HandleDamaged(float Damage, AActor* DamageCauser);

	UFUNCTION()
	void HandleExhausted(bool bExhausted);

	UFUNCTION()
	void HandleItemConsumed(FName ItemId);
};
