/*
 * Constrains the size of a single child through optional fixed sizes and optional lower and upper
 * bounds. Each constraint is a flag paired with a number, and the pairs are handed to one SBox
 * that also holds the content placed through the slot.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/ContentWidget.h"
#include "SizeBox.generated.h"

class SBox;

// One child in a box of a given size: each override or bound applies only while its flag is set (the setters set it).
UCLASS()
class UMG_API USizeBox : public UContentWidget
{
	GENERATED_BODY()

public:
	USizeBox(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The flag is separate from the number so that 0 stays a usable size: with the flag set, a
	// WidthOverride of 0 asks for no width; with it clear, the number is ignored.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Child Layout")
	uint8 bOverride_WidthOverride : 1;
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Child Layout")
	uint8 bOverride_HeightOverride : 1;
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Child Layout")
	uint8 bOverride_MinDesiredWidth : 1;
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Child Layout")
	uint8 bOverride_MinDesiredHeight : 1;
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Child Layout")
	uint8 bOverride_MaxDesiredWidth : 1;
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Child Layout")
	uint8 bOverride_MaxDesiredHeight : 1;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Child Layout")
	float WidthOverride = 0.0f;
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Child Layout")
	float HeightOverride = 0.0f;
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Child Layout")
	float MinDesiredWidth = 0.0f;
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Child Layout")
	float MinDesiredHeight = 0.0f;
	// The default 0 is no limit while its flag is clear; setting the flag without a value would
	// cap the desired width at 0.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Child Layout")
	float MaxDesiredWidth = 0.0f;
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Child Layout")
	float MaxDesiredHeight = 0.0f;

	// Blueprints can't write the flag or the number directly, so this call is how they turn the
	// width override on.
	UFUNCTION(BlueprintCallable, Category = "Layout|Size Box")
	void SetWidthOverride(float InWidthOverride);
	UFUNCTION(BlueprintCallable, Category = "Layout|Size Box")
	void SetHeightOverride(float InHeightOverride);
	UFUNCTION(BlueprintCallable, Category = "Layout|Size Box")
	void SetMinDesiredWidth(float InMinDesiredWidth);
	UFUNCTION(BlueprintCallable, Category = "Layout|Size Box")
	void SetMinDesiredHeight(float InMinDesiredHeight);
	UFUNCTION(BlueprintCallable, Category = "Layout|Size Box")
	void SetMaxDesiredWidth(float InMaxDesiredWidth);
	UFUNCTION(BlueprintCallable, Category = "Layout|Size Box")
	void SetMaxDesiredHeight(float InMaxDesiredHeight);

	virtual void SynchronizeProperties() override;
	virtual void ReleaseSlateResources(bool bReleaseChildren) override;

protected:
	// Decides the kind of slot that a child added to this box is given.
	virtual UClass* GetSlotClass() const override;
	virtual void OnSlotAdded(UPanelSlot* InSlot) override;
	virtual void OnSlotRemoved(UPanelSlot* InSlot) override;
	virtual TSharedRef<SWidget> RebuildWidget() override;

	TSharedPtr<SBox> MySizeBox;
};
