#pragma once

#include "CoreMinimal.h"
#include "Components/SlateWrapperTypes.h"
#include "Components/Visual.h"
#include "Layout/Visibility.h"
#include "Slate/WidgetTransform.h"
#include "Templates/SharedPointer.h"
#include "Widget.generated.h"

class APlayerController;
class SWidget;
class UPanelSlot;
class UPanelWidget;

// The base of every UMG widget: an object that builds a Slate widget when one is first asked for (TakeWidget) and
// keeps its common properties (visibility, enabled state, render opacity and transform, tooltip) in step with it.
UCLASS(Abstract, BlueprintType, DefaultToInstanced)
class UMG_API UWidget : public UVisual
{
	GENERATED_BODY()

public:
	UWidget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The slot of the panel that holds this widget; null outside any panel.
	UPROPERTY(BlueprintReadOnly, Category = "Layout")
	UPanelSlot* Slot = nullptr;

	// ---- Properties Slate receives

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Behavior")
	bool bIsEnabled = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Behavior")
	FText ToolTipText;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Render Transform")
	FWidgetTransform RenderTransform;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Behavior")
	ESlateVisibility Visibility = ESlateVisibility::Visible;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Rendering")
	float RenderOpacity = 1.0f;

	// ---- Slate widget

	// The Slate widget of this widget, built by RebuildWidget (and, for a user widget, wrapped in the widget that
	// ticks it) when there is none; a new one is followed by SynchronizeProperties and OnWidgetRebuilt.
	TSharedRef<SWidget> TakeWidget();

	// The Slate widget while something holds it; null before the first TakeWidget and after it was dropped.
	TSharedPtr<SWidget> GetCachedWidget() const { return MyWidget.Pin(); }

	// Hands the properties to the Slate widget.
	virtual void SynchronizeProperties();

	virtual void ReleaseSlateResources(bool bReleaseChildren) override;

	// ---- Blueprint interface

	UFUNCTION(BlueprintCallable, Category = "Widget")
	virtual void SetVisibility(ESlateVisibility InVisibility);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Widget")
	ESlateVisibility GetVisibility() const { return Visibility; }

	// Whether the widget is painted (everything but Collapsed and Hidden).
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Widget")
	bool IsVisible() const;

	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetRenderOpacity(float InOpacity);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Widget")
	float GetRenderOpacity() const { return RenderOpacity; }

	UFUNCTION(BlueprintCallable, Category = "Widget|Transform")
	void SetRenderTransform(FWidgetTransform InTransform);

	UFUNCTION(BlueprintCallable, Category = "Widget|Transform")
	void SetRenderTranslation(FVector2D Translation);

	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetToolTipText(const FText& InToolTipText);

	UFUNCTION(BlueprintCallable, Category = "Widget")
	virtual void SetIsEnabled(bool bInIsEnabled);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Widget")
	bool GetIsEnabled() const { return bIsEnabled; }

	// The panel that holds this widget; null outside any.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Widget")
	UPanelWidget* GetParent() const;

	// Takes the widget out of its panel; nothing outside any.
	UFUNCTION(BlueprintCallable, Category = "Widget")
	virtual void RemoveFromParent();

	// The player of the user widget whose tree holds this widget; null outside any.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Widget")
	virtual APlayerController* GetOwningPlayer() const;

	static EVisibility ConvertSerializedVisibilityToRuntime(ESlateVisibility Input);

protected:
	// Builds this widget's Slate widget; called by TakeWidget when there is none.
	virtual TSharedRef<SWidget> RebuildWidget();

	// Called after TakeWidget built and synchronised a new Slate widget.
	virtual void OnWidgetRebuilt();

	// Weak: the Slate tree (a parent's slot, the viewport, or the caller of TakeWidget) owns it.
	TWeakPtr<SWidget> MyWidget;
};
