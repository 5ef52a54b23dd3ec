#pragma once

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "PellmoorDemoTourStep.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "PellmoorDemoTutorialWidget.generated.h"

class AActor;
class APawn;
class APellmoorNeedsExampleConsumable;
class UBorder;
class UPellmoorNeedsComponent;
class UTextBlock;
class UVerticalBox;
class UWidgetTree;
struct FPellmoorDemoTour;

/**
 * The guided tour on one player's screen: an objective card at the top left and the controls panel at the top right,
 * laid out in code. Each frame the current objective's test runs against the player's pawn until it passes; the
 * title then gets a check mark, the card holds for a moment, slides out to the left and the next objective slides in.
 */
UCLASS()
class PELLMOORDEMO_API UPellmoorDemoTutorialWidget : public UUserWidget
{
	GENERATED_BODY()

	friend struct FPellmoorDemoTutorialWidgetTestAccess;

public:
	/** Copies the tour's objectives, lists its controls and shows the first objective. */
	void SetTour(const FPellmoorDemoTour& Tour);

	/**
	 * The pawn the objectives are tested on; the items it consumes from now on count for the eating objective (on a
	 * remote client: the consumables destroyed while it stands in them).
	 */
	void SetPawn(APawn* NewPawn);

	/** The tour's counters, handed to every test; they must outlive the widget or be set again. */
	void SetItemCounts(const TMap<FName, int32>* InItemCounts) { ItemCounts = InItemCounts; }

protected:
	virtual void NativeOnInitialized() override;
	virtual void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;

private:
	void BuildLayout();
	void ShowStep(int32 Index);

	/** Runs the current step's test until it first passes; then marks the title done and starts the hold. */
	void TestCurrentStep();

	/** Slides and fades the card by AppearAlpha. */
	void AnimateCard(float InDeltaTime);

	/** A text block in Tree in the engine's default font, wrapping automatically, without shadow. */
	static UTextBlock* MakeText(UWidgetTree* Tree, const FText& Text, int32 Size, const FLinearColor& Color, bool bBold);

	UFUNCTION()
	void HandleItemConsumed(FName ItemId);

	/**
	 * On a machine without authority over the pawn, where items are applied elsewhere and the needs component's
	 * consumed event never comes: counts a consumable that was gone since the last frame while the pawn stood in it
	 * (one that does not come back is destroyed on the server and so on this machine), then notes the ones it stands
	 * in now.
	 */
	void CountConsumablesGoneUnderPawn();

	UPROPERTY(Transient, Instanced)
	UBorder* Card = nullptr;

	UPROPERTY(Transient, Instanced)
	UTextBlock* StepText = nullptr;

	UPROPERTY(Transient, Instanced)
	UTextBlock* TitleText = nullptr;

	UPROPERTY(Transient, Instanced)
	UTextBlock* BodyText = nullptr;

	UPROPERTY(Transient, Instanced)
	UVerticalBox* ControlLines = nullptr;

	TArray<FPellmoorDemoTourStep> Steps;
	int32 CurrentIndex = -1;
	/** 0: the card hidden off to the left; 1: in place. */
	float AppearAlpha = 0.f;
	/** Seconds since the current step's test passed; negative while it has not. */
	float DoneTimer = -1.f;
	bool bLeaving = false;

	TWeakObjectPtr<APawn> Pawn;
	const TMap<FName, int32>* ItemCounts = nullptr;

	/** The needs component whose consumed items are counted, and the count since the widget was given a pawn. */
	TWeakObjectPtr<UPellmoorNeedsComponent> CountedNeeds;
	int32 ItemsConsumed = 0;

	/** The consumables the pawn stood in at the last frame, and the scratch list of its overlaps (kept for its storage). */
	TArray<TWeakObjectPtr<APellmoorNeedsExampleConsumable>> ConsumablesUnderPawn;
	TArray<AActor*> OverlapScratch;
};
