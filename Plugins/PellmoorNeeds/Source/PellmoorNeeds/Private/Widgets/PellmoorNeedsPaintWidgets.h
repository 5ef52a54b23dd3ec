#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "PellmoorNeedsTypes.h"
#include "Styling/SlateBrush.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SLeafWidget.h"
#include "PellmoorNeedsPaintWidgets.generated.h"

class FSlateWindowElementList;
class SPellmoorNeedsCanvas;
class UTexture2D;

/**
 * Base of the HUD's custom-painted widgets. Its Slate widget is a canvas that asks it for a size and has it paint;
 * it supplies the theme, the generated disc-edge and glow textures, one scratch brush and the nine-slice rounded-box
 * painter. Takes no mouse input.
 */
UCLASS(Abstract)
class PELLMOORNEEDS_API UPellmoorNeedsPaintWidget : public UWidget
{
	GENERATED_BODY()

public:
	UPellmoorNeedsPaintWidget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	/** When set, Theme is used instead of the project settings' theme. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Theme")
	bool bOverrideTheme = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Theme")
	FPellmoorNeedsTheme Theme;

	/** Copies NewTheme into Theme and overrides the project's theme; the next paint uses it. */
	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|HUD")
	void SetTheme(const FPellmoorNeedsTheme& NewTheme);

	/**
	 * Paints the content inside AllottedGeometry from LayerId up. Every colour drawn has its alpha multiplied by
	 * Opacity, the render opacity passed down to the canvas. Returns the layer id the canvas reports; here nothing is
	 * painted and LayerId is returned.
	 */
	virtual int32 PaintContent(const FGeometry& AllottedGeometry, FSlateWindowElementList& OutDrawElements, int32 LayerId, float Opacity);

	/** The size the widget asks its parent for; (32, 32) here. */
	virtual FVector2D GetDesiredPaintSize() const;

	/** Drops the canvas; the textures and the brush stay. */
	virtual void ReleaseSlateResources(bool bReleaseChildren) override;

protected:
	/** Takes the two textures from the cache, resets the brush and makes a new canvas. */
	virtual TSharedRef<SWidget> RebuildWidget() override;

	/** The active theme, read at every paint. */
	const FPellmoorNeedsTheme& GetThemeRef() const;

	/**
	 * Draws a box of Size at Position (local units, top-left) with corners of CornerRadius (cut to half the shorter
	 * side; a negative radius is 0) as up to nine patches of Texture on LayerId. Nothing for a null texture, an empty
	 * size or an alpha of 0.001 or less. Color's alpha already includes the opacity.
	 */
	void DrawRoundedBox(FSlateWindowElementList& OutDrawElements, int32 LayerId, const FGeometry& AllottedGeometry, UTexture2D* Texture, const FVector2D& Position, const FVector2D& Size, float CornerRadius, const FLinearColor& Color);

	/**
	 * Draws the whole of Texture stretched over a box of Size at Position (local units) on LayerId, with no draw
	 * effects. Nothing for a null texture, an empty size or an alpha of 0.001 or less. Color's alpha already includes
	 * the opacity.
	 */
	void DrawTexturedBox(FSlateWindowElementList& OutDrawElements, int32 LayerId, const FGeometry& AllottedGeometry, UTexture2D* Texture, const FVector2D& Position, const FVector2D& Size, const FLinearColor& Color);

	/** The solid disc edge (cache key 100), for rounded boxes. */
	UTexture2D* GetRoundedTexture() const { return RoundedTexture; }

	/** The radial glow (cache key 101), for soft glows. */
	UTexture2D* GetGlowTexture() const { return GlowTexture; }

	/** Filled in just before each draw and reused for the next, since a box element copies it when it is made. */
	FSlateBrush Brush;

	TSharedPtr<SPellmoorNeedsCanvas> Canvas;

private:
	/** Owned and kept alive by the texture cache. */
	UPROPERTY(Transient)
	UTexture2D* RoundedTexture = nullptr;

	UPROPERTY(Transient)
	UTexture2D* GlowTexture = nullptr;
};

/** The Slate leaf of a paint widget: forwards sizing and painting to it, never ticks, and is painted anew every frame. */
class PELLMOORNEEDS_API SPellmoorNeedsCanvas : public SLeafWidget
{
public:
	SLATE_BEGIN_ARGS(SPellmoorNeedsCanvas) {}
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs, UPellmoorNeedsPaintWidget* InOwner);

protected:
	/** The owner's PaintContent with the style's opacity; nothing, and LayerId, once the owner is gone. */
	virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;

	/** The owner's desired paint size; (0, 0) once the owner is gone. */
	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;

	/** Always volatile: the HUD's animations change every frame. */
	virtual bool ComputeVolatility() const override;

private:
	/** Weak, so the canvas never keeps its paint widget alive. */
	TWeakObjectPtr<UPellmoorNeedsPaintWidget> Owner;
};
