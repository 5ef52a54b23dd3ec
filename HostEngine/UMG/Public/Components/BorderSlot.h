/*
 * Keeps the layout of a border's single child and hands it to the SBorder it was built into.
 * BuildSlot supplies that Slate widget; until then, edits to padding or alignment only change the
 * stored properties.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/PanelSlot.h"
#include "Layout/Margin.h"
#include "Types/SlateEnums.h"
#include "BorderSlot.generated.h"

class SBorder;

// The slot of a border's content: its padding and alignment, which the border itself also keeps.
UCLASS()
class UMG_API UBorderSlot : public UPanelSlot
{
	GENERATED_BODY()

public:
	UBorderSlot(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The two-argument margin is horizontal then vertical: 4 on the left and right, 2 at the top
	// and bottom, so the content loses 8 units of width and 4 of height.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Layout")
	FMargin Padding = FMargin(4.0f, 2.0f);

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

	// Makes the content's Slate widget the border's content.
	void BuildSlot(TSharedRef<SBorder> InBorder);

	virtual void SynchronizeProperties() override;
	virtual void ReleaseSlateResources(bool bReleaseChildren) override;

private:
	// Weak, so the slot does not keep the border's Slate widget alive; pin it and check the result
	// before each use.
	TWeakPtr<SBorder> Border;
};
