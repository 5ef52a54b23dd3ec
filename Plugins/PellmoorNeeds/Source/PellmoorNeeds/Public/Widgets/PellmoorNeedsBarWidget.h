#pragma once

#include "CoreMinimal.h"
#include "Widgets/PellmoorNeedsWidgetBase.h"
#include "PellmoorNeedsBarWidget.generated.h"

class UImage;
class UPellmoorNeedsBarFill;
class UPellmoorNeedsComponent;
class UPellmoorNeedsIcon;
class UProgressBar;
class UTextBlock;
class UTexture2D;
struct FPellmoorNeedsDefinition;

/**
 * One need of a needs component as a HUD row: icon, optional name above the bar, optional number beside it. Reads the
 * need every frame; the fill eases towards the need's percent, a trail lingers after a drop, and a low need pulses in
 * the theme's low colour. Every widget reference may be null in a designer layout.
 */
UCLASS(EditInlineNew, DefaultToInstanced)
class PELLMOORNEEDS_API UPellmoorNeedsBarWidget : public UPellmoorNeedsWidgetBase
{
	GENERATED_BODY()

public:
	UPellmoorNeedsBarWidget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Need")
	FName NeedName = FName(TEXT("Health"));

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Need")
	bool bShowNumericValue = true;

	/** The number is the percent of the need's range instead of its value. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Need")
	bool bShowAsPercent = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Need")
	bool bShowName = false;

	/** Interpolation speed of the displayed fill. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	float FillSpeed = 7.0f;

	/** Seconds the trail holds still after a drop. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	float TrailDelay = 0.45f;

	/** Pulse cycles per second while the need is low. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	float PulseRate = 1.6f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Layout")
	float BarWidth = 210.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Layout")
	float BarHeight = 10.0f;

	UPROPERTY(BlueprintReadOnly, Instanced, Category = "Widgets")
	UPellmoorNeedsIcon* Icon = nullptr;

	UPROPERTY(BlueprintReadOnly, Instanced, Category = "Widgets")
	UImage* IconImage = nullptr;

	UPROPERTY(BlueprintReadOnly, Instanced, Category = "Widgets")
	UPellmoorNeedsBarFill* Bar = nullptr;

	UPROPERTY(BlueprintReadOnly, Instanced, Category = "Widgets")
	UProgressBar* ProgressBar = nullptr;

	UPROPERTY(BlueprintReadOnly, Instanced, Category = "Widgets")
	UTextBlock* NameText = nullptr;

	UPROPERTY(BlueprintReadOnly, Instanced, Category = "Widgets")
	UTextBlock* ValueText = nullptr;

	/** Binds the bar to a need of Component; a change of either starts the animation over. Null unbinds. */
	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|HUD")
	void SetNeed(UPellmoorNeedsComponent* Component, FName InNeedName);

	/** The eased fill, 0 to 1; -1 until the first tick after construction or a change of binding. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|HUD")
	float GetDisplayedPercent() const { return DisplayedPercent; }

	virtual void NativeConstruct() override;
	virtual void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;
	virtual void SetTheme(const FPellmoorNeedsTheme& NewTheme) override;
	/** Binds Component; a component other than the bound one also forgets what was shown, whatever its revisions. */
	virtual void SetNeedsComponent(UPellmoorNeedsComponent* Component) override;

protected:
	virtual void BuildDefaultLayout() override;

private:
	/** Re-reads the bound need's definition: icon, texts, colours, style and comfort band. */
	void ApplyNeedDefinition();

	/** Forgets what was shown, so the next tick snaps and re-reads everything. */
	void ResetDisplay();

	/** Eases the fill and trail towards Percent over DeltaSeconds (already capped). */
	void AdvanceFill(float Percent, float DeltaSeconds);

	/** Rebuilds the value text when its number or form changed. */
	void UpdateValueText(const FPellmoorNeedsDefinition& Need, float Percent);

	/** The need of the bound component named NeedName; null when there is none. */
	const FPellmoorNeedsDefinition* FindBoundNeed() const;

	/** Keeps the resolved icon alive. */
	UPROPERTY(Transient)
	UTexture2D* IconTexture = nullptr;

	bool bIconTinted = true;
	FName CachedNeedName;
	int32 CachedNeedsRevision = -1;
	float DisplayedPercent = -1.0f;
	float TargetPercent = 0.0f;
	float DisplayedTrailPercent = 0.0f;
	float TrailHoldTime = 0.0f;
	float PulsePhase = 0.0f;
	float PulseStrength = 0.0f;
	int32 LastShownValue = MIN_int32;
	bool bLastShownAsPercent = false;
	/** The text switches the definition was last applied with; a change applies it again. */
	bool bAppliedShowName = false;
	bool bAppliedShowNumericValue = true;
};
