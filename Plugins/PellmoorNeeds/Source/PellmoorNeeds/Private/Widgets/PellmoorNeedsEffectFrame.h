#pragma once

#include "CoreMinimal.h"
#include "Widgets/PellmoorNeedsPaintWidgets.h"
#include "PellmoorNeedsEffectFrame.generated.h"

class UTexture2D;

/**
 * The frame of one status effect: a border in the buff or debuff colour, a dark background, a highlight fill in the
 * effect's colour, the icon over a drop shadow, and a bar along the bottom for the share of time that remains.
 */
UCLASS(DefaultToInstanced)
class PELLMOORNEEDS_API UPellmoorNeedsEffectFrame : public UPellmoorNeedsPaintWidget
{
	GENERATED_BODY()

public:
	UPellmoorNeedsEffectFrame(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effect Frame")
	UTexture2D* Texture = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effect Frame")
	FLinearColor IconTint = FLinearColor(1.0f, 1.0f, 1.0f, 1.0f);

	/** Colour of the highlight fill; its alpha is not used. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effect Frame")
	FLinearColor FillColor = FLinearColor(1.0f, 1.0f, 1.0f, 1.0f);

	/** Icon side as a share of the frame's shorter side; 0.1 to 1 is used. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effect Frame")
	float IconScale = 0.62f;

	/** Colour of the border and of the time bar's fill. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effect Frame")
	FLinearColor FrameColor = FLinearColor(0.38f, 0.86f, 0.46f, 1.0f);

	/** Share of the duration that remains, 0 to 1; negative means no time bar. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effect Frame")
	float TimePercent = -1.0f;

	/** Strength of the highlight fill, 0 to 1. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effect Frame")
	float Highlight = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effect Frame")
	FVector2D DesiredSize = FVector2D(40.0f, 40.0f);

	// ---- UPellmoorNeedsPaintWidget

	/** Border, background and fill from LayerId, then the shadowed icon and the time bar; returns the next free layer. */
	virtual int32 PaintContent(const FGeometry& AllottedGeometry, FSlateWindowElementList& OutDrawElements, int32 LayerId, float Opacity) override;

	/** DesiredSize. */
	virtual FVector2D GetDesiredPaintSize() const override;

private:
	/** The icon over its shadow, pushed up when there is a time bar; returns the next free layer. */
	int32 PaintIcon(const FGeometry& AllottedGeometry, FSlateWindowElementList& OutDrawElements, int32 LayerId, float Opacity);

	/** The track and its fill along the bottom, inside a border BorderWidth wide; returns the next free layer. */
	int32 PaintTimeBar(const FGeometry& AllottedGeometry, FSlateWindowElementList& OutDrawElements, int32 LayerId, float Opacity, float BorderWidth);
};
