#pragma once

#include "CoreMinimal.h"
#include "Widgets/PellmoorNeedsEffectWidget.h"
#include "Widgets/PellmoorNeedsPaintWidgets.h"
#include "Widgets/PellmoorNeedsWidgetBase.h"
#include "HudProbeWidgets.generated.h"

class UTextBlock;

// A HUD user widget whose default tree is one text ("Label"); opens the base's helpers to the tests.
UCLASS()
class UHudProbeWidget : public UPellmoorNeedsWidgetBase
{
	GENERATED_BODY()

public:
	using UPellmoorNeedsWidgetBase::FindNeedsComponent;
	using UPellmoorNeedsWidgetBase::GetThemeRef;
	using UPellmoorNeedsWidgetBase::MakeText;

	int32 BuildCount = 0;

protected:
	virtual void BuildDefaultLayout() override;
};

// What one probe paint widget draws: an optional rounded backdrop, then an optional whole texture (an icon) inset
// by IconInset, tinted with IconColor.
USTRUCT()
struct FHudProbePaint
{
	GENERATED_BODY()

	UPROPERTY()
	FVector2D DesiredSize = FVector2D(32.0f, 32.0f);

	UPROPERTY()
	FLinearColor BoxColor = FLinearColor::Transparent;

	UPROPERTY()
	float BoxRadius = 0.0f;

	UPROPERTY()
	bool bGlow = false;

	UPROPERTY(Transient)
	UTexture2D* Icon = nullptr;

	UPROPERTY()
	FLinearColor IconColor = FLinearColor::White;

	UPROPERTY()
	float IconInset = 0.0f;
};

// A paint widget that draws what its FHudProbePaint says and records the opacity of its last paint.
UCLASS()
class UHudProbePaintWidget : public UPellmoorNeedsPaintWidget
{
	GENERATED_BODY()

public:
	using UPellmoorNeedsPaintWidget::Brush;
	using UPellmoorNeedsPaintWidget::DrawRoundedBox;
	using UPellmoorNeedsPaintWidget::GetGlowTexture;
	using UPellmoorNeedsPaintWidget::GetRoundedTexture;
	using UPellmoorNeedsPaintWidget::GetThemeRef;

	virtual int32 PaintContent(const FGeometry& AllottedGeometry, FSlateWindowElementList& OutDrawElements, int32 LayerId, float Opacity) override;
	virtual FVector2D GetDesiredPaintSize() const override { return Paint.DesiredSize; }

	TSharedPtr<SPellmoorNeedsCanvas> GetCanvas() const { return Canvas; }

	UPROPERTY()
	FHudProbePaint Paint;

	float LastOpacity = -1.0f;
	int32 PaintCount = 0;
};

// An effect widget as a designer might lay it out: the frame, an image for the icon and the effect's name, no texts
// for stacks or time.
UCLASS()
class UHudProbeDesignerEffectWidget : public UPellmoorNeedsEffectWidget
{
	GENERATED_BODY()

protected:
	virtual void BuildDefaultLayout() override;
};
