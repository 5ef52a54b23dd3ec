#pragma once

#include "CoreMinimal.h"
#include "Components/PanelWidget.h"
#include "CanvasPanel.generated.h"

class SConstraintCanvas;
class UCanvasPanelSlot;

// A panel that places each child by anchors and offsets in its area, each in a UCanvasPanelSlot; the usual root of a
// user widget that covers the screen.
UCLASS()
class UMG_API UCanvasPanel : public UPanelWidget
{
	GENERATED_BODY()

public:
	UCanvasPanel(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, Category = "Canvas Panel")
	UCanvasPanelSlot* AddChildToCanvas(UWidget* Content);

	virtual void ReleaseSlateResources(bool bReleaseChildren) override;

protected:
	virtual UClass* GetSlotClass() const override;
	virtual void OnSlotAdded(UPanelSlot* InSlot) override;
	virtual void OnSlotRemoved(UPanelSlot* InSlot) override;
	virtual TSharedRef<SWidget> RebuildWidget() override;

	TSharedPtr<SConstraintCanvas> MyCanvas;
};
