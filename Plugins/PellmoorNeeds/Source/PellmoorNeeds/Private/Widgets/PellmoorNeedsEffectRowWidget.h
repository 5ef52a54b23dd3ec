#pragma once

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"
#include "Widgets/PellmoorNeedsWidgetBase.h"
#include "PellmoorNeedsEffectRowWidget.generated.h"

class UPanelWidget;
class UPellmoorNeedsEffectWidget;

/**
 * The row of status effects on the HUD: buffs first, then debuffs, each in the component's order, up to MaxEffects.
 * Rebuilds when the component's effect revision changes, reusing a pool of effect widgets that only grows.
 */
UCLASS()
class PELLMOORNEEDS_API UPellmoorNeedsEffectRowWidget : public UPellmoorNeedsWidgetBase
{
	GENERATED_BODY()

	friend struct FPellmoorNeedsEffectRowWidgetTestAccess;

public:
	UPellmoorNeedsEffectRowWidget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	/** Class of the effect widgets; none means UPellmoorNeedsEffectWidget. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effects")
	TSubclassOf<UPellmoorNeedsEffectWidget> EffectWidgetClass;

	/** Most effects shown; below 1 counts as 1. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effects")
	int32 MaxEffects = 10;

	/** Gap to the right of every effect widget. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effects")
	float Spacing = 6.0f;

	/** Holds the effect widgets. */
	UPROPERTY(BlueprintReadOnly, Instanced, Category = "Effects")
	UPanelWidget* EffectList = nullptr;

	// ---- UPellmoorNeedsWidgetBase

	/** Takes the theme and passes it to every effect widget made so far; later ones get it when they are made. */
	virtual void SetTheme(const FPellmoorNeedsTheme& NewTheme) override;

	/** A new component forces a rebuild on the next tick. */
	virtual void SetNeedsComponent(UPellmoorNeedsComponent* Component) override;

protected:
	virtual void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;

	/** One horizontal box, "EffectList". */
	virtual void BuildDefaultLayout() override;

private:
	/** Every effect widget made so far, in slot order; never destroyed. */
	UPROPERTY(Transient, Instanced)
	TArray<UPellmoorNeedsEffectWidget*> EffectWidgets;

	/** Ids shown after the last rebuild, in display order. */
	TArray<FName> ShownEffectIds;

	/** Debuffs gathered during a rebuild, kept to reuse their memory. */
	TArray<FName> ShownDebuffIds;

	/** Revision seen by the last rebuild; -1 forces one, NoComponentRevision stands for no component. */
	int32 CachedEffectsRevision = -1;

	static constexpr int32 NoComponentRevision = -2;

	/** Chooses the shown effects and binds the pooled widgets to them in display order. */
	void RebuildEffects();

	/** Fills ShownEffectIds from the bound component: buffs, then debuffs, cut to MaxEffects. */
	void ChooseShownEffects();

	/** Makes effect widgets until there is one per shown id; stops at the first that cannot be made. */
	void GrowPool();
};
