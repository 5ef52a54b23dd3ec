#include "Slate/SObjectWidget.h"
#include "Blueprint/UserWidget.h"

SObjectWidget::~SObjectWidget()
{
	// A user widget that already has a newer Slate widget keeps it.
	UUserWidget* const Widget = WeakWidgetObject.Get();
	if (!Widget || Widget->GetCachedWidget())
	{
		return;
	}
	Widget->NativeDestruct();
	// The user widget's tree loses its Slate widgets with this one, as when the engine drops a widget from the screen.
	Widget->ReleaseSlateResources(true);
}

void SObjectWidget::Construct(const FArguments& InArgs, UUserWidget* InWidgetObject)
{
	WidgetObject = InWidgetObject;
	WeakWidgetObject = InWidgetObject;
	ChildSlot[InArgs._Content.Widget];
}

void SObjectWidget::Tick(const FGeometry& AllottedGeometry, const double, const float InDeltaTime)
{
	UUserWidget* const Widget = WeakWidgetObject.Get();
	if (!Widget)
	{
		return;
	}
	Widget->NativeTick(AllottedGeometry, InDeltaTime);
	// The tick may have changed texts and shown collapsed widgets after the frame's prepass measured them: measure the
	// content again, so that it is arranged by what it shows in this frame, not by what it showed in the last one.
	SlatePrepass();
}

void SObjectWidget::AddReferencedObjects(FReferenceCollector& Collector)
{
	Collector.AddReferencedObject(WidgetObject);
}

FString SObjectWidget::GetReferencerName() const
{
	return TEXT("SObjectWidget");
}
