#pragma once

#include "CoreMinimal.h"
#include "Subsystems/GameInstanceSubsystem.h"
#include "Tickable.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "PellmoorDemoTourSubsystem.generated.h"

class APawn;
class APlayerController;
class UPellmoorDemoTutorialWidget;
class UWorld;

/**
 * Runs the guided tour of the example map: every local player with a pawn gets an objective card on screen, and the
 * map's own control labels give way to the card's controls panel. Whether a world gets the tour is decided once, on
 * the first frame of that world; the -PellmoorClean switch and a pawn's "bShowTutorial" set to false keep it away.
 */
UCLASS()
class PELLMOORDEMO_API UPellmoorDemoTourSubsystem : public UGameInstanceSubsystem, public FTickableGameObject
{
	GENERATED_BODY()

public:
	virtual void Tick(float DeltaTime) override;
	virtual bool IsTickable() const override;
	virtual TStatId GetStatId() const override;

private:
	/** Adds Count to the counter of ItemId. */
	UFUNCTION()
	void HandleItemsHarvested(FName ItemId, int32 Count);

	/** Tracks World; on a new one forgets the last world's widgets and counters and decides whether it has the tour. */
	void TrackWorld(UWorld* World);

	/** Gives the player's card the pawn, creating the card first when the player has none or lost it. */
	void UpdatePlayer(UWorld& World, APlayerController& Controller, APawn& Pawn);

	UPellmoorDemoTutorialWidget* CreateTutorialWidget(UWorld& World, APlayerController& Controller);

	static bool WantsTutorial(const APawn& Pawn);
	static void HideControlLabels(UWorld& World);

	/** Held for garbage collection only. */
	UPROPERTY(Transient)
	UObject* FarmTour = nullptr;

	UPROPERTY(Transient)
	UObject* EatTour = nullptr;

	TWeakObjectPtr<UWorld> TrackedWorld;
	bool bTourActive = false;
	TMap<TWeakObjectPtr<APlayerController>, TWeakObjectPtr<UPellmoorDemoTutorialWidget>> Widgets;
	TMap<FName, int32> ItemCounts;
};
