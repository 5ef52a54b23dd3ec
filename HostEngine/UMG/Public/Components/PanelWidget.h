#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "PanelWidget.generated.h"

class UPanelSlot;

// A widget that holds other widgets, each in a slot of the panel's slot class. Adding a widget takes it out of any
// panel it was in; while the panel has its Slate widget, children added or removed are added to or removed from it.
UCLASS(Abstract)
class UMG_API UPanelWidget : public UWidget
{
	GENERATED_BODY()

public:
	UPanelWidget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Widget|Panel")
	int32 GetChildrenCount() const { return Slots.Num(); }

	// Null for an index out of range.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Widget|Panel")
	UWidget* GetChildAt(int32 Index) const;

	// -1 when Content is not a child.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Widget|Panel")
	int32 GetChildIndex(const UWidget* Content) const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Widget|Panel")
	bool HasChild(UWidget* Content) const { return GetChildIndex(Content) != -1; }

	// The new slot; null for a null widget, or when the panel holds one child at most and has it.
	UFUNCTION(BlueprintCallable, Category = "Widget|Panel")
	UPanelSlot* AddChild(UWidget* Content);

	UFUNCTION(BlueprintCallable, Category = "Widget|Panel")
	bool RemoveChildAt(int32 Index);

	UFUNCTION(BlueprintCallable, Category = "Widget|Panel")
	bool RemoveChild(UWidget* Content);

	UFUNCTION(BlueprintCallable, Category = "Widget|Panel")
	void ClearChildren();

	const TArray<UPanelSlot*>& GetSlots() const { return Slots; }

	virtual void ReleaseSlateResources(bool bReleaseChildren) override;

protected:
	virtual UClass* GetSlotClass() const;
	// The Slate side of a slot added or removed while the panel has its Slate widget.
	virtual void OnSlotAdded(UPanelSlot* InSlot);
	virtual void OnSlotRemoved(UPanelSlot* InSlot);

	UPROPERTY()
	TArray<UPanelSlot*> Slots;

	bool bCanHaveMultipleChildren = true;
};
