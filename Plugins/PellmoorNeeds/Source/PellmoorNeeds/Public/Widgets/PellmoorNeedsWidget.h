#pragma once

#include "CoreMinimal.h"
#include "Layout/Margin.h"
#include "Templates/SubclassOf.h"
#include "Widgets/PellmoorNeedsWidgetBase.h"
#include "PellmoorNeedsWidget.generated.h"

class UBorder;
class UPanelWidget;
class UPellmoorNeedsBarWidget;
class UPellmoorNeedsComponent;
class UPellmoorNeedsEffectRowWidget;
class UPellmoorNeedsVignette;
class UTextBlock;
class UWidget;

/**
 * The needs HUD the component puts on its local player's screen by default: in the bottom-left corner a row of
 * status-effect icons above a rounded panel of need bars; behind them a full-screen vignette for damage, low health
 * and cold, and a black sleep overlay. Polls its component every frame: rebuilds the bars when the need list changes,
 * shows the row, panel and vignette by the feature switches, feeds the vignette and runs the overlay after a sleep.
 */
UCLASS()
class PELLMOORNEEDS_API UPellmoorNeedsWidget : public UPellmoorNeedsWidgetBase
{
	GENERATED_BODY()

public:
	UPellmoorNeedsWidget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	/** Class of the bars; none, or a class that is not a bar, means UPellmoorNeedsBarWidget. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Needs HUD")
	TSubclassOf<UPellmoorNeedsBarWidget> BarWidgetClass;

	/** Needs that get no bar. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Needs HUD")
	TArray<FName> HiddenNeeds;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Needs HUD")
	bool bShowNumericValues = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Needs HUD")
	bool bShowNames = false;

	/** Damage flash and low-health heartbeat. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Needs HUD")
	bool bDamageVignette = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Needs HUD")
	bool bColdVignette = true;

	/** Health fraction below which the low-health vignette shows. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Needs HUD")
	float LowHealthPercent = 0.3f;

	/** Padding of the bottom-left corner inside the screen. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Needs HUD")
	FMargin ScreenMargin = FMargin(32.0f, 0.0f, 0.0f, 32.0f);

	UPROPERTY(BlueprintReadOnly, Instanced, Category = "Widgets")
	UPanelWidget* NeedBarList = nullptr;

	UPROPERTY(BlueprintReadOnly, Instanced, Category = "Widgets")
	UBorder* NeedPanel = nullptr;

	UPROPERTY(BlueprintReadOnly, Instanced, Category = "Widgets")
	UPellmoorNeedsEffectRowWidget* StatusEffectRow = nullptr;

	UPROPERTY(BlueprintReadOnly, Instanced, Category = "Widgets")
	UPellmoorNeedsVignette* Vignette = nullptr;

	UPROPERTY(BlueprintReadOnly, Instanced, Category = "Widgets")
	UWidget* SleepOverlay = nullptr;

	UPROPERTY(BlueprintReadOnly, Instanced, Category = "Widgets")
	UTextBlock* SleepText = nullptr;

	/** How long the sleep overlay shows (at least 0.5 is used): opaque for the first 40 %, then fading out. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Needs HUD")
	float SleepFadeSeconds = 3.0f;

	/** Every bar made so far, shown or collapsed. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|HUD")
	const TArray<UPellmoorNeedsBarWidget*>& GetBars() const { return Bars; }

	/** The next tick rebuilds the bars. */
	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|HUD")
	void RefreshBars();

	virtual void NativeConstruct() override;
	virtual void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;

	/** The base's theme, handed on to every bar and the other parts, and the panel restyled. */
	virtual void SetTheme(const FPellmoorNeedsTheme& NewTheme) override;

	/** A new component resets the caches and takes its sleep count as seen; the parts are bound too. */
	virtual void SetNeedsComponent(UPellmoorNeedsComponent* Component) override;

protected:
	virtual void BuildDefaultLayout() override;

private:
	/** One bar per visible need in list order, reusing the bars made before; the spares collapse. */
	void RebuildBars();

	/** The panel's nine-sliced rounded brush and colour from the theme; only for the default tree. */
	void ApplyPanelStyle();

	/** Starts the sleep overlay and sets its text when the component slept since the last frame. */
	void UpdateSleep(const UPellmoorNeedsComponent& Component, float DeltaSeconds);

	/** Damage flash, low-health and cold amounts from the component's needs, then the vignette advanced by DeltaSeconds. */
	void UpdateVignette(const UPellmoorNeedsComponent& Component, float DeltaSeconds);

	/** The low-health amount and any damage flash from the health need (switched-off or missing: none). */
	void UpdateHealthVignette(const UPellmoorNeedsComponent& Component);

	/** Whether Need gets a bar. */
	bool IsNeedShown(const FPellmoorNeedsDefinition& Need) const;

	UPROPERTY(Transient)
	TArray<UPellmoorNeedsBarWidget*> Bars;

	int32 LastNeedsRevision = -1;
	int32 LastSleepCount = 0;
	float SleepOverlayTime = -1.0f;
	/** Health at the last vignette update; negative for no sample. */
	float LastHealthValue = -1.0f;
	bool bWasDead = false;
	bool bLayoutBuilt = false;
	/** The text switches the bars were last built with; a change rebuilds them. */
	bool bBuiltShowNames = false;
	bool bBuiltShowNumericValues = true;
};
