/*
 * Stacks children from top to bottom by pairing each UVerticalBoxSlot with a slot in one shared
 * SVerticalBox.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/PanelWidget.h"
#include "VerticalBox.generated.h"

class SVerticalBox;
class UVerticalBoxSlot;

// A panel that lines its children up vertically, each in a UVerticalBoxSlot.
UCLASS()
class UMG_API UVerticalBox : public UPanelWidget
{
	GENERATED_BODY()

public:
	UVerticalBox(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, Category = "Widget")
	UVerticalBoxSlot* AddChildToVerticalBox(UWidget* Content);

	virtual void ReleaseSlateResources(bool bReleaseChildren) override;

protected:
	virtual UClass* GetSlotClass() const override;
	virtual void OnSlotAdded(UPanelSlot* InSlot) override;
	virtual void OnSlotRemoved(UPanelSlot* InSlot) override;
	virtual TSharedRef<SWidget> RebuildWidget() override;

	// Empty while no Slate widget exists; children added then are kept in Slots and need their
	// Slate slots made when the box is built.
	TSharedPtr<SVerticalBox> MyVerticalBox;
};
