#pragma once

#include "CoreMinimal.h"
#include "Components/PanelWidget.h"
#include "ContentWidget.generated.h"

// A panel of one child, its content.
UCLASS(Abstract)
class UMG_API UContentWidget : public UPanelWidget
{
	GENERATED_BODY()

public:
	UContentWidget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Widget|Panel")
	UWidget* GetContent() const { return GetChildAt(0); }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Widget|Panel")
	UPanelSlot* GetContentSlot() const { return Slots.Num() > 0 ? Slots[0] : nullptr; }

	// Replaces the content; null only removes it. The new content's slot, or null.
	UFUNCTION(BlueprintCallable, Category = "Widget|Panel")
	UPanelSlot* SetContent(UWidget* Content);
};
