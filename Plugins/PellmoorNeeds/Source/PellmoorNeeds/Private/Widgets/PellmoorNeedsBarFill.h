#pragma once

#include "CoreMinimal.h"
#include "Widgets/PellmoorNeedsPaintWidgets.h"
#include "PellmoorNeedsBarFill.generated.h"

/**
 * The bar of a need row. Standard style: track, trail, fill and a highlight stripe, with a low-colour glow and tint
 * while it pulses. Temperature style: cold and hot zones, the comfort band and a needle at the fill position.
 */
UCLASS(DefaultToInstanced)
class PELLMOORNEEDS_API UPellmoorNeedsBarFill : public UPellmoorNeedsPaintWidget
{
	GENERATED_BODY()

public:
	UPellmoorNeedsBarFill(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	/** Fill, 0 to 1 (clamped when painted); the needle's position in the temperature style. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bar")
	float FillPercent = 0.7f;

	/** Trail, 0 to 1 (clamped when painted). */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bar")
	float TrailPercent = 0.0f;

	/** Fill colour; the comfort band's in the temperature style. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bar")
	FLinearColor FillColor = FLinearColor(0.88f, 0.2f, 0.22f, 1.0f);

	/** Strength of the low pulse: the glow, and the shift of the fill towards the low colour. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bar")
	float PulseAlpha = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bar")
	bool bTemperatureStyle = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bar")
	float ComfortMinPercent = 0.4f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bar")
	float ComfortMaxPercent = 0.8f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bar")
	FVector2D DesiredSize = FVector2D(200.0f, 10.0f);

	virtual int32 PaintContent(const FGeometry& AllottedGeometry, FSlateWindowElementList& OutDrawElements, int32 LayerId, float Opacity) override;
	virtual FVector2D GetDesiredPaintSize() const override { return DesiredSize; }

private:
	/** Trail, fill and highlight over the track; the next free layer. */
	int32 PaintStandard(const FGeometry& AllottedGeometry, FSlateWindowElementList& OutDrawElements, int32 LayerId, float Opacity, float Radius);

	/** Zones, band and needle over the track; the next free layer. */
	int32 PaintTemperature(const FGeometry& AllottedGeometry, FSlateWindowElementList& OutDrawElements, int32 LayerId, float Opacity, float Radius);
};
