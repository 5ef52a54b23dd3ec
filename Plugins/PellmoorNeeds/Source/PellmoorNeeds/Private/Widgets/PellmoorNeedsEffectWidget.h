#pragma once

#include "CoreMinimal.h"
#include "Widgets/PellmoorNeedsWidgetBase.h"
#include "PellmoorNeedsEffectWidget.generated.h"

class UImage;
class UPellmoorNeedsEffectFrame;
class UTextBlock;
class UTexture2D;
struct FPellmoorNeedsActiveEffect;

/**
 * One running status effect on the HUD: a framed icon, the stack count in a corner, the remaining time below and a
 * tooltip. It flashes when the effect is refreshed or its stacks change, and blinks while the effect is about to run
 * out. Reads the component each frame; the effect row binds it to its effect.
 */
UCLASS()
class PELLMOORNEEDS_API UPellmoorNeedsEffectWidget : public UPellmoorNeedsWidgetBase
{
	GENERATED_BODY()

	friend struct FPellmoorNeedsEffectWidgetTestAccess;

public:
	UPellmoorNeedsEffectWidget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	/** Seconds: the widget blinks while less time than this remains. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effect")
	float BlinkWhenBelow = 5.0f;

	/** Side of the frame in the default layout. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effect")
	float IconSize = 40.0f;

	UPROPERTY(BlueprintReadOnly, Instanced, Category = "Effect")
	UPellmoorNeedsEffectFrame* Frame = nullptr;

	/** Shows the icon instead of the frame when a designer layout has one. */
	UPROPERTY(BlueprintReadOnly, Instanced, Category = "Effect")
	UImage* IconImage = nullptr;

	UPROPERTY(BlueprintReadOnly, Instanced, Category = "Effect")
	UTextBlock* TimerText = nullptr;

	UPROPERTY(BlueprintReadOnly, Instanced, Category = "Effect")
	UTextBlock* StackText = nullptr;

	/** The effect's name, when a designer layout has one. */
	UPROPERTY(BlueprintReadOnly, Instanced, Category = "Effect")
	UTextBlock* NameText = nullptr;

	/**
	 * Shows InEffectId of Component (null and None unbind). A new component or effect starts afresh, without a flash
	 * for an effect that is already running; the same pair keeps the flash and the blinking.
	 */
	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|HUD")
	void SetEffect(UPellmoorNeedsComponent* Component, FName InEffectId);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|HUD")
	FName GetEffectId() const;

	/** "12s", "1:05" or "2h" (whole hours) for the seconds rounded up; empty for a negative time or one that is not a number. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|HUD")
	static FText FormatRemainingTime(float Seconds);

	/** Seconds rounded up as the timer shows them, at most MaxShownSeconds; -1 for a negative time or one that is not a number. */
	static int32 ToShownSeconds(float Seconds);

	/** The longest time shown: the whole hours that fit a 32-bit count of seconds. */
	static constexpr int32 MaxShownSeconds = MAX_int32 / 3600 * 3600;

	// ---- UPellmoorNeedsWidgetBase

	/** Takes the theme, passes it to the frame and recolours the frame at once. */
	virtual void SetTheme(const FPellmoorNeedsTheme& NewTheme) override;

protected:
	virtual void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;

	/** A vertical box of the frame, with the stack count over its top right corner, above the remaining time. */
	virtual void BuildDefaultLayout() override;

private:
	/** Resolved for the shown effect; held here so it stays alive. */
	UPROPERTY(Transient)
	UTexture2D* IconTexture = nullptr;

	FName EffectId;
	/** Whole seconds last written to the timer; -1 for an effect without time. */
	int32 LastShownSeconds = MIN_int32;
	/** -1 until the first tick has seen the stacks. */
	int32 LastShownStacks = -1;
	float LastExpireTime = 0.0f;
	/** Seconds left of the highlight flash. */
	float HighlightTime = 0.0f;
	/** Seconds spent blinking so far. */
	float BlinkTime = 0.0f;

	/** Icon, colours and tooltip from the effect's definition; nothing without a component or a definition. */
	void ApplyEffectDefinition();

	/** The first running effect of the bound component with EffectId; null when there is none. */
	const FPellmoorNeedsActiveEffect* FindShownEffect() const;

	/** The flash, the blinking and the frame's time bar for the running effect, Remaining seconds (-1: no time) left. */
	void UpdateAnimation(const FPellmoorNeedsActiveEffect& Effect, float Remaining, float DeltaTime);

	/** The timer and stack texts, each written only when what it shows changes. */
	void UpdateTexts(const FPellmoorNeedsActiveEffect& Effect, float Remaining);
};
