#pragma once

#include "CoreMinimal.h"
#include "Widgets/PellmoorNeedsPaintWidgets.h"
#include "PellmoorNeedsVignette.generated.h"

class UTexture2D;

/**
 * Full-screen tint of the screen's edges: a cold layer easing toward its target amount, and above it a damage layer
 * showing the stronger of a fading flash and a low-health heartbeat. Computes nothing from the needs itself: its owner
 * sets the amounts and advances it once per frame.
 */
UCLASS()
class PELLMOORNEEDS_API UPellmoorNeedsVignette : public UPellmoorNeedsPaintWidget
{
	GENERATED_BODY()

public:
	UPellmoorNeedsVignette(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	/** Alpha of a full damage flash. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Vignette")
	float MaxFlashAlpha = 0.55f;

	/** Seconds in which a full flash fades out; at least 0.05 is used. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Vignette")
	float FlashFadeTime = 0.8f;

	/** Alpha of the heartbeat at full low-health amount and full beat. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Vignette")
	float LowHealthAlpha = 0.65f;

	/** Alpha of the cold layer at full cold amount. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Vignette")
	float ColdAlpha = 0.8f;

	/** Raises the flash to Strength (clamped to 0..1); a weaker flash never cuts a stronger one short. Ignores a Strength that is not finite. */
	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|HUD")
	void Flash(float Strength);

	/** 0 healthy, 1 dead or at zero; clamped, and not a number gives 0. */
	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|HUD")
	void SetLowHealthAmount(float Amount);

	/** The amount the cold layer eases toward; clamped, and not a number gives 0. */
	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|HUD")
	void SetColdAmount(float Amount);

	/** Fades the flash, eases the cold layer and runs the heartbeat by DeltaSeconds (negative or not finite: no time; at most MaxStepSeconds). */
	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|HUD")
	void Advance(float DeltaSeconds);

	float GetFlashAmount() const { return FlashAmount; }
	float GetLowHealthAmount() const { return LowHealthAmount; }
	float GetTargetColdAmount() const { return TargetColdAmount; }
	float GetColdAmount() const { return ColdAmount; }
	float GetHeartbeatPhase() const { return HeartbeatPhase; }

	/** The longest step Advance takes at once: long enough to end any flash and settle the cold layer. */
	static constexpr float MaxStepSeconds = 600.0f;

	/** The heartbeat phase wraps back below this; its fractional part is the place within one beat. */
	static constexpr float MaxHeartbeatPhase = 1000.0f;

	// ---- UPellmoorNeedsPaintWidget

	/** The cold layer on LayerId, the damage layer on LayerId + 1; returns LayerId + 2 whatever was drawn. */
	virtual int32 PaintContent(const FGeometry& AllottedGeometry, FSlateWindowElementList& OutDrawElements, int32 LayerId, float Opacity) override;

	/** Nothing: the vignette covers whatever its slot gives it. */
	virtual FVector2D GetDesiredPaintSize() const override;

private:
	/** The shared vignette texture, taken from the cache on the first paint that finds it. */
	UPROPERTY(Transient)
	UTexture2D* VignetteTexture = nullptr;

	float FlashAmount = 0.0f;
	float LowHealthAmount = 0.0f;
	float TargetColdAmount = 0.0f;
	float ColdAmount = 0.0f;
	float HeartbeatPhase = 0.0f;

	/** The heartbeat at this phase: a full pulse at 0.1 of each cycle and a second one of 0.7 at 0.32. */
	static float HeartbeatAt(float Phase);

	/** Alpha of the damage layer before the opacity and the theme colour's alpha; 0 when nothing shows. */
	float DamageAlpha() const;

	/** The texture stretched over the whole geometry on LayerId, in Color's tint; nothing without a texture, area or alpha. */
	void DrawLayer(FSlateWindowElementList& OutDrawElements, int32 LayerId, const FGeometry& AllottedGeometry, const FLinearColor& Color);
};
