/*
 * Keeps a Slate canvas in step with the panel's slots: children added or removed while the canvas
 * exists are applied at once, and a rebuild adds the current ones again.
 */
#include "Components/CanvasPanel.h"
#include "Components/CanvasPanelSlot.h"
#include "Widgets/Layout/SConstraintCanvas.h"

UCanvasPanel::UCanvasPanel(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The canvas itself lets pointer hits through, while its children can still be hit.
	Visibility = ESlateVisibility::SelfHitTestInvisible;
}

UCanvasPanelSlot* UCanvasPanel::AddChildToCanvas(UWidget* Content)
{
	return Cast<UCanvasPanelSlot>(AddChild(Content));
}

void UCanvasPanel::ReleaseSlateResources(bool bReleaseChildren)
{
	Super::ReleaseSlateResources(bReleaseChildren);
	MyCanvas.Reset();
}

UClass* UCanvasPanel::GetSlotClass() const
{
	return UCanvasPanelSlot::StaticClass();
}

void UCanvasPanel::OnSlotAdded(UPanelSlot* InSlot)
{
	if (MyCanvas)
	{
		CastChecked<UCanvasPanelSlot>(InSlot)->BuildSlot(MyCanvas.ToSharedRef());
	}
}

void UCanvasPanel::OnSlotRemoved(UPanelSlot* InSlot)
{
	// The Slate slot is found by the child's cached widget, so a child without one has nothing to
	// remove.
	const TSharedPtr<SWidget> ChildWidget = InSlot->Content ? InSlot->Content->GetCachedWidget() : nullptr;
	if (MyCanvas && ChildWidget)
	{
		MyCanvas->RemoveSlot(ChildWidget.ToSharedRef());
	}
}

TSharedRef<SWidget> UCanvasPanel::RebuildWidget()
{
	MyCanvas = SNew(SConstraintCanvas);
	for (UPanelSlot* const PanelSlot : Slots)
	{
		if (UCanvasPanelSlot* const CanvasSlot = Cast<UCanvasPanelSlot>(PanelSlot))
		{
			CanvasSlot->BuildSlot(MyCanvas.ToSharedRef());
		}
	}
	return MyCanvas.ToSharedRef();
}
