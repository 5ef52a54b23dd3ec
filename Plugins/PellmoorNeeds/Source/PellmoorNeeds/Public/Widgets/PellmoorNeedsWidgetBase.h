#pragma once

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "PellmoorNeedsTypes.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "PellmoorNeedsWidgetBase.generated.h"

class UPellmoorNeedsComponent;
class UTextBlock;

/**
 * Base of the HUD's user widgets: a theme of its own or the project's, a weakly held needs component (found from the
 * owning player when none was given), and a default widget tree built in code only while the tree is empty, so that a
 * designer-made subclass keeps its own. Reads the component; never writes to it or listens to its events.
 */
UCLASS(Abstract)
class PELLMOORNEEDS_API UPellmoorNeedsWidgetBase : public UUserWidget
{
	GENERATED_BODY()

public:
	UPellmoorNeedsWidgetBase(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	/** When set, Theme is used instead of the project settings' theme. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Theme")
	bool bOverrideTheme = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Theme")
	FPellmoorNeedsTheme Theme;

	/** Copies NewTheme into Theme and overrides the project's theme from now on. */
	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|HUD")
	virtual void SetTheme(const FPellmoorNeedsTheme& NewTheme);

	/** Binds Component (null unbinds); held weakly. */
	UFUNCTION(BlueprintCallable, Category = "Pellmoor Needs|HUD")
	virtual void SetNeedsComponent(UPellmoorNeedsComponent* Component);

	/** The bound component; null when unbound or destroyed. Does not search. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|HUD")
	UPellmoorNeedsComponent* GetNeedsComponent() const;

	/** On the first tick, binds the owning player's needs component when none is bound, so any subclass gets one. */
	virtual void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;

	/** A copy of the active theme. */
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pellmoor Needs|HUD")
	FPellmoorNeedsTheme GetTheme() const;

protected:
	/** Builds the default widget tree in code; runs only while the tree has no root. Empty here. */
	virtual void BuildDefaultLayout();

	/** Builds the default tree first when the tree is there and empty. */
	virtual TSharedRef<SWidget> RebuildWidget() override;

	/** The active theme, for the colours read every frame. */
	const FPellmoorNeedsTheme& GetThemeRef() const;

	/** The owning player's pawn's needs component, else the controller's own; null without either. Does not bind. */
	UPellmoorNeedsComponent* FindNeedsComponent() const;

	/** The bound component; while none is bound, the one FindNeedsComponent finds, bound through SetNeedsComponent. */
	UPellmoorNeedsComponent* GetOrBindNeedsComponent();

	/** A bold text block of the default font in this widget's tree, with the theme's shadow one unit down and right; not added to any panel. Null without a tree. */
	UTextBlock* MakeText(FName Name, int32 Size, const FLinearColor& Color);

	TWeakObjectPtr<UPellmoorNeedsComponent> NeedsComponent;

private:
	bool bTickedOnce = false;
};
