#pragma once

#include "CoreMinimal.h"
#include "UObject/GCObject.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SCompoundWidget.h"

class UUserWidget;

// The Slate widget of a user widget: holds the root's Slate widget as its content, keeps the user widget alive while
// it is on screen or in a parent, ticks it (before its content paints, measuring the content again after the tick) and tells it when it is dropped.
class UMG_API SObjectWidget : public SCompoundWidget, public FGCObject
{
public:
	SLATE_BEGIN_ARGS(SObjectWidget) {}
		SLATE_DEFAULT_SLOT(FArguments, Content)
	SLATE_END_ARGS()

	~SObjectWidget() override;

	void Construct(const FArguments& InArgs, UUserWidget* InWidgetObject);

	UUserWidget* GetWidgetObject() const { return WidgetObject; }

	void Tick(const FGeometry& AllottedGeometry, const double InCurrentTime, const float InDeltaTime) override;

	void AddReferencedObjects(FReferenceCollector& Collector) override;
	FString GetReferencerName() const override;

private:
	UUserWidget* WidgetObject = nullptr;
	// Tells whether WidgetObject still exists when this widget goes, even at process exit.
	TWeakObjectPtr<UUserWidget> WeakWidgetObject;
};
