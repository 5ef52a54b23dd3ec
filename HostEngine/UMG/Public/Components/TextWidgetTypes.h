#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "Framework/Text/TextLayout.h"
#include "TextWidgetTypes.generated.h"

// The base of widgets that lay out text: justification and wrapping.
UCLASS(Abstract, BlueprintType)
class UMG_API UTextLayoutWidget : public UWidget
{
	GENERATED_BODY()

public:
	UTextLayoutWidget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Where the lines sit across the widget; not reflected on the host (the header tool has no namespaced enums).
	TEnumAsByte<ETextJustify::Type> Justification = ETextJustify::Left;

	// Wrap at the width the widget was given at its last paint.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Wrapping")
	bool AutoWrapText = false;

	// Wrap at this width when above 0 (it wins over AutoWrapText).
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Wrapping")
	float WrapTextAt = 0.0f;

	virtual void SetJustification(ETextJustify::Type InJustification);
};
