#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "PellmoorNeedsBedComponent.generated.h"

class APawn;

/**
 * Lets a pawn sleep for SleepHours: a bed, bedroll or tent carries it. Interacting actors reach it by the reflected
 * function PellmoorInteract and its parameter Interactor, without knowing this class.
 */
UCLASS(ClassGroup = (PellmoorNeeds), meta = (BlueprintSpawnableComponent))
class PELLMOORNEEDS_API UPellmoorNeedsBedComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UPellmoorNeedsBedComponent(const FObjectInitializer& ObjectInitializer);

	/** The sleeper's needs component sleeps SleepHours; a pawn without one fails with "Nothing to rest.", a destroyed bed with an empty reason. */
	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|Sleep")
	bool UseBed(APawn* Sleeper, FText& FailReason);

	/** UseBed for an interacting pawn, its result and reason discarded. */
	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|Sleep")
	void PellmoorInteract(APawn* Interactor);

	/**
	 * "Sleep (8 hours)", or the action with the reason sleep is refused. No prompt, and Prompt untouched, for a pawn
	 * without needs, a dead one, one that cannot sleep at all, a bed that offers no hours or a destroyed bed.
	 */
	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|Sleep")
	bool PellmoorGetInteraction(APawn* Interactor, FText& Prompt);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pellmoor Needs|Sleep")
	float SleepHours = 8.f;

	/** The verb of the prompt. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pellmoor Needs|Sleep")
	FText Action;
};
