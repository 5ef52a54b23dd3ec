/*
 * Lays out children side by side by pairing each UHorizontalBoxSlot with a slot in one shared
 * SHorizontalBox.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/PanelWidget.h"
#include "HorizontalBox.generated.h"

class SHorizontalBox;
class UHorizontalBoxSlot;

// A panel that lines its children up horizontally, each in a UHorizontalBoxSlot.
UCLASS()
class UMG_API UHorizontalBox : public UPanelWidget
{
	GENERATED_BODY()

public:
	UHorizontalBox(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, Category = "Widget")
	UHorizontalBoxSlot* AddChildToHorizontalBox(UWidget* Content);

	virtual void ReleaseSlateResources(bool bReleaseChildren) override;

protected:
	virtual UClass* GetSlotClass() const override;
	virtual void OnSlotAdded(UPanelSlot* InSlot) override;
	virtual void OnSlotRemoved(UPanelSlot* InSlot) override;
	virtual TSharedRef<SWidget> RebuildWidget() override;

	// Keeps the Slate box alive. The child slots hold raw pointers into it, so they must not be
	// used once it is released.
	TSharedPtr<SHorizontalBox> MyHorizontalBox;
};
