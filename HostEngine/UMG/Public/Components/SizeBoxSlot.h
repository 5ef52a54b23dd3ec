/*
 * Stores how a size box's child sits inside the box and passes it to the SBox given to BuildSlot.
 * The size limits themselves belong to the size box, not to this slot.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/PanelSlot.h"
#include "Layout/Margin.h"
#include "Types/SlateEnums.h"
#include "SizeBoxSlot.generated.h"

class SBox;

// The slot of a size box's content: padding and alignment (Fill by default).
UCLASS()
class UMG_API USizeBoxSlot : public UPanelSlot
{
	GENERATED_BODY()

public:
	USizeBoxSlot(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Zero on all sides by default, unlike a border slot, so the content starts flush with the
	// box.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Layout")
	FMargin Padding;

	// Fill stretches the content across the box; another alignment leaves it at its desired width.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Layout")
	TEnumAsByte<EHorizontalAlignment> HorizontalAlignment = HAlign_Fill;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Layout")
	TEnumAsByte<EVerticalAlignment> VerticalAlignment = VAlign_Fill;

	UFUNCTION(BlueprintCallable, Category = "Layout")
	void SetPadding(FMargin InPadding);

	UFUNCTION(BlueprintCallable, Category = "Layout")
	void SetHorizontalAlignment(EHorizontalAlignment InHorizontalAlignment);

	UFUNCTION(BlueprintCallable, Category = "Layout")
	void SetVerticalAlignment(EVerticalAlignment InVerticalAlignment);

	// Makes the content's Slate widget the box's content.
	void BuildSlot(TSharedRef<SBox> InSizeBox);

	virtual void SynchronizeProperties() override;
	virtual void ReleaseSlateResources(bool bReleaseChildren) override;

private:
	// Weak, so a slot that outlives the Slate box does not keep it alive; pin it before use.
	TWeakPtr<SBox> SizeBox;
};
