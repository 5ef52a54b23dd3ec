#pragma once

#include "CoreMinimal.h"
#include "Widgets/PellmoorNeedsPaintWidgets.h"
#include "PellmoorNeedsIcon.generated.h"

class UTexture2D;

/** An icon texture drawn with a drop shadow and, when its glow colour has alpha, a soft glow behind it. */
UCLASS(DefaultToInstanced)
class PELLMOORNEEDS_API UPellmoorNeedsIcon : public UPellmoorNeedsPaintWidget
{
	GENERATED_BODY()

public:
	UPellmoorNeedsIcon(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Icon")
	UTexture2D* Texture = nullptr;

	/** Colour of the icon; its alpha also scales the shadow. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Icon")
	FLinearColor Tint = FLinearColor(1.0f, 1.0f, 1.0f, 1.0f);

	/** Colour of the glow behind the icon; an alpha of 0.01 or less draws none. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Icon")
	FLinearColor GlowColor = FLinearColor(1.0f, 0.2f, 0.15f, 0.0f);

	/** The icon's side as a fraction of the widget's shorter side. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Icon")
	float IconScale = 0.82f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Icon")
	FVector2D DesiredSize = FVector2D(24.0f, 24.0f);

	virtual int32 PaintContent(const FGeometry& AllottedGeometry, FSlateWindowElementList& OutDrawElements, int32 LayerId, float Opacity) override;
	virtual FVector2D GetDesiredPaintSize() const override { return DesiredSize; }
};
