/*
 * Displays text by keeping its content and style as properties and handing them to an STextBlock
 * while one exists. Justification and wrapping settings come from the base class, so the Slate
 * widget depends on the fields of both classes.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/TextWidgetTypes.h"
#include "Fonts/SlateFontInfo.h"
#include "Styling/SlateColor.h"
#include "TextBlock.generated.h"

class STextBlock;

// A text in one font and colour with an optional drop shadow. By default Roboto Bold 24, white, with a shadow one
// unit down and right in a transparent colour (so none is drawn).
UCLASS()
class UMG_API UTextBlock : public UTextLayoutWidget
{
	GENERATED_BODY()

public:
	UTextBlock(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Not exposed to Blueprints as a variable; they read it with GetText and change it with
	// SetText.
	UPROPERTY(EditAnywhere, Category = "Content")
	FText Text;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Appearance")
	FSlateColor ColorAndOpacity = FSlateColor(FLinearColor::White);

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Appearance")
	FSlateFontInfo Font;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Appearance")
	FVector2D ShadowOffset = FVector2D(1.0f, 1.0f);

	// Changing ShadowOffset alone shows nothing, because this colour has alpha 0; a shadow needs
	// an alpha above 0 here as well.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Appearance")
	FLinearColor ShadowColorAndOpacity = FLinearColor::Transparent;

	// A lower bound on the desired width: at 100, a text 60 units wide still asks for 100, while
	// one of 140 asks for 140.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Appearance")
	float MinDesiredWidth = 0.0f;

	// Virtual, so a derived text widget can react to or alter the text being set.
	UFUNCTION(BlueprintCallable, Category = "Widget")
	virtual void SetText(FText InText);

	UFUNCTION(BlueprintCallable, Category = "Widget")
	FText GetText() const { return Text; }

	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetColorAndOpacity(FSlateColor InColorAndOpacity);

	// The colour's alpha, the rest of the colour kept.
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetOpacity(float InOpacity);

	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetShadowColorAndOpacity(FLinearColor InShadowColorAndOpacity);

	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetShadowOffset(FVector2D InShadowOffset);

	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetFont(FSlateFontInfo InFontInfo);

	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetMinDesiredWidth(float InMinDesiredWidth);

	// WrapTextAt still wins when above 0: at 200, lines wrap at 200 whatever is passed here.
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetAutoWrapText(bool InAutoTextWrap);

	virtual void SetJustification(ETextJustify::Type InJustification) override;

	virtual void SynchronizeProperties() override;
	virtual void ReleaseSlateResources(bool bReleaseChildren) override;

protected:
	virtual TSharedRef<SWidget> RebuildWidget() override;

	TSharedPtr<STextBlock> MyTextBlock;
};
