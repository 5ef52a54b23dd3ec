#pragma once

#include "CoreMinimal.h"
#include "Components/PanelSlot.h"
#include "Layout/Margin.h"
#include "Widgets/Layout/Anchors.h"
#include "Widgets/Layout/SConstraintCanvas.h"
#include "CanvasPanelSlot.generated.h"

// The place of a canvas panel's child: offsets from its anchors and the point of the child (its alignment) that
// they place. With one anchor point along an axis the offsets are position and size.
USTRUCT(BlueprintType)
struct UMG_API FAnchorData
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Layout")
	FMargin Offsets;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Layout")
	FAnchors Anchors;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Layout")
	FVector2D Alignment = FVector2D(0.0f, 0.0f);
};

// The slot of a canvas panel: anchors, offsets, alignment, auto-size and Z-order. A new slot sits at the top left,
// 100 by 30 units.
UCLASS()
class UMG_API UCanvasPanelSlot : public UPanelSlot
{
	GENERATED_BODY()

public:
	UCanvasPanelSlot(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Layout")
	FAnchorData LayoutData;

	// The child takes its desired size instead of the size in the offsets.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Layout")
	bool bAutoSize = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Layout")
	int32 ZOrder = 0;

	UFUNCTION(BlueprintCallable, Category = "Layout")
	void SetLayout(const FAnchorData& InLayoutData);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Layout")
	FAnchorData GetLayout() const { return LayoutData; }

	UFUNCTION(BlueprintCallable, Category = "Layout")
	void SetPosition(FVector2D InPosition);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Layout")
	FVector2D GetPosition() const { return FVector2D(LayoutData.Offsets.Left, LayoutData.Offsets.Top); }

	UFUNCTION(BlueprintCallable, Category = "Layout")
	void SetSize(FVector2D InSize);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Layout")
	FVector2D GetSize() const { return FVector2D(LayoutData.Offsets.Right, LayoutData.Offsets.Bottom); }

	UFUNCTION(BlueprintCallable, Category = "Layout")
	void SetOffsets(FMargin InOffset);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Layout")
	FMargin GetOffsets() const { return LayoutData.Offsets; }

	UFUNCTION(BlueprintCallable, Category = "Layout")
	void SetAnchors(FAnchors InAnchors);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Layout")
	FAnchors GetAnchors() const { return LayoutData.Anchors; }

	UFUNCTION(BlueprintCallable, Category = "Layout")
	void SetAlignment(FVector2D InAlignment);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Layout")
	FVector2D GetAlignment() const { return LayoutData.Alignment; }

	UFUNCTION(BlueprintCallable, Category = "Layout")
	void SetAutoSize(bool InbAutoSize);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Layout")
	bool GetAutoSize() const { return bAutoSize; }

	UFUNCTION(BlueprintCallable, Category = "Layout")
	void SetZOrder(int32 InZOrder);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Layout")
	int32 GetZOrder() const { return ZOrder; }

	// Adds the content's Slate widget to the canvas in a new Slate slot.
	void BuildSlot(TSharedRef<SConstraintCanvas> Canvas);

	virtual void SynchronizeProperties() override;
	virtual void ReleaseSlateResources(bool bReleaseChildren) override;

private:
	void ApplyToSlateSlot();

	// Lives in the parent's Slate canvas; used only while that canvas exists.
	SConstraintCanvas::FSlot* SlateSlot = nullptr;
};
