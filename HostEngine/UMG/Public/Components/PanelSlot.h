#pragma once

#include "CoreMinimal.h"
#include "Components/Visual.h"
#include "PanelSlot.generated.h"

class UPanelWidget;
class UWidget;

// The place of one widget in a panel: the layout settings the panel's kind of slot has. Each kind hands them to the
// Slate slot it was built into while that slot exists.
UCLASS(Abstract)
class UMG_API UPanelSlot : public UVisual
{
	GENERATED_BODY()

public:
	UPanelSlot(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	UPanelWidget* Parent = nullptr;

	UPROPERTY()
	UWidget* Content = nullptr;

	// Hands the settings to the Slate slot, when there is one.
	virtual void SynchronizeProperties();

protected:
	// Whether the parent panel still has the Slate widget this slot's Slate slot lives in.
	bool IsParentWidgetLive() const;
};
