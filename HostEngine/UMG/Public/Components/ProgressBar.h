/*
 * Shows a fraction as a partly filled bar, keeping the value and colour as properties that outlive
 * the Slate widget drawing them.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "ProgressBar.generated.h"

class SProgressBar;

// A bar filled from the left to Percent (0 to 1) in the fill colour.
UCLASS()
class UMG_API UProgressBar : public UWidget
{
	GENERATED_BODY()

public:
	UProgressBar(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Read-only to Blueprints, which change it through SetPercent. A value of 0.25 fills the left
	// quarter of the bar.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Progress")
	float Percent = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Appearance")
	FLinearColor FillColorAndOpacity = FLinearColor::White;

	UFUNCTION(BlueprintCallable, Category = "Progress")
	void SetPercent(float InPercent);

	UFUNCTION(BlueprintCallable, Category = "Progress")
	void SetFillColorAndOpacity(FLinearColor InColor);

	virtual void SynchronizeProperties() override;
	virtual void ReleaseSlateResources(bool bReleaseChildren) override;

protected:
	virtual TSharedRef<SWidget> RebuildWidget() override;

	// Null until the Slate widget is built, so the properties must hold the full state.
	TSharedPtr<SProgressBar> MyProgressBar;
};
